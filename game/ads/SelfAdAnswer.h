#pragma once
// The host's answer to a self-promotion request: items separated by ";", each a key and a
// value separated by ",". The text comes from outside the game, so reading it never fails
// loudly: a malformed item or a repeated key ends the reading there and says where.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace cradle {

struct SelfAdAnswer {
  enum class Fault { None, ItemWithoutComma, DuplicateKey };

  // Keys are never empty; a value is the text between the first and second "," of its item,
  // with ".short.webp" removed from values that end with it.
  std::map<std::string, std::string, std::less<>> values;
  Fault fault = Fault::None;
  std::size_t faultItem = 0;  // index of the item (counted from 0) at which reading stopped
  std::string faultItemText;  // that item, shortened for a log line

  bool ok() const { return fault == Fault::None; }
  // nullptr when the key is absent.
  const std::string* find(std::string_view key) const;
  // One line naming the fault and the item; empty when ok().
  std::string faultText() const;
};

SelfAdAnswer parseSelfAdAnswer(std::string_view text);

// The value with every ".short.webp" removed when it ends with one; unchanged otherwise.
std::string withoutShortWebp(std::string value);

}  // namespace cradle
