// The verbs beside the program, run as a user runs them: convert and print-preview with their
// exit codes, messages and files, the screenshots at 4:3, and the PDF rendered back by pdftoppm.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "formats/PictureFormat.h"
#include "host/convert/PngCodec.h"
#include "host/headless/Headless.h"
#include "tests/host/convert/PngFixtures.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/RunBinary.h"

#ifdef VELDRIS_BINARY

namespace veldris::host {
namespace {

using testing::runBinary;

// Runs the built binary in a scratch folder and judges it by exit status, printed text and the
// files left there. The conversion tests make pictures from a seed, send them to PNG and back, and
// compare bytes. The preview tests feed printer jobs built byte by byte and compare the PDF,
// rendered by an outside tool, with the PNG sheets dot by dot. Tests that need such a tool skip
// when it is not installed. Most inputs are written afresh inside each test, so the tests do not
// lean on one another.
class VerbsTest : public testing::ProgramTest {
protected:
    // A picture file with a few lit shapes, different for every `seed`. The bytes between the
    // two fields of rows hold no pixels and stay 0, as the program leaves them.
    std::vector<std::uint8_t> somePicture(int seed) const {
        // Starts all zero, and the loop leaves bytes 8000 to 8191 of each 8192 alone. With seed 1,
        // byte 0 gives 101 and stays dark, while byte 3 gives 111 + 101 = 212, above 200, and
        // becomes 0xF0 >> 1 = 0x78. The seed moves the lit bytes and also changes their shape.
        platform::VideoImage video{};
        for (std::size_t i = 0; i < video.size(); ++i)
            if (i % 8192 < 8000)
                video[i] = static_cast<std::uint8_t>((i * 37 + seed * 101) % 251 > 200 ? 0xF0 >> (seed % 4) : 0);
        return formats::encodePictureFile(video);
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(folder() / name); }
};

TEST_F(VerbsTest, HelpListsTheVerbs) {
    const auto help = runBinary("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* verb : {"convert", "print-preview", "--printer pdf:FILE", "--aspect", "--threshold", "--dither",
                             "--to FOLDER", "--paper", "--pages A-B"})
        EXPECT_NE(help.output.find(verb), std::string::npos) << verb;
}

TEST_F(VerbsTest, PictureToPngAndBackIsTheSameFile) {
    writeFile("HOUSE.PIK", somePicture(1));
    ASSERT_EQ(runBinary("convert HOUSE.PIK house.png").status, 0);
    ASSERT_EQ(runBinary("convert house.png BACK.PIK").status, 0);
    // Equal bytes are possible because somePicture keeps the gaps between the fields at 0: a PNG
    // carries pixels alone, so anything put in those gaps would be lost on the way.
    EXPECT_EQ(readFile("BACK.PIK"), readFile("HOUSE.PIK"));
    const auto shown = runBinary("convert --aspect HOUSE.PIK big.png");
    ASSERT_EQ(shown.status, 0) << shown.output;
    const DecodedPng big = decodePng(readFile("big.png"));
    // The 640 x 200 screen is doubled across and stretched 4.8 times down, which gives 4:3.
    EXPECT_EQ(big.image.width, 1280);
    EXPECT_EQ(big.image.height, 960);
}

TEST_F(VerbsTest, PartImageToPngAndBackIsTheSameFile) {
    // 20 x 3 with two runs, as the export writes them.
    const std::vector<std::uint8_t> part = {20, 0, 3, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 2, 0, 20, 0};
    writeFile("SHAPE.CGA", part);
    ASSERT_EQ(runBinary("convert SHAPE.CGA shape.png").status, 0);
    const auto back = runBinary("convert shape.png BACK.CGA");
    ASSERT_EQ(back.status, 0) << back.output;
    // A width of 20 is no whole number of bytes, so a conversion that rounded it up to 24 would
    // come back with another header and fail here.
    EXPECT_EQ(readFile("BACK.CGA"), part);
    // The folder out does not exist yet: --to has to make it, and the name in it comes from the
    // input with .png in place of .CGA.
    ASSERT_EQ(runBinary("convert SHAPE.CGA --to out").status, 0);
    EXPECT_TRUE(exists("out/SHAPE.png"));
}

// One command line that must fail: its arguments, the exit status, and a piece of the message that
// has to appear in the output.
struct BadLine {
    const char* arguments;
    int status;
    const char* says;
};

// VerbsTest is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second test base.
class VerbLine : public VerbsTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(VerbLine, IsRefusedWithItsStatusAndWritesNothing) {
    writeFile("A.PIK", somePicture(2));
    writeFile("bad.png", std::string("\x89PNG\r\n\x1a\nnot really"));
    // The literal is split after \x1b because a hex escape takes every hex digit that follows, and
    // A is one. The bytes are ESC, A, 08, CR, LF, ESC, ~, which puts the unknown command at byte
    // 5, counted from 0, as the table expects.
    writeFile("LPT1.PRN", std::string("\x1b"
                                      "A\x08\r\n\x1b~"));
    writeFile("VELDRIS.PAT", std::string());
    // Counts the entries directly in the folder, before and after. A new file, a leftover
    // temporary one or a new out folder raises the count; a file rewritten under its old name does
    // not.
    const auto before = std::distance(std::filesystem::directory_iterator(folder()), {});
    const auto outcome = runBinary(GetParam().arguments);
    EXPECT_EQ(outcome.status, GetParam().status) << outcome.output;
    EXPECT_NE(outcome.output.find(GetParam().says), std::string::npos) << outcome.output;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), before) << "a file was written";
}

