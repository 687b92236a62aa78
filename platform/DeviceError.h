#pragma once
// A failing device or file operation raises its error number; the program's error recovery sorts it.
#include <stdexcept>
#include <string>

namespace veldris::platform {

namespace error {
constexpr int IllegalFunctionCall = 5;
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

class DeviceError : public std::runtime_error {
public:
    DeviceError(int number, const std::string& detail = {})
        : std::runtime_error("error " + std::to_string(number) + (detail.empty() ? "" : ": " + detail)),
          number_(number) {}
    int number() const { return number_; }

private:
    int number_;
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
