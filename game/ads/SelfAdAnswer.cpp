/*
 * Splits the host's answer into a map of keys and values in one pass, stopping at the first fault.
 * Pairs read before the fault stay in the map, so a caller that needs a complete answer must check
 * ok().
 */
#include "game/ads/SelfAdAnswer.h"

namespace cradle {

namespace {

constexpr std::string_view kShortWebp = ".short.webp";
constexpr std::size_t kShownItemLength = 60;

std::string shortened(std::string_view item) {
  if (item.size() <= kShownItemLength) return std::string(item);
  return std::string(item.substr(0, kShownItemLength)) + "...";
}

// The next piece of `text` up to `separator` (or the end); advances `at` past the separator.
std::string_view nextPiece(std::string_view text, std::size_t& at, char separator) {
  // After the last piece `at` becomes size + 1, which ends the caller's loop and also tells it
  // that no separator was found.
  const std::size_t end = text.find(separator, at);
  const std::size_t stop = end == std::string_view::npos ? text.size() : end;
  std::string_view piece = text.substr(at, stop - at);
  at = stop + 1;
  return piece;
}

}  // namespace

const std::string* SelfAdAnswer::find(std::string_view key) const {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

std::string SelfAdAnswer::faultText() const {
  const std::string where = "item " + std::to_string(faultItem) + " '" + faultItemText + "'";
  switch (fault) {
    case Fault::None:
      return {};
    case Fault::ItemWithoutComma:
      return where + " has no ','";
    case Fault::DuplicateKey:
      return where + " repeats its key";
  }
  return {};
}

std::string withoutShortWebp(std::string value) {
  // Only the ending decides, but then inner occurrences go too: "a.short.webpb.short.webp" becomes
  // "ab", while "a.short.webpb" stays as it is.
  if (!std::string_view(value).ends_with(kShortWebp)) return value;
  std::string out;
  out.reserve(value.size());
  std::size_t at = 0;
  for (std::size_t hit = value.find(kShortWebp); hit != std::string::npos;
       hit = value.find(kShortWebp, at)) {
    out.append(value, at, hit - at);
    at = hit + kShortWebp.size();
  }
  out.append(value, at, std::string::npos);
  return out;
}

SelfAdAnswer parseSelfAdAnswer(std::string_view text) {
  SelfAdAnswer answer;
  std::size_t at = 0;
  for (std::size_t index = 0; at <= text.size(); ++index) {
    const std::string_view item = nextPiece(text, at, ';');
    std::size_t inItem = 0;
    const std::string_view key = nextPiece(item, inItem, ',');
    // Skips the empty item after a trailing ";", yet it still counts in the index.
    if (key.empty()) continue;
    auto stop = [&](SelfAdAnswer::Fault fault) {
      answer.fault = fault;
      answer.faultItem = index;
      answer.faultItemText = shortened(item);
    };
    // For "k" inItem is 2, past the size of 1, so the comma is missing; "k," also gives 2, equal
    // to its size, and yields an empty value.
    if (inItem > item.size()) {
      stop(SelfAdAnswer::Fault::ItemWithoutComma);
      return answer;
    }
    std::string value = withoutShortWebp(std::string(nextPiece(item, inItem, ',')));
    if (!answer.values.emplace(std::string(key), std::move(value)).second) {
      stop(SelfAdAnswer::Fault::DuplicateKey);
      return answer;
    }
  }
  return answer;
}

}  // namespace cradle
