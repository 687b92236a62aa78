// The records of VELDRIS.MAC: which key reads which record, and what a short or odd file holds.
#include <gtest/gtest.h>

#include "formats/MacroFormat.h"
#include "platform/FileSystem.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// Three runs of codes map to records without gaps: 16 to 25 give 1 to 10, 30 to 38 give 11 to 19,
// and 44 to 50 give 20 to 26. Any other code shares record 27. The cases take both ends of each
// run and codes just outside them, where an off-by-one would show.
TEST(MacroRecordForKey, FollowsTheKeyboardRowsOfTheScanCodes) {
    const struct {
        int code, record;
    } cases[] = {{16, 1},  {25, 10}, {30, 11}, {38, 19}, {44, 20},  {50, 26},  {15, 27}, {26, 27},
                 {29, 27}, {39, 27}, {43, 27}, {51, 27}, {'5', 27}, {104, 27}, {0, 27},  {255, 27}};
    for (const auto& c : cases)
        EXPECT_EQ(formats::macroRecordForKey(static_cast<unsigned char>(c.code)), c.record) << c.code;
}

// A record is 75 bytes. Shorter input is filled up with zeros, 2 + 73, and longer text is cut, so
// 80 characters lose their last 5. The zeros are built with a count, because a string made from a
// literal would stop at the first of them.
TEST(MacroRecord, MissingBytesAreZeros) {
    const std::vector<std::uint8_t> some{'a', 'b'};
    EXPECT_EQ(formats::decodeMacroRecord(some), std::string("ab") + std::string(73, '\0'));
    EXPECT_EQ(formats::decodeMacroRecord({}), std::string(75, '\0'));
    EXPECT_EQ(formats::encodeMacroRecord("xy"), std::string("xy") + std::string(73, '\0'));
    EXPECT_EQ(formats::encodeMacroRecord(std::string(80, 'z')), std::string(75, 'z'));
}

// The FileSystem in these tests is given bare names, and finds them in the fixture's folder.
class MacroFileReadingTest : public ProgramTest {};

TEST_F(MacroFileReadingTest, ShortAndOddFilesReadAsZerosAndAreNeverChanged) {
    platform::FileSystem files;
    struct Case {
        std::size_t length;
        int record;
        std::string expected;
    };
    // Records are numbered from 1, so record n starts at byte (n - 1) * 75. A file of 80 bytes
    // therefore holds 5 bytes of record 2 and none of record 3; one of 151 bytes holds all of
    // record 2 and a single byte of record 3.
    const Case cases[] = {
        {0, 1, std::string(75, '\0')},
        {10, 1, std::string(10, 'x') + std::string(65, '\0')},
        {80, 2, std::string(5, 'x') + std::string(70, '\0')},
        {80, 3, std::string(75, '\0')},
        {151, 2, std::string(75, 'x')},
        {151, 3, std::string(1, 'x') + std::string(74, '\0')},
    };
    for (const Case& c : cases) {
        writeFile("VELDRIS.MAC", std::vector<std::uint8_t>(c.length, 'x'));
        EXPECT_EQ(formats::readMacroRecord(files, c.record), c.expected) << c.length << " " << c.record;
        EXPECT_EQ(readFile("VELDRIS.MAC").size(), c.length) << "reading never shortens or grows the file";
    }
}

TEST_F(MacroFileReadingTest, AMissingFileOrAFolderInItsPlaceIsAnEmptyMacro) {
    platform::FileSystem files;
    EXPECT_EQ(formats::readMacroRecord(files, 1), std::string(75, '\0'));
    EXPECT_FALSE(fileExists("VELDRIS.MAC")) << "reading creates nothing";
    // A folder under the file's name must read like a missing file, as 75 zeros, and not raise an
    // error.
    std::filesystem::create_directory(folder() / "VELDRIS.MAC");
    EXPECT_EQ(formats::readMacroRecord(files, 1), std::string(75, '\0'));
}

TEST_F(MacroFileReadingTest, WritingARecordKeepsTheOthersAndFillsAGapWithZeros) {
    platform::FileSystem files;
    writeFile("VELDRIS.MAC", std::vector<std::uint8_t>(80, 'x'));
    // Record 3 starts at byte 150, beyond the 80 bytes present. The 70 bytes between become zeros,
    // the 5 bytes already in record 2 stay, and the file ends with the full record at 3 * 75 =
    // 225.
    formats::writeMacroRecord(files, 3, "abc");
    const auto bytes = readFile("VELDRIS.MAC");
    ASSERT_EQ(bytes.size(), 225u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 80), std::string(80, 'x'));
    EXPECT_EQ(std::string(bytes.begin() + 80, bytes.begin() + 150), std::string(70, '\0'));
    EXPECT_EQ(std::string(bytes.begin() + 150, bytes.end()), std::string("abc") + std::string(72, '\0'));
}

}  // namespace
}  // namespace veldris::testing
