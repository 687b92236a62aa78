// File names, whole files, text files, the error numbers and causes of host failures.
#include "platform/FileSystem.h"

#include <sys/stat.h>

#include <sys/resource.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/DeviceError.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/platform/Unprivileged.h"

namespace veldris::platform {
namespace {

using FileSystemTest = testing::ScratchFolderTest;
using testing::handToUnprivilegedUser;

// Copies by length, so zero bytes inside the text are kept.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct Failure {
    int number = 0;  // 0 when the operation succeeded
    std::string cause;
};

// Catches DeviceError alone. Any other exception, such as one from std::filesystem, goes on to
// GoogleTest and fails the test instead of passing for a device failure.
Failure failureOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const DeviceError& e) {
        return {e.number(), e.cause()};
    }
    return {};
}

// The error number an operation raises, or 0 when it succeeds.
template <typename Operation>
int errorOf(Operation operation) {
    try {
        operation();
    } catch (const DeviceError& e) {
        return e.number();
    }
    return 0;
}

struct NameCase {
    std::string given;
    std::string normal;
};

class AcceptedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(AcceptedName, NormalizesToTheUpperCaseEightDotThreeName) {
    EXPECT_EQ(normalizeFileName(GetParam().given), GetParam().normal);
}

// Blanks at the end of either part are padding and are dropped, as is a dot with nothing after it:
// `HOUSE   .PIK` gives `HOUSE.PIK` and `NOTES.   ` gives `NOTES`.
INSTANTIATE_TEST_SUITE_P(Names, AcceptedName,
                         ::testing::Values(NameCase{"HOUSE.PIK", "HOUSE.PIK"}, NameCase{"house.pik", "HOUSE.PIK"},
                                           NameCase{"HOUSE   .PIK", "HOUSE.PIK"}, NameCase{"HOUSE.PIK   ", "HOUSE.PIK"},
                                           NameCase{"ABCDEFGH.XYZ", "ABCDEFGH.XYZ"}, NameCase{"A", "A"},
                                           NameCase{"NOTES.   ", "NOTES"}, NameCase{"notes.", "NOTES"},
                                           NameCase{"temp$$$.dir", "TEMP$$$.DIR"}, NameCase{"x-1_b.2ax", "X-1_B.2AX"},
                                           NameCase{"veldris.pat", "VELDRIS.PAT"}));

class RefusedName : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedName, FailsWithBadFileName) {
    EXPECT_EQ(errorOf([&] { normalizeFileName(GetParam()); }), error::BadFileName);
}

// Refused are names without a first part, folder separators of both kinds, more than 8 or 3
// characters, a second dot, control characters, and blanks before or inside a part. The length 3
// keeps the zero byte in its string: without it the literal would end there and be the legal name
// `A`.
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values("", "   ", ".PIK", ".", "..", "../HOUSE.PIK", "SUB/HOUSE.PIK",
                                           "SUB\\HOUSE.PIK", "/etc/passwd", "ABCDEFGHI.PIK", "HOUSE.PIKS", "A.B.C",
                                           "A<B", "A>B", "A:B", "A\"B", "A|B", "A?B", "A*B", "A\x01.PIK", "A\x7F",
                                           std::string("A\0B", 3), " LEAD.PIK", "MY PIC.PIK", "HOUSE.P K"));

TEST_F(FileSystemTest, BadNamesFailInEveryOperationAndCreateNothing) {
    FileSystem files;
    // Taken as a path, this would reach the folder above, so the last check looks there as well as
    // in the scratch folder.
    const std::string bad = "../ESCAPE.PIK";
    EXPECT_EQ(errorOf([&] { files.readWhole(bad); }), error::BadFileName);
    EXPECT_EQ(errorOf([&] { files.writeWhole(bad, bytesOf("x")); }), error::BadFileName);
    EXPECT_EQ(errorOf([&] { files.openRecordFile(bad, 8); }), error::BadFileName);
    EXPECT_EQ(errorOf([&] { files.writeLines(bad, {"x"}); }), error::BadFileName);
    EXPECT_EQ(errorOf([&] { files.deleteFile(bad); }), error::BadFileName);
    EXPECT_EQ(errorOf([&] { files.fileLength(bad); }), error::BadFileName);
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(std::filesystem::exists(folder().parent_path() / "ESCAPE.PIK"));
}

