#pragma once
// A failing device or file operation raises its error number; the program's error recovery sorts it.
#include <stdexcept>
#include <string>
#include <utility>

namespace veldris::platform {

namespace error {
constexpr int IllegalFunctionCall = 5;
constexpr int OutOfMemory = 7;
constexpr int DeviceTimeout = 24;
constexpr int DeviceFault = 25;
constexpr int OutOfPaper = 27;
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int DeviceIoError = 57;
constexpr int DiskFull = 61;
constexpr int BadRecordNumber = 63;
constexpr int BadFileName = 64;
constexpr int TooManyFiles = 67;
constexpr int DeviceUnavailable = 68;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccessError = 75;
constexpr int PathNotFound = 76;
}  // namespace error

// The number is what the program's error recovery sorts by; the cause is a short human text
// for the user ("permission denied", "a folder is in the way", "disk full", "file too large"), taken
// from the host's report where there was one, otherwise from the number.
class DeviceError : public std::runtime_error {
public:
    DeviceError(int number, const std::string& detail = {}, std::string cause = {})
        : std::runtime_error("error " + std::to_string(number) + (detail.empty() ? "" : ": " + detail) +
                             (cause.empty() ? "" : " (" + cause + ")")),
          number_(number),
          cause_(cause.empty() ? causeOfNumber(number) : std::move(cause)) {}
    int number() const { return number_; }
    const std::string& cause() const { return cause_; }

    // The plain meaning of an error number, empty for one the program never raises.
    static std::string causeOfNumber(int number) {
        switch (number) {
            case error::IllegalFunctionCall: return "illegal function call";
            case error::OutOfMemory: return "out of memory";
            case error::DeviceTimeout: return "device timeout";
            case error::DeviceFault: return "device fault";
            case error::OutOfPaper: return "out of paper";
            case error::BadFileNameOrNumber: return "bad file name or number";
            case error::FileNotFound: return "file not found";
            case error::BadFileMode: return "bad file mode";
            case error::DeviceIoError: return "device I/O error";
            case error::DiskFull: return "disk full";
            case error::BadRecordNumber: return "bad record number";
            case error::BadFileName: return "bad file name";
            case error::TooManyFiles: return "too many files";
            case error::DeviceUnavailable: return "device unavailable";
            case error::PermissionDenied: return "permission denied";
            case error::PathFileAccessError: return "path/file access error";
            case error::PathNotFound: return "path not found";
            default: return {};
        }
    }

private:
    int number_;
    std::string cause_;
};

// Thrown to end the program from wherever it is; carries the exit status. Not a DeviceError,
// so no error handler swallows it.
struct ProgramEnd {
    int status = 0;
};

// Thrown by a host's wait when the user insisted on closing the window: the program writes
// its pages to rescue files and ends.
struct ForcedClose {};

}  // namespace veldris::platform
