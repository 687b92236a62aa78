// When the program must end inside the graph maker, the page is rescued as the user's picture:
// never a menu, a count prompt, a text-mode form or a message.
#include <gtest/gtest.h>

#include "tests/graph/GraphTestSupport.h"

namespace veldris::testing {
namespace {

struct Moment {
    const char* what;
    const char* keys;  // the drawing "d66" first, then the screen of the moment, then two closes
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.what; }

class GraphRescueAtAnyMoment : public GraphTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(GraphRescueAtAnyMoment, SavesTheDrawingAlone) {
    const auto drawn = drawnPicture("d66");
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    writeFile("TABLE.3AX", fileLines({"\"T\"", "1,1", "\"x\"", "\"y\"", "5"}));
    writeFile("BAD.2AX", fileLines({"\"t\"", "\"no value\""}));
    const auto result = run(GetParam().keys);
    EXPECT_NE(result.exitStatus, 0);
    ASSERT_TRUE(fileExists("RESCUE1.PIK")) << result.errorMessage;
    EXPECT_EQ(readFile("RESCUE1.PIK"), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GraphRescueAtAnyMoment,
    ::testing::Values(Moment{"GraphMenu", "d66g{close}{close}"}, Moment{"DataMenu", "d66g1{close}{close}"},
                      Moment{"ItemCountPrompt", "d66g1k{close}{close}"},
                      Moment{"OneAxisForm", "d66g1k2{Enter}ab{close}{close}"},
                      Moment{"OneAxisTitle", "d66g1k2{Enter}{Esc}{close}{close}"},
                      Moment{"AxisCountPrompt", "d66g2k3{Enter}{close}{close}"},
                      Moment{"TwoAxisGrid", "d66g2k1{Enter}1{Enter}{Esc}{Esc}{close}{close}"},
                      Moment{"GraphFileChooser", "d66g1d{close}{close}"},
                      Moment{"TypedGraphFileName", "d66g1d{Tab}{close}{close}"},
                      Moment{"NotAGraphFile", "d66g1d{Enter}{close}{close}"},
                      Moment{"ChartMenuAfterLoading", "d66g1d{Right}{Enter}{close}{close}"},
                      Moment{"EditAllForm", "d66g1d{Right}{Enter}ee{close}{close}"},
                      Moment{"TwoAxisEditAllGrid", "d66g2d{Enter}ee{Esc}{Esc}{close}{close}"},
                      Moment{"SaveNamePrompt", "d66g1d{Right}{Enter}s{close}{close}"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace veldris::testing
