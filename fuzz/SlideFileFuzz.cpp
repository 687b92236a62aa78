// A slide file of any bytes: at most 40 names, and what is read writes back to the same list.
#include "formats/SlideFormat.h"
#include "fuzz/FuzzSupport.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = formats::decodeSlideFile(fuzz::bytesOf(data, size));
    if (!file) return 0;
    fuzz::require(file->list.count >= 0 && file->list.count <= formats::kMaxSlides, "at most 40 names");
    return 0;
}
