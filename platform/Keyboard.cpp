#include "platform/Keyboard.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Signals.h"

namespace veldris::platform {

void Keyboard::passOver(const MouseEvent& event) {
    // A stroke is the press, its drags and its release: once part of it went unheard, the rest
    // would move the pen from wherever it stands, so it goes unheard too.
    strokePassedOver_ = event.kind == MouseEvent::Kind::Press || event.kind == MouseEvent::Kind::Drag ||
                        (strokePassedOver_ && event.kind == MouseEvent::Kind::RightPress);
}

void Keyboard::dropPassedOverStroke() {
    while (strokePassedOver_ && !buffer_.empty() && buffer_.front().mouse) {
        const MouseEvent::Kind kind = buffer_.front().mouse->kind;
        if (kind == MouseEvent::Kind::Press) {
            strokePassedOver_ = false;  // a new stroke begins
            return;
        }
        if (kind == MouseEvent::Kind::Release) strokePassedOver_ = false;
        if (kind == MouseEvent::Kind::RightPress) return;
        buffer_.pop_front();
    }
}

std::string Keyboard::pollKey() {
    host_.pumpEvents(*this);
    // Every wait of the program polls here, so a signal to end is seen within one frame.
    checkTermination();
    while (!buffer_.empty() && buffer_.front().mouse) {
        passOver(*buffer_.front().mouse);
        buffer_.pop_front();
    }
    if (buffer_.empty()) return "";
    std::string key = std::move(buffer_.front().key);
    buffer_.pop_front();
    return key;
}

Input Keyboard::pollInput() {
    host_.pumpEvents(*this);
    checkTermination();
    dropPassedOverStroke();
    if (buffer_.empty()) return {};
    Input input = std::move(buffer_.front());
    buffer_.pop_front();
    return input;
}

bool Keyboard::takeWaiting(const std::string& key) {
    host_.pumpEvents(*this);
    checkTermination();
    // The waits that look for one key give the mouse no meaning.
    for (auto at = buffer_.begin(); at != buffer_.end();) {
        if (!at->mouse) {
            ++at;
            continue;
        }
        passOver(*at->mouse);
        at = buffer_.erase(at);
    }
    const auto found = std::find_if(buffer_.begin(), buffer_.end(),
                                    [&](const Input& input) { return input.key == key; });
    if (found == buffer_.end()) return false;
    buffer_.erase(found);
    return true;
}

std::string Keyboard::waitKey(const std::function<bool()>& stopWaiting) {
    for (;;) {
        std::string key = pollKey();
        if (!key.empty()) return key;
        if (stopWaiting && stopWaiting()) return "";
        host_.idle(WaitKind::Key);
    }
}

Input Keyboard::waitInput(const std::function<bool()>& stopWaiting) {
    for (;;) {
        Input input = pollInput();
        if (!input.empty()) return input;
        if (stopWaiting && stopWaiting()) return {};
        host_.idle(WaitKind::Key);
    }
}

}  // namespace veldris::platform