// Status 2 is for a line that is wrong as typed, status 1 for a line that reads well but whose
// files fail. The empty VELDRIS.PAT shows both: convert turns it down with 2 for its name,
// print-preview reads it and ends with 1 because no page comes out. Two inputs bound for the same
// out/A.png count as a wrong line.
INSTANTIATE_TEST_SUITE_P(
    Lines, VerbLine,
    ::testing::Values(BadLine{"convert A.PIK", 2, "convert takes one file and the file to write"},
                      BadLine{"convert A.PIK B.PIK", 2, "convert makes .PIK pictures and .CGA part images into .png"},
                      BadLine{"convert A.PIK B.CGA", 2, "not A.PIK into B.CGA"},
                      BadLine{"convert A.PIK a.bmp", 2, "not A.PIK into a.bmp"},
                      BadLine{"convert --threshold 300 a.png A.PIK", 2, "--threshold is a grey level from 0 to 255"},
                      BadLine{"convert --threshold 9 --dither a.png A.PIK", 2, "cannot be given together"},
                      BadLine{"convert --frob A.PIK a.png", 2, "unknown option --frob of convert"},
                      BadLine{"convert MISSING.PIK m.png", 1, "cannot read MISSING.PIK"},
                      BadLine{"convert bad.png B.PIK", 1, "bad.png: not a readable PNG"},
                      BadLine{"convert VELDRIS.PAT x.png", 2, "not VELDRIS.PAT"},
                      BadLine{"convert A.PIK bad.png --to out/", 1, "bad.png: not a readable PNG"},
                      BadLine{"print-preview LPT1.PRN", 2, "print-preview takes a printer file and a page file"},
                      BadLine{"print-preview LPT1.PRN page.bmp", 2, "writes a .pdf or .png file"},
                      BadLine{"print-preview --paper legal LPT1.PRN page.pdf", 2, "--paper is letter or a4"},
                      BadLine{"print-preview LPT1.PRN page.pdf", 1, "unknown printer command ESC 7E (~) at byte 5"},
                      BadLine{"print-preview NONE.PRN page.png", 1, "cannot read NONE.PRN"},
                      BadLine{"print-preview VELDRIS.PAT page.png", 1, "VELDRIS.PAT: nothing in it prints a page"},
                      BadLine{"convert A.PIK nowhere/a.png", 1, "cannot write nowhere/a.png"},
                      BadLine{"convert A.PIK A.PIK --to out", 2, "two files would both be written to out/A.png"}));

