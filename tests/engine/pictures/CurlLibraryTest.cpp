// libcurl opened at run time: the system's library resolves, and a library that cannot be
// used turns every download into a failure that names it, without a crash.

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

}  // namespace
}  // namespace cradle
