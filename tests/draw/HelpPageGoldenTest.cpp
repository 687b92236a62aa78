// The help page as the user reads it, compared with the text it must show. When they differ,
// the actual page is written beside the expected one for a look with diff.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HelpPageGolden : public ProgramTest {};

TEST_F(HelpPageGolden, ShowsEveryRowAndArrowExactly) {
    const auto result = run("d666h{text shown.txt}");
    ASSERT_EQ(result.exitStatus, 0);
    const std::filesystem::path expectedFile = std::filesystem::path(VELDRIS_TEST_DATA) / "help_page.expected.txt";
    const std::filesystem::path actualFile = std::filesystem::path(VELDRIS_TEST_DATA) / "help_page.actual.txt";
    const std::string expected = readText(expectedFile);
    const std::string actual = readText(folder() / "shown.txt");
    ASSERT_FALSE(expected.empty()) << expectedFile;
    if (actual != expected) {
        std::ofstream(actualFile, std::ios::binary) << actual;
        FAIL() << "the help page differs; see diff " << expectedFile << " " << actualFile;
    }
    std::filesystem::remove(actualFile);
}

}  // namespace
}  // namespace veldris::testing
