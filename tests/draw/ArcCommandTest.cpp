// The arc through the whole program: radii, angles and their ranges, radius lines of negative
// angles.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/ArcCommand.h"
#include "tests/draw/ShapeTestSupport.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

// Plays the arc command through whole program runs and looks at the final screen. The pen stays at
// its start point in these runs, which the helpers rely on to find the centre and the marker.
class ArcCommandTest : public ProgramTest {
protected:
    // The arc command's keys for radii and angles typed as texts.
    // No end (nullptr) when the start ends the command.
    static std::string arcKeys(const std::string& vertical, const std::string& horizontal, const std::string& start,
                               const char* end) {
        // The vertical radius is typed before the horizontal one: 40, 60, 0 and 90 give
        // "u40{Enter}60{Enter}0{Enter}90{Enter}". An empty text still sends its Enter, so an empty
        // end is an answer, whereas nullptr sends nothing.
        const std::string keys = "u" + vertical + "{Enter}" + horizontal + "{Enter}" + start + "{Enter}";
        return end ? keys + end + "{Enter}" : keys;
    }
    // The radians the command hands the device for an angle typed in degrees.
    static double radians(float degrees) {
        // Worked out in double and rounded to float once, at the end. The expected arc needs the
        // very same value, as a small difference in an angle could move an end pixel.
        return static_cast<float>(static_cast<double>(degrees) * static_cast<double>(draw::kArcPi) / 180.0);
    }
    // The drawing area with the marker taken off: the arc alone.
    static platform::ScreenDevice withoutMarker(const platform::ScreenDevice& result) {
        platform::ScreenDevice screen;
        screen.setScreenMode(2);
        screen.putBlock(0, 8, drawingArea(result), platform::PutAction::Pset);
        // Exclusive-or with the same marker at the same place takes it off again and keeps any arc
        // pixels beneath it. This works only while the pen is at its start point.
        screen.putBlock(kStartPenX, kStartPenY, draw::makePenMarker(), platform::PutAction::Xor);
        return screen;
    }
};

TEST_F(ArcCommandTest, ZeroToNinetyIsTheUpperRightQuarterWithBothEndPoints) {
    // Angles run counterclockwise from three o'clock, and y grows downwards, so 90 degrees lies at
    // kStartY - 40.
    const auto arc = withoutMarker(run(arcKeys("40", "60", "0", "90")).screen);
    EXPECT_EQ(arc.getPixel(kStartX + 60, kStartY), 1);  // three o'clock
    EXPECT_EQ(arc.getPixel(kStartX, kStartY - 40), 1);  // twelve o'clock
    EXPECT_EQ(litPixels(arc, 0, 8, kStartX - 1, 199), 0);
    EXPECT_EQ(litPixels(arc, 0, kStartY + 1, 639, 199), 0);
    EXPECT_EQ(arc.getPixel(kStartX, kStartY), 0) << "no radius lines";
    // From the centre to the right end there are 61 columns, so an arc without gaps lights more
    // than 60 pixels.
    EXPECT_GT(litPixels(arc, kStartX, 8, 639, kStartY), 60);
}

TEST_F(ArcCommandTest, NegativeAnglesDrawTheRadiusLinesToTheirEnds) {
    // The minus sign asks for a radius line; the line itself lies at the angle without its sign,
    // here 0.5 and 90.5 degrees.
    const auto arc = withoutMarker(run(arcKeys("40", "60", "-0.5", "-90.5")).screen);
    EXPECT_EQ(arc.getPixel(kStartX, kStartY), 1);
    // Both lines leave the centre: one to the right near three o'clock, one up near twelve.
    for (int d = 1; d <= 30; ++d) {
        // Half a degree rises by about a quarter of a pixel over 30 steps, so the line may sit in
        // either of two rows, but just one pixel may be lit. Staying at 30 keeps clear of the arc,
        // whose radii are 40 and 60.
        EXPECT_EQ(litPixels(arc, kStartX + d, kStartY - 1, kStartX + d, kStartY), 1) << d;
        EXPECT_EQ(litPixels(arc, kStartX - 1, kStartY - d, kStartX, kStartY - d), 1) << d;
    }
    // Column kStartX - 1 is left out because the line at 90.5 degrees leans slightly to the left.
    EXPECT_EQ(litPixels(arc, 0, 8, kStartX - 2, 199), 0);
    EXPECT_EQ(litPixels(arc, 0, kStartY + 1, 639, 199), 0);
}

TEST_F(ArcCommandTest, OnlyTheNegativeEndGetsItsRadiusLine) {
    // Equal radii keep 45 degrees a true diagonal. The points tested are 10 pixels out each way,
    // well inside the radius of 30, so a lit one belongs to a radius line and not to the arc.
    const auto startOnly = withoutMarker(run(arcKeys("30", "30", "-45", "180")).screen);
    const auto endOnly = withoutMarker(run(arcKeys("30", "30", "45", "-180")).screen);
    // The start at 45 degrees: the diagonal up to the right; the end at 180: the line to the left.
    EXPECT_EQ(startOnly.getPixel(kStartX + 10, kStartY - 10), 1);
    EXPECT_EQ(startOnly.getPixel(kStartX - 10, kStartY), 0);
    EXPECT_EQ(endOnly.getPixel(kStartX + 10, kStartY - 10), 0);
    EXPECT_EQ(endOnly.getPixel(kStartX - 10, kStartY), 1);
}

