/*
 * Fetches a picture over HTTP or HTTPS, using one libcurl easy handle per call. The calling thread
 * blocks in the transfer while libcurl calls back to collect the body and to poll the stop token;
 * both callbacks work on one Transfer that lives on the caller's stack. Afterwards the curl code,
 * the size flag and the HTTP status are turned into either the bytes or a PictureFailure.
 */
#include <cstdlib>
#include <memory>

#include "engine/pictures/CurlLibrary.h"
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
  // A body of exactly maxBytes passes: with a limit of 10 and 8 bytes held, a chunk of 2 is kept
  // and a chunk of 3 is refused whole.
  if (transfer.body.size() + n > transfer.maxBytes) {
    transfer.tooLarge = true;
    // A return value other than n makes libcurl abort with a write error; the flag records that
    // size was the cause.
    return 0;
  }
  transfer.body.insert(transfer.body.end(), data, data + n);
  return n;
}

// libcurl calls this repeatedly during a transfer, and a non-zero result aborts it, so a stop
// request need not wait for the time-out.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

// A proxy from the environment must never receive loopback requests; the user's own
// exceptions still apply.
std::string noProxyHosts() {
  std::string hosts = "localhost,127.0.0.1,::1";
  // The first variable that is set and not empty wins, the lowercase one being tried first; the
  // two are not merged.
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
  return downloadPicture(curlLibrary(), url, limits, std::move(stop));
}

FetchedBytes downloadPicture(const CurlLibrary& lib, const std::string& url,
                             const PictureLimits& limits, std::stop_token stop) {
  if (!lib.ok()) return failed(PictureFailure::Network, lib.error);
  // The library's own cleanup function is the deleter, so every return below releases the handle.
  std::unique_ptr<CURL, decltype(lib.easyCleanup)> curl(lib.easyInit(), lib.easyCleanup);
  if (!curl) return failed(PictureFailure::Network, "cannot start a download");

  Transfer transfer;
  transfer.maxBytes = limits.maxBytes;
  transfer.stop = std::move(stop);
  char detail[CURL_ERROR_SIZE] = {};
  const std::string noProxy = noProxyHosts();
  CURL* h = curl.get();
  // The library is whichever libcurl.so.4 the system has: one that refuses a setting (an
  // older one lacks the protocol lists) would download without it, so nothing is fetched.
  CURLcode refused = CURLE_OK;
  CURLoption refusedOption{};
  // After the first refusal later calls do nothing, so refused and refusedOption describe the same
  // option. easySetopt is variadic and converts nothing, which is why numbers are passed as
  // exactly long or curl_off_t.
  auto set = [&](CURLoption option, auto value) {
    if (refused != CURLE_OK) return;
    refused = lib.easySetopt(h, option, value);
    refusedOption = option;
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 5L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);  // SIGALRM time-outs are unsafe off the main thread
  set(CURLOPT_NOPROXY, noProxy.c_str());
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  set(CURLOPT_WRITEFUNCTION, onData);
  set(CURLOPT_WRITEDATA, &transfer);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, onProgress);
  set(CURLOPT_XFERINFODATA, &transfer);
  set(CURLOPT_ERRORBUFFER, detail);

  if (refused != CURLE_OK)
    return failed(PictureFailure::Network, "libcurl refused download option " +
                                               std::to_string(refusedOption) + ": " +
                                               lib.easyStrerror(refused));

  const CURLcode code = lib.easyPerform(h);
  long status = 0;
  lib.easyGetinfo(h, CURLINFO_RESPONSE_CODE, &status);
  const int httpStatus = static_cast<int>(status);
  // The error buffer holds the more specific text when libcurl wrote one; otherwise the general
  // text for the code serves.
  const std::string why = detail[0] ? detail : lib.easyStrerror(code);
  // Tested before the switch because an abort from onData arrives as a write error, which the
  // default case would report as Network.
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
    // A redirect to a scheme outside the allowed list also ends here, not just a bad address from
    // the caller.
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
      return failed(PictureFailure::BadAddress, why);
    default:
      return failed(PictureFailure::Network, why, httpStatus);
  }
  // CURLOPT_FAILONERROR acts from status 400 up, so a 304, for example, comes back as CURLE_OK and
  // is caught here.
  if (httpStatus < 200 || httpStatus >= 300)
    return failed(PictureFailure::HttpStatus, "HTTP status " + std::to_string(httpStatus),
                  httpStatus);

  FetchedBytes out;
  out.bytes = std::move(transfer.body);
  out.httpStatus = httpStatus;
  return out;
}

}  // namespace cradle
