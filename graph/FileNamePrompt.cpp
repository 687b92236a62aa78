// The file-name prompt of the text-file savers.
#include "graph/FileNamePrompt.h"

#include "core/StatusRow.h"

namespace veldris::graph {

namespace {
constexpr std::size_t kNameLength = 8;
}

bool isFileNamePart(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letterOrDigit) return false;
    }
    return true;
}

std::string askFileName(core::ProgramState& state, std::string_view prompt) {
    for (;;) {
        core::clearStatusRow(state);
        state.screen.locate(1, 1);
        std::string answer = state.machine.inputLine(prompt);
        if (answer.empty() || answer == " ") return "";
        if (answer.size() > kNameLength) answer.resize(kNameLength);
        // Anything but letters and digits is asked again, without a message.
        if (isFileNamePart(answer)) return answer;
    }
}

}  // namespace veldris::graph
