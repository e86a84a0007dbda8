// Frame cost, delayed calls and scene loading at the sizes of a furnished level.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneLoader.h"

namespace {

using namespace cradle;
namespace fs = std::filesystem;

// Turns its object a little every frame, as props and guides do.
class Spinner final : public Script<Spinner> {
 public:
  // Built once, on first use. The type name and "speed" are the keys the scene text in
  // BM_SceneLoad uses, and "Noop" is the name passed to invoke.
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Spinner>("Spinner")
                                          .field("speed", &Spinner::speed_)
                                          .op("Noop", &Spinner::noop)
                                          .build();
    return type;
  }
  void update() override {
    Transform& t = object().transform();
    // Multiplying on the right turns the object about its own Y axis, by the same amount each
    // frame whatever the frame's length.
    t.setLocalRotation(t.localRotation() * Quat::angleAxis(speed_, {0, 1, 0}));
  }
  // Empty, so a delayed call measures scheduling and dispatch rather than work in the target.
  void noop() {}

 private:
  float speed_ = 1;
};

// The lightest script there is: its update adds one to a counter.
class Counter final : public Script<Counter> {
 public:
  static const ComponentType& staticType() {
    static const ComponentType type = describe<Counter>("Counter")
                                          .field("count", &Counter::count_)
                                          .op("Noop", &Counter::noop)
                                          .build();
    return type;
  }
  void update() override { ++count_; }
  void noop() {}

 private:
  int count_ = 0;
};

// A context with its own temporary folder, named by process id so that benchmark processes running
// side by side do not share files. Log messages are swallowed to keep them out of the results.
struct BenchContext {
  BenchContext() {
    dir = fs::temp_directory_path() / ("cradle-bench-" + std::to_string(::getpid()));
    ContextOptions options;
    options.dataDir = dir;
    options.assetDir = dir;
    context = std::make_unique<Context>(options);
    context->log().setListener([](LogLevel, std::string_view) {});
    context->types().add(Spinner::staticType());
    context->types().add(Counter::staticType());
  }
  ~BenchContext() {
    // The context goes before its folder, so nothing it owns is still using the files when they
    // are removed.
    context.reset();
    fs::remove_all(dir);
  }
  fs::path dir;
  std::unique_ptr<Context> context;
};

// 2,000 objects in 20 rooms, every tenth with a spinning script.
void buildLevel(World& world, int objects, int scripted) {
  // The count includes the rooms, and each room fills up to a running total: with 2,000 objects,
  // room 0 stops at 100 (itself and 99 items), room 1 at 200.
  const int rooms = 20;
  int made = 0;
  for (int r = 0; r < rooms; ++r) {
    GameObject* room = world.createObject("Room" + std::to_string(r));
    ++made;
    for (int i = 0; made < objects * (r + 1) / rooms; ++i, ++made) {
      GameObject* o = world.createObject("Item" + std::to_string(i), room);
      // Needs scripted between 1 and objects, or the divisor is zero. For 2,000 and 200 it picks
      // counts divisible by 10; multiples of 100 fall on the rooms, which get no script, leaving 9
      // spinners per room, 180 in all.
      if (made % (objects / scripted) == 0) o->addComponent<Spinner>();
    }
  }
}

void BM_FrameWithPendingCalls(benchmark::State& state) {
  BenchContext b;
  World& world = b.context->world();
  buildLevel(world, 2000, 200);
  Spinner* first = world.findFirst<Spinner>();
  // Due about a million seconds ahead, so the calls stay queued and the frames carry only the cost
  // of having them.
  for (int i = 0; i < 500; ++i)
    first->invoke("Noop", 1e6 + i);
  FrameLoop loop(*b.context);
  // One frame before timing keeps first-frame work out of the measurement.
  loop.runFrame(1.0 / 60);
  for (auto _ : state)
    loop.runFrame(1.0 / 60);
  state.counters["pending"] = static_cast<double>(b.context->scheduler().pendingCalls());
}
BENCHMARK(BM_FrameWithPendingCalls);

