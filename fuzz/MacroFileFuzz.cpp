// A VELDRIS.MAC record of any bytes, and the whole file read through the device layer for
// every key's record.
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "macros/MacroFile.h"
#include "platform/FileSystem.h"

using namespace veldris;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string record = macros::decodeMacroRecord(fuzz::bytesOf(data, size));
    fuzz::require(record.size() == macros::kMacroRecordLength, "a record is 75 bytes");
    fuzz::require(macros::encodeMacroRecord(record) == record, "a record writes back as read");

    fuzz::enterEmptyScratchFolder();
    std::ofstream(macros::kMacroFileName, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    platform::FileSystem files;
    for (int key = 0; key < 256; ++key) {
        const int number = macros::macroRecordForKey(static_cast<unsigned char>(key));
        fuzz::require(number >= 1 && number <= macros::kUnboundMacroRecord, "every key has a record");
        if (key < 64) fuzz::require(macros::readMacroRecord(files, number).size() == macros::kMacroRecordLength,
                                    "a stored record is 75 bytes");
    }
    return 0;
}
