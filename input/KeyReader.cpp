/*
 * Takes keys from a playing macro, or from the keyboard when its buffer is empty. macroPosition
 * counts the characters taken; at the end it returns to 0 and the buffer is cleared, so the next
 * call waits for the keyboard.
 */
#include "input/KeyReader.h"

#include "formats/MacroFormat.h"
#include "platform/Keyboard.h"

namespace veldris::input {

std::string keyReader(core::ProgramState& state, std::string& macroBuffer) {
    if (macroBuffer.empty()) return state.machine.keyboard.waitKey();

    ++state.macroPosition;
    const auto position = static_cast<std::size_t>(state.macroPosition);
    // The position counts from 1, hence the - 1.
    if (position <= formats::kMacroRecordLength && position <= macroBuffer.size() && macroBuffer[position - 1] != '\0')
        return std::string(1, macroBuffer[position - 1]);

    state.macroPosition = 0;
    macroBuffer.clear();
    return "";
}

platform::Input keyOrMouseReader(core::ProgramState& state) {
    if (state.macroBuffer.empty()) return state.machine.keyboard.waitInput();
    return {keyReader(state), std::nullopt};
}

bool isYes(const std::string& key) {
    return key == "Y" || key == "y" || key == platform::extendedKey(platform::scan::F3);
}

}  // namespace veldris::input
