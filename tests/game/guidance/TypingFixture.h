#pragma once
// Reads letter-by-letter typing back from the trace: each change of a widget's text and
// each start of a typing sound, with the game time it happened at.

#include <string>
#include <vector>

#include "tests/support/TestContext.h"

namespace cradle::test {

struct Typed {
  std::string value;
  double at;
};

// The "text" events of the widget on the object at `path`, in order.
inline std::vector<Typed> textsOf(const TestContext& ctx, const std::string& path) {
  const std::string prefix = "text path=" + path + " value=";
  std::vector<Typed> out;
  for (size_t i = 0; i < ctx.trace.lines.size(); ++i)
    if (ctx.trace.lines[i].starts_with(prefix))
      out.push_back({ctx.trace.lines[i].substr(prefix.size()), ctx.trace.stamps[i].gameTime});
  return out;
}

inline std::vector<std::string> valuesOf(const std::vector<Typed>& typed) {
  std::vector<std::string> out;
  for (const Typed& t : typed)
    out.push_back(t.value);
  return out;
}

// Game times of the sounds started by the source on the object at `path`.
inline std::vector<double> soundsOf(const TestContext& ctx, const std::string& path) {
  const std::string prefix = "sound path=" + path + " ";
  std::vector<double> out;
  for (size_t i = 0; i < ctx.trace.lines.size(); ++i)
    if (ctx.trace.lines[i].starts_with(prefix)) out.push_back(ctx.trace.stamps[i].gameTime);
  return out;
}

inline std::vector<double> gaps(const std::vector<double>& times) {
  std::vector<double> out;
  for (size_t i = 1; i < times.size(); ++i)
    out.push_back(times[i] - times[i - 1]);
  return out;
}

}  // namespace cradle::test
