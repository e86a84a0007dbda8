#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/pictures/PictureFetch.h"

namespace cradle {

namespace {

struct Transfer {
  std::vector<unsigned char> body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  std::stop_token stop;
};

// Enforces the cap for bodies sent without a length, which CURLOPT_MAXFILESIZE cannot see.
size_t onData(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  if (transfer.body.size() + n > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.insert(transfer.body.end(), data, data + n);
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

// curl_global_init is not thread-safe against other curl calls, so it runs exactly once.
void initCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A proxy from the environment must never receive loopback requests; the user's own
// exceptions still apply.
std::string noProxyHosts() {
  std::string hosts = "localhost,127.0.0.1,::1";
  for (const char* name : {"no_proxy", "NO_PROXY"})
    if (const char* extra = std::getenv(name); extra && *extra) return hosts + "," + extra;
  return hosts;
}

FetchedBytes failed(PictureFailure failure, std::string reason, int status = 0) {
  FetchedBytes out;
  out.failure = failure;
  out.reason = std::move(reason);
  out.httpStatus = status;
  return out;
}

}  // namespace

FetchedBytes downloadPicture(const std::string& url, const PictureLimits& limits,
                             std::stop_token stop) {
  initCurl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return failed(PictureFailure::Network, "cannot start a download");

  Transfer transfer;
  transfer.maxBytes = limits.maxBytes;
  transfer.stop = std::move(stop);
  char detail[CURL_ERROR_SIZE] = {};
  const std::string noProxy = noProxyHosts();
  CURL* h = curl.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // SIGALRM time-outs are unsafe off the main thread
  curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);

  const CURLcode code = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  const int httpStatus = static_cast<int>(status);
  const std::string why = detail[0] ? detail : curl_easy_strerror(code);
  if (code == CURLE_FILESIZE_EXCEEDED || transfer.tooLarge)
    return failed(PictureFailure::TooLarge,
                  "download exceeds the limit of " + std::to_string(limits.maxBytes) + " bytes",
                  httpStatus);
  switch (code) {
    case CURLE_OK:
      break;
    case CURLE_HTTP_RETURNED_ERROR:
      return failed(PictureFailure::HttpStatus, "HTTP status " + std::to_string(httpStatus),
                    httpStatus);
    case CURLE_OPERATION_TIMEDOUT:
      return failed(PictureFailure::TimedOut,
                    "timed out after " + std::to_string(limits.timeout.count()) + " ms",
                    httpStatus);
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return failed(PictureFailure::BadAddress, why);
    default:
      return failed(PictureFailure::Network, why, httpStatus);
  }
  if (httpStatus < 200 || httpStatus >= 300)
    return failed(PictureFailure::HttpStatus, "HTTP status " + std::to_string(httpStatus),
                  httpStatus);

  FetchedBytes out;
  out.bytes = std::move(transfer.body);
  out.httpStatus = httpStatus;
  return out;
}

}  // namespace cradle
