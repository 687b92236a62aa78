#pragma once
// The program binary as a user starts it from the shell, in the current folder.
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace veldris::testing {

struct BinaryOutcome {
    int status = -1;
    std::string output;  // standard output and standard error together
};

// Runs a shell command line, its standard error joined to its standard output.
inline BinaryOutcome runShellCommand(const std::string& command) {
    BinaryOutcome outcome;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
    const int raw = ::pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

#ifdef VELDRIS_BINARY
// Runs the binary with `arguments` through the shell; `launcher` stands before it (an env command).
inline BinaryOutcome runBinary(const std::string& arguments, const std::string& launcher = "") {
    return runShellCommand(launcher + " '" + VELDRIS_BINARY + "' " + arguments);
}

// The same with standard output and standard error on a terminal (a pseudo-terminal the test
// reads), as a user at a shell has them; the terminal's own line endings are left as they come.
inline BinaryOutcome runBinaryOnTerminal(const std::string& arguments) {
    BinaryOutcome outcome;
    const std::string command = "'" + std::string(VELDRIS_BINARY) + "' " + arguments;
    int terminal = -1;
    const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0) return outcome;
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(terminal, buffer, sizeof buffer);
        if (got > 0) {
            outcome.output.append(buffer, static_cast<std::size_t>(got));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            break;  // the child's side closed: EIO on Linux
        }
    }
    ::close(terminal);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}
#endif

}  // namespace veldris::testing
