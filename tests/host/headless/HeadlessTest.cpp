/*
 * Runs whole key scripts through the program without a window and judges each run by its exit
 * status, error message, final screen or the files it leaves in the test's folder. A plain script
 * goes through run; tests that need a stream, a screenshot or a tones file fill in HeadlessOptions
 * and call runHeadless. A directive such as {pik} takes effect when the program next asks for a
 * key, so its place among the keys decides which screen it catches. PipedScript supplies scripts
 * that cannot be rewound, and TimedShowDirectives prepares the slide show its tests play.
 */
#include "host/headless/Headless.h"

#include <gtest/gtest.h>
#include <png.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/FrameRenderer.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::host {
namespace {

using HeadlessTest = testing::ProgramTest;

// A final line break adds no empty line at the end, so 25 rows that each end in one count as 25.
std::vector<std::string> linesOf(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Any failure gives a picture of 0 x 0, which the callers' size checks then report.
Picture readPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture picture;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
    // Must be set between the two read calls: it makes libpng convert to three bytes a pixel
    // whatever the file holds, and PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, top row first, which the index sums in the
    // tests rely on.
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) picture = {};
    return picture;
}

TEST_F(HeadlessTest, ScriptThatRunsOutEndsTheProgramWithStatusZero) {
    const HeadlessResult result = run("1234");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.errorMessage, "");
    EXPECT_EQ(result.screen.screenMode(), 2);
}

TEST_F(HeadlessTest, UnknownKeyNameGivesStatusTwoAndWhereItIs) {
    const HeadlessResult result = run("ab\nxy{Foo}");
    EXPECT_EQ(result.exitStatus, 2);
    // The place is that of the opening brace: x and y are columns 1 and 2 of the second line.
    EXPECT_EQ(result.errorMessage, "key script: unknown key name {Foo} at line 2, column 3");
}

// A script in a file or the command line is read through before anything runs.
TEST_F(HeadlessTest, AMistakeAnywhereInAScriptThatCanBeReadTwiceRunsNothing) {
    // The mistake stands 200,000 keys behind the {pik}, so early.pik would exist if the program
    // had started before the whole script was checked.
    std::istringstream file("{pik early.pik}d66\n" + std::string(200000, '6') + "{Foo}");
    HeadlessOptions options = optionsFor("");
    options.scriptStream = &file;
    const HeadlessResult result = runHeadless(options);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.errorMessage, "key script: unknown key name {Foo} at line 2, column 200001");
    EXPECT_FALSE(fileExists("early.pik"));
}

// A script that is made as it is read, as through a pipe: it cannot be read twice.
class PipedScript : public std::streambuf {
public:
    // `script`, then `filler` over and over up to `fillerBytes`.
    PipedScript(std::string script, char filler, std::size_t fillerBytes)
        : script_(std::move(script)), filler_(filler), fillerLeft_(fillerBytes) {}
    // Counts whole pieces as they are handed over, so it may run ahead of what the reader has
    // really used.
    std::size_t handedOut() const { return handedOut_; }

protected:
    // Called when the current piece is used up. The script comes first as one piece, then filler
    // in pieces of at most 4096 bytes, then the end. Seeking is not overridden, and the base class
    // refuses it, which is what makes this stream a pipe to its reader.
    int_type underflow() override {
        if (!script_.empty()) {
            piece_ = std::move(script_);
            // A moved-from string may hold anything; without the clear, the empty() test above
            // could hand the script out again.
            script_.clear();
        } else if (fillerLeft_ > 0) {
            piece_.assign(std::min<std::size_t>(fillerLeft_, 4096), filler_);
            fillerLeft_ -= piece_.size();
        } else {
            return traits_type::eof();
        }
        handedOut_ += piece_.size();
        // The stream reads straight from piece_, so it must stay untouched until the next
        // underflow.
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        // to_int_type keeps a byte of 0xFF apart from the end mark. Both branches above leave at
        // least one byte in the piece.
        return traits_type::to_int_type(piece_[0]);
    }

private:
    std::string script_;
    char filler_;
    std::size_t fillerLeft_;
    std::string piece_;
    std::size_t handedOut_ = 0;
};

