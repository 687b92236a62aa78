#pragma once
// Pictures from outside the program's own files, as the screen shows them: a file given on the
// command line or dropped on the window, under any name and in any folder. A PNG becomes the
// picture `veldris convert` would make of it; a part image (.CGA) is drawn at its own pixels,
// centred in the drawing area as far as it fits there; a picture file (.PIK) is taken as it is.
#include <filesystem>
#include <optional>
#include <string>

#include "host/convert/PictureConvert.h"
#include "platform/ScreenDevice.h"

namespace veldris::host {

struct OutsidePicture {
    std::optional<platform::VideoImage> video;
    std::string failure;  // when there is no picture: the file's name and why
};

// The file is told apart by its extension, in any case, as the convert verb tells its files
// (host/convert/PictureKind.h).
OutsidePicture readOutsidePicture(const std::filesystem::path& file, const TwoColourChoice& choice);

// What a host hands the program for a picture from outside: the picture, or nothing with the
// failure told on standard error ("veldris: NAME: why"), where the user who gave the file sees it.
std::optional<platform::VideoImage> readOutsidePictureOrTell(const std::filesystem::path& file,
                                                             const TwoColourChoice& choice);

}  // namespace veldris::host
