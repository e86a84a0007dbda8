#include "apps/cradle/WindowModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace cradle {

namespace {

std::string loaderReason() {
  const char* reason = dlerror();
  return reason ? reason : "no reason given";
}

}  // namespace

LoadedWindowRunner loadWindowRunner(const std::string& moduleFileName) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    return {nullptr, "cannot find the window module " + moduleFileName +
                         ": /proc/self/exe: " + error.message()};
  const std::string path = (self.parent_path() / moduleFileName).string();
  // Every symbol is bound now, so a module that does not fit this executable fails here,
  // with the loader's reason, rather than part-way through a run.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, "cannot load the window module " + path + ": " + loaderReason()};
  dlerror();
  auto entry = reinterpret_cast<WindowRunnerFn (*)()>(dlsym(module, kWindowEntryPoint));
  if (!entry)
    return {nullptr, "the window module " + path + " has no entry point " + kWindowEntryPoint +
                         ": " + loaderReason()};
  return {entry(), ""};
}

}  // namespace cradle
