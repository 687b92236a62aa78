// Saving the screen under a new name, as S and a typed name do, in folders of 0, 10,000 and
// 50,000 other files: a save must cost the same in any folder, as finding whether the name has a
// file under another spelling needs no reading of the folder. The files are named as a
// camera names them, none of them a picture's 8.3 name.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "files/PictureFiles.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/TestMachine.h"

namespace {

using veldris::testing::TempFolder;
using veldris::testing::TestMachine;

void fillFolder(int files) {
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "IMG_%06d.jpeg", i);
        ::close(::open(name, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    }
}

// The n-th name: a letter and digits, or (for names of letters alone, whose spellings are the
// most) eight letters counting in base 26.
std::string nthName(int n, bool lettersOnly) {
    char name[16];
    if (!lettersOnly) {
        std::snprintf(name, sizeof name, "s%07d", n);
        return name;
    }
    std::string letters(8, 'a');
    for (int i = 7; i >= 0 && n > 0; --i, n /= 26)
        letters[static_cast<std::size_t>(i)] = static_cast<char>('a' + n % 26);
    return letters;
}

void saveUnderNewNames(benchmark::State& state, bool lettersOnly) {
    TempFolder folder;
    fillFolder(static_cast<int>(state.range(0)));
    TestMachine machine;
    int saved = 0;
    for (auto _ : state) {
        std::vector<std::string> keys;
        for (const char c : nthName(saved++, lettersOnly)) keys.emplace_back(1, c);
        keys.emplace_back("\r");
        machine.type(keys);
        veldris::files::saveScreenCommand(machine.state());
    }
    state.SetLabel(std::to_string(state.range(0)) + " other files");
}

void BM_SaveUnderANewName(benchmark::State& state) { saveUnderNewNames(state, false); }
BENCHMARK(BM_SaveUnderANewName)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// ABCDEFGH.PIK: eleven letters, 2,048 spellings.
void BM_SaveUnderANewNameOfLetters(benchmark::State& state) { saveUnderNewNames(state, true); }
BENCHMARK(BM_SaveUnderANewNameOfLetters)->Arg(0)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SaveAgainUnderItsName(benchmark::State& state) {
    TempFolder folder;
    fillFolder(static_cast<int>(state.range(0)));
    TestMachine machine;
    for (auto _ : state) {
        machine.type({"h", "o", "u", "s", "e", "\r"});
        veldris::files::saveScreenCommand(machine.state());
    }
    state.SetLabel(std::to_string(state.range(0)) + " other files");
}
BENCHMARK(BM_SaveAgainUnderItsName)->Arg(0)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