TEST_F(FileSystemTest, AnExistingLowerCaseFileIsTheFileOfItsUpperCaseName) {
    put("house.pik", "old");
    FileSystem files;
    EXPECT_TRUE(files.exists("HOUSE.PIK"));
    EXPECT_EQ(files.fileLength("House.Pik"), 3u);
    EXPECT_EQ(files.readWhole("HOUSE   .PIK"), bytesOf("old"));

    // The write must go to the existing `house.pik`. On a host that tells cases apart, a second
    // file `HOUSE.PIK` would otherwise appear beside it, and later reads could find either.
    files.writeWhole("HOUSE.PIK", bytesOf("new!"));
    EXPECT_EQ(entries(), std::set<std::string>{"house.pik"});
    EXPECT_EQ(contents("house.pik"), "new!");

    files.deleteFile("HOUSE.PIK");
    EXPECT_TRUE(entries().empty());
}

TEST_F(FileSystemTest, NewFilesGetUpperCaseNames) {
    FileSystem files;
    files.writeWhole("house.pik", bytesOf("x"));
    files.writeLines("graph   .2ax", {"1"});
    // Opening with the default access creates a missing file at once, even though no record is
    // written.
    files.openRecordFile("veldris.mac", 75);
    EXPECT_EQ(entries(), (std::set<std::string>{"HOUSE.PIK", "GRAPH.2AX", "VELDRIS.MAC"}));
    // For a file that does not exist, the path is the normalized name.
    EXPECT_EQ(files.resolve("new.cga"), std::filesystem::path("NEW.CGA"));
}

TEST_F(FileSystemTest, FileLengthOfAMissingFileIsNothingAndCreatesNothing) {
    FileSystem files;
    // A missing file has no length at all, which keeps it apart from an empty file of length 0.
    EXPECT_EQ(files.fileLength("MISSING.PIK"), std::nullopt);
    EXPECT_FALSE(files.exists("MISSING.PIK"));
    EXPECT_TRUE(entries().empty());
}

TEST_F(FileSystemTest, HostFailuresRaiseTheOldErrorNumbers) {
    FileSystem files;
    // A folder with the name of a picture stands in the way of the last four operations in the
    // table.
    std::filesystem::create_directory("PIC.PIK");
    struct Case {
        const char* what;
        std::function<void()> operation;
        int number;
    };
    const std::vector<Case> cases = {
        {"read missing", [&] { files.readWhole("GONE.PIK"); }, error::FileNotFound},
        {"lines missing", [&] { files.readLines("GONE.SLD", 4096); }, error::FileNotFound},
        {"delete missing", [&] { files.deleteFile("GONE.PIK"); }, error::FileNotFound},
        {"read folder", [&] { files.readWhole("PIC.PIK"); }, error::PathFileAccessError},
        {"write folder", [&] { files.writeWhole("pic.pik", bytesOf("x")); }, error::PathFileAccessError},
        {"record folder", [&] { files.openRecordFile("PIC.PIK", 8); }, error::PathFileAccessError},
        {"delete folder", [&] { files.deleteFile("PIC.PIK"); }, error::PathFileAccessError},
    };
    // The label names the failing row, and EXPECT lets the remaining rows run.
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.operation), c.number) << c.what;
    // Asking for the length of a folder raises no error and gives no value, as for a missing file.
    EXPECT_EQ(files.fileLength("PIC.PIK"), std::nullopt);
    // The folder is empty, so a plain std::filesystem::remove would have deleted it. The refused
    // delete must leave it in place.
    EXPECT_TRUE(std::filesystem::is_directory("PIC.PIK"));
}

