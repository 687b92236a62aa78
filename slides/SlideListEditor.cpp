// The slide list form: forty names in two columns, typed with the graph forms' key loop.
#include "slides/SlideListEditor.h"

#include <algorithm>

#include "graph/FormScreen.h"
#include "input/KeyReader.h"
#include "platform/Keyboard.h"
#include "platform/NumericValue.h"
#include "platform/TextForms.h"

namespace veldris::slides {

namespace {

constexpr int kFormRows = 20;

// A name in its field: padded to the 12 cells, and cut to them so that a long name from a file
// does not run into the next column.
std::string fieldText(const std::string& name) {
    return platform::padded(name.substr(0, kSlideNameCells), kSlideNameCells);
}

// The cells of a field with their control characters and trailing blanks removed.
std::string readField(const platform::ScreenDevice& screen, int row, int column) {
    return graph::withoutTrailingBlanks(
        platform::withoutControlCharacters(graph::cellText(screen, row, column, column + kSlideNameCells - 1)));
}

}  // namespace

void slideListEditor(core::ProgramState& state, formats::SlideList& list) {
    auto& screen = state.screen;
    screen.setScreenMode(0);
    screen.setTextWidth(80);
    screen.setColors(7, 0);
    screen.clearScreen();
    for (int i = 1; i <= kFormRows; ++i) {
        const int row = i + kFirstNameRow - 1;
        screen.locate(row, 1);
        screen.printText("Screen file no. " + platform::numberPrintForm(i));
        screen.locate(row, 36);
        screen.printText("Screen file no. " + platform::numberPrintForm(i + kFormRows));
    }
    screen.setColors(0, 7);
    for (int i = 1; i <= kFormRows; ++i) {
        const int row = i + kFirstNameRow - 1;
        screen.locate(row, kLeftNameColumn);
        screen.printText(fieldText(list.names[static_cast<std::size_t>(i - 1)]));
        screen.locate(row, kRightNameColumn);
        screen.printText(fieldText(list.names[static_cast<std::size_t>(i + kFormRows - 1)]));
    }
    screen.locate(1, 1);
    screen.printText(platform::padded("Type in screen file names in the display order.  Strike [ESC] when done.", 78));

    graph::twoColumnEntry(state, kLeftNameColumn, kRightNameColumn, kFormRows + kFirstNameRow - 1);

    for (int i = 1; i <= kFormRows; ++i) {
        const int row = i + kFirstNameRow - 1;
        list.names[static_cast<std::size_t>(i - 1)] = readField(screen, row, kLeftNameColumn);
        list.names[static_cast<std::size_t>(i + kFormRows - 1)] = readField(screen, row, kRightNameColumn);
    }
    list.count = countSlides(list);
    screen.setColors(7, 0);
    screen.setScreenMode(2);
}

}  // namespace veldris::slides
