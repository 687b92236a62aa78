// Tells the kinds apart by the extension in capitals.
#include "host/convert/PictureKind.h"

#include <string>

#include "host/FileBytes.h"
#include "platform/TextForms.h"

namespace veldris::host {

// The kind comes from the name alone, never the contents; the whole extension must match, so "pik"
// without its dot is Unknown.
PictureKind pictureKindOfExtension(std::string_view extension) {
    const std::string capitals = platform::capitals(extension);
    if (capitals == ".PIK") return PictureKind::Picture;
    if (capitals == ".CGA") return PictureKind::PartImage;
    if (capitals == ".PNG") return PictureKind::Png;
    return PictureKind::Unknown;
}

// Only the last extension counts: "a.png.pik" is a Picture.
PictureKind pictureKindOf(const std::filesystem::path& file) {
    return pictureKindOfExtension(file.extension().string());
}

std::size_t largestInputOf(PictureKind kind) {
    if (kind == PictureKind::Picture) return kLargestPictureInput;
    if (kind == PictureKind::PartImage) return kLargestPartImageInput;
    // Unknown falls through to the PNG limit too, so a limit here doesn't mean the kind is
    // supported.
    return kLargestPngInput;
}

}  // namespace veldris::host
