#pragma once
// The first parallel printer: a byte stream to a file or device, appended to job by job.
// A printer that cannot be opened raises 68 (device unavailable), one that cannot take the
// bytes 57 (device I/O error), each with its cause in plain words ("permission denied",
// "disk full", "no such folder", "nobody reads it"), as an off-line printer.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace veldris::platform {

class Printer {
public:
    explicit Printer(std::filesystem::path target = "LPT1.PRN") : target_(std::move(target)) {}
    // A job that never ended (the program was stopped in the middle of it) is taken back.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Bytes reach the printer unchanged; a line end is carriage return and line feed. The first
    // write of a job opens the printer; a write that fails takes the job back out of a printer
    // file, so that it holds whole jobs only.
    void write(std::string_view bytes);
    void lineEnd() { write("\r\n"); }
    // Ends the job: the printer is closed.
    void endJob();

    const std::filesystem::path& target() const { return target_; }

private:
    void open();
    // Cuts a printer file back to where the job began and closes the printer.
    void abandonJob();

    std::filesystem::path target_;
    int descriptor_ = -1;
    // The length of a printer file when the job began; -1 for a device or a pipe, which are
    // written in place and cannot take anything back.
    off_t jobStart_ = -1;
};

}  // namespace veldris::platform
