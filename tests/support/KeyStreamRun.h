#pragma once
// Runs the whole program in the current folder on keys handed out one at a time by a source
// (random keys, a fuzzer's bytes), with a look at the program's state every time it asks for a
// key. The clock is virtual. The command shell is never let loose on random keys: when its
// prompt is on the screen, "exit" is typed. When the program ends while keys remain, it starts
// again in the same folder, as a user would start it again.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/ProgramState.h"

namespace veldris::testing {

// The next key, or nothing when the source has run dry.
using KeySource = std::function<std::optional<std::string>()>;
// Called whenever the program asks for a key and the keyboard is empty, before the next key
// goes in; `mainLoopWaiting` says the status row is the main loop's own.
using KeyRequestCheck = std::function<void(const core::ProgramState& state, bool mainLoopWaiting)>;

struct KeyStreamOutcome {
    long keysTyped = 0;
    int programRuns = 0;
};

KeyStreamOutcome runKeyStream(const KeySource& keys, const KeyRequestCheck& check = {});

// A fuzzer's bytes as keys: a byte from 0xE0 up makes the byte after it a scan code (an
// extended key), any other byte is the key of that character.
KeySource keysFromBytes(std::span<const std::uint8_t> bytes);

// The status row as the main loop writes it, for the checks.
bool isMainStatusRow(const core::ProgramState& state);

}  // namespace veldris::testing
