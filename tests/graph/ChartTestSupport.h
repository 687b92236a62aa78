#pragma once
// What the chart tests share: a started program with a clear screen, pixels read back, and the
// text a cell-aligned label shows.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "platform/Font8x8.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace veldris::testing {

// 1 lit, 0 dark (outside the screen fails).
inline int pixel(const platform::ScreenDevice& screen, int x, int y) { return screen.getPixel(x, y); }

// A row of pixels as marks, '#' lit and '.' dark, from x1 to x2.
inline std::string pixelRow(const platform::ScreenDevice& screen, int y, int x1, int x2) {
    std::string marks;
    for (int x = x1; x <= x2; ++x) marks += screen.getPixel(x, y) == 1 ? '#' : '.';
    return marks;
}

// A column of pixels as marks, from y1 down to y2.
inline std::string pixelColumn(const platform::ScreenDevice& screen, int x, int y1, int y2) {
    std::string marks;
    for (int y = y1; y <= y2; ++y) marks += screen.getPixel(x, y) == 1 ? '#' : '.';
    return marks;
}

// The characters of text row `row`, columns first ... last, as the screen's glyphs show them.
inline std::string cellsText(const platform::ScreenDevice& screen, int row, int first, int last) {
    std::string text;
    for (int column = first; column <= last; ++column) text += static_cast<char>(screen.charAt(row, column));
    return text;
}

// The text of `count` glyphs standing side by side from pixel (x, y), at any pixel position: '?'
// where the pixels are no glyph of the font.
inline std::string textAt(const platform::ScreenDevice& screen, int x, int y, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        platform::Glyph rows{};
        for (int r = 0; r < 8; ++r)
            for (int b = 0; b < 8; ++b)
                if (screen.getPixel(x + 8 * k + b, y + r) == 1) rows[static_cast<std::size_t>(r)] |= 0x80 >> b;
        const int ch = platform::matchGlyph(rows);
        text += ch == 0 ? '?' : static_cast<char>(ch);
    }
    return text;
}

class ChartTest : public ::testing::Test {
protected:
    ChartTest() {
        screen().clearScreen();
        state().pen.markerShown = false;
        // Tile 1 solid, the others alternate rows, so a fill shows where it went.
        state().patternTable[1] = std::string(8, '\xFF');
        for (std::size_t t = 2; t < state().patternTable.size(); ++t)
            state().patternTable[t] = std::string("\xFF\x00\xFF\x00\xFF\x00\xFF\x00", 8);
    }
    core::ProgramState& state() { return machine_.state(); }
    platform::ScreenDevice& screen() { return machine_.screen(); }
    formats::GraphData& graph() { return machine_.state().graph; }
    TestMachine& machine() { return machine_; }

    void oneAxis(const std::vector<std::pair<std::string, float>>& items, const std::string& title = "") {
        auto& g = graph();
        g.title = title;
        g.itemCount = static_cast<int>(items.size());
        g.rangeMin = 0;
        g.rangeMax = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            g.itemLabel[i] = items[i].first;
            g.itemValue[i] = items[i].second;
            g.rangeMin = std::min(g.rangeMin, items[i].second);
            g.rangeMax = std::max(g.rangeMax, items[i].second);
        }
    }
    // rows: one per X label, each with one value per Y label.
    void twoAxis(const std::vector<std::string>& xLabels, const std::vector<std::string>& yLabels,
                 const std::vector<std::vector<float>>& rows, const std::string& title = "") {
        auto& g = graph();
        g.title = title;
        g.xCount = static_cast<int>(xLabels.size());
        g.yCount = static_cast<int>(yLabels.size());
        for (std::size_t x = 0; x < xLabels.size(); ++x) g.xLabel[x] = xLabels[x];
        for (std::size_t y = 0; y < yLabels.size(); ++y) g.yLabel[y] = yLabels[y];
        for (std::size_t x = 0; x < rows.size(); ++x)
            for (std::size_t y = 0; y < rows[x].size(); ++y) g.gridValue[x][y] = rows[x][y];
    }

private:
    TempFolder folder_;
    TestMachine machine_;
};

}  // namespace veldris::testing
