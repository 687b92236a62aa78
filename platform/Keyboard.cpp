#include "platform/Keyboard.h"

#include <algorithm>

#include "platform/Host.h"
#include "platform/Signals.h"

namespace veldris::platform {

std::string Keyboard::pollKey() {
    host_.pumpEvents(*this);
    // Every wait of the program polls here, so a signal to end is seen within one frame.
    checkTermination();
    if (buffer_.empty()) return "";
    std::string key = std::move(buffer_.front());
    buffer_.pop_front();
    return key;
}

bool Keyboard::takeWaiting(const std::string& key) {
    host_.pumpEvents(*this);
    checkTermination();
    const auto found = std::find(buffer_.begin(), buffer_.end(), key);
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

}  // namespace veldris::platform
