#pragma once
// The Java VM of this process. libjvm is opened at run time, so the game runs (with the
// desktop host) where no Java is installed. A process can start one VM only: the first
// request starts it, later requests get the same VM, and a process that already runs a VM
// (the game loaded into a Java application) has that one adopted.

#include <jni.h>

#include <string>
#include <vector>

namespace cradle {

struct JavaVmRequest {
  std::string libjvm;  // empty: $JAVA_HOME's, else the build's JDK's, else the loader's search
  std::string classPath;
  std::vector<std::string> options;  // more VM options ("-Xcheck:jni")
};

struct JavaVmResult {
  JavaVM* vm = nullptr;
  std::string error;  // one line when vm is null
};

JavaVmResult processJavaVm(const JavaVmRequest& request);

// Where libjvm is looked for, in order.
std::vector<std::string> libjvmCandidates(const std::string& configured);

}  // namespace cradle
