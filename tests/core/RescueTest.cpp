// When the program must end, each page is rescued as the user's picture, whatever screen a
// command shows at that moment: never a help page, a chooser, a message or the pen marker, and
// inside the graph maker never a menu, a count prompt, a text-mode form or a message.
#include <gtest/gtest.h>

#include "formats/PictureFormat.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

struct Moment {
    const char* what;
    const char* keys;  // the drawing "d66" first, then the screen of the moment, then two closes
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.what; }

using RescueTest = ProgramTest;

class RescueAtAnyMoment : public ProgramTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(RescueAtAnyMoment, SavesTheDrawingAlone) {
    const auto drawn = drawnPicture("d66");
    // A file of the wrong length, so that loading it stops at the message; graph files to load,
    // and one that is not a graph file.
    writeFile("BAD.PIK", std::string("not a picture"));
    writeFile("SALES.2AX", std::string("\"Sales\"\r\n\"North\",12.5\r\n"));
    writeFile("TABLE.3AX", std::string("\"T\"\r\n1,1\r\n\"x\"\r\n\"y\"\r\n5\r\n"));
    writeFile("BAD.2AX", std::string("\"t\"\r\n\"no value\"\r\n"));
    const auto result = run(GetParam().keys);
    EXPECT_NE(result.exitStatus, 0);
    ASSERT_TRUE(fileExists("RESCUE1.PIK")) << result.errorMessage;
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawn);
    EXPECT_FALSE(fileExists("RESCUE2.PIK")) << "empty pages are left out";
    EXPECT_FALSE(fileExists("RESCUE3.PIK"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RescueAtAnyMoment,
    ::testing::Values(
        Moment{"MainLoop", "d66{close}{close}"}, Moment{"HelpPage", "d66h{close}{close}"},
        Moment{"FileChooser", "d66l{close}{close}"}, Moment{"NotAPictureMessage", "d66l{Enter}{close}{close}"},
        Moment{"CommandShell", "d66k{close}{close}"}, Moment{"SavePrompt", "d66s{close}{close}"},
        Moment{"GraphMenu", "d66g{close}{close}"}, Moment{"DataMenu", "d66g1{close}{close}"},
        Moment{"ItemCountPrompt", "d66g1k{close}{close}"}, Moment{"OneAxisForm", "d66g1k2{Enter}ab{close}{close}"},
        Moment{"OneAxisTitle", "d66g1k2{Enter}{Esc}{close}{close}"},
        Moment{"AxisCountPrompt", "d66g2k3{Enter}{close}{close}"},
        Moment{"TwoAxisGrid", "d66g2k1{Enter}1{Enter}{Esc}{Esc}{close}{close}"},
        Moment{"GraphFileChooser", "d66g1d{close}{close}"}, Moment{"TypedGraphFileName", "d66g1d{Tab}{close}{close}"},
        Moment{"NotAGraphFile", "d66g1d{Enter}{close}{close}"},
        Moment{"ChartMenuAfterLoading", "d66g1d{Right}{Enter}{close}{close}"},
        Moment{"EditAllForm", "d66g1d{Right}{Enter}ee{close}{close}"},
        Moment{"TwoAxisEditAllGrid", "d66g2d{Enter}ee{Esc}{Esc}{close}{close}"},
        Moment{"SaveNamePrompt", "d66g1d{Right}{Enter}s{close}{close}"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RescueTest, AnEmptyProgramLeavesNoRescueFiles) {
    const auto result = run("{close}{close}");
    EXPECT_NE(result.exitStatus, 0);
    for (const char* name : {"RESCUE1.PIK", "RESCUE2.PIK", "RESCUE3.PIK"}) EXPECT_FALSE(fileExists(name)) << name;
}

TEST_F(RescueTest, APageKeptInThePageStoreIsRescuedUnderItsNumber) {
    const auto page2 = drawnPicture("v2d44");
    const auto result = run("v2d44v1{close}{close}");
    EXPECT_FALSE(fileExists("RESCUE1.PIK")) << "page 1 is empty";
    EXPECT_EQ(readFile("RESCUE2.PIK"), page2);
}

}  // namespace
}  // namespace veldris::testing
