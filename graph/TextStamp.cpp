// Labels printed into scratch cells, copied and put down at pixel positions.
#include "graph/TextStamp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/NumericValue.h"

namespace veldris::graph {

namespace {

using platform::PutAction;
using platform::ScreenDevice;

struct Rect {
    int x1, y1, x2, y2;
};

// A destination pixel: the nearest one, halves to even; far-off values are kept far off.
int pixelOf(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), -1.0e6, 1.0e6)); }

// Keeps the scratch cells, clears them, lets `print` write the label there, copies `source`,
// gives the cells back what they held, and puts the copy at (x, y), cut at the screen's edges.
template <class Print>
void stamp(ScreenDevice& screen, Rect scratch, Rect source, double x, double y, PutAction action, Print&& print) {
    const platform::BlockImage kept = screen.getBlock(scratch.x1, scratch.y1, scratch.x2, scratch.y2);
    screen.fillBox(scratch.x1, scratch.y1, scratch.x2, scratch.y2, 0);
    print();

    const int left = pixelOf(x);
    const int top = pixelOf(y);
    const int width = source.x2 - source.x1 + 1;
    const int height = source.y2 - source.y1 + 1;
    const int shownLeft = std::max(left, 0);
    const int shownRight = std::min(left + width - 1, screen.pixelWidth() - 1);
    const int shownTop = std::max(top, 0);
    const int shownBottom = std::min(top + height - 1, screen.pixelHeight() - 1);
    platform::BlockImage label;
    if (shownLeft <= shownRight && shownTop <= shownBottom)
        label = screen.getBlock(source.x1 + shownLeft - left, source.y1 + shownTop - top, source.x1 + shownRight - left,
                                source.y1 + shownBottom - top);

    screen.putBlock(scratch.x1, scratch.y1, kept, PutAction::Pset);
    if (!label.empty()) screen.putBlock(shownLeft, shownTop, label, action);
}

}  // namespace

void rowStamp(ScreenDevice& screen, std::string_view text, int column, int right, double x, double y, int top,
              PutAction action) {
    if (text.empty()) return;
    const int columns = screen.textColumns();
    column = std::clamp(column, 1, columns);
    // What the scratch row holds: the text never wraps into the row below.
    text = text.substr(0, static_cast<std::size_t>(columns - column + 1));
    right = std::clamp(right, 0, screen.pixelWidth() - 1);
    const int printedRight = 8 * (column + static_cast<int>(text.size()) - 1) - 1;
    const Rect scratch{0, top, std::max(right, printedRight), 15};
    stamp(screen, scratch, Rect{0, top, right, 15}, x, y, action, [&] {
        screen.locate(2, column);
        screen.printText(text, true);
    });
}

void valueStamp(ScreenDevice& screen, float value, int fieldColumns, double x, double y, int top) {
    const std::string text = platform::numberTextWithin(value, static_cast<std::size_t>(fieldColumns));
    const int length = static_cast<int>(text.size());
    rowStamp(screen, text, fieldColumns + 1 - length, 8 * fieldColumns - 1, x, y, top);
}

void columnStamp(ScreenDevice& screen, std::string_view text, double x, double y) {
    if (text.empty()) return;
    const Rect cells{0, 8, 15, 71};
    stamp(screen, cells, cells, x, y, PutAction::Pset, [&] {
        for (std::size_t k = 0; k < 8 && k < text.size(); ++k) {
            screen.locate(static_cast<int>(k) + 2, 1);
            screen.printText(text.substr(k, 1), true);
        }
    });
}

void characterStamp(ScreenDevice& screen, std::string_view characters, double x, double y, double stepX, double stepY) {
    const Rect cell{0, 16, 7, 23};
    for (const char c : characters) {
        stamp(screen, cell, cell, x, y, PutAction::Xor, [&] {
            screen.locate(3, 1);
            screen.printText(std::string_view(&c, 1), true);
        });
        x += stepX;
        y += stepY;
    }
}

}  // namespace veldris::graph
