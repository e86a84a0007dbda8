/*
 * Decides whether a picture address or name may be used and turns it into a source string. An
 * address is sorted by its scheme: web addresses go through unchanged, other schemes are refused,
 * and the rest become paths checked against the streaming folder. A name gets a test on its
 * characters instead, before the path is built. Nothing here opens the picture.
 */
#include "game/ads/AdPictureSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace cradle {

namespace fs = std::filesystem;

namespace {

AdPictureSource refused(std::string error) {
  return {{}, std::move(error)};
}

// The scheme of "scheme://..." in lower case; empty when the text has none.
std::string schemeOf(std::string_view address) {
  const std::size_t mark = address.find("://");
  if (mark == std::string_view::npos || mark == 0) return {};
  const std::string_view scheme = address.substr(0, mark);
  if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
  const bool valid = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
  if (!valid) return {};
  std::string lower(scheme);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The real location of a path whose last parts may not exist yet.
fs::path resolved(const fs::path& path) {
  // On an error the path is normalised as text, without following links.
  std::error_code ec;
  fs::path real = fs::weakly_canonical(path, ec);
  return ec ? path.lexically_normal() : real;
}

bool strictlyInside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = resolved(path).lexically_relative(resolved(folder));
  return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

}  // namespace

AdPictureSource adPictureFromAddress(std::string_view address, const fs::path& streamingFolder) {
  if (address.empty()) return refused("empty picture address");
  if (address.find('\0') != std::string_view::npos)
    return refused("picture address holds a NUL character");
  const std::string scheme = schemeOf(address);
  if (scheme == "http" || scheme == "https") return {std::string(address), {}};
  if (!scheme.empty())
    return refused("picture address '" + std::string(address) + "' uses scheme '" + scheme +
                   "'; only http, https and streaming-folder files are loaded");
  const fs::path given{std::string(address)};
  const fs::path full = (given.is_absolute() ? given : streamingFolder / given).lexically_normal();
  if (!strictlyInside(full, streamingFolder))
    return refused("picture '" + std::string(address) + "' lies outside the streaming folder");
  return {full.string(), {}};
}

AdPictureSource adPictureFromName(std::string_view name, const fs::path& streamingFolder) {
  if (name.empty()) return refused("empty picture name");
  // The length 3 keeps the NUL in the search set; without it the set would end after the
  // backslash.
  if (name == "." || name == ".." ||
      name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    return refused("picture name '" + std::string(name) + "' is not a plain file name");
  return {(streamingFolder / (std::string(name) + ".png")).string(), {}};
}

}  // namespace cradle
