// A macro bound to an Alt key drives whole commands, as if its keys were typed.
#include <gtest/gtest.h>

#include "tests/support/ProgramFixture.h"

namespace veldris::testing {
namespace {

class MacroPlaybackTest : public ProgramTest {
protected:
    void bind(int record, const std::string& keys) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(75 * record), 0);
        std::copy(keys.begin(), keys.end(), bytes.begin() + 75 * (record - 1));
        writeFile("VELDRIS.MAC", bytes);
    }
};

TEST_F(MacroPlaybackTest, AMacroDrawsABoxAsTypedKeysWould) {
    const std::string box = "b 666 n";  // first corner, three fast steps, second corner, not filled
    bind(1, box);                       // Alt+Q
    const auto typed = drawnPicture(box);
    ASSERT_NE(typed, drawnPicture("")) << "the keys draw a box";
    EXPECT_EQ(drawnPicture("{Alt+Q}"), typed);
}

}  // namespace
}  // namespace veldris::testing
