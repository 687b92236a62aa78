#pragma once
// The window's measuring log, for the latency and load measurements in bench/: when the
// environment variable VELDRIS_FRAME_LOG names a file (read once, when the window opens), every
// key event the window takes and every frame it presents is written there with the wall-clock
// time in microseconds, one line each:
//   open <us> <renderer>       the window exists, drawing with that SDL renderer
//   key <us> <keys queued>     a key event arrived and gave keys; keys queued so far, with its own
//   present <us> <keys handed> <taken>
//                              a frame was presented; keys handed to the program so far, and 1
//                              when the program had taken every one of them (so their effect
//                              is in this frame), else 0
//   same <us> <keys handed> <taken>
//                              the frame made then was the one on the display already, so
//                              nothing was presented: what the keys show is shown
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
    void presented(unsigned long long keysHanded, bool allTaken);
    void alreadyShown(unsigned long long keysHanded, bool allTaken);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace veldris::host
