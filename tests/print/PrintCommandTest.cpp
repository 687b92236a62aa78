// The print menu through the whole program: the bytes that reach the printer, the picture during
// and after a job, Escape, Configure, form feed and a printer that cannot be written.
#include "print/PrintCommand.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/ErrorRecovery.h"
#include "formats/PictureFormat.h"
#include "print/PrintJobs.h"
#include "print/PrinterTypeMenu.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

using formats::Pins;
using print::JobKind;
using print::Layout;

// The print menu past its first item, which lies under the highlight bar.
const std::string kMenuAfterBar = "Oversize   Landscape  Configure  Form feed    eXit";
// First row of the screen once the print menu has been left; comparing it tells that the program
// is back at its drawing state.
const std::string kStatusLine = "    [Esc]: Menu System     [H]: Help Screen      Page:  1    Move";
const std::string kOffLine = "Printer is off line. Strike any key to continue program.";

// Cuts off the first 12 columns, where the highlighted item stands. The start is limited to the
// row's length because substr throws when it begins past the end.
std::string menuRow(const platform::ScreenDevice& screen) {
    return rowText(screen, 1).substr(std::min<std::size_t>(12, rowText(screen, 1).size()));
}

// Builds a string from byte values, zeros included, which a plain string literal would end at.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// A picture with something in every band of every layout.
void paintFixture(platform::ScreenDevice& screen) {
    screen.fillBox(100, 40, 160, 70, 1);
    // Runs from corner to corner of the drawing area, so it crosses each of its rows and columns
    // and no print line of any layout stays blank.
    screen.drawLine(0, 8, 639, 199, 1);
    screen.setPixel(639, 199, 1);
    screen.setPixel(5, 120, 1);
}

// Leaves out rows 0 to 7, the text row of the menu. The 192 rows that remain divide evenly into
// bands of 8, 3 or 2.
platform::BlockImage drawingAreaOf(const platform::ScreenDevice& screen) { return screen.getBlock(0, 8, 639, 199); }

// Paints on a bare screen without running the program, so the expected bytes do not depend on
// loading or on the menu.
platform::BlockImage fixtureArea() {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    paintFixture(screen);
    return drawingAreaOf(screen);
}

platform::BlockImage areaOfPictureFile(const std::vector<std::uint8_t>& file) {
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    const auto image = formats::decodePictureFile(file);
    // A file that does not decode leaves the screen as the mode switch made it, so a comparison
    // with a drawn picture fails instead of the helper.
    if (image) screen.loadVideoMemory(*image);
    return drawingAreaOf(screen);
}

// Adds to the program fixture a known picture, the printer settings and access to what was
// printed. A test writes its files first, then runs the program on a string of keys and reads the
// printer file afterwards.
class PrintCommandTest : public ProgramTest {
protected:
    // The fixture as a picture file, and the keys that load it.
    std::string loadFixture() {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        paintFixture(screen);
        writeFile("FIXTURE.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
        // The keys name no file, so the test counts on Enter choosing the picture just written.
        return "l{Enter}";
    }
    // The settings are the first 8 characters of the pattern file: the printer type, padded to
    // seven, and one digit.
    void settings(const std::string& record) { writeFile("VELDRIS.PAT", record); }
    std::string printed() const {
        const auto b = readFile("LPT1.PRN");
        return {b.begin(), b.end()};
    }
};

TEST_F(PrintCommandTest, AnEmptyPictureInNinePinPortrait) {
    settings("9 PIN  0");
    // The first p opens the print menu and the second chooses portrait in it.
    const auto result = run("pp");
    // Start of the job. Each of the 24 lines below then has a 5-byte header whose last two bytes
    // give the column count, low byte first: 0x20 + 3 * 256 = 800, the 160 of the margin and the
    // 640 of the picture.
    std::string expected = bytes({0x1B, 0x32, 0x1B, 0x41, 0x08});
    for (int line = 0; line < 24; ++line)
        expected += bytes({0x1B, 0x2A, 0x01, 0x20, 0x03}) + std::string(800, '\0') + "\r\n";
    expected += bytes({0x1B, 0x32});
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(menuRow(result.screen), kMenuAfterBar) << "the menu comes back after the job";
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 0) << "the progress bands are gone, the marker is off";
}

