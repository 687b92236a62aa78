// Reads a file from outside and converts it to the screen's video memory.
#include "host/convert/OutsidePicture.h"

#include <algorithm>
#include <iostream>

#include "formats/PictureFormat.h"
#include "host/FileBytes.h"
#include "host/convert/PartImageConvert.h"
#include "host/convert/PictureKind.h"
#include "host/convert/PngCodec.h"

namespace veldris::host {

namespace {

// The drawing area below the status row, where a part image was cut from.
constexpr int kDrawingTop = 8;
// 200 rows less the 8 above give 192.
constexpr int kDrawingHeight = kPictureHeight - kDrawingTop;

std::optional<platform::VideoImage> videoOfPictureFile(std::span<const std::uint8_t> bytes) {
    const auto image = formats::decodePictureFile(bytes);
    if (!image) return std::nullopt;
    platform::VideoImage video{};
    std::copy(image->begin(), image->end(), video.begin());
    return video;
}

platform::VideoImage videoOfPartImage(std::span<const std::uint8_t> bytes) {
    const TwoColourImage image = partImagePixels(bytes);
    const int left = (kPictureWidth - image.width) / 2;
    // An image 100 rows tall starts at 8 + 46 = 54. One taller than the drawing area moves up over
    // the status row: 196 rows would start at 6, which the clamp lowers to 4 so that the last row
    // still fits. partImagePixels refuses anything taller than the screen, so the upper limit is
    // never below 0.
    const int top = std::clamp(kDrawingTop + (kDrawingHeight - image.height) / 2, 0, kPictureHeight - image.height);
    TwoColourImage screen(kPictureWidth, kPictureHeight);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) screen.at(left + x, top + y) = image.at(x, y);
    return videoFromPicture(screen);
}

}  // namespace

OutsidePicture readOutsidePicture(const std::filesystem::path& file, const TwoColourChoice& choice) {
    const std::string name = file.filename().string();
    const PictureKind kind = pictureKindOf(file);
    if (kind == PictureKind::Unknown)
        return {std::nullopt, name + ": not a picture (.PIK), part image (.CGA) or PNG (.png)"};
    // The length is a parameter because the first use reports the size on disk and the second the
    // bytes really read.
    const auto notAPictureFile = [&](std::uintmax_t length) {
        return OutsidePicture{std::nullopt, name + ": not a picture file (a picture file is " +
                                                std::to_string(formats::kPictureFileBytes) + " bytes long, this one " +
                                                std::to_string(length) + ")"};
    };
    try {
        // A picture file is known by its length alone: no other file is read whole.
        std::error_code unknown;
        // With the error code this call does not throw. When the size cannot be told, the length
        // test is skipped and reading the file decides.
        const std::uintmax_t length = std::filesystem::file_size(file, unknown);
        if (kind == PictureKind::Picture && !unknown &&
            length != static_cast<std::uintmax_t>(formats::kPictureFileBytes))
            return notAPictureFile(length);
        const std::vector<std::uint8_t> bytes = readFileBytes(file, largestInputOf(kind));
        if (kind == PictureKind::PartImage) return {videoOfPartImage(bytes), {}};
        // Going through the picture file format, rather than straight to video memory, gives the
        // same pixels as the convert verb.
        if (kind == PictureKind::Png) return {videoOfPictureFile(pngToPictureFile(bytes, choice)), {}};
        // Still needed after the length test, which is skipped when the size is unknown and can be
        // outdated if the file changes before it is read.
        if (auto video = videoOfPictureFile(bytes)) return {video, {}};
        return notAPictureFile(bytes.size());
    } catch (const FileBytesError& failure) {
        // Passed on as it stands, while the failures below get the file's name put in front.
        return {std::nullopt, failure.what()};
    } catch (const std::runtime_error& failure) {
        // The converters' reasons (PngError, ConvertError) name no file.
        return {std::nullopt, name + ": " + failure.what()};
    }
}

std::optional<platform::VideoImage> readOutsidePictureOrTell(const std::filesystem::path& file,
                                                             const TwoColourChoice& choice) {
    // The failure text is set whenever the video is empty, so the message always has a reason to
    // show.
    OutsidePicture picture = readOutsidePicture(file, choice);
    if (!picture.video) std::cerr << "veldris: " << picture.failure << '\n';
    return picture.video;
}

}  // namespace veldris::host
