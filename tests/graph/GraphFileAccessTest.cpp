// Graph files the user may not read or write, as a user without special rights meets them.
#include <gtest/gtest.h>

#include "tests/graph/GraphTestSupport.h"
#include "tests/support/Unprivileged.h"

namespace veldris::testing {
namespace {

// Runs the program as a user without special rights against files and folders whose permissions
// forbid reading or writing, then checks the menu row and the saved files. The set-up first opens
// the folder to everyone, and each test then takes away just the right it is about. Each run
// starts from the beginning, so a test types the same path again with more keys to see what
// follows.
const std::string kOneAxisCharts = " Vert. bar  Hor. bar   Pie chart  Line plot  Save data  Edit data    eXit";

class GraphFileAccessTest : public GraphTest {
protected:
    void SetUp() override {
        // Where the rights cannot be given up the tests are skipped, since a privileged user could
        // read and write in spite of the permissions.
        if (const std::string why = unprivilegedUnavailable(); !why.empty()) GTEST_SKIP() << why;
        std::filesystem::permissions(folder(), std::filesystem::perms::all);
        // Start-up writes this file. It is made beforehand and opened to everyone, so that
        // start-up can still write it when a test closes the folder to new files.
        writeFile("VELDRIS.PAT", std::string());
        std::filesystem::permissions(folder() / "VELDRIS.PAT", std::filesystem::perms::all);
    }
};

TEST_F(GraphFileAccessTest, AFileThatCannotBeReadLeadsToTheChartMenuWithNoData) {
    writeFile("SECRET.2AX", fileLines({"\"Secret\"", "\"North\",12.5"}));
    std::filesystem::permissions(folder() / "SECRET.2AX", std::filesystem::perms::none);
    const auto menu = runUnprivileged(optionsFor("g1d{Enter}"), folder());
    ASSERT_FALSE(menu.screenRows.empty());
    EXPECT_EQ(menu.screenRows[0].substr(11), kOneAxisCharts.substr(11));
    // The second run saves what the refused load left in memory: an empty title and no items.
    const auto saved = runUnprivileged(optionsFor("g1d{Enter}sout{Enter}"), folder());
    ASSERT_FALSE(saved.screenRows.empty());
    EXPECT_EQ(fileText("OUT.2AX"), fileLines({"\"\""})) << "nothing was read";
}

TEST_F(GraphFileAccessTest, ASaveThatIsRefusedLeavesTheOlderFile) {
    writeFile("SALES.2AX", fileLines({"\"Sales\"", "\"North\",12.5"}));
    const std::string older = fileLines({"\"Older\""});
    writeFile("OLD.2AX", older);
    std::filesystem::permissions(folder() / "SALES.2AX", std::filesystem::perms::all);
    std::filesystem::permissions(folder() / "OLD.2AX", std::filesystem::perms::all);
    // OLD.2AX itself is writable by everyone; it is the folder that now refuses new and replaced
    // files. Others may still list and enter it, so the chooser can find SALES.2AX.
    std::filesystem::permissions(folder(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
    // Right moves the chooser from OLD.2AX to SALES.2AX, so the data to save differ from the file
    // they would replace.
    const auto refused = runUnprivileged(optionsFor("g1d{Right}{Enter}sold{Enter}"), folder());
    ASSERT_FALSE(refused.screenRows.empty());
    // Just the first 22 characters are compared, because the reason after them is the system's own
    // text.
    EXPECT_EQ(refused.screenRows[0].substr(0, 22), "Cannot write OLD.2AX: ");
    const auto after = runUnprivileged(optionsFor("g1d{Right}{Enter}sold{Enter}q"), folder());
    ASSERT_FALSE(after.screenRows.empty());
    EXPECT_EQ(after.screenRows[0].substr(11), kOneAxisCharts.substr(11)) << "one key, and the chart menu goes on";
    std::filesystem::permissions(folder(), std::filesystem::perms::all);
    EXPECT_EQ(fileText("OLD.2AX"), older);
}

}  // namespace
}  // namespace veldris::testing
