#include "platform/ShellOutput.h"

#include "platform/CodePage437.h"
#include "platform/ScreenDevice.h"

namespace veldris::platform {

namespace {
constexpr int kTabWidth = 8;
}

void ShellOutput::feed(std::string_view bytes) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') {
            flush();
            screen_.printText("", true);
        } else if (byte == '\t') {
            flush();
            const int column = screen_.cursorColumn();
            screen_.printText(std::string(static_cast<std::size_t>(kTabWidth - (column - 1) % kTabWidth), ' '));
        } else if (byte >= 32 && byte != 127) {
            pending_ += c;
        }
        // Bells, carriage returns and escapes have nothing to show.
    }
    flushComplete();
}

void ShellOutput::finish() { flush(); }

// Prints what is pending except an unfinished UTF-8 character at its end.
void ShellOutput::flushComplete() {
    std::size_t keep = 0;
    for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
        const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back) keep = back;
        break;
    }
    std::string tail = pending_.substr(pending_.size() - keep);
    pending_.resize(pending_.size() - keep);
    flush();
    pending_ = std::move(tail);
}

void ShellOutput::flush() {
    if (pending_.empty()) return;
    screen_.printText(toCp437(pending_));
    pending_.clear();
}

}  // namespace veldris::platform