TEST_F(FileSystemTest, AReadOnlyFolderRefusesNewFilesWithPermissionDenied) {
    put("OLD.PIK", "old");
    // Permission bits do not stop the superuser, so the folder goes to an ordinary user before the
    // checks are made.
    handToUnprivilegedUser(".");
    // The child collects its failures in a string and returns it, because EXPECT results recorded
    // in another process would not reach this one.
    VELDRIS_EXPECT_IN_CHILD(true, [] {
        // Without write permission no entry can be added to the folder or removed from it. Read
        // and execute stay, so its files can still be listed and opened.
        std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        FileSystem files;
        std::string failures;
        // Overwriting OLD.PIK must be refused just like creating a new file, since the folder
        // takes no new entry, not even a temporary one.
        const std::vector<std::pair<const char*, std::function<void()>>> cases = {
            {"new whole file", [&] { files.writeWhole("NEW.PIK", bytesOf("x")); }},
            {"old whole file", [&] { files.writeWhole("OLD.PIK", bytesOf("x")); }},
            {"new record file", [&] { files.openRecordFile("NEW.PAT", 8); }},
            {"delete", [&] { files.deleteFile("OLD.PIK"); }},
        };
        for (const auto& [what, operation] : cases) {
            const Failure failure = failureOf(operation);
            if (failure.number != error::PermissionDenied || failure.cause != "permission denied")
                failures += std::string(what) + ": " + std::to_string(failure.number) + " " + failure.cause + "; ";
        }
        // A refused operation must have no effect: the old bytes are still there and no half-made
        // file lies beside them.
        if (contents("OLD.PIK") != "old") failures += "the old file changed; ";
        if (entries() != std::set<std::string>{"OLD.PIK"}) failures += "a stray file was left; ";
        return failures;
    });
}

