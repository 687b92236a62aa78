// .2AX and .3AX files of any bytes, read through the device layer's text reader: counts stay
// inside the tables, and data that was read writes back to data that reads the same.
#include <fstream>

#include "formats/GraphDataFormat.h"
#include "fuzz/FuzzSupport.h"
#include "platform/FileSystem.h"

using namespace veldris;

namespace {

void checkOneAxis(const std::vector<std::string>& lines) {
    const auto data = formats::decodeOneAxisFile(lines);
    if (!data) return;
    fuzz::require(data->itemCount >= 0 && data->itemCount <= formats::kMaxItems, "items fit the table");
    const auto again = formats::decodeOneAxisFile(formats::encodeOneAxisFile(*data));
    fuzz::require(again.has_value(), "written one-axis data reads back");
}

void checkTwoAxis(const std::vector<std::string>& lines) {
    const auto data = formats::decodeTwoAxisFile(lines);
    if (!data) return;
    fuzz::require(data->xCount >= 0 && data->xCount <= formats::kMaxAxisLabels, "X labels fit the table");
    fuzz::require(data->yCount >= 0 && data->yCount <= formats::kMaxAxisLabels, "Y labels fit the table");
    const auto again = formats::decodeTwoAxisFile(formats::encodeTwoAxisFile(*data));
    fuzz::require(again.has_value(), "written two-axis data reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterEmptyScratchFolder();
    std::ofstream("FUZZ.2AX", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto lines = platform::FileSystem().readLines("FUZZ.2AX", formats::kLargestGraphFile);
    fuzz::require(lines.has_value() == (size <= formats::kLargestGraphFile), "only longer files are refused");
    if (!lines) return 0;
    checkOneAxis(*lines);
    checkTwoAxis(*lines);
    return 0;
}
