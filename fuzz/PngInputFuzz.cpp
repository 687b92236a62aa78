// A PNG of any bytes: decoded, or refused with PngError; a decoded one becomes a picture file
// and a part image, made two-colour by a threshold or by dithering.
#include "formats/PictureFormat.h"
#include "fuzz/FuzzSupport.h"
#include "host/convert/PartImageConvert.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PngCodec.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the way to two colours; the rest is the file.
    host::TwoColourChoice choice;
    if (data[0] & 1)
        choice.dither = true;
    else if (data[0] & 2)
        choice.threshold = data[0];
    const auto png = fuzz::bytesOf(data + 1, size - 1);
    try {
        const host::DecodedPng decoded = host::decodePng(png);
        const std::vector<std::uint8_t> picture = host::pngToPictureFile(png, choice);
        fuzz::require(formats::decodePictureFile(picture).has_value(), "a PNG becomes a picture file");
        host::pngToPartImage(png, choice);
        (void)decoded;
    } catch (const host::PngError&) {
    } catch (const host::ConvertError&) {
    }
    return 0;
}