TEST_F(PrintCommandTest, EveryLayoutSendsItsJobAndPutsThePictureBack) {
    struct Case {
        const char* settings;
        const char* key;
        JobKind kind;
    };
    for (const Case& c :
         {Case{"9 PIN  0", "p", {Pins::Nine, Layout::Portrait}}, Case{"9 PIN  0", "o", {Pins::Nine, Layout::Oversize}},
          Case{"9 PIN  0", "l", {Pins::Nine, Layout::Landscape}},
          Case{"24 PIN 0", "P", {Pins::TwentyFour, Layout::Portrait}},
          Case{"24 PIN 0", "O", {Pins::TwentyFour, Layout::Oversize}},
          Case{"24 PIN 0", "L", {Pins::TwentyFour, Layout::Landscape}}}) {
        // A job is added to the end of an existing printer file, so the file of the previous case
        // has to go first.
        std::filesystem::remove(folder() / "LPT1.PRN");
        settings(c.settings);
        const auto result = run(loadFixture() + "p" + c.key);
        // Only the way from the menu to the printer is tested here. The expected bytes come from
        // the same functions as the job and are checked by themselves in the tests of the print
        // jobs.
        EXPECT_EQ(printed(), print::jobBytes(c.kind, fixtureArea())) << c.settings << c.key;
        EXPECT_EQ(drawingAreaOf(result.screen), fixtureArea()) << c.settings << c.key;
    }
}

TEST_F(PrintCommandTest, EachSentBandIsShownInvertedWhileTheJobRuns) {
    // The screen is recorded when the keyboard is asked for the first column of the third line.
    run("pp" + std::string(2 * 640, '.') + "{pik MIDJOB.PIK}");
    const auto during = areaOfPictureFile(readFile("MIDJOB.PIK"));
    platform::ScreenDevice expected;
    expected.setScreenMode(2);
    // Rows 8 to 23 are the two bands of 8 already sent; inverting an empty band lights it
    // completely.
    expected.fillBox(0, 8, 639, 23, 1);
    EXPECT_EQ(during, drawingAreaOf(expected)) << "two bands of the empty picture inverted, no marker";
}

TEST_F(PrintCommandTest, EscapeDuringTheThirdBandSendsAnEmptyLineAndEndsTheJob) {
    // The job takes one key per column, 640 a line. Two lines and 17 columns use up the dots, so
    // Escape is met inside the third line.
    const std::string keys = loadFixture() + "pp" + std::string(2 * 640 + 17, '.') + "{Esc}";
    // No settings are written in this test, and the program then prints for 24 pins.
    const JobKind kind{Pins::TwentyFour, Layout::Portrait};
    const auto area = fixtureArea();
    // Nothing of the third line is sent although 17 of its columns had been passed: a bare line
    // end stands in its place, and the closing bytes still follow.
    const std::string expected = bytes({0x1B, 0x41, 0x08}) + print::jobLine(kind, area, 0) + "\r\n" +
                                 print::jobLine(kind, area, 1) + "\r\n" + "\r\n" + bytes({0x1B, 0x32});
    const auto stopped = run(keys);
    EXPECT_EQ(printed(), expected);
    EXPECT_EQ(menuRow(stopped.screen), kMenuAfterBar);
    EXPECT_EQ(drawingAreaOf(stopped.screen), area);

    // The key after Escape reaches the menu: eXit leaves with the marker back.
    std::filesystem::remove(folder() / "LPT1.PRN");
    const auto left = run(keys + "x");
    EXPECT_EQ(rowText(left.screen, 1), kStatusLine);
    // The whole screen is compared with a run that never opened the menu, which covers the marker
    // and the status row as well.
    EXPECT_EQ(left.screen.dumpVideoMemory(), run(loadFixture()).screen.dumpVideoMemory());
}

