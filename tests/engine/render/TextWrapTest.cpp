// Line breaking of interface texts, measured with a font whose every character is 10
// pixels wide.

#include "engine/render/TextWrap.h"

#include <gtest/gtest.h>

#include "engine/ui/TextUnits.h"

namespace cradle {
namespace {

int tenPerCharacter(std::string_view text) {
  return static_cast<int>(utf16Length(text)) * 10;
}

struct WrapCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.name;
}

class TextWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTest, BreaksInto) {
  EXPECT_EQ(wrapText(GetParam().text, GetParam().width, tenPerCharacter), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapTest,
    testing::Values(
        WrapCase{"fits", "Level 3", 100, {"Level 3"}},
        WrapCase{"wordsAtSpaces", "feed the baby now", 100, {"feed the", "baby now"}},
        WrapCase{"longWordCut", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        WrapCase{"chineseAnywhere", "宝宝饿哭了去拿奶瓶", 40, {"宝宝饿哭", "了去拿奶", "瓶"}},
        // "，" may not open a line: the character before it goes down with it.
        WrapCase{"closingPunctuationStays", "宝宝饿了，去拿", 40, {"宝宝饿", "了，去拿"}},
        WrapCase{"mixedScripts", "Go 去拿奶瓶", 50, {"Go 去拿", "奶瓶"}},
        WrapCase{"lineEndsKept", "一\n\n二", 100, {"一", "", "二"}},
        WrapCase{"tooNarrowForOne", "宝宝", 5, {"宝", "宝"}}),
    [](const testing::TestParamInfo<WrapCase>& param) { return std::string(param.param.name); });

TEST(TextWrapMalformed, KeepsEveryByteOfBrokenText) {
  const std::string broken = "ab\xE5\xAEz\x80q";  // a cut-off character and a stray byte
  std::string joined;
  for (const std::string& line : wrapText(broken, 20, tenPerCharacter))
    joined += line;
  EXPECT_EQ(joined, broken);
}

}  // namespace
}  // namespace cradle
