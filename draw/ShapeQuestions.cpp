// Prompts and one-key questions of the shape commands.
#include "draw/ShapeQuestions.h"

#include "core/StatusRow.h"
#include "input/KeyReader.h"
#include "platform/NumericValue.h"

namespace veldris::draw {

double askNumber(core::ProgramState& state, std::string_view prompt) {
    core::clearStatusRow(state);
    state.screen.locate(1, 1);
    // Typed lines come from the keyboard itself, never from a playing macro.
    return platform::numericValue(state.machine.inputLine(prompt));
}

int askWholeNumber(core::ProgramState& state, std::string_view prompt) {
    return platform::roundToInteger(askNumber(state, prompt));
}

std::string askKey(core::ProgramState& state, std::string_view question) {
    core::writeStatusRow(state, question);
    return input::keyReader(state);
}

}  // namespace veldris::draw
