#pragma once
// Runs the whole program headless from a key script inside a fresh temporary folder, and gives
// the tests the screen, the files and the printer bytes it left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/headless/Headless.h"
#include "tests/support/ScreenRows.h"

namespace veldris::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Lit pixels inside a rectangle, both corners inclusive.
int litPixels(const platform::ScreenDevice& screen, int x1, int y1, int x2, int y2);

class ProgramTest : public ::testing::Test {
protected:
    // Without the title screen unless `tail` says otherwise.
    host::HeadlessResult run(const std::string& script, std::vector<std::string> tail = {"\xff"});
    // What run() hands the headless runner, for tests that add options of their own.
    host::HeadlessOptions optionsFor(const std::string& script, std::vector<std::string> tail = {"\xff"}) const;

    std::filesystem::path folder() const { return folder_.path(); }
    void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    void writeFile(const std::string& name, const std::string& text) const;
    std::vector<std::uint8_t> readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    // The picture file the program saves after `keys`: the drawing alone, without the status row
    // and the marker. What a rescued or kept page must equal.
    std::vector<std::uint8_t> drawnPicture(const std::string& keys);

private:
    TempFolder folder_;
};

}  // namespace veldris::testing
