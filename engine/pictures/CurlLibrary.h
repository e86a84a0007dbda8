#pragma once
// libcurl, opened on the first download rather than linked, so a run that downloads nothing
// never loads it or the TLS and HTTP libraries it brings. Internal to the picture downloads.

#include <curl/curl.h>

#include <string>

namespace cradle {

// The calls a download makes, resolved from the opened library.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  std::string error;  // why the library cannot be used, naming it; empty when it can

  bool ok() const { return error.empty(); }
};

// Opens the library of that file name (it stays open) and resolves every call above.
CurlLibrary openCurlLibrary(const char* fileName);

// libcurl.so.4, opened and initialised once, by the first download; a failure is kept, and
// every download reports it.
const CurlLibrary& curlLibrary();

}  // namespace cradle
