#pragma once
// Runs a piece of a test in a forked child, so that what it changes about the process (its
// user, its file-size limit, its signals) ends with the child. As root the child first drops to
// the unprivileged user 65534 the way `setpriv --reuid=65534 --regid=65534 --clear-groups`
// does, so that file permissions count.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace veldris::platform::testing {

constexpr uid_t kUnprivilegedUser = 65534;

struct ChildOutcome {
    bool ran = false;     // false: the child could not be set up (see `message`)
    std::string message;  // empty when the body succeeded; otherwise what went wrong
};

// Makes a folder the unprivileged user's own when the tests run as root, so that a child
// dropped to that user can work in it (the scratch folders are made by root, mode 0700).
inline void handToUnprivilegedUser(const std::string& folder) {
    if (::geteuid() == 0) (void)::chown(folder.c_str(), kUnprivilegedUser, kUnprivilegedUser);
}

// `body` returns "" on success or a description of the failure. With `dropPrivileges` a child
// running as root becomes user and group 65534 with no supplementary groups first.
inline ChildOutcome runInChild(const std::function<std::string()>& body, bool dropPrivileges) {
    int channel[2];
    if (::pipe(channel) != 0) return {false, "no pipe for the child"};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return {false, "cannot fork"};
    }
    if (child == 0) {
        ::close(channel[0]);
        std::string message;
        bool ran = true;
        if (dropPrivileges && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 ||
                ::setresgid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0 ||
                ::setresuid(kUnprivilegedUser, kUnprivilegedUser, kUnprivilegedUser) != 0 || ::geteuid() == 0) {
                ran = false;
                message = "cannot drop to user 65534 here";
            }
        }
        if (ran) {
            try {
                message = body();
            } catch (const std::exception& e) {
                message = std::string("unexpected exception: ") + e.what();
            } catch (...) {
                message = "unexpected exception";
            }
        }
        const std::string report = (ran ? "R" : "S") + message;
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = ::write(channel[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n <= 0) break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (report.empty()) return {true, "the child ended without a report (status " + std::to_string(status) + ")"};
    return {report[0] == 'R', report.substr(1)};
}

}  // namespace veldris::platform::testing

// Runs the body (a lambda returning "" or a failure text) in a child as an unprivileged user;
// skips the test when no such child can be made.
#define VELDRIS_EXPECT_IN_CHILD(dropPrivileges, ...)                                                     \
    do {                                                                                                 \
        const auto outcome_ = ::veldris::platform::testing::runInChild((__VA_ARGS__), (dropPrivileges)); \
        if (!outcome_.ran) GTEST_SKIP() << outcome_.message;                                             \
        EXPECT_EQ(outcome_.message, "");                                                                 \
    } while (false)
