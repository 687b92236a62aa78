#include <sys/stat.h>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

using RecordFileTest = testing::ScratchFolderTest;

const std::string zeros8(8, '\0');

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmptyAndItsRecordsReadAsZeros) {
    FileSystem files;
    const RecordFile file = files.openRecordFile("veldris.pat", 8);
    EXPECT_EQ(contents("VELDRIS.PAT"), "");
    EXPECT_EQ(file.read(1), zeros8);
    EXPECT_EQ(file.read(21), zeros8);
    EXPECT_EQ(contents("VELDRIS.PAT"), "") << "reading creates no records";
}

TEST_F(RecordFileTest, WrittenRecordsArePaddedWithBlanksOrCutToTheRecordLength) {
    FileSystem files;
    RecordFile file = files.openRecordFile("R.DAT", 8);
    file.write(1, "AB");
    file.write(2, "ABCDEFGHIJK");
    file.write(3, std::string("\0\xff", 2));
    EXPECT_EQ(contents("R.DAT"), std::string("AB      ABCDEFGH\0\xff      ", 24));
    EXPECT_EQ(file.read(1), "AB      ");
    EXPECT_EQ(file.read(2), "ABCDEFGH");
}

TEST_F(RecordFileTest, ARecordReplacesOnlyItsOwnPlace) {
    put("R.DAT", "11111111222222223333");
    FileSystem files;
    RecordFile file = files.openRecordFile("r.dat", 8);
    file.write(2, "xx");
    EXPECT_EQ(contents("R.DAT"), "11111111xx      3333");
    // The record cut short by the end of the file reads its missing bytes as zeros.
    EXPECT_EQ(file.read(3), std::string("3333\0\0\0\0", 8));
}

TEST_F(RecordFileTest, WritingBeyondTheEndLeavesZeroRecordsBetween) {
    FileSystem files;
    RecordFile file = files.openRecordFile("M.MAC", 4);
    file.write(3, "ABCD");
    EXPECT_EQ(contents("M.MAC"), std::string(8, '\0') + "ABCD");
    EXPECT_EQ(file.read(2), std::string(4, '\0'));
}

TEST_F(RecordFileTest, RecordNumbersStartAtOne) {
    FileSystem files;
    RecordFile file = files.openRecordFile("R.DAT", 8);
    for (int bad : {0, -1}) {
        try {
            file.write(bad, "x");
            ADD_FAILURE() << "record " << bad << " written";
        } catch (const DeviceError& e) {
            EXPECT_EQ(e.number(), error::BadRecordNumber);
        }
    }
    EXPECT_EQ(contents("R.DAT"), "");
}

TEST_F(RecordFileTest, TheFileStaysWhereItWasOpenedWhenTheFolderChanges) {
    FileSystem files;
    RecordFile file = files.openRecordFile("VELDRIS.PAT", 8);
    std::filesystem::create_directory("elsewhere");
    files.changeDirectory("elsewhere");
    file.write(1, "SETTINGS");
    files.changeDirectory("..");
    EXPECT_EQ(contents("VELDRIS.PAT"), "SETTINGS");
    EXPECT_FALSE(std::filesystem::exists("elsewhere/VELDRIS.PAT"));
}

}  // namespace
}  // namespace veldris::platform