// Files that are only read open for reading only: a read-only folder of read-only files is
// no obstacle to loading a picture, the pattern file or the macro file.
TEST_F(FileSystemTest, ReadingNeedsNoWriteAccess) {
    put("HOUSE.PIK", "picture bytes");
    put("SHOW.SLD", "3\r\nHOUSE.PIK\r\n");
    put("VELDRIS.PAT", "ABCDEFGH12345678");
    // Reading is allowed to owner, group and others alike, so the files stay readable whoever owns
    // them, and writing is allowed to none of the three.
    for (const char* name : {"HOUSE.PIK", "SHOW.SLD", "VELDRIS.PAT"})
        std::filesystem::permissions(name, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    handToUnprivilegedUser(".");
    VELDRIS_EXPECT_IN_CHILD(true, [] {
        std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        FileSystem files;
        std::string failures;
        if (files.readWhole("house.pik") != bytesOf("picture bytes")) failures += "whole file; ";
        if (files.readLines("SHOW.SLD", 4096) != std::vector<std::string>{"3", "HOUSE.PIK"}) failures += "lines; ";
        RecordFile patterns = files.openRecordFile("VELDRIS.PAT", 8, FileAccess::ReadOnly);
        // Records are numbered from 1. With 8 bytes each, record 2 is the second half of the file,
        // and record 3 lies past its end and reads as zero bytes.
        if (patterns.read(2) != "12345678" || patterns.read(3) != std::string(8, '\0')) failures += "records; ";
        // Refused because of how the file was opened, with a number of its own. The host's refusal
        // to open it for writing, below, gives PermissionDenied instead.
        const Failure write = failureOf([&] { patterns.write(1, "X"); });
        if (write.number != error::BadFileMode)
            failures += "writing a read-only record file gave " + std::to_string(write.number) + "; ";
        // A missing file opened for reading only reads as an empty one and is not created.
        const RecordFile macros = files.openRecordFile("VELDRIS.MAC", 75, FileAccess::ReadOnly);
        if (macros.read(1) != std::string(75, '\0')) failures += "missing record file; ";
        // Opened for writing too, the same file is refused.
        const Failure both = failureOf([&] { files.openRecordFile("VELDRIS.PAT", 8); });
        if (both.number != error::PermissionDenied)
            failures += "read-write open gave " + std::to_string(both.number) + "; ";
        if (contents("VELDRIS.PAT") != "ABCDEFGH12345678") failures += "the pattern file changed; ";
        if (entries() != std::set<std::string>{"HOUSE.PIK", "SHOW.SLD", "VELDRIS.PAT"})
            failures += "files were created; ";
        return failures;
    });
}

TEST_F(FileSystemTest, ARecordFileOpenedForReadingOnlyCreatesNothing) {
    FileSystem files;
    // This folder is writable, so nothing but the access mode keeps the file from being created.
    // In the read-only folder of the test above the host would have refused it anyway.
    const RecordFile file = files.openRecordFile("VELDRIS.MAC", 75, FileAccess::ReadOnly);
    EXPECT_EQ(file.access(), FileAccess::ReadOnly);
    // A record that does not exist still comes back at its full length of 75.
    EXPECT_EQ(file.read(4), std::string(75, '\0'));
    EXPECT_TRUE(entries().empty());
    // Reading only excuses a missing file but not a folder of that name, which must not pass for
    // an empty file.
    std::filesystem::create_directory("MACROS.MAC");
    EXPECT_EQ(failureOf([&] { files.openRecordFile("MACROS.MAC", 75, FileAccess::ReadOnly); }).cause,
              "a folder is in the way");
}

TEST(ErrorNumberFor, MapsHostErrorsOntoTheOldNumbers) {
    // Several host errors share a number: a full disk, a used-up quota and a file grown too large
    // all give 61, and the three kinds of refused access give 70.
    const std::vector<std::pair<int, int>> cases = {
        {ENOENT, 53}, {ENAMETOOLONG, 64}, {ENOSPC, 61}, {EDQUOT, 61},  {EFBIG, 61},  {EACCES, 70},
        {EPERM, 70},  {EROFS, 70},        {EISDIR, 75}, {ENOTDIR, 75}, {EEXIST, 75}, {EIO, 57},
    };
    for (const auto& [host, number] : cases) {
        // Two error codes with the same value but different categories do not compare equal, so
        // the mapping is tried with both categories a host error can come in.
        EXPECT_EQ(errorNumberFor(std::error_code(host, std::generic_category())), number) << host;
        EXPECT_EQ(errorNumberFor(std::error_code(host, std::system_category())), number) << host;
    }
}

TEST_F(FileSystemTest, WholeFilesComeBackByteForByte) {
    FileSystem files;
    std::vector<std::uint8_t> bytes(16391);
    // 7 and 256 have no common factor, so the bytes run through all 256 values. Zero bytes, line
    // ends and the end mark 0x1A are among them, and any treatment as text would change the
    // result.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    files.writeWhole("PICTURE.PIK", bytes);
    EXPECT_EQ(files.readWhole("picture.pik"), bytes);
    EXPECT_EQ(files.fileLength("PICTURE.PIK"), bytes.size());
}

TEST_F(FileSystemTest, TextFilesEndLinesInCarriageReturnAndLineFeed) {
    FileSystem files;
    // The empty last line is written as a line end of its own, so three lines give three line ends
    // and come back as three.
    files.writeLines("SLIDES.SLD", {"3", "HOUSE.PIK", ""});
    EXPECT_EQ(contents("SLIDES.SLD"), "3\r\nHOUSE.PIK\r\n\r\n");
    EXPECT_EQ(files.readLines("SLIDES.SLD", 4096), (std::vector<std::string>{"3", "HOUSE.PIK", ""}));
}

TEST_F(FileSystemTest, ReadLinesTakesEitherLineEndAndAnUnendedLastLine) {
    // A line end closes a line and does not open another, so `a\nb\n` has two lines. A single
    // carriage return at the very end is dropped, and the byte 0x1A ends the text: what follows it
    // is not read, nor does it add an empty line.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\"x\",1\r\nlast\r", {"\"x\",1", "last"}},
        {"kept\r\n\x1A after the end mark", {"kept"}},
    };
    FileSystem files;
    for (const auto& [text, lines] : cases) {
        put("T.TXT", text);
        EXPECT_EQ(files.readLines("T.TXT", 4096), lines) << text;
    }
}

