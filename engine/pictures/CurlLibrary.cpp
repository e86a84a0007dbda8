/*
 * Loads libcurl at run time and hands out a table of its functions, so callers reach the library
 * through that table alone. An opened table either has every pointer set or has none and an error
 * text instead. The process-wide accessor keeps one such table in a function-local static, which
 * the language initialises once even when several threads ask together.
 */
#include "engine/pictures/CurlLibrary.h"

#include <dlfcn.h>

namespace cradle {

namespace {

template <typename Call>
bool resolve(void* library, const char* fileName, const char* name, Call& call,
             std::string& error) {
  // The pointer type is deduced from the field passed in, so each symbol gets the signature curl's
  // own header declares.
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (!call) error = std::string(fileName) + " has no " + name;
  return call != nullptr;
}

}  // namespace

CurlLibrary openCurlLibrary(const char* fileName) {
  CurlLibrary curl;
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    curl.error = "cannot load " + std::string(fileName) + ": " + (reason ? reason : "unknown");
    return curl;
  }
  std::string& e = curl.error;
  // The chain stops at the first symbol that is absent, so the error names that one.
  const bool complete = resolve(library, fileName, "curl_global_init", curl.globalInit, e) &&
                        resolve(library, fileName, "curl_easy_init", curl.easyInit, e) &&
                        resolve(library, fileName, "curl_easy_cleanup", curl.easyCleanup, e) &&
                        resolve(library, fileName, "curl_easy_setopt", curl.easySetopt, e) &&
                        resolve(library, fileName, "curl_easy_perform", curl.easyPerform, e) &&
                        resolve(library, fileName, "curl_easy_getinfo", curl.easyGetinfo, e) &&
                        resolve(library, fileName, "curl_easy_strerror", curl.easyStrerror, e);
  if (!complete) {
    dlclose(library);
    // Pointers resolved before the missing one would dangle after dlclose, so only the error text
    // moves to a fresh table.
    CurlLibrary unusable;
    unusable.error = std::move(curl.error);
    return unusable;
  }
  return curl;
}

const CurlLibrary& curlLibrary() {
  // curl_global_init is not thread-safe against other curl calls, so it runs exactly once,
  // before any download, here.
  static const CurlLibrary curl = [] {
    CurlLibrary opened = openCurlLibrary("libcurl.so.4");
    if (opened.ok()) opened.globalInit(CURL_GLOBAL_DEFAULT);
    return opened;
  }();
  return curl;
}

}  // namespace cradle
