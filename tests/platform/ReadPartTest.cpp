// Reading a part of a file: for reading only, fewer bytes where the file ends.
#include <gtest/gtest.h>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

using ReadPartTest = testing::ScratchFolderTest;

// Gives the number of the DeviceError the operation throws, or 0 if it returns normally, so
// comparing with an error constant also fails when nothing was thrown. Other exception types pass
// through and fail the test.
int errorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const DeviceError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(ReadPartTest, GivesTheBytesThereAreAndChangesNothing) {
    put("DATA.MAC", "abcdefghij");
    const FileSystem files;
    // The cases sit around the end of a ten-byte file: offset 8 with length 4 gives just "ij",
    // while offsets 10 and 100 give no bytes instead of an error.
    const struct {
        std::uintmax_t offset;
        std::size_t length;
        std::string expected;
    } cases[] = {{0, 4, "abcd"}, {8, 4, "ij"}, {10, 4, ""}, {100, 4, ""}, {3, 0, ""}, {0, 10, "abcdefghij"}};
    for (const auto& c : cases) {
        const auto bytes = files.readPart("data.mac", c.offset, c.length);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expected) << c.offset << " " << c.length;
    }
    EXPECT_EQ(contents("DATA.MAC"), "abcdefghij");
}

TEST_F(ReadPartTest, AMissingFileOrAFolderIsAnErrorAndNothingIsCreated) {
    const FileSystem files;
    EXPECT_EQ(errorOf([&] { files.readPart("NONE.MAC", 0, 4); }), error::FileNotFound);
    // Checked before DIR.MAC is made, since that folder would be listed too.
    EXPECT_TRUE(entries().empty());
    std::filesystem::create_directory("DIR.MAC");
    EXPECT_EQ(errorOf([&] { files.readPart("DIR.MAC", 0, 4); }), error::PathFileAccessError);
    EXPECT_EQ(errorOf([&] { files.readPart("../X.MAC", 0, 4); }), error::BadFileName);
}

}  // namespace
}  // namespace veldris::platform
