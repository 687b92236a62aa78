#pragma once
// What the fuzz targets share: a property check that stops the run where it fails (the
// fuzzer then keeps the input), a scratch folder for targets that run the program, and the
// bytes of an input as the lines the program's text reader gives.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldris::fuzz {

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

namespace detail {

inline bool& argumentsAnchored() {
    static bool anchored = false;
    return anchored;
}

// The fuzzer's options whose values are paths, as they are spelled on its command line.
inline bool takesPath(std::string_view option) {
    for (const std::string_view name : {"artifact_prefix", "exact_artifact_path", "dict", "features_dir",
                                        "data_flow_trace", "merge_control_file", "mutation_graph_file"})
        if (option == name) return true;
    return false;
}

inline std::string anchored(std::string_view path) {
    if (path.empty()) return std::string(path);
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(path), ignored).string();
}

constexpr const char* kScratchPrefix = "veldris-fuzz-";

// Scratch folders of fuzzers that ended without their clean-up (libFuzzer leaves by _Exit on a
// crash, a timeout or a signal): each is named after its process, which is gone.
inline void removeFoldersOfEndedFuzzers(const std::filesystem::path& base) {
    std::error_code code;
    for (std::filesystem::directory_iterator it(base, code), end; !code && it != end; it.increment(code)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kScratchPrefix)) continue;
        const std::string digits = name.substr(std::string_view(kScratchPrefix).size());
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(it->path(), ignored);
    }
}

}  // namespace detail

// For LLVMFuzzerInitialize of a target that changes folder: the paths of the command line (the
// corpus folders and files, and the options that name files) are made absolute while the folder
// is still the one they were given in, and crash files go there unless the line says where, so
// that the fuzzer finds and writes them wherever the inputs run.
inline void anchorArguments(int* argc, char*** argv) {
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    bool artifactsPlaced = false;
    for (int i = 0; i < *argc; ++i) {
        const std::string_view word = (*argv)[i];
        if (i == 0 || word.empty()) {
            words.emplace_back(word);
        } else if (word.front() != '-') {
            words.push_back(detail::anchored(word));
        } else {
            const auto equals = word.find('=');
            const std::string_view option = word.substr(1, equals == std::string_view::npos ? 0 : equals - 1);
            if (equals == std::string_view::npos || !detail::takesPath(option)) {
                words.emplace_back(word);
                continue;
            }
            artifactsPlaced = artifactsPlaced || option == "artifact_prefix" || option == "exact_artifact_path";
            std::string path = detail::anchored(word.substr(equals + 1));
            // A prefix naming a folder keeps its closing slash.
            if (word.back() == '/' && path.back() != '/') path += '/';
            words.push_back("-" + std::string(option) + "=" + path);
        }
    }
    if (!artifactsPlaced) words.push_back("-artifact_prefix=" + std::filesystem::current_path().string() + "/");
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(words.size());
    *argv = pointers.data();
    detail::argumentsAnchored() = true;
}

// Made once per process, entered, and emptied before every input so that no input sees what
// an earlier one left; removed when the process ends by exit. Folders that earlier fuzzers could
// not remove are removed when the first one is made. The target must have anchored its
// arguments (anchorArguments) before, or the fuzzer would look for its files in the scratch
// folder.
inline void enterEmptyScratchFolder() {
    static const std::filesystem::path folder = [] {
        require(detail::argumentsAnchored(), "a target that enters the scratch folder anchors its arguments first");
        // In memory where the host has it: every save flushes to the disk.
        const auto base = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
        detail::removeFoldersOfEndedFuzzers(base);
        auto path = base / (detail::kScratchPrefix + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    // Registered once the path stands, so that it runs before the path is destroyed at the end.
    [[maybe_unused]] static const bool removedAtExit = std::atexit([] {
                                                           std::error_code ignored;
                                                           std::filesystem::current_path(
                                                               std::filesystem::temp_directory_path(), ignored);
                                                           std::filesystem::remove_all(folder, ignored);
                                                       }) == 0;
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) { return {data, size}; }

}  // namespace veldris::fuzz
