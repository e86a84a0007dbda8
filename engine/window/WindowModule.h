#pragma once
// The window client as a shared module: the window, SDL input and audio, the GL renderer and
// its text, and their libraries (SDL2, SDL2_ttf, libepoxy), which a headless run never
// loads. The executable opens the module only to open a window and asks its one C entry point
// for the window runner; the engine the runner drives stays in the executable, which exports
// it. Both come from the same build.

#include "engine/window/WindowRunner.h"

namespace cradle {

using WindowRunnerFn = int (*)(const RunOptions&, const GameSetup&, const WindowSettings&);

inline constexpr char kWindowEntryPoint[] = "cradle_window_runner";

}  // namespace cradle

extern "C" cradle::WindowRunnerFn cradle_window_runner();
