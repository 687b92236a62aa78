#include "platform/FileSystem.h"

#include <sys/stat.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <functional>

#include "platform/DeviceError.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

using FileSystemTest = testing::ScratchFolderTest;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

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

INSTANTIATE_TEST_SUITE_P(
    Names, AcceptedName,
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

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedName,
    ::testing::Values("", "   ", ".PIK", ".", "..", "../HOUSE.PIK", "SUB/HOUSE.PIK", "SUB\\HOUSE.PIK",
                      "/etc/passwd", "ABCDEFGHI.PIK", "HOUSE.PIKS", "A.B.C", "A<B", "A>B", "A:B",
                      "A\"B", "A|B", "A?B", "A*B", "A\x01.PIK", "A\x7F", std::string("A\0B", 3),
                      " LEAD.PIK", "MY PIC.PIK", "HOUSE.P K"));

TEST_F(FileSystemTest, BadNamesFailInEveryOperationAndCreateNothing) {
    FileSystem files;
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
    files.openRecordFile("veldris.mac", 75);
    EXPECT_EQ(entries(), (std::set<std::string>{"HOUSE.PIK", "GRAPH.2AX", "VELDRIS.MAC"}));
    EXPECT_EQ(files.resolve("new.cga"), std::filesystem::path("NEW.CGA"));
}

TEST_F(FileSystemTest, FileLengthOfAMissingFileIsNothingAndCreatesNothing) {
    FileSystem files;
    EXPECT_EQ(files.fileLength("MISSING.PIK"), std::nullopt);
    EXPECT_FALSE(files.exists("MISSING.PIK"));
    EXPECT_TRUE(entries().empty());
}

TEST_F(FileSystemTest, HostFailuresRaiseTheOldErrorNumbers) {
    FileSystem files;
    std::filesystem::create_directory("PIC.PIK");
    struct Case {
        const char* what;
        std::function<void()> operation;
        int number;
    };
    const std::vector<Case> cases = {
        {"read missing", [&] { files.readWhole("GONE.PIK"); }, error::FileNotFound},
        {"lines missing", [&] { files.readLines("GONE.SLD"); }, error::FileNotFound},
        {"delete missing", [&] { files.deleteFile("GONE.PIK"); }, error::FileNotFound},
        {"read folder", [&] { files.readWhole("PIC.PIK"); }, error::PathFileAccessError},
        {"write folder", [&] { files.writeWhole("pic.pik", bytesOf("x")); }, error::PathFileAccessError},
        {"record folder", [&] { files.openRecordFile("PIC.PIK", 8); }, error::PathFileAccessError},
        {"delete folder", [&] { files.deleteFile("PIC.PIK"); }, error::PathFileAccessError},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.operation), c.number) << c.what;
    EXPECT_EQ(files.fileLength("PIC.PIK"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory("PIC.PIK"));
}

