/*
 * Finds, adopts or starts the process's one Java VM and remembers the outcome. A request first
 * consults the shared state; without a VM there, it opens libjvm from a list of candidate paths,
 * asks the library for a VM already running, and creates one if there is none. A mutex is held
 * throughout, so two threads cannot both start a VM. Failures come back as text in the result
 * rather than as exceptions.
 */
#include "game/ads/jni/JniJavaVm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

namespace cradle {

namespace {

using CreateJavaVm = jint (*)(JavaVM**, void**, void*);
using GetCreatedJavaVms = jint (*)(JavaVM**, jsize, jsize*);

struct ProcessVm {
  std::mutex mutex;
  JavaVM* vm = nullptr;
  std::string classPath;
  // A VM whose start failed cannot be started again in this process.
  std::string startError;
};

ProcessVm& processVm() {
  // A function-local static is initialised once, even when several threads arrive together.
  static ProcessVm state;
  return state;
}

struct OpenedLibjvm {
  void* handle = nullptr;
  std::string error;
};

OpenedLibjvm openLibjvm(const std::string& configured) {
  std::string tried;
  for (const std::string& path : libjvmCandidates(configured)) {
    if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return {handle, {}};
    // dlerror describes the latest failure, so it is read before the next path is tried; the
    // reasons are joined with "; " for the final message.
    const char* why = ::dlerror();
    tried += (tried.empty() ? "" : "; ") + std::string(why ? why : path);
  }
  return {nullptr, "no Java VM: cannot open libjvm (" + tried +
                       "); install a JDK, set JAVA_HOME or --host jvm=FILE"};
}

JavaVM* createdVm(void* libjvm) {
  auto getCreated = reinterpret_cast<GetCreatedJavaVms>(::dlsym(libjvm, "JNI_GetCreatedJavaVMs"));
  JavaVM* vm = nullptr;
  jsize count = 0;
  // The buffer has room for one VM, and the count must be checked because JNI_OK with zero VMs is
  // a normal answer.
  if (getCreated && getCreated(&vm, 1, &count) == JNI_OK && count > 0) return vm;
  return nullptr;
}

}  // namespace

std::vector<std::string> libjvmCandidates(const std::string& configured) {
  // A configured path is the sole candidate, so a mistake in it is reported instead of hidden by
  // another JDK. Otherwise JAVA_HOME=/opt/jdk puts /opt/jdk/lib/server/libjvm.so first.
  if (!configured.empty()) return {configured};
  std::vector<std::string> out;
  if (const char* home = std::getenv("JAVA_HOME"); home && *home)
    out.push_back(std::string(home) + "/lib/server/libjvm.so");
#ifdef CRADLE_JDK_LIBJVM
  out.emplace_back(CRADLE_JDK_LIBJVM);
#endif
  out.emplace_back("libjvm.so");
  return out;
}

JavaVmResult processJavaVm(const JavaVmRequest& request) {
  ProcessVm& state = processVm();
  std::lock_guard lock(state.mutex);
  if (state.vm) {
    // A running VM is shared only with requests naming the same class path string; the other
    // request fields play no part by then.
    if (request.classPath != state.classPath) {
      return {nullptr, "the Java VM of this process runs with class path '" + state.classPath +
                           "', not '" + request.classPath + "'"};
    }
    return {state.vm, {}};
  }
  if (!state.startError.empty()) return {nullptr, state.startError};

  OpenedLibjvm libjvm = openLibjvm(request.libjvm);
  // A library that cannot be opened is not recorded as a start error, so a later request may try
  // again with another path.
  if (!libjvm.handle) return {nullptr, libjvm.error};
  if (JavaVM* running = createdVm(libjvm.handle)) {
    state.vm = running;
    state.classPath = request.classPath;
    return {running, {}};
  }
  auto create = reinterpret_cast<CreateJavaVm>(::dlsym(libjvm.handle, "JNI_CreateJavaVM"));
  if (!create) return {nullptr, "no Java VM: libjvm has no JNI_CreateJavaVM"};

  // -Xrs leaves the process signals (interrupt, terminate) to the game.
  std::vector<std::string> texts = {"-Djava.class.path=" + request.classPath, "-Xrs"};
  texts.insert(texts.end(), request.options.begin(), request.options.end());
  // These options point into the strings of texts, so that vector must be complete before the
  // loop: growing it later could move the characters.
  std::vector<JavaVMOption> options;
  for (std::string& text : texts)
    options.push_back({text.data(), nullptr});
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the VM does not know makes the start fail instead of being skipped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  if (jint status = create(&vm, &env, &args); status != JNI_OK) {
    state.startError =
        "the Java VM did not start (JNI_CreateJavaVM returned " + std::to_string(status) + ")";
    return {nullptr, state.startError};
  }
  state.vm = vm;
  state.classPath = request.classPath;
  return {vm, {}};
}

}  // namespace cradle