TEST_F(VerbsTest, APictureThatIsNoPictureIsRefused) {
    writeFile("SHORT.PIK", std::vector<std::uint8_t>(100, 0));
    const auto outcome = runBinary("convert SHORT.PIK short.png");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("not a picture file"), std::string::npos) << outcome.output;
    EXPECT_FALSE(exists("short.png"));
}

TEST_F(VerbsTest, ATruncatedPngIsRefusedAndTheOldPictureStays) {
    writeFile("KEEP.PIK", somePicture(3));
    ASSERT_EQ(runBinary("convert KEEP.PIK keep.png").status, 0);
    auto png = readFile("keep.png");
    // The closing chunk of a PNG is 12 bytes long, so cutting 20 also takes the end of the chunk
    // before it. The damage sits at the very end, where a converter that wrote as it read would
    // already have spoiled KEEP.PIK.
    png.resize(png.size() - 20);
    writeFile("cut.png", png);
    const auto outcome = runBinary("convert cut.png KEEP.PIK");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find("cut.png: not a readable PNG"), std::string::npos) << outcome.output;
    EXPECT_EQ(readFile("KEEP.PIK"), somePicture(3));
}

TEST_F(VerbsTest, ManyFilesGoIntoAFolderWithAProgressLine) {
    std::string names;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "P" + std::to_string(i) + ".PIK";
        writeFile(name, somePicture(i));
        names += name + " ";
    }
    const auto outcome = runBinary("convert " + names + "--to png/");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    // Twelve files are enough for the progress line and the two at the end of this test are not;
    // where between them it starts is left open.
    EXPECT_NE(outcome.output.find("converting 12 of 12"), std::string::npos) << outcome.output;
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(exists("png/P" + std::to_string(i) + ".png")) << i;
    // And back, into upper-case picture names.
    ASSERT_EQ(runBinary("convert png/P3.png png/P7.png --to back").status, 0);
    EXPECT_EQ(readFile("back/P3.PIK"), somePicture(3));
    EXPECT_EQ(readFile("back/P7.PIK"), somePicture(7));
    // A few files show no progress.
    EXPECT_EQ(runBinary("convert P1.PIK P2.PIK --to few").output, "");
}

TEST_F(VerbsTest, PicturesGoIntoAFolderUnderEightDotThreeNamesItNames) {
    for (const char* name : {"photo-of-house", "photo-of-garden", "house"}) {
        // The name's length serves as the seed: 14, 15 and 5. The three pictures therefore differ,
        // and one stored under another's alias shows up when the bytes are compared.
        writeFile(std::string(name) + ".PIK", somePicture(static_cast<int>(std::string(name).size())));
        ASSERT_EQ(runBinary(std::string("convert ") + name + ".PIK " + name + ".png").status, 0) << name;
    }
    std::filesystem::create_directory(folder() / "out");
    // In the folder: a file holding the first alias, and a long name whose alias is the second.
    writeFile("out/PHOTO-~1.PIK", somePicture(1));
    // No file is called PHOTO-~2.PIK, yet that alias is taken by this long name. A search that
    // looked just for existing file names would hand out 2 instead of 3.
    writeFile("out/photo-of-mine.pik", somePicture(2));

    const auto made = runBinary("convert photo-of-house.png house.png photo-of-garden.png --to out");
    ASSERT_EQ(made.status, 0) << made.output;
    // Numbers go out in the order of the command line, from the first free one: house gets 3,
    // garden 4. A name that fits in eight letters is put in upper case and takes no number.
    EXPECT_EQ(made.output,
              "photo-of-house.png -> out/PHOTO-~3.PIK\n"
              "house.png -> out/HOUSE.PIK\n"
              "photo-of-garden.png -> out/PHOTO-~4.PIK\n");
    EXPECT_EQ(readFile("out/PHOTO-~3.PIK"), readFile("photo-of-house.PIK"));
    EXPECT_EQ(readFile("out/PHOTO-~4.PIK"), readFile("photo-of-garden.PIK"));
    EXPECT_EQ(readFile("out/HOUSE.PIK"), readFile("house.PIK"));
    EXPECT_EQ(readFile("out/PHOTO-~1.PIK"), somePicture(1)) << "another picture's file is left alone";
    EXPECT_EQ(readFile("out/photo-of-mine.pik"), somePicture(2));

    // The same conversion again writes the same files, and no new ones.
    const auto again = runBinary("convert photo-of-garden.png photo-of-house.png --to out");
    // The order is turned round on purpose: garden now comes first and still keeps 4, so a number
    // stays with its picture whatever its place on the line.
    EXPECT_EQ(again.output, "photo-of-garden.png -> out/PHOTO-~4.PIK\nphoto-of-house.png -> out/PHOTO-~3.PIK\n");
    // The two files put there beforehand and the three converted ones.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder() / "out"), {}), 5);

    // What the program then lists: its own names and the long file's alias.
    std::filesystem::current_path(folder() / "out");
    // The bar stands on the second entry.
    const auto listed = runHeadless(optionsFor("l{Right}"));
    const std::string row = testing::rowText(listed.screen, 1);
    EXPECT_EQ(row.substr(0, 12), "HOUSE   .PIK");
    // Entries stand 15 columns apart, 12 for the name and 3 blank. The first is at 0 and the one
    // under the bar at 15, so reading from 30 takes in the third to the fifth and leaves the bar
    // out.
    EXPECT_EQ(row.substr(30), "PHOTO-~2.PIK   PHOTO-~3.PIK   PHOTO-~4.PIK");
}

