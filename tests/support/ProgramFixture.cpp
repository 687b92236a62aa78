/*
 * The working directory belongs to the whole process, so a test's folder is made current when it
 * is built and the earlier one comes back when it is destroyed. Each run goes back to that folder
 * first, then hands the script to the headless runner. The file helpers go through the stored
 * folder path, so a command that changed directory does not mislead them.
 */
#include "tests/support/ProgramFixture.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

namespace veldris::testing {

TempFolder::TempFolder() {
    previous_ = std::filesystem::current_path();
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, and another random number is
    // drawn; other errors throw.
    for (;;) {
        path_ = base / ("veldris-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(path_)) break;
    }
    std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
    // Error codes instead of exceptions, since a throwing destructor would end the test program.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

host::HeadlessOptions ProgramTest::optionsFor(const std::string& script, std::vector<std::string> tail) const {
    host::HeadlessOptions options;
    options.script = script;
    options.tailWords = std::move(tail);
    options.printer = folder_.path() / "LPT1.PRN";
    return options;
}

host::HeadlessResult ProgramTest::run(const std::string& script, std::vector<std::string> tail) {
    // A command may have changed the folder; every run starts in the test's own.
    std::filesystem::current_path(folder_.path());
    return host::runHeadless(optionsFor(script, std::move(tail)));
}

void ProgramTest::writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(folder_.path() / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ProgramTest::writeFile(const std::string& name, const std::string& text) const {
    std::ofstream out(folder_.path() / name, std::ios::binary);
    out << text;
}

// A missing file reads as an empty vector, just like an empty one; fileExists tells them apart.
std::vector<std::uint8_t> ProgramTest::readFile(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys must end where "s" is taken as the save command. The file is removed afterwards, so it
// does not linger among the test's own.
std::vector<std::uint8_t> ProgramTest::drawnPicture(const std::string& keys) {
    run(keys + "sdrawn{Enter}");
    auto bytes = readFile("DRAWN.PIK");
    std::filesystem::remove(folder_.path() / "DRAWN.PIK");
    return bytes;
}

bool ProgramTest::fileExists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }

// Corners 0,0 and 7,7 cover 64 pixels; reversed corners give 0.
int litPixels(const platform::ScreenDevice& screen, int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) lit += screen.getPixel(x, y) > 0 ? 1 : 0;
    return lit;
}

}  // namespace veldris::testing
