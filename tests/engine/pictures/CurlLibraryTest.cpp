// libcurl opened at run time: the system's library resolves, a library that cannot be used
// turns every download into a failure that names it, without a crash, and one that refuses a
// download setting (an older libcurl without the protocol lists) never starts the transfer.

#include <gtest/gtest.h>

#include <string>

#include "engine/pictures/CurlLibrary.h"
#include "engine/pictures/PictureFetch.h"

namespace cradle {
namespace {

TEST(CurlLibrary, TheSystemLibraryResolvesEveryCall) {
  const CurlLibrary curl = openCurlLibrary("libcurl.so.4");
  EXPECT_TRUE(curl.ok()) << curl.error;
}

TEST(CurlLibrary, AnUnusableLibraryFailsEachDownloadNamingIt) {
  struct Case {
    const char* fileName;
    std::string expected;
  };
  const Case cases[] = {
      {"libcurl-absent.so.4", "cannot load libcurl-absent.so.4: "},
      {"libm.so.6", "libm.so.6 has no curl_global_init"},  // loads, but is not libcurl
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const CurlLibrary curl = openCurlLibrary(c.fileName);
    ASSERT_FALSE(curl.ok());
    EXPECT_EQ(curl.error.rfind(c.expected, 0), 0u) << curl.error;
    for (int attempt = 0; attempt < 2; ++attempt) {
      const FetchedBytes got = downloadPicture(curl, "http://127.0.0.1:9/p.png", {}, {});
      EXPECT_EQ(got.failure, PictureFailure::Network);
      EXPECT_EQ(got.reason, curl.error);
      EXPECT_TRUE(got.bytes.empty());
    }
  }
}

// A libcurl that takes every setting but one and counts its transfers.
CURLoption refusedOption;
int transfers = 0;
int handle = 0;
CURL* fakeInit() {
  return &handle;
}
void fakeCleanup(CURL*) {}
CURLcode refuseOne(CURL*, CURLoption option, ...) {
  return option == refusedOption ? CURLE_UNKNOWN_OPTION : CURLE_OK;
}
CURLcode countTransfer(CURL*) {
  ++transfers;
  return CURLE_OK;
}
CURLcode noInfo(CURL*, CURLINFO, ...) {
  return CURLE_OK;
}
const char* reason(CURLcode) {
  return "unknown option";
}

TEST(CurlLibrary, ALibraryThatRefusesADownloadSettingFetchesNothing) {
  CurlLibrary refusing;
  refusing.easyInit = fakeInit;
  refusing.easyCleanup = fakeCleanup;
  refusing.easySetopt = refuseOne;
  refusing.easyPerform = countTransfer;
  refusing.easyGetinfo = noInfo;
  refusing.easyStrerror = reason;
  for (const CURLoption option : {CURLOPT_PROTOCOLS_STR, CURLOPT_REDIR_PROTOCOLS_STR,
                                  CURLOPT_NOPROXY, CURLOPT_MAXFILESIZE_LARGE}) {
    SCOPED_TRACE(option);
    refusedOption = option;
    transfers = 0;
    const FetchedBytes got = downloadPicture(refusing, "http://127.0.0.1:9/p.png", {}, {});
    EXPECT_EQ(transfers, 0);
    EXPECT_EQ(got.failure, PictureFailure::Network);
    EXPECT_EQ(got.reason,
              "libcurl refused download option " + std::to_string(option) + ": unknown option");
  }
}

}  // namespace
}  // namespace cradle