TEST_F(VerbsTest, ScreenshotsAndPngDirectivesTakeTheAspectChoice) {
    // Two routes lead to a PNG, the directive inside the keys and the screenshot option, and the
    // one aspect setting has to reach both.
    HeadlessOptions options = optionsFor("{png shown.png}");
    options.screenshot = folder() / "last.png";
    options.aspect = true;
    ASSERT_EQ(runHeadless(options).exitStatus, 0);
    for (const char* name : {"shown.png", "last.png"}) {
        const DecodedPng png = decodePng(readFile(name));
        EXPECT_EQ(png.image.width, 1280) << name;
        EXPECT_EQ(png.image.height, 960) << name;
    }
    options.aspect = false;
    ASSERT_EQ(runHeadless(options).exitStatus, 0);
    const DecodedPng own = decodePng(readFile("last.png"));
    EXPECT_EQ(own.image.width, 640);
    EXPECT_EQ(own.image.height, 200);
    // Without stretching, the file keeps the screen's own dots and has to carry their shape beside
    // them, so that a viewer can still show the picture in the monitor's proportions.
    EXPECT_TRUE(own.shape.isMonitorShape());
    EXPECT_EQ(runBinary("--no-title --keys-text '{png a.png}' --aspect").status, 0);
    EXPECT_EQ(decodePng(readFile("a.png")).image.height, 960);
}

// A 24-pin portrait job of a few bands with a pattern in them.
std::string someJob() {
    // Split after \x1b for the same reason as in VerbLine: the A would be read as part of the hex
    // number. The "2" at the end of the job is split off likewise.
    std::string job =
        "\x1b"
        "A\x08";
    for (int band = 0; band < 4; ++band) {
        // The last two bytes are the column count, low byte first: 0x20 + 3 * 256 = 800 columns of
        // 3 bytes, 2400 in all. The 480 zeros make 160 blank columns and the loop adds the other
        // 640. If count and data disagreed, pattern bytes would be read as commands, or commands
        // as pattern.
        job += std::string("\x1b*\x21\x20\x03", 5) + std::string(480, '\0');
        for (int x = 0; x < 640; ++x) {
            // Stripes 16 columns wide, one in three inked, moving 16 columns to the left with each
            // band: band 0 inks columns 0 to 15, band 1 columns 32 to 47. Bands that changed
            // places would mostly show as a difference.
            const bool on = (x / 16 + band) % 3 == 0;
            job += on ? std::string("\xE0\x1C\x07", 3) : std::string(3, '\0');
        }
        job += "\r\n";
    }
    // There is no form feed at the end. Callers put "\x0c" between jobs, so they decide where a
    // sheet ends.
    return job +
           "\x1b"
           "2";
}

// A grey picture held row by row from the top, one byte a dot, so grey has width * height entries.
struct GreyMap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;
};