TEST_F(PrintCommandTest, ConfigureKeepsTheBorderDigitAndTheJobsFollowIt) {
    settings("24 PIN 1");
    // c opens the printer choice, 9 picks nine pins, and the last p prints in the same visit, so
    // the change must take effect without a restart.
    run("pc9p");
    EXPECT_EQ(printed().substr(0, 10), bytes({0x1B, 0x32, 0x1B, 0x41, 0x08, 0x1B, 0x2A, 0x01, 0x20, 0x03}));
    run("pc9xxny");
    const auto pattern = readFile("VELDRIS.PAT");
    // The next check reads 8 bytes from the start, so a shorter file has to stop the test here.
    ASSERT_GE(pattern.size(), 8u);
    EXPECT_EQ(std::string(pattern.begin(), pattern.begin() + 8), "9 PIN  1") << "kept when the user quits";
    // Starts from the file the previous run saved, so the digit 1 has to survive both directions
    // of the change.
    run("pc2xxny");
    const auto back = readFile("VELDRIS.PAT");
    EXPECT_EQ(std::string(back.begin(), back.begin() + 8), "24 PIN 1");
}

TEST_F(PrintCommandTest, ASettingsRecordOfZeroBytesPrintsAsTwentyFourPins) {
    settings(std::string(8, '\0'));
    run("pp");
    const JobKind kind{Pins::TwentyFour, Layout::Portrait};
    platform::ScreenDevice empty;
    empty.setScreenMode(2);
    EXPECT_EQ(printed(), print::jobBytes(kind, drawingAreaOf(empty)));
    // Byte 0x21 in the header is the 24-pin graphics mode of the other tests, where nine pins have
    // 0x01.
    EXPECT_EQ(printed().substr(0, 8), bytes({0x1B, 0x41, 0x08, 0x1B, 0x2A, 0x21, 0x20, 0x03}));
    // 3 bytes of start, 24 lines of 2407 bytes and 2 closing bytes make 57773. A line is its
    // header, 160 margin columns and 640 picture columns of 3 bytes each, and the line end.
    EXPECT_EQ(printed().size(), 3u + 24u * (5u + 480u + 1920u + 2u) + 2u);
}

TEST_F(PrintCommandTest, FormFeedSendsOneByte) {
    const auto result = run("pf");
    // The byte goes out alone, without the start and closing bytes of a job.
    EXPECT_EQ(printed(), "\x0c");
    EXPECT_EQ(menuRow(result.screen), kMenuAfterBar);
}

TEST_F(PrintCommandTest, LeavingPutsThePictureAndTheMarkerBack) {
    const auto shown = run(loadFixture()).screen.dumpVideoMemory();
    // Left from the first item wraps round to eXit, the last one, so Enter leaves the menu there.
    for (const char* leave : {"x", "{Esc}", "{Left}{Enter}"}) {
        const auto result = run(loadFixture() + "p" + leave);
        EXPECT_EQ(result.screen.dumpVideoMemory(), shown) << leave;
        // Opening the menu and leaving it must not even create the printer file.
        EXPECT_FALSE(fileExists("LPT1.PRN")) << leave;
    }
}

// Printers that cannot take a job: a folder in the way, a folder missing on the way, a device
// that takes no bytes, a pipe that nobody reads. Each fails at the job's first bytes and shows
// its cause under the message.
enum class Broken { Folder, MissingFolder, DeviceFull, PipeNobodyReads };

// One way for the printer to fail: the name becomes part of the test's name, the kind selects how
// the target is prepared, and the cause is the text expected on the second row.
struct BrokenPrinter {
    const char* name;
    Broken kind;
    const char* cause;
};

// GoogleTest finds this function by the argument's type and prints the name in its messages;
// without it the raw bytes of the struct would appear.
void PrintTo(const BrokenPrinter& printer, std::ostream* out) { *out << printer.name; }

