#pragma once
// The first parallel printer: a byte stream to a file or device, appended to job by job.
// A printer that cannot be opened or written raises 57 (device I/O error) or 68 (unavailable).
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace veldris::platform {

class Printer {
public:
    explicit Printer(std::filesystem::path target = "LPT1.PRN") : target_(std::move(target)) {}
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Bytes reach the printer unchanged; a line end is carriage return and line feed.
    void write(std::string_view bytes);
    void lineEnd() { write("\r\n"); }
    // Ends the job: the stream is flushed and closed.
    void endJob();

    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_;
    std::FILE* stream_ = nullptr;
};

}  // namespace veldris::platform
