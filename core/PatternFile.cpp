// The pattern table to its file, the one way it is written.
#include "core/PatternFile.h"

#include "core/WriteFailure.h"
#include "formats/PatternFormat.h"

namespace veldris::core {

bool savePatternFile(ProgramState& state) {
    std::string& settings = state.patternTable[0];
    settings.resize(formats::kPatternRecordLength, ' ');
    settings[formats::kPatternRecordLength - 1] = std::to_string(state.graphBorder).back();
    // Lower case, as quitting has always spelled it; the name matches the file start-up read
    // whatever its case.
    constexpr const char* kWrittenName = "veldris.pat";
    // A file that could not be read is never replaced: what it holds is not known.
    if (state.patternFileUnreadable) return false;
    try {
        // Whole, through a temporary file: a failure never leaves half a table behind.
        state.machine.files.writeWhole(kWrittenName, formats::encodePatternFile(state.patternTable));
        return true;
    } catch (const platform::DeviceError& failure) {
        reportWriteFailure(state, formats::kPatternFileName, failure);
        return false;
    }
}

}  // namespace veldris::core
