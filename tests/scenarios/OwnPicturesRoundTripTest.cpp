// The program's own pictures through the --aspect PNG (1280 x 960) and back come out bit for
// bit: the picture of every scenario, every picture file among the scenarios' files, and the
// screens of the README's pictures, whose PNGs (the window's frame, in colour) read back as
// their screens too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "formats/PictureFormat.h"
#include "host/convert/PictureConvert.h"
#include "host/convert/PngCodec.h"
#include "host/convert/Resample.h"
#include "host/headless/Headless.h"
#include "platform/FrameRenderer.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/scenarios/PictureText.h"

namespace veldris::scenarios {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = VELDRIS_SCENARIOS;
const fs::path kShots = fs::path(VELDRIS_SOURCE_DIR) / "docs" / "shots";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The video memory a grid of marks was read from: one bit a pixel in the two-colour mode, two
// (the higher first) in the four-colour mode.
platform::VideoImage videoOfGrid(const PixelGrid& grid) {
    host::TwoColourImage bits(host::kPictureWidth, host::kPictureHeight);
    const std::string marks = grid.width == host::kPictureWidth ? ".#" : ".:+#";
    const int bitsPerPixel = grid.width == host::kPictureWidth ? 1 : 2;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const auto value = static_cast<int>(marks.find(grid.at(x, y)));
            for (int bit = 0; bit < bitsPerPixel; ++bit)
                bits.at(x * bitsPerPixel + bit, y) = (value >> (bitsPerPixel - 1 - bit)) & 1;
        }
    return host::videoFromPicture(bits);
}

// The number of pixels (bits) that differ between a picture and its way through the --aspect PNG.
int bitsLostThroughAspect(const platform::VideoImage& video) {
    const std::vector<std::uint8_t> file = formats::encodePictureFile(video);
    const std::vector<std::uint8_t> back = host::pngToPictureFile(host::pictureFileToPng(file, true), {});
    int lost = 0;
    for (std::size_t i = formats::kPictureHeaderBytes; i < file.size(); ++i)
        lost += __builtin_popcount(static_cast<unsigned>(file[i] ^ back[i]));
    return lost;
}

struct OwnPicture {
    std::string name;
    fs::path source;  // a picture.txt model or a picture file
    friend void PrintTo(const OwnPicture& picture, std::ostream* out) { *out << picture.source; }
};

std::vector<OwnPicture> scenarioPictures() {
    std::vector<OwnPicture> pictures;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(kScenarios, ignored)) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        const std::string scenario = fs::relative(path, kScenarios).begin()->string();
        if (name == "picture.txt" || (name.size() > 4 && name.substr(name.size() - 4) == ".PIK"))
            pictures.push_back({scenario + "_" + path.stem().string(), path});
    }
    std::sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return pictures;
}

class ScenarioPicture : public ::testing::TestWithParam<OwnPicture> {};

TEST_P(ScenarioPicture, ComesBackThroughTheAspectPng) {
    const std::string bytes = readText(GetParam().source);
    platform::VideoImage video{};
    if (GetParam().source.filename() == "picture.txt") {
        const auto grid = parseRunText(bytes);
        ASSERT_TRUE(grid) << GetParam().source;
        video = videoOfGrid(*grid);
    } else {
        const auto image = formats::decodePictureFile(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        ASSERT_TRUE(image) << GetParam().source;
        std::copy(image->begin(), image->end(), video.begin());
    }
    EXPECT_EQ(bitsLostThroughAspect(video), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioPicture, ::testing::ValuesIn(scenarioPictures()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

std::vector<std::string> shotNames() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(kShots, ignored))
        if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ReadmePicture : public platform::testing::ScratchFolderTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ReadmePicture, ItsScreenComesBackThroughTheAspectPng) {
    const fs::path files = kShots / (GetParam() + ".files");
    std::error_code failed;
    if (fs::is_directory(files)) fs::copy(files, folder(), fs::copy_options::recursive, failed);
    ASSERT_FALSE(failed) << failed.message();
    host::HeadlessOptions options;
    options.script = readText(kShots / (GetParam() + ".keys"));
    options.tailWords = {"\xff"};
    const host::HeadlessResult result = host::runHeadless(options);
    ASSERT_EQ(result.exitStatus, 0) << result.errorMessage;
    const platform::VideoImage video = result.screen.dumpVideoMemory();
    EXPECT_EQ(bitsLostThroughAspect(video), 0);

    // The README's picture itself is the window's frame at 4:3: in the two-colour mode it reads
    // back as the screen.
    if (result.screen.screenMode() != 2) return;
    platform::Frame frame;
    platform::renderFrame(result.screen, frame);
    const auto png = host::encodeFramePng(host::sharpScale(frame, host::kAspectWidth, host::kAspectHeight), false);
    EXPECT_EQ(host::pngToPictureFile(png, {}), formats::encodePictureFile(video));
}

INSTANTIATE_TEST_SUITE_P(Shots, ReadmePicture, ::testing::ValuesIn(shotNames()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace veldris::scenarios
