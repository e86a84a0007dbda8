// Generated and mutated answers (fixed seed) fed to the answer reader and to a widget: no
// crash, and results that agree with what the text says.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/ads/SelfAdAnswer.h"
#include "tests/game/ads/SelfAdFixture.h"

namespace cradle::test {
namespace {

// Starting points close to real answers: two that read cleanly, one with an item lacking its
// comma, one with a repeated key and one with the ".short.webp" ending.
const std::vector<std::string> kSeeds = {
    "clickBnText,Play now;logo,logo.png;img,panel.png;icon,ads/icon.png",
    "clickBnText,Go;logo,;img,;icon,panel.png;",
    "clickBnText,Go;oops;logo,logo.png",
    "clickBnText,Go;logo,;clickBnText,Again",
    "clickBnText,Go;logo,logo.png.short.webp;img,panel.png",
};

// Both separators are listed twice, so 4 of the 24 draws give one and the text splits into items
// more often. The zero byte is built with an explicit length, because as a plain literal it would
// become an empty string.
const std::vector<std::string> kTokens = {"clickBnText",
                                          "logo",
                                          "img",
                                          "icon",
                                          ",",
                                          ";",
                                          ",",
                                          ";",
                                          ".short.webp",
                                          "panel.png",
                                          "logo.png",
                                          "ads/icon.png",
                                          "../secret.png",
                                          "/etc/passwd",
                                          "file:///etc/passwd",
                                          "ftp://host/x.png",
                                          "",
                                          " ",
                                          "\xff\xfe",
                                          std::string("\0", 1),
                                          "\xc3\xa9",
                                          "%2e%2e/",
                                          "..",
                                          "ads/../../secret.png"};

// The sequence depends on the seed alone, so a failing round comes up again on the next run with
// the same standard library. Another library may map the same generator output to different picks.
class AnswerSource {
 public:
  explicit AnswerSource(unsigned seed) : rng_(seed) {}

  std::string next() {
    // About one text in three starts from a seed and the rest from random tokens; either then gets
    // 0 to 3 mutations.
    std::string text = pick(3) == 0 ? kSeeds[below(kSeeds.size())] : generated();
    for (size_t n = below(4); n > 0; --n)
      mutate(text);
    return text;
  }

 private:
  // n must be at least 1: for 0 the upper bound n - 1 would wrap to the largest size_t. The
  // callers see to this with their emptiness and position checks.
  size_t below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  size_t pick(size_t n) { return below(n); }

  std::string generated() {
    std::string text;
    // Between 0 and 15 tokens, so the empty answer occurs as well.
    for (size_t n = below(16); n > 0; --n)
      text += kTokens[below(kTokens.size())];
    return text;
  }

  void mutate(std::string& text) {
    // The position may equal the length, which is valid for an insertion at the end. The cases
    // that need an existing character check for it first.
    const size_t at = text.empty() ? 0 : below(text.size() + 1);
    switch (pick(5)) {
      case 0:
        text.insert(at, 1, static_cast<char>(below(256)));
        break;
      case 1:
        // Removes from one character up to the whole rest; the check also keeps the argument of
        // below() above zero.
        if (at < text.size()) text.erase(at, 1 + below(text.size() - at));
        break;
      case 2:
        // Repeats up to 8 characters in place, which can double a separator or part of a key.
        // substr() stops at the end of the text and returns a copy, so inserting into the same
        // string is sound.
        if (at < text.size()) text.insert(at, text.substr(at, 1 + below(8)));
        break;
      case 3:
        text.insert(at, kTokens[below(kTokens.size())]);
        break;
      default:
        // Flips one bit, enough to turn a separator into ordinary text: ',' (0x2C) becomes '-'
        // (0x2D) with bit 0.
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
        break;
    }
  }

