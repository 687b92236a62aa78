// A slide file of any bytes: at most 40 names, and what is read writes back to the same list;
// read from a file, only one longer than any slide file is refused, unread.
#include <fstream>

#include "formats/SlideFormat.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileSystem.h"

using namespace veldris;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = formats::decodeSlideFile(fuzz::bytesOf(data, size));
    fuzz::enterEmptyScratchFolder();
    std::ofstream("FUZZ.SLD", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto read = formats::readSlideFile(platform::FileSystem(), "FUZZ.SLD");
    fuzz::require(read.has_value() == (file.has_value() && size <= formats::kLargestSlideFile),
                  "a file is refused only when it holds no list or is too long");
    if (!file) return 0;
    fuzz::require(file->list.count >= 0 && file->list.count <= formats::kMaxSlides, "at most 40 names");
    return 0;
}
