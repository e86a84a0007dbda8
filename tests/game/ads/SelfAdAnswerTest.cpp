// Reading the host's answer to a self-promotion request: items, values, the ".short.webp"
// ending, and the faults that end the reading.

#include "game/ads/SelfAdAnswer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace cradle {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct ReadCase {
  const char* name;
  const char* text;
  Values values;
  // The defaults describe an answer without a fault, so only the rows that expect one spell out
  // these two fields.
  SelfAdAnswer::Fault fault = SelfAdAnswer::Fault::None;
  size_t faultItem = 0;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

// Values read before a fault are kept, and a repeated key keeps its first value. Empty items are
// skipped but still counted: in "a,1;;a," the second "a" is item 2, counting from 0.
const ReadCase kReadCases[] = {
    {"Empty", "", {}},
    {"OneItem", "clickBnText,Go", {{"clickBnText", "Go"}}},
    {"TrailingSeparator", "a,1;b,2;", {{"a", "1"}, {"b", "2"}}},
    {"EmptyValue", "logo,", {{"logo", ""}}},
    {"EmptyKeysSkippedEvenWithoutComma", ";;,x;a,1", {{"a", "1"}}},
    {"ValueStopsAtSecondComma", "a,1,2,3", {{"a", "1"}}},
    {"SpacesAreKept", " a , b ", {{" a ", " b "}}},
    {"ShortWebpEndingRemovedEverywhere", "img,x.short.webp/y.short.webp", {{"img", "x/y"}}},
    {"ShortWebpInsideOnlyIsKept", "img,x.short.webp.png", {{"img", "x.short.webp.png"}}},
    {"ItemWithoutComma", "a,1;b;c,3", {{"a", "1"}}, SelfAdAnswer::Fault::ItemWithoutComma, 1},
    {"DuplicateKey", "a,1;b,2;a,3", {{"a", "1"}, {"b", "2"}}, SelfAdAnswer::Fault::DuplicateKey, 2},
    {"DuplicateAfterEmptyItems", "a,1;;a,", {{"a", "1"}}, SelfAdAnswer::Fault::DuplicateKey, 2},
};

class SelfAdAnswerReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SelfAdAnswerReading, GivesTheValuesReadUpToTheFault) {
  const ReadCase& c = GetParam();
  const SelfAdAnswer answer = parseSelfAdAnswer(c.text);
  EXPECT_EQ(answer.values, c.values);
  EXPECT_EQ(answer.fault, c.fault);
  EXPECT_EQ(answer.ok(), c.fault == SelfAdAnswer::Fault::None);
  // The item index has a meaning only together with a fault, so it is not compared for clean
  // answers.
  if (!answer.ok()) {
    EXPECT_EQ(answer.faultItem, c.faultItem);
  }
  // The text is empty exactly when there is no fault, so a caller may log it without looking at
  // the kind.
  EXPECT_EQ(answer.faultText().empty(), answer.ok());
}

INSTANTIATE_TEST_SUITE_P(Cases, SelfAdAnswerReading, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(SelfAdAnswerFault, NamesTheItemAndShortensALongOne) {
  // Far longer than the 100 characters allowed for the message below, so quoting the item whole
  // would fail.
  const std::string longItem(500, 'x');
  const SelfAdAnswer answer = parseSelfAdAnswer("a,1;" + longItem);
  ASSERT_EQ(answer.fault, SelfAdAnswer::Fault::ItemWithoutComma);
  const std::string text = answer.faultText();
  // rfind() with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(text.rfind("item 1 'xxx", 0), 0u) << text;
  EXPECT_LT(text.size(), 100u) << "a log line, not the whole answer";
}

TEST(SelfAdAnswerFind, TellsAnAbsentKeyFromAnEmptyValue) {
  const SelfAdAnswer answer = parseSelfAdAnswer("logo,");
  // Stops the test on a null result, which the next line would dereference.
  ASSERT_NE(answer.find("logo"), nullptr);
  EXPECT_EQ(*answer.find("logo"), "");
  EXPECT_EQ(answer.find("img"), nullptr);
}

}  // namespace
}  // namespace cradle
