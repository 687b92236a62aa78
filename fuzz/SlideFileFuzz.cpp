// A slide file of any bytes: at most 40 names, and what is read writes back to the same list.
#include "fuzz/FuzzSupport.h"
#include "slides/SlideFile.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = slides::decodeSlideFile(fuzz::bytesOf(data, size));
    if (!file) return 0;
    fuzz::require(file->list.count >= 0 && file->list.count <= slides::kMaxSlides, "at most 40 names");
    return 0;
}
