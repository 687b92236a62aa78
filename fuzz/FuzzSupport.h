#pragma once
// What the fuzz targets share: a property check that stops the run where it fails (the
// fuzzer then keeps the input), a fresh scratch folder for targets that run the program, and
// the bytes of an input as the lines the program's text reader gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

namespace veldris::fuzz {

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// Made once per process, entered, and emptied before every input so that no input sees what
// an earlier one left.
inline void enterEmptyScratchFolder() {
    static const std::filesystem::path folder = [] {
        // In memory where the host has it: every save flushes to the disk.
        const auto base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
        auto path = base / ("veldris-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
            std::filesystem::remove_all(folder, ignored);
        });
        return path;
    }();
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) { return {data, size}; }

}  // namespace veldris::fuzz