TEST_F(FileSystemTest, AFailingWriteLeavesTheOldFileIntact) {
    put("KEEP.PIK", "the old picture");
    // The host refuses to let any file grow beyond 100 bytes, as a full disk would; the limit
    // and the ignored signal end with the child.
    VELDRIS_EXPECT_IN_CHILD(false, [] {
        rlimit small{};
        // The returned texts are spelled out as std::string because all returns of a lambda
        // without a stated type must agree.
        if (::getrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no file-size limit to read");
        // Just the soft limit is lowered. The hard one goes back as it was read, which needs no
        // special rights.
        small.rlim_cur = 100;
        // Writing past the limit raises this signal, which ends a process by default. When it is
        // ignored, the write fails with EFBIG instead, the error this test is after.
        std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("cannot set the file-size limit");
        FileSystem files;
        const Failure failure = failureOf([&] { files.writeWhole("KEEP.PIK", std::vector<std::uint8_t>(5000, 0xAA)); });
        std::string failures;
        // EFBIG shares its number with a full disk and is told apart by its cause, so both are
        // checked.
        if (failure.number != error::DiskFull) failures += "number " + std::to_string(failure.number) + "; ";
        if (failure.cause != "file too large") failures += "cause \"" + failure.cause + "\"; ";
        if (contents("KEEP.PIK") != "the old picture") failures += "the old file changed; ";
        if (entries() != std::set<std::string>{"KEEP.PIK"}) failures += "a temporary file was left behind; ";
        return failures;
    });
}

TEST_F(FileSystemTest, AFolderOfTheNameIsLeftAsItWasAndNamedAsTheCause) {
    std::filesystem::create_directory("CHART.PIK");
    // With a file inside, the test also shows that no operation empties the folder or puts
    // something else in its place.
    put("CHART.PIK/inside", "kept");
    FileSystem files;
    // The lower-case name must lead to the folder `CHART.PIK`. Otherwise a new file `chart.pik` or
    // the like could appear beside it.
    const Failure failure = failureOf([&] { files.writeWhole("chart.pik", bytesOf("new")); });
    EXPECT_EQ(failure.number, error::PathFileAccessError);
    EXPECT_EQ(failure.cause, "a folder is in the way");
    EXPECT_EQ(contents("CHART.PIK/inside"), "kept");
    EXPECT_EQ(entries(), std::set<std::string>{"CHART.PIK"}) << "no temporary file is left behind";
    EXPECT_EQ(failureOf([&] { files.readWhole("CHART.PIK"); }).cause, "a folder is in the way");
    EXPECT_EQ(failureOf([&] { files.deleteFile("CHART.PIK"); }).cause, "a folder is in the way");
    EXPECT_EQ(failureOf([&] { files.readWhole("GONE.PIK"); }).cause, "not found");
}

TEST(ErrorCauseFor, NamesTheHostFailureInPlainWords) {
    // The cause can say more than the number: a read-only disk and a refused permission both have
    // number 70 but different words here.
    const std::vector<std::pair<int, std::string>> cases = {
        {EACCES, "permission denied"},      {EPERM, "permission denied"},
        {EISDIR, "a folder is in the way"}, {ENOSPC, "disk full"},
        {EFBIG, "file too large"},          {ENOENT, "not found"},
        {ENAMETOOLONG, "name too long"},    {ELOOP, "link loop"},
        {EROFS, "read-only disk"},          {ENOTDIR, "not a folder"},
        {EDQUOT, "disk quota exceeded"},    {EIO, "input/output error"},
    };
    for (const auto& [host, cause] : cases) {
        EXPECT_EQ(errorCauseFor(std::error_code(host, std::generic_category())), cause) << host;
        EXPECT_EQ(errorCauseFor(std::error_code(host, std::system_category())), cause) << host;
    }
    // Others in the host's own words, starting in lower case.
    const std::string other = errorCauseFor(std::error_code(EXDEV, std::generic_category()));
    EXPECT_FALSE(other.empty());
    // The cast is needed because std::islower is undefined for negative values, which a plain char
    // can have.
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(other[0]))) << other;
}