// The script is read as the program asks for keys: a program that quits has read little more
// than the keys it took, however long the script goes on after them.
TEST_F(HeadlessTest, AScriptIsReadOnlyAsFarAsTheProgramHasGone) {
    const std::string keys = "d" + std::string(2000, '6') + "xny";
    // 64 MiB of filler follows 2004 bytes of keys, so a reader that took it all would be far over
    // the limit checked below.
    PipedScript piped(keys, '6', 64 << 20);
    std::istream in(&piped);
    HeadlessOptions options = optionsFor("");
    options.scriptStream = &in;
    const HeadlessResult result = runHeadless(options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorMessage;
    // A script that runs out also gives status 0, so the status alone would not show that the
    // program quit by its own keys.
    EXPECT_TRUE(fileExists("VELDRIS.PAT")) << "the program quit";
    EXPECT_LT(piped.handedOut(), keys.size() + 2 * 65536);
}

TEST_F(HeadlessTest, AMistakeInAPipedScriptEndsTheRunWhereItStands) {
    // No filler, so the mistake is the last thing in the stream. As it cannot be checked ahead,
    // the {pik} before it has already acted when it is found.
    PipedScript piped("{pik early.pik}d6\n66{Foo}", '6', 0);
    std::istream in(&piped);
    HeadlessOptions options = optionsFor("");
    options.scriptStream = &in;
    const HeadlessResult result = runHeadless(options);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.errorMessage, "key script: unknown key name {Foo} at line 2, column 3");
    EXPECT_TRUE(fileExists("early.pik"));
}

TEST_F(HeadlessTest, PikDirectiveWritesThePictureFile) {
    const HeadlessResult result = run("{pik shot.pik}");
    const std::vector<std::uint8_t> bytes = readFile("shot.pik");
    // 7 bytes of header and 16384 of video memory.
    ASSERT_EQ(bytes.size(), 16391u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7),
              (std::vector<std::uint8_t>{0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40}));
    const platform::VideoImage video = result.screen.dumpVideoMemory();
    EXPECT_TRUE(std::equal(video.begin(), video.end(), bytes.begin() + 7));
}

TEST_F(HeadlessTest, PngDirectiveWritesTheScreenAtItsOwnResolution) {
    const HeadlessResult result = run("{png shot.png}");
    const Picture picture = readPng(folder() / "shot.png");
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    platform::Frame frame;
    // The directive is the last item, so the screen handed back is still the one it caught and can
    // serve as the expected picture.
    platform::renderFrame(result.screen, frame);
    ASSERT_EQ(frame.pixels.size(), 640u * 200u);
    int differing = 0;
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
        const std::uint32_t pixel = frame.pixels[i];
        // Counted rather than asserted one by one, so that a wrong picture gives one failure and
        // not up to 128,000.
        differing += picture.rgb[i * 3] != ((pixel >> 16) & 0xFF) || picture.rgb[i * 3 + 1] != ((pixel >> 8) & 0xFF) ||
                     picture.rgb[i * 3 + 2] != (pixel & 0xFF);
    }
    EXPECT_EQ(differing, 0);
    // The centre of the pen marker is lit, the corner of the drawing area is not.
    const std::size_t pen = (99 * 640 + 320) * 3;
    const std::size_t corner = (199 * 640 + 0) * 3;
    EXPECT_GT(picture.rgb[pen], 128);
    EXPECT_EQ(picture.rgb[corner], 0);
}

TEST_F(HeadlessTest, ScreenshotOptionWritesTheLastScreen) {
    HeadlessOptions options = optionsFor("");
    options.screenshot = folder() / "last.png";
    EXPECT_EQ(runHeadless(options).exitStatus, 0);
    const Picture picture = readPng(folder() / "last.png");
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 200);
}

TEST_F(HeadlessTest, TextDirectiveWritesTheRowsInUtf8) {
    run("{text title.txt}", {});
    const std::vector<std::string> lines = linesOf(readFile("title.txt"));
    // Blank rows are written too, as empty lines, and the rows checked below end at their last
    // visible character.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[6], "        ╔═════════════════════╗");
    EXPECT_EQ(lines[7], "        ║       VELDRIS       ║");
    EXPECT_EQ(lines[8], "        ║     Version 4.2     ║");
    EXPECT_EQ(lines[9], "        ╚═════════════════════╝");
    EXPECT_EQ(lines[0], "");
}

