/*
 * Feeds word lists, without the program name, straight to parseCommandLine and checks the
 * structure that comes back. An empty error means the line was understood, so tests of good lines
 * mostly check it along with the fields. Two parameterized suites cover mistakes: FirstWord
 * compares whole messages, while RefusedLine asks only that there is one. No program is started
 * here and the tests create no files, so the paths are mere words.
 */
#include "host/CommandLine.h"

#include <gtest/gtest.h>

namespace veldris::host {
namespace {

TEST(CommandLine, WordsAfterThePictureMakeTheTail) {
    // An option is taken out together with its value wherever it stands: out.prn goes to the
    // printer and only two and three stay in the tail.
    const CommandLine line = parseCommandLine({"pic.pik", "--printer", "out.prn", "two", "three"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.picture, std::filesystem::path("pic.pik"));
    EXPECT_EQ(line.tailWords, (std::vector<std::string>{"two", "three"}));
    EXPECT_EQ(line.printer, "out.prn");
    EXPECT_FALSE(line.headless);
    // A first word of the single byte 255 is not taken for a picture; it stays in the tail, in
    // front of the words after it.
    EXPECT_EQ(parseCommandLine({"\xff", "more"}).tailWords, (std::vector<std::string>{"\xff", "more"}));
}

TEST(CommandLine, NoTitleIsTheTailOfCharacter255) {
    // The option replaces the typed tail rather than adding to it: word is gone and the one byte
    // 255 is left.
    EXPECT_EQ(parseCommandLine({"A.PIK", "word", "--no-title"}).tailWords, std::vector<std::string>{"\xff"});
}

TEST(CommandLine, PngsAndPartImagesArePicturesToo) {
    // Endings count in upper, lower or mixed case. Spaces are part of the name, since each list
    // element is already one complete word.
    for (const std::string word : {"photo.png", "dir/Photo Of House.PNG", "PART.CGA", "part.cga", "x.Pik"}) {
        const CommandLine line = parseCommandLine({word});
        EXPECT_EQ(line.error, "") << word;
        EXPECT_EQ(line.picture, std::filesystem::path(word));
    }
    // The two-colour choices work without the convert verb too, for a PNG that is opened, and may
    // stand before or after its name.
    const CommandLine chosen = parseCommandLine({"photo.png", "--threshold", "90"});
    EXPECT_EQ(chosen.threshold, 90);
    EXPECT_TRUE(parseCommandLine({"--dither", "photo.png"}).dither);
}

struct FirstWordCase {
    std::vector<std::string> words;
    std::string error;  // empty: understood
};

class FirstWord : public ::testing::TestWithParam<FirstWordCase> {};

// The whole message is compared, so any change to the parser's wording has to be made in the cases
// below as well.
TEST_P(FirstWord, IsAPictureAVerbOrAMistake) { EXPECT_EQ(parseCommandLine(GetParam().words).error, GetParam().error); }

// Verbs are matched with their case, so Convert is refused, yet it is close enough to be
// suggested; photo.jpg resembles neither verb and gets no suggestion. Options in front do not hide
// the first word, as --no-title shows. In the case of --printer convrt the word is the option's
// value, so no first word is left to judge. 256 is the first value past the top of the threshold
// range.
INSTANTIATE_TEST_SUITE_P(
    Words, FirstWord,
    ::testing::Values(
        FirstWordCase{
            {"convrt", "a.png", "b.pik"},
            "convrt is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, print-preview); did you mean "
            "convert?"},
        FirstWordCase{
            {"Convert", "a.png", "b.pik"},
            "Convert is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, print-preview); did you mean "
            "convert?"},
        FirstWordCase{{"--no-title", "printpreview", "a", "b"},
                      "printpreview is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, print-preview); did "
                      "you mean print-preview?"},
        FirstWordCase{{"photo.jpg"},
                      "photo.jpg is neither a picture (.PIK, .PNG, .CGA) nor a verb (convert, print-preview)"},
        FirstWordCase{{"--dither", "--threshold", "9", "a.png"}, "--threshold and --dither cannot be given together"},
        FirstWordCase{{"--threshold", "256"}, "--threshold is a grey level from 0 to 255, not 256"},
        FirstWordCase{{"--printer", "convrt"}, ""}, FirstWordCase{{"convert", "a.png", "b.pik"}, ""}));

TEST(CommandLine, KeysImplyHeadless) {
    // No --headless is given: either way of passing a key script switches it on. A lone dash is
    // accepted as a value and kept as it is, not read as an option.
    const CommandLine fromFile = parseCommandLine({"--keys", "-", "--tones", "t.txt", "--screenshot", "s.png"});
    EXPECT_TRUE(fromFile.headless);
    EXPECT_EQ(fromFile.keysFile, "-");
    EXPECT_EQ(fromFile.tonesFile, "t.txt");
    EXPECT_EQ(fromFile.screenshot, "s.png");
    const CommandLine fromText = parseCommandLine({"--keys-text", "{Esc}"});
    EXPECT_TRUE(fromText.headless);
    EXPECT_EQ(fromText.keysText, "{Esc}");
}

TEST(CommandLine, DefaultsAreAWindowAndLpt1) {
    const CommandLine line = parseCommandLine({});
    EXPECT_FALSE(line.headless);
    EXPECT_EQ(line.printer, "LPT1.PRN");
    EXPECT_TRUE(line.tailWords.empty());
    EXPECT_FALSE(line.ownFolder) << "the current folder, unless the desktop asks for the own one";
}

TEST(CommandLine, TheDesktopEntryAsksForTheOwnFolderBesideItsFile) {
    // The option takes no value, so the path after it is still the picture.
    const CommandLine line = parseCommandLine({"--own-folder", "/home/u/art/HOUSE.PIK"});
    EXPECT_EQ(line.error, "");
    EXPECT_TRUE(line.ownFolder);
    EXPECT_EQ(line.picture, std::filesystem::path("/home/u/art/HOUSE.PIK"));
    EXPECT_TRUE(parseCommandLine({"--own-folder"}).ownFolder);
}

TEST(CommandLine, ScaleIsSharpUnlessIntegerIsAsked) {
    EXPECT_EQ(parseCommandLine({}).scale, ScaleMode::Sharp);
    EXPECT_EQ(parseCommandLine({"--scale", "integer"}).scale, ScaleMode::Integer);
    // Repeating the option is no conflict: the last value counts.
    EXPECT_EQ(parseCommandLine({"--scale", "integer", "--scale", "sharp"}).scale, ScaleMode::Sharp);
    EXPECT_EQ(parseCommandLine({"--scale", "integer"}).error, "");
    EXPECT_NE(usageText().find("--scale integer"), std::string::npos);
}

TEST(CommandLine, TheWindowSizeIsWidthByHeight) {
    EXPECT_FALSE(parseCommandLine({}).windowSize);
    // The third spelling has the multiplication sign in UTF-8. Its literal is split because a hex
    // escape takes in every hex digit that follows, so the 700 would otherwise become part of the
    // last byte.
    for (const char* size : {"1000x700", "1000X700",
                             "1000\xC3\x97"
                             "700"}) {
        const CommandLine line = parseCommandLine({"--window-size", size});
        EXPECT_EQ(line.error, "") << size;
        // Stops the test here if no size was parsed, because the next lines dereference the
        // optional.
        ASSERT_TRUE(line.windowSize) << size;
        EXPECT_EQ(line.windowSize->width, 1000) << size;
        EXPECT_EQ(line.windowSize->height, 700) << size;
    }
    // The limits are tried one step outside: width 319, height 239 and width 8193. The others lack
    // a number or carry a third one, a sign or spaces. All get the same message with the word
    // quoted as typed.
    for (const char* size :
         {"1000", "x700", "1000x", "319x240", "320x239", "8193x700", "1000x700x3", "-1000x700", "1000 x 700"})
        EXPECT_EQ(parseCommandLine({"--window-size", size}).error,
                  std::string("--window-size is WIDTHxHEIGHT from 320x240 to 8192x8192, not ") + size);
    EXPECT_NE(usageText().find("--window-size"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    EXPECT_NE(usageText().find("--keys-text"), std::string::npos);
}

class RefusedLine : public ::testing::TestWithParam<std::vector<std::string>> {};

// Any message passes, so a new case should hold a single mistake, or it may be refused for another
// reason than the one meant.
TEST_P(RefusedLine, IsAnError) { EXPECT_NE(parseCommandLine(GetParam()).error, ""); }

// Among the cases are options without their value, values outside the known set, a pdf: printer
// with no file name, two key scripts at once, and --to with no file to convert.
INSTANTIATE_TEST_SUITE_P(Lines, RefusedLine,
                         ::testing::Values(std::vector<std::string>{"--frobnicate"}, std::vector<std::string>{"-x"},
                                           std::vector<std::string>{"--printer"}, std::vector<std::string>{"--scale"},
                                           std::vector<std::string>{"--scale", "nearest"},
                                           std::vector<std::string>{"--keys", "a", "--keys-text", "b"},
                                           std::vector<std::string>{"--printer", "pdf:"},
                                           std::vector<std::string>{"--paper", "a3"},
                                           std::vector<std::string>{"convert", "--to"},
                                           std::vector<std::string>{"convert", "--to", "out"},
                                           std::vector<std::string>{"convert", "--threshold", "-1", "a", "b"},
                                           std::vector<std::string>{"convert", "--threshold", "12x", "a", "b"},
                                           std::vector<std::string>{"convert", "--paper", "a4", "a", "b"},
                                           std::vector<std::string>{"print-preview", "--aspect", "a", "b"},
                                           std::vector<std::string>{"print-preview", "a", "b", "c"}));

TEST(CommandLine, ConvertTakesItsFilesAndChoices) {
    const CommandLine one = parseCommandLine({"convert", "--aspect", "HOUSE.PIK", "house.png"});
    EXPECT_EQ(one.error, "");
    EXPECT_EQ(one.verb, Verb::Convert);
    EXPECT_TRUE(one.aspect);
    // Without --to the source and the target both land in files, in the order typed, and toFolder
    // stays unset.
    EXPECT_EQ(one.files, (std::vector<std::filesystem::path>{"HOUSE.PIK", "house.png"}));
    EXPECT_FALSE(one.toFolder);
    // With --to each plain word is a source, even with options in between, and the target is the
    // folder alone.
    const CommandLine many = parseCommandLine({"convert", "a.png", "--threshold", "90", "b.png", "--to", "out/"});
    EXPECT_EQ(many.error, "");
    EXPECT_EQ(many.files, (std::vector<std::filesystem::path>{"a.png", "b.png"}));
    // Paths compare element by element, so the trailing slash has to survive parsing: out/ and out
    // are not equal.
    EXPECT_EQ(many.toFolder, std::filesystem::path("out/"));
    EXPECT_EQ(many.threshold, 90);
    EXPECT_TRUE(parseCommandLine({"convert", "--dither", "a.png", "A.PIK"}).dither);
}

TEST(CommandLine, PrintPreviewAndThePdfPrinter) {
    const CommandLine preview = parseCommandLine({"print-preview", "--paper", "a4", "LPT1.PRN", "page.pdf"});
    EXPECT_EQ(preview.error, "");
    EXPECT_EQ(preview.verb, Verb::PrintPreview);
    EXPECT_EQ(preview.paper, print::Paper::A4);
    EXPECT_EQ(preview.files, (std::vector<std::filesystem::path>{"LPT1.PRN", "page.pdf"}));
    // With no verb the line means Run. The pdf: prefix is cut off and the rest becomes printerPdf,
    // here jobs.pdf; the paper is Letter until --paper says otherwise.
    const CommandLine run = parseCommandLine({"--printer", "pdf:jobs.pdf", "--aspect"});
    EXPECT_EQ(run.verb, Verb::Run);
    EXPECT_EQ(run.printerPdf, std::filesystem::path("jobs.pdf"));
    EXPECT_TRUE(run.aspect);
    EXPECT_EQ(run.paper, print::Paper::Letter);
    // A later plain printer wins over the PDF.
    EXPECT_FALSE(parseCommandLine({"--printer", "pdf:a.pdf", "--printer", "LPT1.PRN"}).printerPdf);
}

}  // namespace
}  // namespace veldris::host
