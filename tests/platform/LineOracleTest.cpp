// Lines and their style masks against the BASIC interpreter of the same machine (Debian's
// pcbasic, run as a program): both draw the same table of lines on a cleared screen, and the
// video memory the interpreter saves with BSAVE must equal the device's byte for byte. So the
// pixels a line takes, where a dotted line's pattern starts and which way it runs follow the
// machine's own rules, not a guess at them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ScreenDevice.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/platform/ScreenTestSupport.h"

#ifndef VELDRIS_PCBASIC
#define VELDRIS_PCBASIC ""
#endif

namespace veldris::platform {
namespace {

using LineOracleTest = testing::ScratchFolderTest;

struct OracleLine {
    int mode;  // 2: 640 x 200 in two colours, 1: 320 x 200 in four
    int x1, y1, x2, y2;
    int colour;
    std::uint16_t style;
};

std::string describe(const OracleLine& line) {
    char text[96];
    std::snprintf(text, sizeof text, "SCREEN %d: LINE (%d,%d)-(%d,%d),%d,,&H%04X", line.mode, line.x1, line.y1, line.x2,
                  line.y2, line.colour, line.style);
    return text;
}

std::vector<OracleLine> oracleLines() {
    std::vector<OracleLine> lines = {
        // A level line's pattern starts at the second point given, whichever end that is.
        {2, 10, 50, 100, 50, 1, 0x8000},
        {2, 100, 50, 10, 50, 1, 0x8000},
        {2, 0, 60, 639, 60, 1, 0x8080},
        {2, 639, 61, 0, 61, 1, 0x1000},
        {2, 5, 70, 40, 70, 1, 0xF000},
        {2, 0, 71, 15, 71, 1, 0x0001},
        {2, 0, 72, 16, 72, 1, 0x0001},
        // An upright or sloping line's starts at its upper end point.
        {2, 30, 40, 30, 3, 1, 0x8000},
        {2, 31, 3, 31, 40, 1, 0x8000},
        {2, 20, 37, 18, 3, 1, 0x8000},
        {2, 3, 12, 37, 10, 1, 0x8000},
        {2, 600, 10, 40, 190, 1, 0xE4E4},
        {2, 40, 190, 600, 10, 1, 0xE4E4},
        {2, 3, 190, 617, 11, 1, 0xAAAA},
        {2, 0, 0, 639, 199, 1, 0xFFFF},
        {2, 639, 0, 0, 199, 1, 0x8001},
        // Single points, and styles without a bit on the first step.
        {2, 320, 100, 320, 100, 1, 0xFFFF},
        {2, 321, 101, 321, 101, 1, 0x7FFF},
        {2, 0, 199, 639, 199, 1, 0x0F0F},
        // The four-colour mode walks its lines the same way.
        {1, 10, 50, 100, 50, 3, 0x8000},
        {1, 100, 60, 10, 60, 2, 0xF0F0},
        {1, 0, 0, 319, 199, 1, 0x8080},
        {1, 319, 10, 5, 150, 3, 0xFFFF},
    };
    // A fan around (300, 100) into every octant, with ties (points halfway between two pixels)
    // and lengths on either side of the pattern's sixteen steps.
    const std::uint16_t styles[] = {0xFFFF, 0x8001, 0xA000, 0x8000, 0x1248};
    const int offsets[] = {-33, -17, -16, -9, -4, -2, -1, 0, 1, 2, 3, 4, 9, 16, 17, 33};
    int next = 0;
    for (const int dx : offsets)
        for (const int dy : offsets) {
            const std::uint16_t style = styles[next++ % std::size(styles)];
            lines.push_back({2, 300, 100, 300 + dx, 100 + dy, 1, style});
        }
    return lines;
}

// The interpreter's program: each line on a cleared screen, its video memory saved in a file.
std::string oracleProgram(const std::vector<OracleLine>& lines) {
    std::ostringstream program;
    int number = 10;
    int mode = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const OracleLine& line = lines[k];
        if (line.mode != mode) {
            mode = line.mode;
            program << number << " SCREEN " << mode << "\r\n";
            program << number + 1 << " DEF SEG=&HB800\r\n";
            number += 2;
        }
        char text[160];
        std::snprintf(text, sizeof text, "%d CLS:LINE (%d,%d)-(%d,%d),%d,,&H%04X:BSAVE \"L%04zu.BIN\",0,16384\r\n",
                      number++, line.x1, line.y1, line.x2, line.y2, line.colour, line.style, k);
        program << text;
    }
    program << number << " SYSTEM\r\n";
    return program.str();
}

TEST_F(LineOracleTest, LinesAndTheirStylesAreTheInterpretersPixels) {
    const std::string pcbasic = VELDRIS_PCBASIC;
    // The test command requires its tools: there a missing pcbasic fails the configuration.
    if (pcbasic.empty())
        GTEST_SKIP() << "pcbasic (python3-pcbasic) is not installed, and this build does not require the test "
                        "tools (make test configures with -DVELDRIS_REQUIRE_TEST_TOOLS=ON, which does)";
    const std::vector<OracleLine> lines = oracleLines();
    put("T.BAS", oracleProgram(lines));
    const std::string command = "'" + pcbasic + "' T.BAS --interface=none -q > pcbasic.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << contents("pcbasic.log");

    // BSAVE writes a 7-byte header before the bytes; of the video memory only the two banks of
    // 8000 bytes hold pixels.
    constexpr std::size_t kHeader = 7;
    constexpr std::size_t kBank = 8000;
    constexpr std::size_t kSecondBank = 8192;
    int differing = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const OracleLine& line = lines[k];
        char name[32];
        std::snprintf(name, sizeof name, "L%04zu.BIN", k);
        const std::string saved = contents(name);
        ASSERT_GE(saved.size(), kHeader + kSecondBank + kBank) << name << " for " << describe(line) << "\n"
                                                               << contents("pcbasic.log");
        ScreenDevice screen = test::graphics(line.mode);
        screen.drawLine(line.x1, line.y1, line.x2, line.y2, line.colour, line.style);
        const auto& video = screen.videoMemory();
        for (const std::size_t bank : {std::size_t{0}, kSecondBank}) {
            for (std::size_t i = bank; i < bank + kBank; ++i) {
                const auto expected = static_cast<std::uint8_t>(saved[kHeader + i]);
                if (video[i] == expected) continue;
                ++differing;
                ADD_FAILURE() << describe(line) << ": video byte " << i << " is " << int(video[i])
                              << ", the interpreter's " << int(expected);
                break;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "of " << lines.size() << " lines";
}

}  // namespace
}  // namespace veldris::platform
