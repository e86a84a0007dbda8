#pragma once
// Java strings are UTF-16; the game's are UTF-8. The conversion goes through UTF-16 rather
// than JNI's "modified UTF-8", which differs from UTF-8 for characters beyond the basic
// plane and for NUL, so every text reaches the other side unchanged.

#include <string>
#include <string_view>

namespace cradle {

// Each byte of a malformed UTF-8 sequence becomes one U+FFFD.
std::u16string toJavaText(std::string_view utf8);
// An unpaired surrogate becomes U+FFFD.
std::string fromJavaText(std::u16string_view utf16);

}  // namespace cradle
