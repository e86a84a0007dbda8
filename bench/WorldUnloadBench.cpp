// Unloading a scene of N root objects: one pass over the roots, so the time per root stays
// the same as N grows (the complexity fit should read O(N)).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/context/Context.h"
#include "engine/core/World.h"

namespace cradle {
namespace {

void BM_UnloadRoots(benchmark::State& state) {
  ContextOptions options;
  options.dataDir = std::filesystem::temp_directory_path() /
                    ("cradle-unload-bench-" + std::to_string(::getpid()));
  Context context(options);
  const auto roots = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < roots; ++i)
      context.world().createObject("Root");
    state.ResumeTiming();
    context.world().unloadScene();
  }
  state.SetComplexityN(state.range(0));
  std::error_code ec;
  std::filesystem::remove_all(options.dataDir, ec);
}
BENCHMARK(BM_UnloadRoots)
    ->RangeMultiplier(4)
    ->Range(5000, 320000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace cradle
