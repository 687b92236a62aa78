// Reading a picture file: the image of a file of a picture's length, and for any other file its
// length and first bytes, which say why it is none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/PictureFormat.h"
#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::formats {
namespace {

using PictureReadTest = platform::testing::ScratchFolderTest;

// Writes files into a scratch folder and reads them back through readPictureFile, checking the
// image, the fault, the length and the first bytes it returns. The valid and the damaged pictures
// are built by pictureOfLength from this header, so they differ in length alone, while the text
// cases differ in their first bytes. The string is built with an explicit count because its second
// byte is zero, where construction from a plain C string would stop.
const std::string kHeader("\xFD\x00\xB8\x00\x00\x00\x40", kPictureHeaderBytes);

// A file that begins as a picture does, `length` bytes long in all.
std::string pictureOfLength(std::size_t length) {
    std::string bytes = kHeader;
    // The filler repeats every 251 bytes, not every 256, so data moved by a block of 256 bytes
    // would not match: each byte would be off by 5 in the pattern.
    for (std::size_t i = bytes.size(); i < length; ++i) bytes += static_cast<char>(i % 251);
    // Matters only for a length below the header's, where the loop adds nothing and the header
    // itself must be cut.
    bytes.resize(length);
    return bytes;
}

TEST_F(PictureReadTest, APictureGivesItsImage) {
    const std::string bytes = pictureOfLength(kPictureFileBytes);
    put("HOUSE.PIK", bytes);
    const PictureRead read = readPictureFile(platform::FileSystem(), "HOUSE.PIK");
    ASSERT_TRUE(read.image);
    EXPECT_EQ(read.fault, PictureFault::None);
    EXPECT_EQ(read.length, static_cast<std::uintmax_t>(kPictureFileBytes));
    EXPECT_EQ(std::string(read.head.begin(), read.head.end()), kHeader);
    EXPECT_EQ(std::string(read.image->begin(), read.image->end()), bytes.substr(kPictureHeaderBytes));
}

TEST_F(PictureReadTest, AnyOtherFileGivesItsLengthAndFirstBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        PictureFault fault;
    };
    // A wrong beginning outranks a wrong length: the long text has both and is reported as Header.
    // An empty file has no byte that contradicts the header and counts as Length.
    const Case cases[] = {
        {"empty", "", PictureFault::Length},
        {"a header alone", kHeader, PictureFault::Length},
        {"cut short", pictureOfLength(12000), PictureFault::Length},
        {"one byte over", pictureOfLength(kPictureFileBytes + 1), PictureFault::Length},
        {"far longer", pictureOfLength(50000), PictureFault::Length},
        {"a short text", "Hello", PictureFault::Header},
        {"a long text", std::string(30000, 'x'), PictureFault::Header},
    };
    for (const Case& c : cases) {
        put("THING.PIK", c.bytes);
        const PictureRead read = readPictureFile(platform::FileSystem(), "THING.PIK");
        EXPECT_FALSE(read.image) << c.name;
        EXPECT_EQ(read.fault, c.fault) << c.name;
        // The cases share one file name, so a remainder of the previous file would show here: five
        // bytes follow a file of 50000.
        EXPECT_EQ(read.length, c.bytes.size()) << c.name;
        // For a file shorter than the header, head holds just the bytes there are: all five of
        // "Hello", none of the empty file.
        EXPECT_EQ(std::string(read.head.begin(), read.head.end()), c.bytes.substr(0, kPictureHeaderBytes)) << c.name;
    }
}

TEST_F(PictureReadTest, AMissingFileThrowsAndCreatesNothing) {
    EXPECT_THROW(readPictureFile(platform::FileSystem(), "GONE.PIK"), platform::DeviceError);
    // Opening the file in a mode that creates it would leave an empty GONE.PIK behind.
    EXPECT_TRUE(entries().empty());
}

}  // namespace
}  // namespace veldris::formats