// One frame of 1,000 objects with a counting script, and 0 or 300 delayed calls pending (due
// long after the run). Per update call: the frame without pending calls over 1,000; per
// pending call: what 300 of them add to the frame, over 300.
void BM_ScriptedWorkload(benchmark::State& state) {
  BenchContext b;
  World& world = b.context->world();
  std::vector<Counter*> counters;
  for (int i = 0; i < 1000; ++i)
    counters.push_back(world.createObject("Item" + std::to_string(i))->addComponent<Counter>());
  const auto pending = static_cast<int>(state.range(0));
  // Each call goes to a different counter, so the argument must not exceed the 1,000 created
  // above.
  for (int i = 0; i < pending; ++i)
    counters[static_cast<std::size_t>(i)]->invoke("Noop", 1e6 + i);
  FrameLoop loop(*b.context);
  loop.runFrame(1.0 / 60);
  for (auto _ : state)
    loop.runFrame(1.0 / 60);
  // The flags turn the value into total time / (iterations * 1e-6), which is nanoseconds per
  // update: a 20 microsecond frame reads 20. With calls pending, their share is included.
  state.counters["ns_per_update"] = benchmark::Counter(
      1e-9 * 1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["pending"] = static_cast<double>(b.context->scheduler().pendingCalls());
}
BENCHMARK(BM_ScriptedWorkload)->Arg(0)->Arg(300);

// What a controller reads every step: a few keys by code, the move axes and a button by name.
void BM_InputReads(benchmark::State& state) {
  Input input;
  input.setKey(KeyCode::W, true);
  input.setAxis("Vertical", 1);
  float sum = 0;
  for (auto _ : state) {
    sum += static_cast<float>(input.key(KeyCode::W) + input.key(KeyCode::UpArrow) +
                              input.key(KeyCode::S) + input.buttonDown("Jump"));
    sum += input.axis("Horizontal") + input.axis("Vertical");
    // Keeps the compiler from discarding the reads, whose sum is otherwise unused.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_InputReads);

void BM_ScheduleAndFireDelayedCalls(benchmark::State& state) {
  BenchContext b;
  World& world = b.context->world();
  Spinner* s = world.createObject("Timer")->addComponent<Spinner>();
  FrameLoop loop(*b.context);
  const int calls = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Delays cycle through 0 to 9 ms, so calls are not queued in due order and many share a due
    // time. The longest is below the 16.7 ms frame that follows, so a batch does not pile up on
    // the next.
    for (int i = 0; i < calls; ++i)
      s->invoke("Noop", (i % 10) * 0.001);
    loop.runFrame(1.0 / 60);
  }
  // Reports calls per second; the time covers both queuing them and the frame.
  state.SetItemsProcessed(state.iterations() * calls);
}
BENCHMARK(BM_ScheduleAndFireDelayedCalls)->Arg(100)->Arg(1000);

// Writes a scene of 20 rooms with 99 items each, 2,000 objects, once, then times loading it
// repeatedly.
void BM_SceneLoad(benchmark::State& state) {
  BenchContext b;
  fs::create_directories(b.dir / "scenes");
  const fs::path file = b.dir / "scenes" / "Level.json";
  {
    // The inner scope closes the stream, so the whole text is on disk before the first load.
    std::ofstream out(file);
    out << "{\"objects\":[";
    for (int r = 0; r < 20; ++r) {
      out << (r ? "," : "") << "{\"name\":\"Room" << r << "\",\"children\":[";
      for (int i = 0; i < 99; ++i) {
        out << (i ? "," : "") << "{\"name\":\"Item" << i << "\",\"position\":[" << i
            << ",0,1],\"rotation\":[0," << i << ",0]";
        // Items 0, 10, ... 90 get a spinner: 10 per room, 200 in all.
        if (i % 10 == 0) out << ",\"components\":[{\"type\":\"Spinner\",\"speed\":2}]";
        out << "}";
      }
      out << "]}";
    }
    out << "]}";
  }
  for (auto _ : state) {
    auto errors = SceneLoader(*b.context).load(file);
    benchmark::DoNotOptimize(errors);
    // Unloading keeps scenes from piling up between iterations; it lies inside the timed loop, so
    // its cost is part of the result.
    b.context->world().unloadScene();
  }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
