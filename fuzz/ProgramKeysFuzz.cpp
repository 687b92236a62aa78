// The whole program on a stream of keys from the fuzzer, in an empty scratch folder, on the
// virtual clock. Inputs are cut to a bounded number of keys so that every run ends soon.
#include "fuzz/FuzzSupport.h"
#include "tests/support/KeyStreamRun.h"

using namespace veldris;

namespace {
constexpr std::size_t kMaxKeyBytes = 4096;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The inputs run in the scratch folder.
    fuzz::anchorArguments(argc, argv);
    // Nothing the shell is asked for may reach a program on the path.
    ::setenv("PATH", "", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterEmptyScratchFolder();
    testing::runKeyStream(testing::keysFromBytes({data, std::min(size, kMaxKeyBytes)}));
    return 0;
}