  std::mt19937 rng_;
};

// Counts empty items too: "a,1;b,2;" has three. That makes it an upper limit for the values and
// one more than the highest item index.
size_t itemCount(const std::string& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1;
}

TEST(SelfAdAnswerFuzz, ReadsAnyTextIntoConsistentValues) {
  AnswerSource source(20261223);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = source.next();
    SCOPED_TRACE(::testing::PrintToString(text));
    const SelfAdAnswer answer = parseSelfAdAnswer(text);
    EXPECT_LE(answer.values.size(), itemCount(text));
    for (const auto& [key, value] : answer.values) {
      EXPECT_FALSE(key.empty());
      EXPECT_EQ(key.find_first_of(",;"), std::string::npos);
      EXPECT_EQ(value.find_first_of(",;"), std::string::npos);
      // Not asked of values, because taking out ".short.webp" can join pieces that were apart:
      // "x.short.webp/y.short.webp" gives "x/y", which the text does not contain.
      EXPECT_NE(text.find(key), std::string::npos) << "keys come from the text";
    }
    if (answer.ok()) {
      EXPECT_TRUE(answer.faultText().empty());
    } else {
      EXPECT_LT(answer.faultItem, itemCount(text));
      EXPECT_FALSE(answer.faultText().empty());
    }
    // A second reading must match the first, so nothing may carry over between calls.
    const SelfAdAnswer again = parseSelfAdAnswer(text);
    EXPECT_EQ(again.values, answer.values);
    EXPECT_EQ(again.fault, answer.fault);
  }
}

// Written out again, the values read back the same.
TEST(SelfAdAnswerFuzz, ValuesRoundTrip) {
  AnswerSource source(7);
  for (int round = 0; round < 5000; ++round) {
    const SelfAdAnswer answer = parseSelfAdAnswer(source.next());
    std::string written;
    bool stable = true;
    for (const auto& [key, value] : answer.values) {
      written += key + "," + value + ";";
      // A value still ending in ".short.webp" would lose that ending on the second reading and
      // come back different, so such answers are left out.
      stable = stable && !std::string_view(value).ends_with(".short.webp");
    }
    if (!stable) continue;
    const SelfAdAnswer reread = parseSelfAdAnswer(written);
    // No fault is possible here: map keys are unique and each written item has its comma. The last
    // ';' merely adds an empty item, which is skipped.
    EXPECT_TRUE(reread.ok()) << written;
    EXPECT_EQ(reread.values, answer.values) << written;
  }
}

class SelfAdWidgetFuzz : public SelfAdFixture {};

TEST_F(SelfAdWidgetFuzz, AnyAnswerLeavesTheWidgetConsistent) {
  useHost();
  makeScheduler();
  Widget w = makeWidget("UI");
  frames(1);
  AnswerSource source(99);
  for (int round = 0; round < 400; ++round) {
    const std::string text = source.next();
    SCOPED_TRACE(::testing::PrintToString(text));
    // Label and panel are reset in each round, so what is checked below comes from this answer and
    // not from an earlier one.
    w.label->setText("unset");
    w.panel->object().setActive(false);
    w.ad->onAnswer(text);
    frames(1);
    const SelfAdAnswer answer = parseSelfAdAnswer(text);
    // Any non-empty answer shows the panel, even one with a fault; the label is stricter and
    // changes only for an answer read without one.
    EXPECT_EQ(w.shown(), !text.empty());
    // In "clickBnText,Go;oops" the text is read before the fault, yet the label must stay "unset".
    const std::string* label = answer.ok() ? answer.find("clickBnText") : nullptr;
    EXPECT_EQ(w.label->text(), label ? *label : "unset");
  }
  EXPECT_TRUE(ctx.errors.empty()) << ctx.errors.front();
  EXPECT_EQ(ctx->pictures().pending(), 0u);
  // After 400 answers there may be one texture each for panel, logo and button, so a replaced
  // picture has to be released.
  EXPECT_LE(RuntimeTextures::of(*ctx).size(), 3u) << "one picture per image at most";
}

}  // namespace
}  // namespace cradle::test