TEST_F(FileSystemTest, AReadOnlyFolderRefusesNewFilesWithPermissionDenied) {
    if (runningAsRoot()) GTEST_SKIP() << "root writes into read-only folders";
    put("OLD.PIK", "old");
    std::filesystem::permissions(".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    FileSystem files;
    EXPECT_EQ(errorOf([&] { files.writeWhole("NEW.PIK", bytesOf("x")); }), error::PermissionDenied);
    EXPECT_EQ(errorOf([&] { files.writeWhole("OLD.PIK", bytesOf("x")); }), error::PermissionDenied);
    EXPECT_EQ(errorOf([&] { files.openRecordFile("NEW.PAT", 8); }), error::PermissionDenied);
    EXPECT_EQ(errorOf([&] { files.deleteFile("OLD.PIK"); }), error::PermissionDenied);
    EXPECT_EQ(contents("OLD.PIK"), "old");
}

TEST(ErrorNumberFor, MapsHostErrorsOntoTheOldNumbers) {
    const std::vector<std::pair<int, int>> cases = {
        {ENOENT, 53}, {ENAMETOOLONG, 64}, {ENOSPC, 61}, {EDQUOT, 61}, {EFBIG, 61}, {EACCES, 70},
        {EPERM, 70},  {EROFS, 70},        {EISDIR, 75}, {ENOTDIR, 75}, {EEXIST, 75}, {EIO, 57},
    };
    for (const auto& [host, number] : cases) {
        EXPECT_EQ(errorNumberFor(std::error_code(host, std::generic_category())), number) << host;
        EXPECT_EQ(errorNumberFor(std::error_code(host, std::system_category())), number) << host;
    }
}

TEST_F(FileSystemTest, WholeFilesComeBackByteForByte) {
    FileSystem files;
    std::vector<std::uint8_t> bytes(16391);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
    files.writeWhole("PICTURE.PIK", bytes);
    EXPECT_EQ(files.readWhole("picture.pik"), bytes);
    EXPECT_EQ(files.fileLength("PICTURE.PIK"), bytes.size());
}

TEST_F(FileSystemTest, TextFilesEndLinesInCarriageReturnAndLineFeed) {
    FileSystem files;
    files.writeLines("SLIDES.SLD", {"3", "HOUSE.PIK", ""});
    EXPECT_EQ(contents("SLIDES.SLD"), "3\r\nHOUSE.PIK\r\n\r\n");
    EXPECT_EQ(files.readLines("SLIDES.SLD"), (std::vector<std::string>{"3", "HOUSE.PIK", ""}));
}

TEST_F(FileSystemTest, ReadLinesTakesEitherLineEndAndAnUnendedLastLine) {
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
        EXPECT_EQ(files.readLines("T.TXT"), lines) << text;
    }
}

TEST_F(FileSystemTest, AFailingWriteLeavesTheOldFileIntact) {
    put("KEEP.PIK", "the old picture");
    FileSystem files;
    // The host refuses to let any file grow beyond 100 bytes, as a full disk would.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    small.rlim_cur = 100;
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int number = errorOf([&] { files.writeWhole("KEEP.PIK", std::vector<std::uint8_t>(5000, 0xAA)); });
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(number, error::DiskFull);
    EXPECT_EQ(contents("KEEP.PIK"), "the old picture");
    EXPECT_EQ(entries(), std::set<std::string>{"KEEP.PIK"}) << "no temporary file is left behind";
}

TEST_F(FileSystemTest, ListMatchingGivesSortedUpperCaseEightDotThreeNames) {
    for (const char* name : {"b.pik", "A.PIK", "Chart.Pik", "toolongname.pik", "D.CGA", "E F.PIK", "G.PIKX", "H"})
        put(name, "x");
    std::filesystem::create_directory("FOLDER.PIK");
    FileSystem files;
    const std::vector<std::string> expected = {"A.PIK", "B.PIK", "CHART.PIK"};
    EXPECT_EQ(files.listMatching(".PIK"), expected);
    EXPECT_EQ(files.listMatching(".pik"), expected);
    EXPECT_EQ(files.listMatching(".CGA"), std::vector<std::string>{"D.CGA"});
    EXPECT_EQ(files.listMatching(".SLD"), std::vector<std::string>{});
}

TEST_F(FileSystemTest, ChangeDirectoryGoesIntoFoldersOrFailsWithPathNotFound) {
    std::filesystem::create_directories("pictures/old");
    const auto top = std::filesystem::current_path();
    FileSystem files;

    files.changeDirectory("pictures");
    EXPECT_EQ(files.currentDirectory(), top / "pictures");
    files.changeDirectory("..");
    files.changeDirectory("PICTURES\\OLD");  // typed the old way
    EXPECT_EQ(files.currentDirectory(), top / "pictures" / "old");
    files.changeDirectory(top.string());
    EXPECT_EQ(files.currentDirectory(), top);

    EXPECT_EQ(errorOf([&] { files.changeDirectory("nowhere"); }), error::PathNotFound);
    put("plain", "x");
    EXPECT_EQ(errorOf([&] { files.changeDirectory("plain"); }), error::PathNotFound);
    EXPECT_EQ(files.currentDirectory(), top);
}

}  // namespace
}  // namespace veldris::platform
