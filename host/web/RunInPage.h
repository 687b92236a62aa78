#pragma once
// Starts the program in the web page: the page's host, the browser's clock and Web Audio, the
// printer writing to LPT1.PRN in the current folder (the folder kept in the browser's storage).
#include <string>
#include <vector>

namespace veldris::host::web {

// `arguments` as the page passes them: "--no-title" skips the title screen. Returns the
// program's exit status.
int runInPage(const std::vector<std::string>& arguments);

}  // namespace veldris::host::web

extern "C" {

// The text rows the program's screen shows now, one line each (UTF-8), for the page's tests;
// empty before the program runs. Valid until the next call.
const char* veldrisScreenText();
}
