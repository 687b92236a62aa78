#pragma once
// What a file outside the program holds, told by its extension in any case: a picture file
// (.PIK), a part image (.CGA), a PNG, or none of them. The command line, the convert verb and the
// pictures opened from outside all tell a file's kind here, so they never disagree on a name.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace veldris::host {

enum class PictureKind { Picture, PartImage, Png, Unknown };

// The kind an extension names, its dot included (".pik", ".PNG").
PictureKind pictureKindOfExtension(std::string_view extension);

// The kind of the file's extension: a name without one (".png" alone is a hidden file's name)
// is Unknown.
PictureKind pictureKindOf(const std::filesystem::path& file);

// No more of an input of that kind is read than its format can hold.
std::size_t largestInputOf(PictureKind kind);

}  // namespace veldris::host
