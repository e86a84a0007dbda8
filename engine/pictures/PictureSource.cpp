/*
 * Sorts an address into remote, local or invalid from its text alone, without touching the disk or
 * the network. The part before "://" decides: web addresses are kept unchanged, file addresses are
 * decoded into a path, and text without a valid scheme is taken as a path as it stands. Usable
 * sources also get a texture name from their last path segment.
 */
#include "engine/pictures/PictureSource.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace cradle {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool isScheme(std::string_view text) {
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Turns each escape into one byte: "%20" becomes 2 * 16 + 0 = 32, a space. A cut-off or non-hex
// escape makes the whole result empty rather than passing through.
std::optional<std::string> percentDecode(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist before they are read: in "a%2" the sign is at 1, and 1 + 2 is not
    // below the size of 3.
    const int hi = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
    const int lo = hi >= 0 ? hexDigit(text[i + 2]) : -1;
    if (lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

std::string stemOf(std::string_view segment) {
  return std::filesystem::path(std::string(segment)).stem().string();
}

PictureSource invalid(std::string error) {
  PictureSource source;
  source.error = std::move(error);
  return source;
}

PictureSource remote(std::string_view address) {
  PictureSource source;
  source.kind = PictureSource::Kind::Remote;
  source.url = std::string(address);
  // The query and fragment are cut first, so "cat.png?v=1/2" is named "cat" and not "2".
  std::string_view path = address.substr(0, address.find_first_of("?#"));
  const size_t afterScheme = path.find("://") + 3;
  const size_t slash = path.rfind('/');
  if (slash != std::string_view::npos && slash >= afterScheme)
    source.name = stemOf(path.substr(slash + 1));
  return source;
}

PictureSource local(std::filesystem::path path) {
  PictureSource source;
  source.kind = PictureSource::Kind::Local;
  // The name has to be taken before the path is moved away.
  source.name = path.stem().string();
  source.path = std::move(path);
  return source;
}

}  // namespace

PictureSource parsePictureSource(std::string_view address) {
  if (address.empty()) return invalid("empty address");
  const size_t mark = address.find("://");
  if (mark == std::string_view::npos || !isScheme(address.substr(0, mark)))
    return local(std::filesystem::path(std::string(address)));

  const std::string scheme = lower(address.substr(0, mark));
  if (scheme == "http" || scheme == "https") return remote(address);
  if (scheme != "file") return invalid("unsupported scheme '" + scheme + "'");

  std::string_view rest = address.substr(mark + 3);
  // Removes nine of the ten characters matched, leaving the slash that the next check needs. Other
  // host names fail that check.
  if (rest.starts_with("localhost/")) rest.remove_prefix(9);
  if (!rest.starts_with('/')) return invalid("a file address needs an absolute path");
  std::optional<std::string> path = percentDecode(rest);
  if (!path) return invalid("malformed percent-escape in file address");
  return local(std::filesystem::path(*path));
}

}  // namespace cradle