TEST(DeviceErrorCause, ComesFromTheHostOrElseFromTheNumber) {
    // A cause from the host comes before the general text of the number, here "disk full". A file
    // name alone is no cause, and an unknown number gives an empty text.
    EXPECT_EQ(DeviceError(error::DiskFull, "A.PIK", "file too large").cause(), "file too large");
    EXPECT_EQ(DeviceError(error::DiskFull).cause(), "disk full");
    EXPECT_EQ(DeviceError(error::FileNotFound, "A.PIK").cause(), "file not found");
    EXPECT_EQ(DeviceError(error::PermissionDenied).cause(), "permission denied");
    EXPECT_EQ(DeviceError(error::IllegalFunctionCall).cause(), "illegal function call");
    EXPECT_EQ(DeviceError(12345).cause(), "");
    const DeviceError e(error::DiskFull, "A.PIK", "file too large");
    EXPECT_EQ(e.number(), 61);
    EXPECT_STREQ(e.what(), "error 61: A.PIK (file too large)");
}

TEST_F(FileSystemTest, ListMatchingGivesSortedShortNamesOfFiles) {
    // The names are given out of order and in mixed case, so sorting and capitals are tested
    // together. `toolongname` is cut to its first six letters plus `~1`, and `E F` loses its blank
    // and becomes `EF~1`.
    for (const char* name : {"b.pik", "A.PIK", "Chart.Pik", "toolongname.pik", "D.CGA", "E F.PIK", "G.PIKX", "H"})
        put(name, "x");
    // Has a fitting name but is no file, so it must not be listed.
    std::filesystem::create_directory("FOLDER.PIK");
    FileSystem files;
    // Long names and names with blanks are listed by their aliases; an extension of four
    // letters is another kind of file.
    const std::vector<std::string> expected = {"A.PIK", "B.PIK", "CHART.PIK", "EF~1.PIK", "TOOLON~1.PIK"};
    EXPECT_EQ(files.listMatching(".PIK"), expected);
    EXPECT_EQ(files.listMatching(".pik"), expected);
    EXPECT_EQ(files.listMatching(".CGA"), std::vector<std::string>{"D.CGA"});
    // No match gives an empty list, not an error.
    EXPECT_EQ(files.listMatching(".SLD"), std::vector<std::string>{});
}

TEST_F(FileSystemTest, ChangeDirectoryGoesIntoFoldersOrFailsWithPathNotFound) {
    std::filesystem::create_directories("pictures/old");
    // Kept as the starting point for the expected paths and for the way back.
    const auto top = std::filesystem::current_path();
    FileSystem files;

    files.changeDirectory("pictures");
    EXPECT_EQ(files.currentDirectory(), top / "pictures");
    files.changeDirectory("..");
    // The backslash separates folders here, and each part is matched without regard to case: the
    // folders on the disk are `pictures` and `old`.
    files.changeDirectory("PICTURES\\OLD");  // typed the old way
    EXPECT_EQ(files.currentDirectory(), top / "pictures" / "old");
    // A full path is accepted as well as a relative one.
    files.changeDirectory(top.string());
    EXPECT_EQ(files.currentDirectory(), top);

    EXPECT_EQ(errorOf([&] { files.changeDirectory("nowhere"); }), error::PathNotFound);
    put("plain", "x");
    // A file in place of a folder gives the same error as a missing folder.
    EXPECT_EQ(errorOf([&] { files.changeDirectory("plain"); }), error::PathNotFound);
    // After both failures the current folder is still the one from before.
    EXPECT_EQ(files.currentDirectory(), top);
}

}  // namespace
}  // namespace veldris::platform
