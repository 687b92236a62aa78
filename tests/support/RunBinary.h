#pragma once
// The program binary as a user starts it from the shell, in the current folder.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace veldris::testing {

struct BinaryOutcome {
    int status = -1;
    std::string output;  // standard output and standard error together
};

#ifdef VELDRIS_BINARY
// Runs the binary with `arguments` through the shell; `launcher` stands before it (an env command).
inline BinaryOutcome runBinary(const std::string& arguments, const std::string& launcher = "") {
    BinaryOutcome outcome;
    const std::string command = launcher + " '" + VELDRIS_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[512];
    while (std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) outcome.output.append(buffer, read);
    const int raw = ::pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}
#endif

}  // namespace veldris::testing