class BrokenPrinterTest : public PrintCommandTest, public ::testing::WithParamInterface<BrokenPrinter> {
protected:
    // Runs the program with its printer path pointed at the broken target. A test calls this
    // several times in one folder, so preparing the target must work when it is already there.
    host::HeadlessResult runWithBrokenPrinter(const std::string& keys) {
        auto options = optionsFor(keys);
        switch (GetParam().kind) {
            case Broken::Folder:
                std::filesystem::create_directories(folder() / "PRINTER");
                options.printer = folder() / "PRINTER";
                break;
            // The folder is deliberately not created, so the path breaks before its last part.
            case Broken::MissingFolder: options.printer = folder() / "MISSING" / "LPT1.PRN"; break;
            case Broken::DeviceFull: options.printer = "/dev/full"; break;
            case Broken::PipeNobodyReads:
                // mkfifo fails on a path that exists, so the pipe is made on the first call only.
                if (!std::filesystem::exists(folder() / "PRINTER")) ::mkfifo((folder() / "PRINTER").c_str(), 0600);
                options.printer = folder() / "PRINTER";
                break;
        }
        // The program runs inside this process, and a relative file name would end up in this
        // folder, where the test looks for a stray printer file at its end.
        std::filesystem::current_path(folder());
        return host::runHeadless(options);
    }
};

