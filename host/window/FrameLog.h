#pragma once
// The window's measuring log, for the latency and load measurements in bench/: when the
// environment variable VELDRIS_FRAME_LOG names a file (read once, when the window opens), every
// key event the window takes and every frame it presents is written there with the wall-clock
// time in microseconds, one line each:
//   open <us> <renderer>       the window exists, drawing with that SDL renderer
//   key <us> <keys queued>     a key event arrived and gave keys; keys queued so far, with its own
//   present <us> <keys handed> <taken> <cost us>
//                              a frame was presented; keys handed to the program so far, 1
//                              when the program had taken every one of them (so their effect
//                              is in this frame), else 0, and the microseconds the frame took
//                              from the screen's pixels to the display
//   same <us> <keys handed> <taken> <cost us>
//                              the frame made then was the one on the display already (or its
//                              changes lay outside the zoomed part of the view), so nothing was
//                              presented: what the keys show is shown
// Without the variable the log is closed and every call returns at once.
#include <cstdio>
#include <string>

namespace veldris::host {

class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    bool open() const { return file_ != nullptr; }
    void windowOpened(const std::string& renderer);
    void keyArrived(unsigned long long keysQueued);
    // The window begins to make a frame; the next presented() or alreadyShown() tells its cost.
    void frameBegins();
    void presented(unsigned long long keysHanded, bool allTaken);
    void alreadyShown(unsigned long long keysHanded, bool allTaken);

private:
    void frameDone(const char* kind, unsigned long long keysHanded, bool allTaken);

    std::FILE* file_ = nullptr;
    long long frameBegan_ = 0;
};

}  // namespace veldris::host
