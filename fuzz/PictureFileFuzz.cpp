// A picture file of any bytes: only a file of the picture's length is one, and that one is
// shown and written back byte for byte in its image; the converter to PNG takes it or refuses it;
// any other is refused for its length or its header.
#include <algorithm>

#include "formats/PictureFormat.h"
#include "fuzz/FuzzSupport.h"
#include "host/convert/PictureConvert.h"
#include "platform/ScreenDevice.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = formats::decodePictureFile(fuzz::bytesOf(data, size));
    try {
        // At the screen's pixels or at 4:3, as a byte of the header (which the picture does not
        // need) says: every picture is a file of one length, which cannot choose.
        host::pictureFileToPng(fuzz::bytesOf(data, size), size > 1 && (data[1] & 1) == 1);
        fuzz::require(image.has_value(), "only a picture file converts");
    } catch (const host::ConvertError&) {
        fuzz::require(!image, "a picture file converts");
    }
    fuzz::require(image.has_value() == (size == formats::kPictureFileBytes), "only 16,391 bytes are a picture");
    const auto fault = formats::pictureFault(size, fuzz::bytesOf(data, std::min<std::size_t>(size, 7)));
    fuzz::require((fault == formats::PictureFault::None) == image.has_value(), "refused exactly when no picture");
    if (!image) return 0;
    static platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.loadVideoMemory(*image);
    const std::vector<std::uint8_t> written = formats::encodePictureFile(screen.dumpVideoMemory());
    fuzz::require(std::equal(written.begin() + formats::kPictureHeaderBytes, written.end(), image->begin()),
                  "the shown picture writes back");
    return 0;
}