TEST_P(BrokenPrinterTest, ShowsTheMessageAndItsCauseAndLeavesThePictureAsItWas) {
    // This device belongs to Linux; elsewhere the case cannot be set up and is skipped.
    if (GetParam().kind == Broken::DeviceFull && ::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full on this machine";
    const std::string drawn = loadFixture();
    // The keys end with the print choice, so the run stops while the message still waits for an
    // answer.
    const auto asking = runWithBrokenPrinter(drawn + "pp");
    EXPECT_EQ(rowText(asking.screen, 1), kOffLine);
    EXPECT_EQ(rowText(asking.screen, 2), GetParam().cause);
    platform::ScreenDevice picture;
    picture.setScreenMode(2);
    picture.putBlock(0, 8, areaOfPictureFile(drawnPicture(drawn)), platform::PutAction::Pset);
    // The message and its cause cover two text rows of 8 pixels, so the comparison starts at row
    // 16.
    EXPECT_EQ(asking.screen.getBlock(0, 16, 639, 199), picture.getBlock(0, 16, 639, 199))
        << "the picture without the marker under the cause while the message waits";
    // Escape, a letter and a space all lead back to the drawing state; none of them opens the
    // print menu again.
    for (const char* answer : {"{Esc}", "x", " "}) {
        const auto answered = runWithBrokenPrinter(drawn + "pp" + answer);
        EXPECT_EQ(rowText(answered.screen, 1), kStatusLine) << answer;
        EXPECT_EQ(answered.screen.dumpVideoMemory(), run(drawn).screen.dumpVideoMemory())
            << answer << ": the picture as it was, the cause's row too, no inverted band, the marker back";
        EXPECT_EQ(answered.exitStatus, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "LPT1.PRN")) << "nothing went elsewhere";
}

// The last argument names each test after its printer. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Targets, BrokenPrinterTest,
                         ::testing::Values(BrokenPrinter{"Folder", Broken::Folder, "a folder is in the way"},
                                           BrokenPrinter{"MissingFolder", Broken::MissingFolder, "no such folder"},
                                           BrokenPrinter{"DeviceFull", Broken::DeviceFull, "disk full"},
                                           BrokenPrinter{"PipeNobodyReads", Broken::PipeNobodyReads,
                                                         "nobody reads it"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintCommandTest, APrinterFileThatMayNotBeWrittenSaysPermissionDenied) {
    // Root may write to files whatever their permission bits say, so the program has to run as an
    // ordinary user; where that cannot be arranged the test is skipped.
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    writeFile("LPT1.PRN", "earlier");
    // The folder is opened to everyone so that only the bits of the printer file can cause the
    // failure.
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    std::filesystem::permissions(folder() / "LPT1.PRN", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::group_read |
                                                            std::filesystem::perms::others_read);
    const auto asking = runUnprivileged(optionsFor("pp"), folder());
    // The rows are read by index below, so a run that produced no screen must stop here.
    ASSERT_GE(asking.screenRows.size(), 2u) << "the program ran";
    EXPECT_EQ(asking.screenRows[0], kOffLine);
    EXPECT_EQ(asking.screenRows[1], "permission denied");
    EXPECT_EQ(printed(), "earlier");
}

// A job that fails part of the way (here the host lets the printer file grow no further) is
// taken back out of the file: the file keeps the earlier job whole, and the next job follows it.
TEST_F(PrintCommandTest, AJobThatFailsPartOfTheWayLeavesNothingOfItInThePrinterFile) {
    if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
    settings("24 PIN 0");
    const std::string drawn = loadFixture();
    const JobKind kind{Pins::TwentyFour, Layout::Portrait};
    // The earlier content is the very job that is printed again at the end, so two whole jobs in a
    // row are simply this string twice.
    const std::string earlier = print::jobBytes(kind, fixtureArea());
    writeFile("LPT1.PRN", earlier);
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    std::filesystem::permissions(folder() / "LPT1.PRN", std::filesystem::perms::all);
    // The limit applies to the size of the whole file, so the earlier 57773 bytes count: 57773 + 3
    // + 2 * 2407 + 1000 = 63590. It is handed to the restricted run and must not reach this
    // process, whose last run writes past it.
    const auto limit = [size = earlier.size()] {
        // Room for two lines of the next job and part of the third; a failed write, no signal.
        const rlim_t most = size + 3 + 2 * (5 + 480 + 1920 + 2) + 1000;
        rlimit small{most, most};
        ::setrlimit(RLIMIT_FSIZE, &small);
    };
    const auto asking = runUnprivileged(optionsFor(drawn + "pp" + std::string(2 * 640, '.')), folder(), limit);
    ASSERT_GE(asking.screenRows.size(), 2u) << "the program ran";
    EXPECT_EQ(asking.screenRows[0], kOffLine);
    EXPECT_EQ(asking.screenRows[1], "file too large");
    // Two complete lines had fitted under the limit, and they too must be gone.
    EXPECT_EQ(printed(), earlier) << "the torn job is cut away";

    run(drawn + "pp");
    EXPECT_EQ(printed(), earlier + earlier) << "the next job follows the earlier one whole";
}

// Calls the print command directly on a test machine instead of running the program, which gives
// access to the error flag and the state afterwards. The state is a reference into the machine and
// so has to be declared after it.
class PrintCallTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestMachine machine;
    core::ProgramState& state = machine.state();
    // What the dispatcher does with the command: a failure goes to the error recovery.
    bool print() {
        return core::runMainStep(state, [&] { print::printCommand(state); });
    }
};

TEST_F(PrintCallTest, ThePrinterMessageSetsTheFlagFromTheKeyAndThePictureStays) {
    struct Case {
        std::string key;
        int flag;
    };
    // A folder with the printer file's name makes the printer fail, so the message comes up in
    // every case.
    std::filesystem::create_directory(folder.path() / "LPT1.PRN");
    machine.screen().fillBox(50, 50, 90, 90, 1);
    for (const Case& c : {Case{"\x1b", core::kPrinterAbandonedFlag}, Case{"x", core::kPrinterRetryFlag},
                          Case{"\r", core::kPrinterRetryFlag}}) {
        const auto before = machine.screen().dumpVideoMemory();
        // A flag left from the previous case would end the command at its own check, before the
        // printer is tried.
        state.errorFlag = 0;
        // The command starts in its menu, so one P is enough; the second key answers the message.
        machine.type({"P", c.key});
        EXPECT_FALSE(print()) << "the command is abandoned";
        EXPECT_EQ(state.errorFlag, c.flag);
        EXPECT_EQ(machine.screen().dumpVideoMemory(), before);
        EXPECT_FALSE(state.pictureHeld);
        EXPECT_TRUE(state.pen.markerShown);
        EXPECT_EQ(machine.host().keysLeft(), 0u) << "the menu is not shown again";
    }
}

TEST_F(PrintCallTest, AFailureInTheMiddleOfAJobTakesTheInvertedBandsAway) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full on this machine";
    std::filesystem::create_symlink("/dev/full", folder.path() / "LPT1.PRN");
    // Rows 8 to 60 are lit, so an inverted band left behind would show as dark rows in the
    // comparison.
    machine.screen().fillBox(0, 8, 639, 60, 1);
    const auto before = machine.screen().dumpVideoMemory();
    machine.type({"P"});
    // One key for each column of all 24 lines, enough for a complete job. The message takes one of
    // the dots as its answer, which is why the retry flag is set and not the one for Escape.
    machine.type(std::vector<std::string>(24 * 640, "."));
    EXPECT_FALSE(print());
    EXPECT_EQ(state.errorFlag, core::kPrinterRetryFlag);
    EXPECT_EQ(machine.screen().dumpVideoMemory(), before);
    EXPECT_GT(machine.host().keysLeft(), 0u) << "the printer failed before the job's end";
}

