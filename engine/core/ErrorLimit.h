#pragma once
// How many problems a reader lists for one file: one broken list can make a problem per
// entry, and past the limit they are counted, not listed.

#include <cstddef>
#include <string>

namespace cradle {

inline constexpr std::size_t kMaxErrorsPerFile = 100;

// The line that stands for the problems past the limit.
inline std::string problemsNotListed(std::size_t hidden) {
  return std::to_string(hidden) + " more problem(s) not listed (the limit is " +
         std::to_string(kMaxErrorsPerFile) + " per file)";
}

}  // namespace cradle
