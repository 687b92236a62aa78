#pragma once
// `veldris convert`: pictures and part images to PNG and PNG to either, one file or many into
// a folder.
#include <cstddef>
#include <ostream>

#include "host/CommandLine.h"

namespace veldris::host {

// A run of up to this many files reads and converts every input before anything is written.
inline constexpr std::size_t kConvertHeldFiles = 64;

// The files are converted on every processor. A run of up to kConvertHeldFiles files reads and
// converts every input before anything is written: a file that cannot be read or converted
// fails the whole run with nothing written. A longer run writes each file as soon as it is
// converted, checking each input before its own output, and goes on past one that fails, so
// that its memory stays the same however many files it converts. Returns 0 when done, 1 for a
// failure (told on `messages`), 2 for files the verb cannot convert. When `messages` is a
// terminal (`onTerminal`) a progress line shows how far a run of many files is; each picture
// made in a --to folder is named on `output`, and each failure on `messages`, in the order the
// files were given ("photo-of-house.png -> out/PHOTO-~1.PIK").
int runConvert(const CommandLine& line, std::ostream& output, std::ostream& messages, bool onTerminal);

}  // namespace veldris::host
