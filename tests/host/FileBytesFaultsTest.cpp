// The verbs' whole-file writes with each step failed in turn: the target then holds the old
// bytes or the new ones, and no temporary file is left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/FileBytes.h"
#include "platform/FaultInjection.h"
#include "tests/support/ProgramFixture.h"

namespace veldris::host {
namespace {

namespace fs = std::filesystem;

#if VELDRIS_FAULT_INJECTION

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FileBytesFaultsTest, EveryFailedStepLeavesTheOldOrTheNewFile) {
    testing::TempFolder folder;
    const std::vector<std::uint8_t> fresh(500, 'n');
    for (const auto step : {platform::SaveStep::Write, platform::SaveStep::Sync, platform::SaveStep::Rename}) {
        std::ofstream("page.png", std::ios::binary) << "old";
        platform::failSaveStep(step, 1);
        EXPECT_THROW(writeFileBytes("page.png", fresh), FileBytesError) << static_cast<int>(step);
        platform::clearSaveFault();
        EXPECT_EQ(contents("page.png"), "old") << static_cast<int>(step);
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(".")) ++entries;
        EXPECT_EQ(entries, 1) << "a temporary file is left after step " << static_cast<int>(step);
    }
    writeFileBytes("page.png", fresh);
    EXPECT_EQ(contents("page.png"), std::string(500, 'n'));
}

#endif

}  // namespace
}  // namespace veldris::host
