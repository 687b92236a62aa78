// Runs the convert verb: what each file is by its extension, then read, convert, write.
#include "host/ConvertVerb.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "host/FileBytes.h"
#include "host/FolderPictureNames.h"
#include "host/convert/PartImageConvert.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PngCodec.h"

namespace veldris::host {

namespace {

constexpr int kDone = 0;
constexpr int kFailure = 1;
constexpr int kUsage = 2;
// From this many files on, a progress line shows how far the run is.
constexpr std::size_t kManyFiles = 8;

enum class Kind { Picture, PartImage, Png, Unknown };

Kind kindOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".pik") return Kind::Picture;
    if (extension == ".cga") return Kind::PartImage;
    if (extension == ".png") return Kind::Png;
    return Kind::Unknown;
}

struct Conversion {
    std::filesystem::path input;
    std::filesystem::path output;
    std::vector<std::uint8_t> bytes;  // what the output gets
    bool needsAlias = false;          // a picture for the --to folder whose stem is no 8.3 name
};

// What a file becomes in the --to folder: pictures and part images .png files of their stem,
// PNGs pictures under 8.3 names as the program's own files are (an alias's name is given once
// the picture is made).
Conversion conversionInto(const std::filesystem::path& input, const std::filesystem::path& folder) {
    if (kindOf(input) != Kind::Png) return {input, folder / (input.stem().string() + ".png"), {}};
    if (const auto own = FolderPictureNames::ownName(input)) return {input, folder / *own, {}};
    return {input, folder / "alias.PIK", {}, true};
}

// No more of an input is read than its format can hold.
std::size_t largestInput(Kind kind) {
    if (kind == Kind::Picture) return kLargestPictureInput;
    if (kind == Kind::PartImage) return kLargestPartImageInput;
    return kLargestPngInput;
}

std::vector<std::uint8_t> convertBytes(const Conversion& conversion, const CommandLine& line) {
    const std::vector<std::uint8_t> input = readFileBytes(conversion.input, largestInput(kindOf(conversion.input)));
    const TwoColourChoice choice{line.threshold, line.dither};
    switch (kindOf(conversion.input)) {
        case Kind::Picture: return pictureFileToPng(input, line.aspect);
        case Kind::PartImage: return partImageToPng(input, line.aspect);
        default: break;
    }
    if (kindOf(conversion.output) == Kind::PartImage) return pngToPartImage(input, choice);
    return pngToPictureFile(input, choice);
}

}  // namespace

int runConvert(const CommandLine& line, std::ostream& output, std::ostream& messages) {
    std::vector<Conversion> conversions;
    if (line.toFolder) {
        for (const auto& input : line.files) conversions.push_back(conversionInto(input, *line.toFolder));
    } else {
        conversions.push_back({line.files[0], line.files[1], {}});
    }
    std::set<std::filesystem::path> outputs;
    for (const Conversion& conversion : conversions) {
        const Kind from = kindOf(conversion.input), to = kindOf(conversion.output);
        if (from == Kind::Unknown || to == Kind::Unknown || (from == Kind::Png) == (to == Kind::Png)) {
            messages << "veldris: convert makes .PIK pictures and .CGA part images into .png, and .png into"
                        " either, not "
                     << conversion.input.filename().string() << " into " << conversion.output.filename().string()
                     << '\n';
            return kUsage;
        }
        if (!conversion.needsAlias && !outputs.insert(conversion.output.lexically_normal()).second) {
            messages << "veldris: two files would both be written to " << conversion.output.string() << '\n';
            return kUsage;
        }
    }
    const bool showProgress = conversions.size() >= kManyFiles;
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        Conversion& conversion = conversions[i];
        if (showProgress) messages << "\rconverting " << (i + 1) << " of " << conversions.size() << std::flush;
        try {
            conversion.bytes = convertBytes(conversion, line);
        } catch (const std::runtime_error& failure) {
            if (showProgress) messages << '\n';
            messages << "veldris: " << conversion.input.string() << ": " << failure.what() << " (nothing written)\n";
            return kFailure;
        }
    }
    if (showProgress) messages << '\n';
    if (line.toFolder) {
        FolderPictureNames names(*line.toFolder);
        for (const Conversion& conversion : conversions)
            if (!conversion.needsAlias && kindOf(conversion.output) == Kind::Picture)
                names.take(conversion.output.filename().string());
        for (Conversion& conversion : conversions) {
            if (!conversion.needsAlias) continue;
            const auto alias = names.aliasFor(conversion.input, conversion.bytes);
            if (!alias) {
                messages << "veldris: no 8.3 name can stand for " << conversion.input.filename().string()
                         << " (nothing written)\n";
                return kUsage;
            }
            conversion.output = *line.toFolder / *alias;
        }
        std::error_code error;
        std::filesystem::create_directories(*line.toFolder, error);
        if (error) {
            messages << "veldris: cannot make folder " << line.toFolder->string() << ": " << error.message() << '\n';
            return kFailure;
        }
    }
    for (const Conversion& conversion : conversions) {
        try {
            writeFileBytes(conversion.output, conversion.bytes);
        } catch (const FileBytesError& failure) {
            messages << "veldris: " << failure.what() << '\n';
            return kFailure;
        }
        // A picture's name in the folder is made, not given: the user learns what it is.
        if (line.toFolder && kindOf(conversion.output) == Kind::Picture)
            output << conversion.input.string() << " -> " << conversion.output.string() << '\n';
    }
    return kDone;
}

}  // namespace veldris::host
