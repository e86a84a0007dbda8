// HotSpot uses SIGSEGV, SIGBUS, SIGFPE and SIGILL for its own purposes (null checks,
// safepoints) and keeps memory until the process ends, so a sanitizer build of these tests
// leaves those signals to the VM and checks no leaks. ctest sets the same through
// ASAN_OPTIONS, which wins over these defaults; these cover a direct run of the executable.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
         "allow_user_segv_handler=1:detect_leaks=0";
}
#endif
