// VELDRIS.PAT of any bytes: read, written back, read again to the same table.
#include "core/PatternFileFormat.h"
#include "fuzz/FuzzSupport.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const core::PatternTable table = core::decodePatternFile(fuzz::bytesOf(data, size));
    const std::vector<std::uint8_t> written = core::encodePatternFile(table);
    fuzz::require(written.size() == core::kPatternRecords * core::kPatternRecordLength, "168 bytes written");
    fuzz::require(core::encodePatternFile(core::decodePatternFile(written)) == written, "written table reads back");
    return 0;
}
