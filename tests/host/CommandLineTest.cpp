#include "host/CommandLine.h"

#include <gtest/gtest.h>

namespace veldris::host {
namespace {

TEST(CommandLine, WordsThatAreNoOptionsMakeTheTail) {
    const CommandLine line = parseCommandLine({"pic", "--printer", "out.prn", "two"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.tailWords, (std::vector<std::string>{"pic", "two"}));
    EXPECT_EQ(line.printer, "out.prn");
    EXPECT_FALSE(line.headless);
}

TEST(CommandLine, NoTitleIsTheTailOfCharacter255) {
    EXPECT_EQ(parseCommandLine({"word", "--no-title"}).tailWords, std::vector<std::string>{"\xff"});
}

TEST(CommandLine, KeysImplyHeadless) {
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
}

TEST(CommandLine, ScaleIsSharpUnlessIntegerIsAsked) {
    EXPECT_EQ(parseCommandLine({}).scale, ScaleMode::Sharp);
    EXPECT_EQ(parseCommandLine({"--scale", "integer"}).scale, ScaleMode::Integer);
    EXPECT_EQ(parseCommandLine({"--scale", "integer", "--scale", "sharp"}).scale, ScaleMode::Sharp);
    EXPECT_EQ(parseCommandLine({"--scale", "integer"}).error, "");
    EXPECT_NE(usageText().find("--scale integer"), std::string::npos);
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(parseCommandLine({"--help"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    EXPECT_NE(usageText().find("--keys-text"), std::string::npos);
}

class RefusedLine : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(RefusedLine, IsAnError) { EXPECT_NE(parseCommandLine(GetParam()).error, ""); }

INSTANTIATE_TEST_SUITE_P(Lines, RefusedLine,
                         ::testing::Values(std::vector<std::string>{"--frobnicate"}, std::vector<std::string>{"-x"},
                                           std::vector<std::string>{"--printer"},
                                           std::vector<std::string>{"--scale"},
                                           std::vector<std::string>{"--scale", "nearest"},
                                           std::vector<std::string>{"--keys", "a", "--keys-text", "b"}));

}  // namespace
}  // namespace veldris::host
