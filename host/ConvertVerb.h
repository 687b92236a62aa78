#pragma once
// `veldris convert`: pictures and part images to PNG and PNG to either, one file or many into
// a folder.
#include <ostream>

#include "host/CommandLine.h"

namespace veldris::host {

// Every input is read and converted before anything is written: a file that cannot be read or
// converted fails the whole run with nothing written. Returns 0 when done, 1 for a failure
// (told on `messages`), 2 for files the verb cannot convert. A progress line goes to
// `messages` when there are many files; each picture made in a --to folder is named on
// `output` ("photo-of-house.png -> out/PHOTO-~1.PIK").
int runConvert(const CommandLine& line, std::ostream& output, std::ostream& messages);

}  // namespace veldris::host
