// The window's title: the current page's picture file, and a mark once the page has changed
// since it was loaded or saved.
#include <gtest/gtest.h>

#include <fstream>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

const std::string kDash = " \u2014 ";

class WindowTitleTest : public ProgramTest {
protected:
    // Each run begins with the same HOUSE.PIK, whatever an earlier one saved.
    std::string titleAfter(const std::string& keys) {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.fillBox(100, 50, 140, 60, 1);
        writeFile("HOUSE.PIK", formats::encodePictureFile(screen.dumpVideoMemory()));
        return run(keys).windowTitle;
    }
};

TEST_F(WindowTitleTest, ShowsThePagesFileAndMarksItOnceChanged) {
    struct Case {
        const char* keys;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"", "VELDRIS"},
        {"d6", "*" + kDash + "VELDRIS"},
        {"l{Enter}", "HOUSE.PIK" + kDash + "VELDRIS"},
        {"l{Enter}6", "HOUSE.PIK" + kDash + "VELDRIS"},  // the pen moved, nothing drawn
        {"l{Enter}d6", "HOUSE.PIK *" + kDash + "VELDRIS"},
        {"l{Enter}b 6 n", "HOUSE.PIK *" + kDash + "VELDRIS"},  // a command that draws
        {"l{Enter}d6shouse{Enter}", "HOUSE.PIK" + kDash + "VELDRIS"},
        {"l{Enter}d6sother{Enter}", "OTHER.PIK" + kDash + "VELDRIS"},
        {"l{Enter}d6{chr 26}", "HOUSE.PIK" + kDash + "VELDRIS"},  // back as the file has it
        {"l{Enter}d6{chr 26}{chr 25}", "HOUSE.PIK *" + kDash + "VELDRIS"},
        {"d6snew{Enter}", "NEW.PIK" + kDash + "VELDRIS"},
        {"d6snew{Enter}4", "NEW.PIK *" + kDash + "VELDRIS"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleAfter(c.keys), c.title) << c.keys;
}

TEST_F(WindowTitleTest, EachPageHasItsOwnFileAndMark) {
    struct Case {
        const char* keys;
        std::string title;
    };
    const std::vector<Case> cases = {
        {"l{Enter}v2", "VELDRIS"},
        {"l{Enter}v2v1", "HOUSE.PIK" + kDash + "VELDRIS"},
        {"l{Enter}v2d6v1", "HOUSE.PIK" + kDash + "VELDRIS"},
        {"l{Enter}v2d6", "*" + kDash + "VELDRIS"},
        {"l{Enter}d6v2shouse{Enter}", "HOUSE.PIK" + kDash + "VELDRIS"},
        // Page 2 was saved into HOUSE.PIK; page 1 still differs from its file as it was loaded.
        {"l{Enter}d6v2shouse{Enter}v1", "HOUSE.PIK *" + kDash + "VELDRIS"},
    };
    for (const Case& c : cases) EXPECT_EQ(titleAfter(c.keys), c.title) << c.keys;
}

TEST_F(WindowTitleTest, AFailedSaveKeepsTheMark) {
    std::filesystem::create_directory(folder() / "BLOCKED.PIK");
    EXPECT_EQ(titleAfter("l{Enter}d6sblocked{Enter} "), "HOUSE.PIK *" + kDash + "VELDRIS");
}

TEST_F(WindowTitleTest, AKeyScriptWritesTheTitleAsItIsThen) {
    // A run of pen keys marks the title at each stroke, before any other key.
    titleAfter("l{Enter}{title before.txt}d6{title stroke.txt}66");
    auto firstLine = [&](const char* file) {
        std::ifstream in(folder() / file);
        std::string line;
        std::getline(in, line);
        return line;
    };
    EXPECT_EQ(firstLine("before.txt"), "HOUSE.PIK" + kDash + "VELDRIS");
    EXPECT_EQ(firstLine("stroke.txt"), "HOUSE.PIK *" + kDash + "VELDRIS");
}

}  // namespace
}  // namespace veldris::testing
