// VELDRIS.PAT of any bytes: read, written back, read again to the same table; read from a file,
// the same table, whatever follows the records.
#include <fstream>

#include "formats/PatternFormat.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileSystem.h"

using namespace veldris;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const formats::PatternTable table = formats::decodePatternFile(fuzz::bytesOf(data, size));
    const std::vector<std::uint8_t> written = formats::encodePatternFile(table);
    fuzz::require(written.size() == formats::kPatternRecords * formats::kPatternRecordLength, "168 bytes written");
    fuzz::require(formats::encodePatternFile(formats::decodePatternFile(written)) == written,
                  "written table reads back");
    fuzz::enterEmptyScratchFolder();
    std::ofstream(formats::kPatternFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzz::require(formats::readPatternFile(platform::FileSystem(), formats::kPatternFileName) == table,
                  "the file reads as its bytes do");
    return 0;
}
