#pragma once
// The signals that end the program from outside (the terminal's Ctrl+C and Ctrl+\, a hang-up,
// a polite kill) are turned into a request the program sees at its next wait, so it can rescue
// the pages first. A file-size limit is no signal here: a write past it fails like a full disk.
namespace veldris::platform {

// A program ended by a signal exits with this plus the signal's number, as shells report it.
constexpr int kSignalStatusBase = 128;

// Thrown from a wait once SIGTERM, SIGHUP, SIGINT or SIGQUIT has arrived; carries the signal's
// number.
struct Terminated {
    int signal = 0;
};

// Installs the handlers and ignores SIGXFSZ. Called once by the host at start.
void installProgramSignals();

// Throws Terminated when one of those signals has arrived since the start.
void checkTermination();

}  // namespace veldris::platform
