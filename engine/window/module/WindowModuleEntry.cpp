/*
 * Exports, unmangled, the function kWindowEntryPoint names; it returns runWindowed's address.
 */
#include "engine/window/WindowModule.h"

extern "C" cradle::WindowRunnerFn cradle_window_runner() {
  return &cradle::runWindowed;
}
