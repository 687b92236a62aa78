#pragma once
// The program's modules: the window (veldris-window.so) and the PDF writer (veldris-pdf.so), each
// with the libraries it needs, loaded the first time the program needs them. They lie where the
// program's libraries are installed (lib/veldris beside bin/, or the build tree's copy of it),
// found from the program's own place, so that an installed program and one in the build tree
// each load their own.
#include <string>

namespace veldris::host {

inline constexpr const char* kWindowModule = "veldris-window.so";
inline constexpr const char* kPdfModule = "veldris-pdf.so";

// The address of `symbol` in `module`, loaded and bound at once on the first call (and kept
// loaded); null with `failure` saying why when the module or the symbol is missing.
void* moduleSymbol(const char* module, const char* symbol, std::string& failure);

template <class Function>
Function moduleFunction(const char* module, const char* symbol, std::string& failure) {
    return reinterpret_cast<Function>(moduleSymbol(module, symbol, failure));
}

}  // namespace veldris::host
