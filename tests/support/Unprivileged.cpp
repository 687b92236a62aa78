// A headless run in a forked child without root's rights; the results come back through a pipe.
#include "tests/support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {

namespace {

constexpr uid_t kNobody = 65534;

// Loops because a write may take only part of the data; on an error it stops silently, and the
// reader notices the short stream by its size.
void writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Ends when no process holds the write end open any more, so the parent must close its own copy
// before calling this.
std::vector<char> readAll(int fd) {
    std::vector<char> all;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0) break;
        all.insert(all.end(), chunk, chunk + n);
    }
    return all;
}

}  // namespace

std::string unprivilegedUnavailable() {
    if (::geteuid() != 0) return "";
    // Root can always become nobody; the only thing that can fail is the folder being unreachable.
    if (::access("/tmp", X_OK) != 0) return "the temporary folder cannot be searched";
    return "";
}

UnprivilegedResult runUnprivileged(const host::HeadlessOptions& options, const std::filesystem::path& folder,
                                   const std::function<void()>& prepare) {
    int channel[2];
    if (::pipe(channel) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Groups go before the user id, because a process that has given up root may no longer
        // change them. Setting the real, effective and saved ids together leaves no way back to
        // root.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                                 ::setresuid(kNobody, kNobody, kNobody) != 0))
            ::_exit(120);
        // Entered after the rights are dropped, so the folder must be reachable by the
        // unprivileged user.
        if (::chdir(folder.c_str()) != 0) ::_exit(121);
        if (prepare) prepare();
        const host::HeadlessResult result = host::runHeadless(options);
        std::string rows;
        // The newline ends blank rows too, so the parent gets 25 entries whatever the screen
        // shows.
        for (int row = 1; row <= 25; ++row) rows += rowText(result.screen, row) + '\n';
        const auto memory = result.screen.dumpVideoMemory();
        const std::uint32_t rowBytes = static_cast<std::uint32_t>(rows.size());
        // Stream order: exit status, length of the row text, row text, video memory. The parent's
        // offsets below must match it.
        writeAll(channel[1], &result.exitStatus, sizeof result.exitStatus);
        writeAll(channel[1], &rowBytes, sizeof rowBytes);
        writeAll(channel[1], rows.data(), rows.size());
        writeAll(channel[1], memory.data(), memory.size());
        ::close(channel[1]);
        // Leave at once: the child shares the parent's test state, which must not be torn down twice.
        ::_exit(0);
    }
    ::close(channel[1]);
    // Read before waiting: a child blocked on a full pipe would never exit.
    const std::vector<char> all = readAll(channel[0]);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    UnprivilegedResult result;
    std::uint32_t rowBytes = 0;
    // A child that left early with 120 or 121 sent nothing, so the caller sees exit status -1, not
    // that code.
    if (all.size() < sizeof(int) + sizeof rowBytes) return result;
    std::memcpy(&result.exitStatus, all.data(), sizeof(int));
    std::memcpy(&rowBytes, all.data() + sizeof(int), sizeof rowBytes);
    const std::size_t rowsAt = sizeof(int) + sizeof rowBytes;
    if (all.size() < rowsAt + rowBytes) return result;
    std::string rows(all.data() + rowsAt, rowBytes);
    // "AB\n\nC\n" gives "AB", "" and "C", with start moving 0, 3, 4, 6.
    for (std::size_t start = 0; start < rows.size();) {
        const auto end = rows.find('\n', start);
        result.screenRows.push_back(rows.substr(start, end - start));
        start = end + 1;
    }
    // Sent last, so it needs no length of its own: it is whatever remains.
    result.videoMemory.assign(all.begin() + static_cast<std::ptrdiff_t>(rowsAt + rowBytes), all.end());
    return result;
}

}  // namespace veldris::testing
