#pragma once
// When the window may present its next frame: at most one frame in each 16 ms (about 60 a
// second), and only a frame put on the display takes its slot. A key whose frame is the one
// shown already takes none, so the next key's frame follows at once instead of a frame later.
// Times are microseconds of a steady clock; the window's key waits sleep whole milliseconds, so
// a slot that opens within half a millisecond counts as open.
#include <chrono>
#include <cstdint>

namespace veldris::host {

// The window's clock.
inline std::uint64_t steadyMicroseconds() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

class FrameSlot {
public:
    static constexpr std::uint64_t kFrameUs = 16000;
    static constexpr std::uint64_t kEarlyUs = 500;

    bool open(std::uint64_t nowUs) const { return !taken_ || nowUs - presentedUs_ + kEarlyUs >= kFrameUs; }
    // A frame went on the display.
    void take(std::uint64_t nowUs) {
        presentedUs_ = nowUs;
        taken_ = true;
    }
    // The next frame may be presented at once (a message that must be seen).
    void free() { taken_ = false; }
    // How long a wait for a held-back frame sleeps: at least 1 ms, and never past the opening
    // by more than that.
    std::uint64_t waitMs(std::uint64_t nowUs) const {
        if (open(nowUs)) return 1;
        const std::uint64_t left = kFrameUs - (nowUs - presentedUs_);
        return left < 2000 ? 1 : left / 1000;
    }

private:
    std::uint64_t presentedUs_ = 0;
    bool taken_ = false;
};

}  // namespace veldris::host
