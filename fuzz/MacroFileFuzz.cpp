// A VELDRIS.MAC record of any bytes, and the whole file read through the device layer for
// every key's record.
#include <fstream>

#include "formats/MacroFormat.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileSystem.h"

using namespace veldris;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record = formats::decodeMacroRecord(fuzz::bytesOf(data, size));
    fuzz::require(record.size() == formats::kMacroRecordLength, "a record is 75 bytes");
    fuzz::require(formats::encodeMacroRecord(record) == record, "a record writes back as read");

    fuzz::enterEmptyScratchFolder();
    std::ofstream(formats::kMacroFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::FileSystem files;
    for (int key = 0; key < 256; ++key) {
        const int number = formats::macroRecordForKey(static_cast<unsigned char>(key));
        fuzz::require(number >= 1 && number <= formats::kUnboundMacroRecord, "every key has a record");
        if (key < 64)
            fuzz::require(formats::readMacroRecord(files, number).size() == formats::kMacroRecordLength,
                          "a stored record is 75 bytes");
    }
    return 0;
}
