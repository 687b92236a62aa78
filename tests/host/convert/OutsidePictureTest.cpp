// A picture from outside that cannot be read: the host hands the program nothing and tells the
// user why on standard error, naming the file; one that can be read is handed over untold.
#include "host/convert/OutsidePicture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "formats/PictureFormat.h"

namespace veldris::host {
namespace {

class OutsidePictureTold : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("veldris-outside-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = folder_ / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    // What the host hands the program, and what it told on standard error.
    std::pair<std::optional<platform::VideoImage>, std::string> read(const std::filesystem::path& file) {
        ::testing::internal::CaptureStderr();
        auto video = readOutsidePictureOrTell(file, {});
        return {std::move(video), ::testing::internal::GetCapturedStderr()};
    }

    std::filesystem::path folder_;
};

TEST_F(OutsidePictureTold, AFileOfAnotherKindIsToldByName) {
    const auto [video, told] = read(write("notes.txt", {'h', 'i'}));
    EXPECT_FALSE(video);
    EXPECT_EQ(told, "veldris: notes.txt: not a picture (.PIK), part image (.CGA) or PNG (.png)\n");
}

TEST_F(OutsidePictureTold, APictureFileOfTheWrongLengthIsToldItsLength) {
    const auto [video, told] = read(write("SHORT.PIK", std::vector<std::uint8_t>(10)));
    EXPECT_FALSE(video);
    EXPECT_EQ(told, "veldris: SHORT.PIK: not a picture file (a picture file is " +
                        std::to_string(formats::kPictureFileBytes) + " bytes long, this one 10)\n");
}

TEST_F(OutsidePictureTold, APictureIsHandedOverUntold) {
    platform::VideoImage image{};
    image[100] = 0x5A;
    const auto [video, told] = read(write("HOUSE.PIK", formats::encodePictureFile(image)));
    ASSERT_TRUE(video);
    EXPECT_EQ(*video, image);
    EXPECT_EQ(told, "");
}

}  // namespace
}  // namespace veldris::host
