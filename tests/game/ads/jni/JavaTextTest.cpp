// Texts cross to Java as UTF-16 and back; malformed input never breaks the conversion.

#include <gtest/gtest.h>

#include <string>

#include "game/ads/jni/JavaText.h"

namespace cradle::test {
namespace {

TEST(JavaText, WellFormedTextRoundTripsThroughUtf16) {
  const std::string texts[] = {
      "",    "showBanner",           "成功获得奖励",
      "a😀b", std::string("a\0b", 3), "\u00e9\u07ff\u0800\uffff\U00010000\U0010ffff"};
  for (const std::string& text : texts)
    EXPECT_EQ(fromJavaText(toJavaText(text)), text);
  EXPECT_EQ(toJavaText("a😀"), (std::u16string{u'a', 0xD83D, 0xDE00}));
  EXPECT_EQ(toJavaText("奖"), std::u16string(u"奖"));
}

TEST(JavaText, MalformedUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"x\xff", u"x\uFFFD"},                              // not a lead byte
      {"\xe5\xa5", u"\uFFFD\uFFFD"},                      // cut short
      {"\xc0\xaf", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate written as UTF-8
      {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xe5x", u"\uFFFDx"},                              // continuation missing
  };
  for (const Case& c : cases)
    EXPECT_EQ(toJavaText(c.utf8), c.utf16) << c.utf8;
}

TEST(JavaText, UnpairedSurrogatesFromJavaBecomeReplacementCharacters) {
  EXPECT_EQ(fromJavaText(std::u16string{u'a', 0xD83D}), "a\uFFFD");
  EXPECT_EQ(fromJavaText(std::u16string{0xDE00, u'b'}), "\uFFFDb");
  EXPECT_EQ(fromJavaText(std::u16string{0xD83D, 0xD83D, 0xDE00}), "\uFFFD😀");
}

}  // namespace
}  // namespace cradle::test
