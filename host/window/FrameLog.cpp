// Writes the window's measuring log (see FrameLog.h); line-buffered, so a measurement that ends
// the program from outside still finds every line.
#include "host/window/FrameLog.h"

#include <chrono>
#include <cstdlib>

namespace veldris::host {

namespace {

// Counted from the system clock's epoch, so the times can be set beside those another process
// takes from the same clock.
long long nowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameLog::FrameLog() {
    const char* path = std::getenv("VELDRIS_FRAME_LOG");
    // Unset and empty both leave `file_` null, as does a failed open; the other methods test that
    // pointer before writing.
    if (!path || !*path) return;
    file_ = std::fopen(path, "w");
    // The buffering mode has to be set before the first output to the stream.
    if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
}

FrameLog::~FrameLog() {
    if (file_) std::fclose(file_);
}

void FrameLog::windowOpened(const std::string& renderer) {
    if (!file_) return;
    std::fprintf(file_, "open %lld %s\n", nowMicroseconds(), renderer.c_str());
}

void FrameLog::keyArrived(unsigned long long keysQueued) {
    if (!file_) return;
    std::fprintf(file_, "key %lld %llu\n", nowMicroseconds(), keysQueued);
}

void FrameLog::frameBegins() {
    if (file_) frameBegan_ = nowMicroseconds();
}

void FrameLog::presented(unsigned long long keysHanded, bool allTaken) { frameDone("present", keysHanded, allTaken); }

void FrameLog::alreadyShown(unsigned long long keysHanded, bool allTaken) { frameDone("same", keysHanded, allTaken); }

// One clock reading serves as both time stamp and end of the cost: begun at 1000000 and done at
// 1003200 logs a cost of 3200. frameBegins() must come before each call, or the cost runs from an
// older start.
void FrameLog::frameDone(const char* kind, unsigned long long keysHanded, bool allTaken) {
    if (!file_) return;
    const long long now = nowMicroseconds();
    std::fprintf(file_, "%s %lld %llu %d %lld\n", kind, now, keysHanded, allTaken ? 1 : 0, now - frameBegan_);
}

}  // namespace veldris::host
