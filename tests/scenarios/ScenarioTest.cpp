// Every folder beside this file that holds a keys.txt is one scenario: its key script runs
// through the headless host in a fresh scratch folder, and the screen text, the picture, the
// exit status and the files it names must come out as its model says. On a mismatch the actual
// output is written beside the expected one (*.actual.txt, *.actual) for a look with diff.
// With VELDRIS_SCENARIOS_UPDATE=1 in the environment the models are written instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "formats/PictureFormat.h"
#include "host/headless/Headless.h"
#include "host/headless/ScreenText.h"
#include "tests/platform/ScratchFolder.h"
#include "tests/scenarios/PictureText.h"

namespace veldris::scenarios {
namespace {

namespace fs = std::filesystem;

const fs::path kScenarios = VELDRIS_SCENARIOS;
constexpr int kLinesListed = 3;

bool updating() {
    const char* flag = std::getenv("VELDRIS_SCENARIOS_UPDATE");
    return flag != nullptr && std::string(flag) == "1";
}

std::optional<std::string> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) ADD_FAILURE() << "cannot write " << file;
}

// The scenario folders, by name; gtest names its cases after them.
std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(kScenarios, ignored))
        if (entry.is_directory() && fs::exists(entry.path() / "keys.txt")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The first lines where two texts part, numbered from 1 as the screen rows are.
std::string lineDifference(const std::string& expected, const std::string& actual) {
    const auto want = lines(expected), got = lines(actual);
    std::ostringstream out;
    int listed = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        const std::string* a = i < want.size() ? &want[i] : nullptr;
        const std::string* b = i < got.size() ? &got[i] : nullptr;
        if (a && b && *a == *b) continue;
        if (listed++ >= kLinesListed) continue;
        out << "row " << i + 1 << ":\n  expected " << (a ? "\"" + *a + "\"" : "(none)") << "\n  actual   "
            << (b ? "\"" + *b + "\"" : "(none)") << "\n";
    }
    if (listed > kLinesListed) out << "... " << listed - kLinesListed << " more row(s) differ\n";
    return out.str();
}

// The key script of a keys.txt: a line that begins with # says what the keys do and is no key.
std::string withoutCommentLines(const std::string& text) {
    std::string keys;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        if (text[at] != '#') keys.append(text, at, end - at);
        at = end;
    }
    return keys;
}

fs::path actualBeside(const fs::path& expected) {
    fs::path actual = expected;
    return expected.extension() == ".txt" ? actual.replace_extension(".actual.txt") : actual += ".actual";
}

class Scenario : public platform::testing::ScratchFolderTest, public ::testing::WithParamInterface<std::string> {
protected:
    fs::path source() const { return kScenarios / GetParam(); }

    host::HeadlessResult runScript() {
        const auto keys = readBytes(source() / "keys.txt");
        if (!keys) ADD_FAILURE() << "cannot read " << source() / "keys.txt";
        std::error_code failed;
        if (fs::is_directory(source() / "files"))
            fs::copy(source() / "files", folder(), fs::copy_options::recursive, failed);
        if (failed) ADD_FAILURE() << "cannot copy the scenario's files: " << failed.message();
        host::HeadlessOptions options;
        options.script = withoutCommentLines(keys.value_or(""));
        options.tailWords = {"\xff"};
        options.printer = folder() / "LPT1.PRN";
        return host::runHeadless(options);
    }

    // Compares one output with its model, or writes the model when updating. `actual` is
    // nullopt for an output the run did not give (a picture in a text mode, a file not written).
    void check(const fs::path& expectedFile, const std::optional<std::string>& actual,
               std::string (*describe)(const std::string&, const std::string&)) {
        const fs::path actualFile = actualBeside(expectedFile);
        std::error_code ignored;
        fs::remove(actualFile, ignored);
        const auto expected = readBytes(expectedFile);
        if (updating()) {
            if (actual) {
                fs::create_directories(expectedFile.parent_path());
                writeBytes(expectedFile, *actual);
            } else if (expected) {
                fs::remove(expectedFile);
            }
            return;
        }
        if (expected == actual) return;
        if (actual) writeBytes(actualFile, *actual);
        const fs::path shown = fs::relative(expectedFile, kScenarios);
        if (!expected)
            ADD_FAILURE() << shown << " is missing; make scenarios-update writes it";
        else if (!actual)
            ADD_FAILURE() << shown << ": the run gave no such output";
        else
            ADD_FAILURE() << shown << " differs (see diff " << expectedFile << " " << actualFile << ")\n"
                          << describe(*expected, *actual);
    }
};

std::string describeText(const std::string& expected, const std::string& actual) {
    return lineDifference(expected, actual);
}

std::string describePicture(const std::string& expected, const std::string& actual) {
    const auto want = parseRunText(expected), got = parseRunText(actual);
    if (!want) return "the model's picture cannot be read\n";
    if (!got) return "the actual picture cannot be read\n";
    return pictureDifference(*want, *got);
}

// A picture file read back onto a two-colour screen, to be shown as a picture.
std::optional<PixelGrid> pictureInFile(const std::string& bytes) {
    if (bytes.size() != static_cast<std::size_t>(formats::kPictureFileBytes)) return std::nullopt;
    platform::ScreenDevice screen;
    screen.setScreenMode(2);
    screen.loadVideoMemory(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()) + formats::kPictureHeaderBytes,
                                     platform::kVideoMemoryBytes));
    return pixelGrid(screen);
}

std::string describeBytes(const std::string& expected, const std::string& actual) {
    const auto want = pictureInFile(expected), got = pictureInFile(actual);
    if (want && got && *want != *got) return "as pictures:\n" + pictureDifference(*want, *got);
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
    return std::to_string(actual.size()) + " bytes, expected " + std::to_string(expected.size()) +
           "; the first difference at byte " + std::to_string(at) + "\n";
}

TEST(ScenarioKeys, ALineThatBeginsWithAHashIsACommentAndNoKey) {
    EXPECT_EQ(withoutCommentLines("# a stroke to the right\nd66\n"), "d66\n");
    EXPECT_EQ(withoutCommentLines("d66\r\n# then back\r\n44"), "d66\r\n44");
    EXPECT_EQ(withoutCommentLines("# only a comment"), "");
    EXPECT_EQ(withoutCommentLines("d#\n #\n"), "d#\n #\n") << "a # inside a line is the key";
}

TEST_P(Scenario, GivesTheModelledScreenPictureAndFiles) {
    const auto result = runScript();
    const fs::path model = source() / "model";

    std::string status = "exit status " + std::to_string(result.exitStatus) + "\n";
    if (!result.errorMessage.empty()) status += result.errorMessage + "\n";
    check(model / "exit.txt", status, describeText);
    check(model / "screen.txt", host::screenText(result.screen), describeText);
    const auto grid = pixelGrid(result.screen);
    check(model / "picture.txt", grid ? std::optional(runText(*grid)) : std::nullopt, describePicture);

    // Every file standing in expect-files/ must have been written with exactly those bytes.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(source() / "expect-files", ignored)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.ends_with(".actual") || name.ends_with(".actual.txt")) continue;
        check(entry.path(), readBytes(folder() / name), describeBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, Scenario, ::testing::ValuesIn(scenarioNames()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

}  // namespace
}  // namespace veldris::scenarios