// One pair of typed angles and what they should give. When drawn is false the degrees are not
// read, and the expected picture is the marker alone.
struct AngleCase {
    const char* name;
    const char* start;
    const char* end;  // nullptr: not asked for
    bool drawn;
    float startDegrees, endDegrees;
};

// Names the case in a failure report. A null pointer must not be streamed as text, so an end that
// is not asked for prints as a dash: "360 to -".
void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.start << " to " << (c.end ? c.end : "-"); }

class ArcAngles : public ArcCommandTest, public ::testing::WithParamInterface<AngleCase> {};

TEST_P(ArcAngles, AnglesWithinTheirRangeDrawTheDeviceArc) {
    const AngleCase& c = GetParam();
    const auto result = run(arcKeys("50", "80", c.start, c.end));
    const auto expected = expectedDrawingArea(
        [&](platform::ScreenDevice& s) {
            // The device takes the horizontal radius and the ratio of vertical to horizontal, here
            // 50 / 80 = 0.625.
            if (c.drawn)
                s.drawEllipse(kStartX, kStartY, 80, 1, radians(c.startDegrees), radians(c.endDegrees), 50.0f / 80.0f);
        },
        kStartPenX, kStartPenY);
    EXPECT_TRUE(samePicture(result.screen, expected));
    // The start of the main loop's status line shows that the command has ended, whether or not it
    // drew.
    EXPECT_EQ(rowText(result.screen, 1).substr(0, 8), "    [Esc");
}

// The range is tried on both sides of its limits: 359.99 is accepted and 360 is not, with either
// sign. A start out of range ends the command before the end is asked for, so those cases give no
// end; its keys would reach the main loop as commands.
INSTANTIATE_TEST_SUITE_P(Angles, ArcAngles,
                         ::testing::Values(AngleCase{"Quarter", "0", "90", true, 0, 90},
                                           AngleCase{"EmptyStartIsZero", "", "90", true, 0, 90},
                                           AngleCase{"EmptyEndIsZero", "90", "", true, 90, 0},
                                           AngleCase{"HighestAccepted", "0", "359.99", true, 0, 359.99f},
                                           AngleCase{"LowestAccepted", "-359.99", "30", true, -359.99f, 30},
                                           AngleCase{"Wedge", "-30", "-120", true, -30, -120},
                                           AngleCase{"StartTooHigh", "360", nullptr, false, 0, 0},
                                           AngleCase{"StartTooLow", "-360", nullptr, false, 0, 0},
                                           AngleCase{"EndTooHigh", "0", "360", false, 0, 0},
                                           AngleCase{"EndTooLow", "0", "-360", false, 0, 0},
                                           AngleCase{"FarBeyond", "1e30", nullptr, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArcCommandTest, RadiiOutsideOneToSixHundredEndTheCommandAtOnce) {
    // Both questions are tried with an empty line, a number above 600 and Escape followed by
    // Enter. No further answers follow the bad one, since the command is over by then.
    for (const char* keys : {"u{Enter}", "u0{Enter}", "u601{Enter}", "u40{Enter}700{Enter}", "u40{Enter}601{Enter}",
                             "u40{Enter}{Enter}", "uabc{Enter}", "u{Esc}{Enter}", "u40{Enter}{Esc}{Enter}"}) {
        const auto result = run(keys);
        EXPECT_TRUE(samePicture(result.screen, markerOnlyAt(kStartPenX, kStartPenY))) << keys;
        EXPECT_EQ(rowText(result.screen, 1).substr(0, 8), "    [Esc") << keys;
    }
    // 600 both ways is accepted: the next question comes.
    EXPECT_EQ(rowText(run("u600{Enter}600{Enter}").screen, 1), "Startpoint in degrees [-359.99 to +359.99]:");
}

TEST_F(ArcCommandTest, ThePromptsAreShownAsWritten) {
    // The keys run out in the middle of the command, so the final screen still holds the open
    // question with what was typed after it.
    EXPECT_EQ(rowText(run("u7").screen, 1), "Vertical Radius (enter no value to exit): 7");
    EXPECT_EQ(rowText(run("u7{Enter}8").screen, 1), "Horizontal Radius (enter no value to exit): 8");
    EXPECT_EQ(rowText(run("u7{Enter}8{Enter}9").screen, 1), "Startpoint in degrees [-359.99 to +359.99]: 9");
    EXPECT_EQ(rowText(run("u7{Enter}8{Enter}9{Enter}1").screen, 1), "Endpoint in degrees [-359.99 to +359.99]: 1");
}

TEST_F(ArcCommandTest, TheShapesMenuLeadsToTheArcAndThePenStays) {
    // Escape opens the menu here and does not leave Draw mode, so both runs end with the same
    // picture and the label at column 62 still says Draw.
    const auto viaMenu = run("d{Esc}sa40{Enter}60{Enter}0{Enter}90{Enter}");
    const auto direct = run("du40{Enter}60{Enter}0{Enter}90{Enter}");
    EXPECT_TRUE(samePicture(viaMenu.screen, drawingArea(direct.screen)));
    EXPECT_EQ(rowText(viaMenu.screen, 1).substr(61), "Draw");
}

}  // namespace
}  // namespace veldris::testing
