// A part image of any bytes: read, written back and read again; converted to PNG or refused;
// then imported by the program into a rectangle picked with the pen, which draws every run
// through the scaling.
#include <fstream>

#include "formats/PartImageFormat.h"
#include "fuzz/FuzzSupport.h"
#include "host/convert/PartImageConvert.h"
#include "host/convert/PictureConvert.h"
#include "tests/support/KeyStreamRun.h"

using namespace veldris;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = formats::decodePartImage(fuzz::bytesOf(data, size));
    try {
        host::partImageToPng(fuzz::bytesOf(data, size), size % 2 == 1);
    } catch (const host::ConvertError&) {
    }
    if (!image) return 0;
    fuzz::require(image->width >= 1 && image->height >= 1, "a read image has an area");
    const std::vector<std::uint8_t> written = formats::encodePartImage(*image);
    fuzz::require(formats::decodePartImage(written) == image, "a written image reads back");

    fuzz::enterEmptyScratchFolder();
    std::ofstream("FUZZ.CGA", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Import, the first file, a small rectangle, then a large one from the corner.
    const std::string keys = "i\r 3 i\r 7777 33333333333333333 ";
    testing::runKeyStream(testing::keysFromBytes({reinterpret_cast<const std::uint8_t*>(keys.data()), keys.size()}));
    return 0;
}