GreyMap readPgm(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maximum = 0;
    GreyMap map;
    in >> magic >> map.width >> map.height >> maximum;
    // Exactly one blank parts the header from the dots. Skipping white space in general would also
    // swallow leading dots whose grey value happens to be that of a blank, and shift all the rest.
    // A file that can't be opened leaves the size at 0 x 0, which compareRendering reports as a
    // mismatch.
    in.get();
    map.grey.resize(static_cast<std::size_t>(map.width) * map.height);
    in.read(reinterpret_cast<char*>(map.grey.data()), static_cast<std::streamsize>(map.grey.size()));
    return map;
}

// Renders `pdf` at the page images' 360 dpi and counts, page by page, the dots where the PNG
// pages and the rendering differ in ink; also the inked dots of the PNG pages.
struct Comparison {
    // Counts the pages of the PDF, not those compared. It stays 0 when the rendering fails, and so
    // do the other two fields: a test has to check pages or inked as well, since differing == 0
    // alone also fits a run that compared nothing.
    int pages = 0;
    long inked = 0;
    // -1 when a page and its rendering differ in size.
    long differing = 0;
};

Comparison compareRendering(const std::filesystem::path& folder, const std::string& pdf,
                            const std::vector<std::string>& pngs) {
    Comparison comparison;
    // Smoothing is switched off so that each dot comes out as ink or paper; grey edges would fall
    // on either side of the limit of 128 and count as differences. At 360 dpi one rendered dot
    // answers to one dot of the PNG.
    const std::string render = "cd '" + folder.string() + "' && pdftoppm -r 360 -gray -aa no -aaVector no '" + pdf +
                               "' rendered";
    if (std::system(render.c_str()) != 0) return comparison;
    // pdftoppm pads page numbers to equal length, so from ten pages on the first is
    // rendered-01.pgm and this loop would find none. It suits PDFs of up to nine pages.
    while (std::filesystem::exists(folder / ("rendered-" + std::to_string(comparison.pages + 1) + ".pgm")))
        ++comparison.pages;
    for (std::size_t i = 0; i < pngs.size() && i < static_cast<std::size_t>(comparison.pages); ++i) {
        std::ifstream in(folder / pngs[i], std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        const DecodedPng page = decodePng(bytes);
        const GreyMap rendered = readPgm(folder / ("rendered-" + std::to_string(i + 1) + ".pgm"));
        // The sizes must agree before the loop below, which uses one index for both pictures.
        if (rendered.width != page.image.width || rendered.height != page.image.height) {
            comparison.differing = -1;
            return comparison;
        }
        for (std::size_t p = 0; p < page.image.grey.size(); ++p) {
            const bool ink = page.image.grey[p] < 128;
            comparison.inked += ink;
            comparison.differing += ink != (rendered.grey[p] < 128);
        }
    }
    return comparison;
}

bool havePoppler() { return std::system("command -v pdftoppm > /dev/null 2>&1") == 0; }

TEST_F(VerbsTest, ThePdfRendersBackToThePngPage) {
    if (!havePoppler()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    // The form feed ends the first sheet and the second job ends without one. Two sheets are due,
    // with no blank third.
    writeFile("LPT1.PRN", someJob() + "\x0c" + someJob());
    ASSERT_EQ(runBinary("print-preview LPT1.PRN page.png").status, 0);
    const auto made = runBinary("print-preview LPT1.PRN page.pdf");
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_TRUE(exists("page-2.png"));
    EXPECT_FALSE(exists("page-3.png"));
    const Comparison comparison = compareRendering(folder(), "page.pdf", {"page.png", "page-2.png"});
    EXPECT_EQ(comparison.pages, 2) << "one PDF page per printed page";
    // Two blank pages would agree perfectly, so a fair amount of ink is asked for as well.
    EXPECT_GT(comparison.inked, 20000);
    EXPECT_EQ(comparison.differing, 0);
}

TEST_F(VerbsTest, ThePdfPrinterPrintsTheJobsAsThePrinterFileShowsThem) {
    if (!havePoppler()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
    writeFile("VELDRIS.PAT", std::string("9 PIN  0"));
    // Both runs type the same keys with the same VELDRIS.PAT, so the PDF printer and the printer
    // file get the same job and their pages can be compared.
    const std::string keys = "--no-title --keys-text 'd66662222pp'";
    ASSERT_EQ(runBinary(keys + " --printer LPT1.PRN").status, 0);
    // The exact size pins down which job was printed, so the comparison below can't pass on one of
    // another kind.
    ASSERT_EQ(readFile("LPT1.PRN").size(), 19375u) << "a 9-pin portrait job";
    ASSERT_EQ(runBinary("print-preview LPT1.PRN page.png").status, 0);
    const auto printed = runBinary(keys + " --printer pdf:jobs.pdf");
    ASSERT_EQ(printed.status, 0) << printed.output;
    const Comparison comparison = compareRendering(folder(), "jobs.pdf", {"page.png"});
    EXPECT_EQ(comparison.pages, 1);
    EXPECT_GT(comparison.inked, 0);
    EXPECT_EQ(comparison.differing, 0);
    // Nothing printed: no PDF.
    ASSERT_EQ(runBinary("--no-title --keys-text 'd6' --printer pdf:none.pdf").status, 0);
    EXPECT_FALSE(exists("none.pdf"));
}

TEST_F(VerbsTest, PagesPicksTheSheetsWritten) {
    const std::string job = someJob();
    // The middle sheet starts with an extra line feed, which sets its job lower than on the first.
    // Were sheet 1 written in place of sheet 2, the files would differ.
    writeFile("LPT1.PRN", job + "\x0c" +
                              "\x1b"
                              "A\x10\n" +
                              job + "\x0c" + job);
    ASSERT_EQ(runBinary("print-preview LPT1.PRN all.png").status, 0);
    ASSERT_TRUE(exists("all-3.png"));
    const auto picked = runBinary("print-preview --pages 2-3 LPT1.PRN some.png");
    ASSERT_EQ(picked.status, 0) << picked.output;
    EXPECT_EQ(picked.output, "");
    // The first sheet written takes the name given; the others their numbers.
    EXPECT_EQ(readFile("some.png"), readFile("all-2.png"));
    EXPECT_EQ(readFile("some-3.png"), readFile("all-3.png"));
    // Later files carry the sheet's number in the stream, not their place among those written: the
    // second one here is some-3.png.
    EXPECT_FALSE(exists("some-2.png"));
    ASSERT_EQ(runBinary("print-preview --pages 3 LPT1.PRN last.png").status, 0);
    EXPECT_EQ(readFile("last.png"), readFile("all-3.png"));
    EXPECT_FALSE(exists("last-4.png"));

    // The line is well formed and the printer file alone tells that there is no sheet 4, hence
    // status 1; the malformed ranges below get 2.
    const auto past = runBinary("print-preview --pages 4-9 LPT1.PRN none.png");
    EXPECT_EQ(past.status, 1);
    EXPECT_NE(past.output.find("LPT1.PRN: it prints 3 sheets, none of sheets 4 to 9 (nothing written)"),
              std::string::npos)
        << past.output;
    EXPECT_FALSE(exists("none.png"));
    // Sheets count from 1, a range may not run backwards, and both its ends must be given. The
    // "-3" is taken as the value of --pages, not as another option.
    for (const char* pages : {"0", "3-2", "a-b", "2-", "-3"}) {
        const auto bad = runBinary(std::string("print-preview --pages ") + pages + " LPT1.PRN x.png");
        EXPECT_EQ(bad.status, 2) << pages;
        EXPECT_NE(bad.output.find("--pages is a sheet or sheets"), std::string::npos) << bad.output;
    }
}

// A printer file that grew past what one run writes is shown all the same, the first sheets of
// it, and the message says how to get the others.
TEST_F(VerbsTest, AStreamOfManySheetsWritesTheFirstAndSaysSo) {
    // 69 form feeds part 70 sheets: a job on the first, 68 blank ones, a job on the last. Blank
    // sheets count towards the limit of 64 like the others.
    writeFile("LPT1.PRN", someJob() + std::string(69, '\x0c') + someJob());
    const auto made = runBinary("print-preview LPT1.PRN many.pdf");
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_NE(made.output.find("LPT1.PRN prints 70 sheets; sheets 1 to 64 written, at most 64 a run (--pages 65-70 "
                               "picks the others)"),
              std::string::npos)
        << made.output;
    const auto rest = runBinary("print-preview --pages 65-70 LPT1.PRN rest.png");
    ASSERT_EQ(rest.status, 0) << rest.output;
    // Sheets 65 to 70 are six, within the limit, so all that was asked for is written and there is
    // nothing to report.
    EXPECT_EQ(rest.output, "");
    EXPECT_TRUE(exists("rest.png"));
    EXPECT_TRUE(exists("rest-70.png"));
    EXPECT_FALSE(exists("rest-71.png"));
    // Stands after the other checks, so they are made even where pdfinfo is not installed.
    if (std::system("command -v pdfinfo > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    // The second argument goes in front of the binary's name on the shell line. After "true ||"
    // the shell does not run the binary, so the output caught is that of pdfinfo.
    const auto info = runBinary("", "pdfinfo '" + (folder() / "many.pdf").string() + "'; true ||");
    EXPECT_NE(info.output.find("Pages:           64\n"), std::string::npos) << info.output;
}

// The sheets are written as the stream is read, yet a bad command at its end still leaves
// nothing written, and the files of an earlier preview as they were.
TEST_F(VerbsTest, ABadCommandAfterManySheetsWritesNothing) {
    const std::string job = someJob();
    writeFile("LPT1.PRN", job);
    ASSERT_EQ(runBinary("print-preview LPT1.PRN old.png").status, 0);
    const std::vector<std::uint8_t> old = readFile("old.png");
    writeFile("LPT1.PRN", job + "\x0c" + job + "\x0c" + job + "\x1b~");
    for (const char* page : {"old.png", "old.pdf"}) {
        const auto refused = runBinary(std::string("print-preview LPT1.PRN ") + page);
        EXPECT_EQ(refused.status, 1) << page;
        // Three jobs and two form feeds come before the bad command, so its place counted from 0
        // is 3 * size + 2. A job is 3 + 4 * 2407 + 2 = 9633 bytes, which makes byte 28901.
        EXPECT_NE(refused.output.find("unknown printer command ESC 7E (~) at byte " +
                                      std::to_string(3 * job.size() + 2) + " (nothing written)"),
                  std::string::npos)
            << refused.output;
    }
    EXPECT_EQ(readFile("old.png"), old);
    // By the time the bad command is met, the sheets before it are complete. Neither a second
    // sheet nor a PDF may appear under its final name all the same.
    EXPECT_FALSE(exists("old-2.png"));
    EXPECT_FALSE(exists("old.pdf"));
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "a temporary file is left: " << entry.path();
}

TEST_F(VerbsTest, ThePaperSizeIsThePdfPageSize) {
    if (std::system("command -v pdfinfo > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
    writeFile("LPT1.PRN", someJob());
    ASSERT_EQ(runBinary("print-preview --paper a4 LPT1.PRN a4.pdf").status, 0);
    ASSERT_EQ(runBinary("print-preview LPT1.PRN letter.pdf").status, 0);
    const auto a4 = runBinary("", "pdfinfo '" + (folder() / "a4.pdf").string() + "'; true ||");
    // A4 is about 595.28 x 841.89 points. At 360 dpi a dot is 0.2 points, so the page is 2976 x
    // 4209 whole dots, which is 595.2 x 841.8.
    EXPECT_NE(a4.output.find("595.2 x 841.8 pts (A4)"), std::string::npos) << a4.output;
    const auto letter = runBinary("", "pdfinfo '" + (folder() / "letter.pdf").string() + "'; true ||");
    // No --paper was given for this one: letter is the default. Its 612 x 792 points are whole
    // dots already, 3060 x 3960.
    EXPECT_NE(letter.output.find("612 x 792 pts (letter)"), std::string::npos) << letter.output;
}

}  // namespace
}  // namespace veldris::host

#endif
