// VELDRIS.PAT of any bytes: read, written back, read again to the same table.
#include "formats/PatternFormat.h"
#include "fuzz/FuzzSupport.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const formats::PatternTable table = formats::decodePatternFile(fuzz::bytesOf(data, size));
    const std::vector<std::uint8_t> written = formats::encodePatternFile(table);
    fuzz::require(written.size() == formats::kPatternRecords * formats::kPatternRecordLength, "168 bytes written");
    fuzz::require(formats::encodePatternFile(formats::decodePatternFile(written)) == written,
                  "written table reads back");
    return 0;
}
