/*
 * Checks how command-line words become one tail: joined by single blanks and put in capitals, with
 * leading blanks dropped, trailing ones kept and everything from a carriage return on cut off.
 */
#include "platform/CommandTail.h"

#include <gtest/gtest.h>

namespace veldris::platform {
namespace {

TEST(CommandTail, JoinsTheWordsInCapitals) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, ""},
        {{"\xff"}, "\xff"},
        {{"house.pik"}, "HOUSE.PIK"},
        {{"a", "Bc", "1-z"}, "A BC 1-Z"},
        {{"  lead", "x"}, "LEAD X"},
        {{"", "word"}, "WORD"},
        {{"cut\rafter", "more"}, "CUT"},
        {{"\x82t\xe9"}, "\x82T\xe9"},  // only a-z become capitals
        {{"tail  "}, "TAIL  "},
    };
    for (const auto& [words, tail] : cases) EXPECT_EQ(readCommandTail(words), tail);
}

}  // namespace
}  // namespace veldris::platform
