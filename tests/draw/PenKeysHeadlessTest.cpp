// The pen keys as the user types them, through the keyboard, the main loop and the screen.
#include <gtest/gtest.h>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

struct Travel {
    const char* name;
    const char* keys;
    int penX, penY;  // where the marker ends up (its top-left corner)
};

void PrintTo(const Travel& travel, std::ostream* out) { *out << travel.keys; }

class PenKeysHeadless : public ProgramTest, public ::testing::WithParamInterface<Travel> {
protected:
    // The top-left corner of the lit pixels of the drawing area: in Move mode, the marker's.
    static std::pair<int, int> markerCorner(const platform::ScreenDevice& screen) {
        for (int y = 8; y < 200; ++y)
            for (int x = 0; x < 640; ++x)
                if (screen.getPixel(x, y) == 1) return {x, y};
        return {-1, -1};
    }
};

TEST_P(PenKeysHeadless, MovesTheMarkerWithoutDrawingInMoveMode) {
    const auto result = run(GetParam().keys);
    EXPECT_EQ(markerCorner(result.screen), std::make_pair(GetParam().penX, GetParam().penY));
    EXPECT_EQ(litPixels(result.screen, 0, 8, 639, 199), 9) << "only the marker";
}

INSTANTIATE_TEST_SUITE_P(Keys, PenKeysHeadless,
                         ::testing::Values(Travel{"Arrows", "{Up}{Up}{Left}{Down}{Right}{Right}", 319, 96},
                                           Travel{"Diagonals", "{Home}{PgUp}{PgUp}{End}{PgDn}{PgDn}", 320, 97},
                                           Travel{"FastDigits", "8888246", 318, 82},
                                           Travel{"FastDiagonals", "7913", 318, 97},
                                           Travel{"CtrlCorners", "{Ctrl+PgDn}", 635, 195},
                                           Travel{"ShiftedCorners", "&", 0, 8},
                                           Travel{"CornerThenEdge", "({Right}{Up}9", 635, 8},
                                           Travel{"LowerLeftByExclamation", "!{Down}{End}1", 0, 195},
                                           Travel{"FiveAndZeroStay", "50", 318, 97}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldris::testing
