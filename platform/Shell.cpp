#include "platform/Shell.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/CodePage437.h"
#include "platform/DeviceError.h"
#include "platform/Host.h"
#include "platform/ScreenDevice.h"

extern char** environ;

namespace veldris::platform {

namespace {

constexpr int kPresentEveryMs = 100;
constexpr int kTabWidth = 8;

bool isCdAlone(std::string_view command) {
    const auto first = command.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = command.find_last_not_of(" \t");
    const std::string_view word = command.substr(first, last - first + 1);
    return word.size() == 2 && (word[0] == 'c' || word[0] == 'C') && (word[1] == 'd' || word[1] == 'D');
}

// Turns the command's UTF-8 byte stream into screen text: line feeds end lines, carriage
// returns vanish, tabs reach the next multiple of eight columns. A character split between two
// reads waits for its last bytes.
class OutputPrinter {
public:
    explicit OutputPrinter(ScreenDevice& screen) : screen_(screen) {}

    void feed(std::string_view bytes) {
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte == '\n') {
                flush();
                screen_.printText("", true);
            } else if (byte == '\t') {
                flush();
                const int column = screen_.cursorColumn();
                screen_.printText(std::string(static_cast<std::size_t>(kTabWidth - (column - 1) % kTabWidth), ' '));
            } else if (byte >= 32 && byte != 127) {
                pending_ += c;
            }
            // Other control bytes (bells, carriage returns, escapes) have nothing to show.
        }
        flushComplete();
    }

    void finish() { flush(); }

private:
    // Prints what is pending except an unfinished UTF-8 character at its end.
    void flushComplete() {
        std::size_t keep = 0;
        for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
            const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
            if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
            const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            if (length > back) keep = back;
            break;
        }
        const std::string tail = pending_.substr(pending_.size() - keep);
        pending_.resize(pending_.size() - keep);
        flush();
        pending_ = tail;
    }

    void flush() {
        if (pending_.empty()) return;
        screen_.printText(toCp437(pending_));
        pending_.clear();
    }

    ScreenDevice& screen_;
    std::string pending_;
};

class Pipe {
public:
    Pipe() {
        if (::pipe2(ends_, O_CLOEXEC) != 0) throw DeviceError(error::IllegalFunctionCall, std::string("pipe: ") + std::strerror(errno));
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
    posix_spawn_file_actions_adddup2(&actions, output.write(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write(), STDERR_FILENO);
    char shell[] = "/bin/sh";
    char flag[] = "-c";
    std::string line = command;
    char* arguments[] = {shell, flag, line.data(), nullptr};
    pid_t child = -1;
    const int failure = ::posix_spawn(&child, shell, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw DeviceError(error::IllegalFunctionCall, std::string("/bin/sh: ") + std::strerror(failure));
    return child;
}

int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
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
    output.closeWrite();

    OutputPrinter printer(screen);
    bool exited = false;
    int waitStatus = 0;
    char buffer[4096];
    for (;;) {
        pollfd watch{output.read(), POLLIN, 0};
        const int ready = ::poll(&watch, 1, kPresentEveryMs);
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
            exited = true;
            ::fcntl(output.read(), F_SETFL, O_NONBLOCK);
            ssize_t got;
            while ((got = ::read(output.read(), buffer, sizeof buffer)) > 0)
                printer.feed(std::string_view(buffer, static_cast<std::size_t>(got)));
            break;
        }
    }
    printer.finish();
    host.present();

    if (!exited)
        while (::waitpid(child, &waitStatus, 0) < 0)
            if (errno != EINTR) return -1;
    return statusOf(waitStatus);
}

}  // namespace veldris::platform