TEST_F(HeadlessTest, DirectivesActWhenTheProgramNextAsksForAKey) {
    run("{text before.txt}x{text after.txt}", {});
    EXPECT_EQ(linesOf(readFile("before.txt")).at(7), "        ║       VELDRIS       ║");
    // The key that ended the title has been taken: the graphics screen is up.
    const std::vector<std::string> after = linesOf(readFile("after.txt"));
    // The graphics screen still gives 25 lines, though without the title's text.
    ASSERT_EQ(after.size(), 25u);
    EXPECT_EQ(after[7], "");
}

// A timed show of two frames, two seconds each: a key typed during it waits its turn, and so
// does a directive after that key, until the program has read the key.
class TimedShowDirectives : public HeadlessTest {
protected:
    // Makes the two frames by drawing and saving them, then writes the show's list by hand. The
    // frames must differ, or the tests could not tell which one a directive caught.
    void SetUp() override {
        run("d6666sF1{Enter}{Ctrl+PgDn}d2222sF2{Enter}");
        writeFile("SHOW.SLD", std::string("\"2\"\r\n\"F1.PIK\"\r\n\"F2.PIK\"\r\n"));
        ASSERT_FALSE(pictureIn("F1.PIK").empty());
        ASSERT_NE(pictureIn("F1.PIK"), pictureIn("F2.PIK"));
    }
    std::vector<std::uint8_t> pictureOf(const platform::ScreenDevice& screen) const {
        const platform::VideoImage video = screen.dumpVideoMemory();
        return {video.begin(), video.end()};
    }
    // Drops the 7-byte header so that a file compares directly with pictureOf. A file of another
    // size gives an empty result.
    std::vector<std::uint8_t> pictureIn(const std::string& name) const {
        const std::vector<std::uint8_t> bytes = readFile(name);
        if (bytes.size() != 16391) return {};
        return {bytes.begin() + 7, bytes.end()};
    }
};

TEST_F(TimedShowDirectives, ADirectiveAfterAKeyTypedAheadWaitsUntilTheKeyIsRead) {
    // x ends the slide menu once the show is over; the picture is written when the program
    // asks for the key after it, which is when the script runs out.
    const HeadlessResult result = run("yd{Enter}b x{pik a.pik}");
    ASSERT_EQ(result.exitStatus, 0) << result.errorMessage;
    // Taken too early, during the show, the directive would have caught the first frame.
    EXPECT_NE(pictureIn("a.pik"), pictureIn("F1.PIK"));
    EXPECT_EQ(pictureIn("a.pik"), pictureOf(result.screen));
}

TEST_F(TimedShowDirectives, ADirectiveBeforeTheKeysIsTakenWhenTheShowLooksAtTheKeyboard) {
    // Here the {pik} stands before x, so no unread key holds it back and it catches the first
    // frame while that is still up.
    const HeadlessResult result = run("yd{Enter}b {pik one.pik}x");
    ASSERT_EQ(result.exitStatus, 0) << result.errorMessage;
    EXPECT_EQ(pictureIn("one.pik"), pictureIn("F1.PIK"));
}

TEST_F(HeadlessTest, TheTonesFileIsWrittenEvenWhenNothingSounded) {
    HeadlessOptions options = optionsFor("d66");
    options.tonesFile = folder() / "tones.txt";
    const HeadlessResult result = runHeadless(options);
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(result.tones.empty());
    // Checked apart from the contents, since a file that is there but empty is the point of the
    // test.
    ASSERT_TRUE(std::filesystem::exists(folder() / "tones.txt"));
    EXPECT_TRUE(readFile("tones.txt").empty());
}

TEST_F(HeadlessTest, RunsAreIndependentOfOneAnother) {
    // The failing run goes first, so that a status or message left over from it would show in the
    // second.
    const HeadlessResult first = run("{Foo}");
    const HeadlessResult second = run("");
    EXPECT_EQ(first.exitStatus, 2);
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(second.errorMessage, "");
}

}  // namespace
}  // namespace veldris::host
