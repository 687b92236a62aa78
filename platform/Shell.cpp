/*
 * Runs a command line through /bin/sh and shows its output while it is still running. The shell
 * writes standard output and errors into one pipe; the loop in runShell polls that pipe, hands the
 * bytes to a ShellOutput that prints them, and asks the host to present. The loop ends at the end
 * of the pipe or once the shell has exited, and the wait status then becomes the returned number.
 */
#include "platform/Shell.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/CodePage437.h"
#include "platform/DeviceError.h"
#include "platform/Host.h"
#include "platform/ScreenDevice.h"
#include "platform/ShellOutput.h"

extern char** environ;

namespace veldris::platform {

namespace {

// The longest poll waits, in milliseconds. The check for the shell's exit comes only after a poll
// that found nothing to read.
constexpr int kPresentEveryMs = 100;

// Blanks and tabs around the word don't count: " Cd " matches, "cd .." does not and goes to the
// shell.
bool isCdAlone(std::string_view command) {
    const auto first = command.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = command.find_last_not_of(" \t");
    const std::string_view word = command.substr(first, last - first + 1);
    return word.size() == 2 && (word[0] == 'c' || word[0] == 'C') && (word[1] == 'd' || word[1] == 'D');
}

// Owns both descriptors. An end set to -1 is closed already, so closing early and again in the
// destructor is harmless.
class Pipe {
public:
    Pipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0)
            throw DeviceError(error::IllegalFunctionCall, std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    int read() const { return ends_[0]; }
    int write() const { return ends_[1]; }
    void closeRead() { closeEnd(0); }
    void closeWrite() { closeEnd(1); }

private:
    void closeEnd(int which) {
        if (ends_[which] >= 0) ::close(ends_[which]);
        ends_[which] = -1;
    }
    int ends_[2] = {-1, -1};
};

pid_t startShell(const std::string& command, const Pipe& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Nothing can be typed to the command: it reads an empty input and can never wait for it.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe's own descriptors are close-on-exec; the copies made by dup2 are not, so the shell
    // keeps just these.
    posix_spawn_file_actions_adddup2(&actions, output.write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write(), STDERR_FILENO);
    char shell[] = "/bin/sh";
    char flag[] = "-c";
    std::string line = command;
    char* arguments[] = {shell, flag, line.data(), nullptr};
    // The command starts with the signals a shell expects, whatever this program changed.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, usual;
    sigemptyset(&none);
    sigemptyset(&usual);
    for (const int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGXFSZ, SIGCHLD}) sigaddset(&usual, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Exec resets caught signals by itself but leaves ignored ones ignored, as
    // installProgramSignals does with SIGXFSZ.
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int failure = ::posix_spawn(&child, shell, &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (failure != 0) throw DeviceError(error::IllegalFunctionCall, std::string("/bin/sh: ") + std::strerror(failure));
    return child;
}

int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    // A shell ended by SIGTERM (15) gives 143.
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

}  // namespace

int runShell(std::string_view command, ScreenDevice& screen, Host& host) {
    if (isCdAlone(command)) {
        std::error_code code;
        const std::filesystem::path here = std::filesystem::current_path(code);
        screen.printText(toCp437(code ? std::string() : here.string()), true);
        return 0;
    }

    Pipe output;
    const pid_t child = startShell(std::string(command), output);
    // While this process held a write end, read would never report the end of the pipe.
    output.closeWrite();

    ShellOutput printer(screen);
    bool exited = false;
    int waitStatus = 0;
    char buffer[4096];
    for (;;) {
        pollfd watch{output.read(), POLLIN, 0};
        const int ready = ::poll(&watch, 1, kPresentEveryMs);
        // An interrupted poll counts as a quiet interval and goes on to the exit check.
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            const ssize_t got = ::read(output.read(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;  // every writer has closed the pipe
            printer.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
            host.present();
            continue;
        }
        host.present();
        // A command that left something running in the background keeps the pipe open; once
        // the shell itself has ended, what is already there is shown and the wait ends.
        if (!exited && ::waitpid(child, &waitStatus, WNOHANG) == child) {
            // The child is reaped now and must not be waited for again. Non-blocking reads let the
            // drain stop at an empty pipe that a background process still holds open.
            exited = true;
            ::fcntl(output.read(), F_SETFL, O_NONBLOCK);
            ssize_t got;
            while ((got = ::read(output.read(), buffer, sizeof buffer)) > 0)
                printer.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
            break;
        }
    }
    // Prints a UTF-8 character left incomplete at the end.
    printer.finish();
    host.present();

    // The pipe can end before the shell does, so its status is still to be collected.
    if (!exited)
        while (::waitpid(child, &waitStatus, 0) < 0)
            if (errno != EINTR) return -1;
    return statusOf(waitStatus);
}

}  // namespace veldris::platform
