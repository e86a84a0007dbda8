#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/prefs/PrefStore.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 50;

// A store of kKeys mixed values in its own temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore()
      : folder_(fs::temp_directory_path() / ("cradle-prefs-bench-" + std::to_string(::getpid()))),
        store_(PrefStore::fileIn(folder_), log_) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = "key_" + std::to_string(i);
      if (i % 3 == 0) store_.setInt(key, i);
      if (i % 3 == 1) store_.setFloat(key, static_cast<float>(i) / 7);
      if (i % 3 == 2) store_.setString(key, "value number " + std::to_string(i));
    }
  }
  ~BenchStore() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  PrefStore& store() { return store_; }

 private:
  fs::path folder_;
  Clock clock_;
  Trace trace_{clock_};
  Log log_{trace_};
  PrefStore store_;
};

void BM_PrefStoreSetInt(benchmark::State& state) {
  BenchStore bench;
  int value = 0;
  for (auto _ : state)
    bench.store().setInt("key_24", ++value);
}
BENCHMARK(BM_PrefStoreSetInt);

// The per-frame call when nothing changed.
void BM_PrefStoreSaveIfDirtyWhenClean(benchmark::State& state) {
  BenchStore bench;
  bench.store().save();
  for (auto _ : state)
    bench.store().saveIfDirty();
}
BENCHMARK(BM_PrefStoreSaveIfDirtyWhenClean);

// What a frame that wrote pays: the snapshot handed to the writer thread.
void BM_PrefStoreSaveHandOver(benchmark::State& state) {
  BenchStore bench;
  int value = 0;
  for (auto _ : state) {
    bench.store().setInt("key_24", ++value);
    bench.store().save();
  }
  bench.store().flush();
}
BENCHMARK(BM_PrefStoreSaveHandOver)->Unit(benchmark::kMicrosecond);

// One whole durable write (temporary, fsync, rename, folder fsync), waited for.
void BM_PrefStoreSaveToDisk(benchmark::State& state) {
  BenchStore bench;
  int value = 0;
  for (auto _ : state) {
    bench.store().setInt("key_24", ++value);
    bench.store().save();
    bench.store().flush();
  }
}
BENCHMARK(BM_PrefStoreSaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cradle