TEST_F(PrintCallTest, AFlagLeftByAnEarlierFailureEndsTheCommandAtItsCheck) {
    struct Case {
        const char* settings;
        int flag;
        std::string sent;
    };
    machine.screen().fillBox(50, 50, 90, 90, 1);
    // The values 1 and 2 show that any flag other than zero stops the job. With 24 pins the three
    // start bytes are out before the check.
    for (const Case& c : {Case{"24 PIN 0", 1, bytes({0x1B, 0x41, 0x08})}, Case{"9 PIN  0", 2, ""}}) {
        std::filesystem::remove(folder.path() / "LPT1.PRN");
        const auto before = machine.screen().dumpVideoMemory();
        state.patternTable[0] = c.settings;
        state.errorFlag = c.flag;
        machine.type({"P"});
        // Ending at the check counts as a normal end, so no failure reaches the error recovery.
        EXPECT_TRUE(print());
        EXPECT_EQ(state.errorFlag, 0) << "the exit clears it";
        EXPECT_EQ(machine.screen().dumpVideoMemory(), before) << c.settings;
        std::string sent;
        // A job that sends nothing may leave no file to open.
        if (std::filesystem::exists(folder.path() / "LPT1.PRN")) {
            std::FILE* f = std::fopen((folder.path() / "LPT1.PRN").c_str(), "rb");
            // The character is kept as an int until it has been compared with EOF; cut to a char
            // first, a byte 0xFF could pass for the end of the file.
            for (int ch; (ch = std::fgetc(f)) != EOF;) sent += static_cast<char>(ch);
            std::fclose(f);
        }
        EXPECT_EQ(sent, c.sent) << "only the 9-pin portrait job checks before its start bytes";
    }
}

// A 9 or a 2 rewrites the first seven characters and carries the eighth over; other keys leave the
// record alone. The shorter name is padded with a second space so that the eighth character keeps
// its place.
TEST(PrinterTypeMenu, NinePinsOrTwentyFourKeepTheEighthCharacter) {
    struct Case {
        std::string before;
        std::string key;
        std::string after;
    };
    for (const Case& c :
         {Case{"24 PIN 1", "9", "9 PIN  1"}, Case{"9 PIN  0", "2", "24 PIN 0"}, Case{"9 PIN  1", "x", "9 PIN  1"},
          Case{"24 PIN 0", "\x1b", "24 PIN 0"}, Case{std::string(8, '\0'), "9", std::string("9 PIN  ") + '\0'}}) {
        TempFolder folder;
        TestMachine machine;
        machine.state().patternTable[0] = c.before;
        machine.type({c.key});
        print::printerTypeMenu(machine.state());
        EXPECT_EQ(machine.state().patternTable[0], c.after) << c.key;
    }
    EXPECT_EQ(print::settingsWithPrinter("", true), std::string("9 PIN  ") + '\0');
}

}  // namespace
}  // namespace veldris::testing
