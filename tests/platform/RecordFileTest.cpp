/*
 * Compares the raw bytes of a file with what numbered, fixed-length records should leave in it,
 * where record n starts at byte (n - 1) * length. The plain tests open, write and read in the
 * scratch folder directly. The in-place tests prepare a file, hand it to an unprivileged user and
 * do the write in a child process whose folder is read-only. The child reports an empty string for
 * success or a text saying what went wrong, and where a write must fail the parent then checks
 * that the old bytes are still there.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/DeviceError.h"
#include "platform/FaultInjection.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/platform/Unprivileged.h"

namespace veldris::platform {
namespace {

using RecordFileTest = testing::ScratchFolderTest;

// Built from a count, because a literal of NUL characters would end at the first one.
const std::string zeros8(8, '\0');

TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmptyAndItsRecordsReadAsZeros) {
    FileSystem files;
    const RecordFile file = files.openRecordFile("veldris.pat", 8);
    EXPECT_EQ(contents("VELDRIS.PAT"), "");
    EXPECT_EQ(file.read(1), zeros8);
    // Record 21 would start at byte 160 of an empty file, so reading past the end is no error.
    EXPECT_EQ(file.read(21), zeros8);
    EXPECT_EQ(contents("VELDRIS.PAT"), "") << "reading creates no records";
}

TEST_F(RecordFileTest, WrittenRecordsArePaddedWithBlanksOrCutToTheRecordLength) {
    FileSystem files;
    RecordFile file = files.openRecordFile("R.DAT", 8);
    file.write(1, "AB");
    file.write(2, "ABCDEFGHIJK");
    // The explicit length keeps the leading NUL in the string. Bytes that are not text must go in
    // unchanged, with the blanks starting after them.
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
    // Record 2 covers bytes 8 to 15. Its padding wipes out all the old 2s, and the incomplete
    // third record is not lengthened.
    EXPECT_EQ(contents("R.DAT"), "11111111xx      3333");
    // The record cut short by the end of the file reads its missing bytes as zeros.
    EXPECT_EQ(file.read(3), std::string("3333\0\0\0\0", 8));
}

TEST_F(RecordFileTest, WritingBeyondTheEndLeavesZeroRecordsBetween) {
    FileSystem files;
    RecordFile file = files.openRecordFile("M.MAC", 4);
    // Record 3 starts at byte 8, so records 1 and 2 come into being as zero bytes, not as blanks.
    file.write(3, "ABCD");
    EXPECT_EQ(contents("M.MAC"), std::string(8, '\0') + "ABCD");
    EXPECT_EQ(file.read(2), std::string(4, '\0'));
}

TEST_F(RecordFileTest, RecordNumbersStartAtOne) {
    FileSystem files;
    RecordFile file = files.openRecordFile("R.DAT", 8);
    // A write that is silently accepted throws nothing, so ADD_FAILURE has to report it. The file
    // must still be empty afterwards.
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
    // The write happens while another folder is current, so the place must have been settled when
    // the file was opened.
    file.write(1, "SETTINGS");
    files.changeDirectory("..");
    EXPECT_EQ(contents("VELDRIS.PAT"), "SETTINGS");
    EXPECT_FALSE(std::filesystem::exists("elsewhere/VELDRIS.PAT"));
}

// In a folder that takes no temporary file the record is written where it stands in the file.
// The folder is made read-only by the unprivileged user who owns it, in a child, so that the
// rights count as they do for a user.
class RecordInPlaceTest : public testing::ScratchFolderTest {
protected:
    // The base class goes first: it creates the scratch folder and enters it, and the relative
    // names here are resolved there.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        std::filesystem::create_directory("folder");
        testing::handToUnprivilegedUser(".");
        testing::handToUnprivilegedUser("folder");
    }
    // Without the write right no entry can be added, renamed or removed in the folder. Reading and
    // searching stay allowed, so a file already there can still be found and opened under its own
    // rights.
    static void makeReadOnly(const char* folder) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
};

TEST_F(RecordInPlaceTest, TheRecordGoesIntoItsPlace) {
    put("folder/VELDRIS.MAC", "11112222");
    testing::handToUnprivilegedUser("folder/VELDRIS.MAC");
    VELDRIS_EXPECT_IN_CHILD(true, [] {
        makeReadOnly("folder");
        FileSystem files;
        files.changeDirectory("folder");
        // Record 2 is bytes 4 to 7. Record 4 starts at byte 12, beyond the 8 bytes there are, so
        // the next write must also fill bytes 8 to 11 with zeros.
        files.openRecordFile("VELDRIS.MAC", 4).write(2, "33");
        files.openRecordFile("VELDRIS.MAC", 4).write(4, "44");
        const std::string held = contents("VELDRIS.MAC");
        return held == "111133  " + std::string(4, '\0') + "44  " ? "" : "the file holds " + held;
    });
}

TEST_F(RecordInPlaceTest, ALinkIsNeverFollowedOutOfTheFolder) {
    put("outside.txt", "the user's own file");
    testing::handToUnprivilegedUser("outside.txt");
    // The target is resolved from the link's own folder, so it names outside.txt in the scratch
    // folder.
    std::filesystem::create_symlink("../outside.txt", "folder/VELDRIS.MAC");
    VELDRIS_EXPECT_IN_CHILD(true, [] {
        makeReadOnly("folder");
        FileSystem files;
        files.changeDirectory("folder");
        try {
            files.openRecordFile("VELDRIS.MAC", 75).write(1, "a macro");
            return std::string("written");
        } catch (const DeviceError& e) {
            // The cause is compared as well as the number, so that a refusal for some other reason
            // does not pass as the link being noticed.
            if (e.number() != error::PathFileAccessError || e.cause() != "a link is in the way")
                return "failed with " + std::to_string(e.number()) + " " + e.cause();
        }
        return std::string();
    });
    EXPECT_EQ(contents("outside.txt"), "the user's own file");
    // The link itself must survive too, not be replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink("folder/VELDRIS.MAC"));
}

TEST_F(RecordInPlaceTest, ARecordCutShortByTheSizeLimitLeavesTheOldBytes) {
    // Record 14 covers bytes 975 to 1049. The old lengths put the end of the file at the start of
    // the record, 26 bytes into it, or beyond it.
    struct Case {
        const char* what;
        std::size_t oldLength;
    };
    // The record at 975 crosses a limit of 1,024 bytes: 49 of its 75 bytes would fit.
    for (const Case& c : {Case{"past the end", 975}, Case{"over the old end", 1001}, Case{"inside", 1100}}) {
        const std::string old(c.oldLength, 'o');
        put("folder/VELDRIS.MAC", old);
        testing::handToUnprivilegedUser("folder/VELDRIS.MAC");
        VELDRIS_EXPECT_IN_CHILD(true, [] {
            makeReadOnly("folder");
            // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once it is
            // ignored, the write call returns an error instead, and that can surface as a
            // DeviceError.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no file-size limit");
            FileSystem files;
            files.changeDirectory("folder");
            try {
                files.openRecordFile("VELDRIS.MAC", 75).write(14, std::string(75, 'n'));
                return std::string("written past the limit");
            } catch (const DeviceError& e) {
                if (e.number() != error::DiskFull) return "failed with " + std::to_string(e.number());
            }
            return std::string();
        });
        EXPECT_EQ(contents("folder/VELDRIS.MAC"), old) << c.what;
        // The mode the child set stays on the folder after the child ends, so each round gives the
        // owner full rights back.
        std::filesystem::permissions("folder", std::filesystem::perms::owner_all);
    }
}

#if VELDRIS_FAULT_INJECTION
TEST_F(RecordInPlaceTest, AWriteThatFailsHalfWayPutsTheOldBytesBack) {
    struct Case {
        const char* what;
        int record;
    };
    // With ten old bytes and records of four, record 2 is bytes 4 to 7, record 3 runs over the end
    // with bytes 8 to 11, and record 5 starts at byte 16, leaving a gap.
    for (const Case& c : {Case{"inside", 2}, Case{"over the end", 3}, Case{"past the end", 5}}) {
        put("folder/VELDRIS.MAC", "1111222233");
        testing::handToUnprivilegedUser("folder/VELDRIS.MAC");
        const int record = c.record;
        VELDRIS_EXPECT_IN_CHILD(true, [record] {
            makeReadOnly("folder");
            FileSystem files;
            files.changeDirectory("folder");
            failSaveStep(SaveStep::Write, 1);
            try {
                files.openRecordFile("VELDRIS.MAC", 4).write(record, "nnnn");
                return std::string("written on a full disk");
            } catch (const DeviceError& e) {
                if (e.number() != error::DiskFull) return "failed with " + std::to_string(e.number());
            }
            return std::string();
        });
        EXPECT_EQ(contents("folder/VELDRIS.MAC"), "1111222233") << c.what;
        std::filesystem::permissions("folder", std::filesystem::perms::owner_all);
    }
}
#endif

}  // namespace
}  // namespace veldris::platform
