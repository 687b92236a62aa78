#pragma once
// Picks an existing file of one kind in the current folder: the names listed five at a time in
// the status row under a highlight bar, or a name typed after Tab.
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgramState.h"

namespace veldris::input {

constexpr int kMaxChooserEntries = 200;

// What came of a choice. `Chosen` names a file that exists and is not empty; `Cancelled` is
// Escape in the list, a typed name of no file or nothing typed; `NoFiles` means none was listed.
// The messages for the last two have been shown and answered.
struct ChooserResult {
    enum class Outcome { Chosen, Cancelled, NoFiles };
    Outcome outcome = Outcome::Cancelled;
    std::string name;  // the chosen name in capitals, for Chosen only
    bool chosen() const { return outcome == Outcome::Chosen; }
};

// Runs the chooser for files ending in `extension` (".PIK"). The shared fields keep what the
// chooser leaves in them (chooserFileName, errorFlag, graphAbort); a name without `extension`
// at its end, typed after Tab, counts as cancelled.
ChooserResult chooseFile(core::ProgramState& state, std::string_view extension);

// Given chooserFileName = the extension with its dot (".PIK"). Leaves in chooserFileName the
// chosen name in capitals, "" when nothing usable was chosen, or the extension itself after
// Escape (then graphAbort is 5). errorFlag is 5 when no file was listed.
void fileChooser(core::ProgramState& state);

// The 12-character listing form: the name part padded to 8, a dot, the extension padded to 3.
std::string chooserEntry(const std::string& fileName);

}  // namespace veldris::input
