// Picture downloads over http from a one-shot server on the loopback interface: statuses,
// limits, bad addresses and answers whose owner went away during the transfer.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/pictures/PictureService.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

using test::LoopbackServer;

using namespace std::chrono_literals;

// Each test starts a loopback server with one prepared reply, asks the picture service for an
// address on it and checks the result handed to the callback. The helpers make the reply: the
// bytes of a real picture, or any body under a chosen status. Answers arrive only when the test
// delivers them, so the fixture alternates waiting and delivering until nothing is pending.
// Failures are also checked in the log, and the last tests remove the owner or the whole service
// while a request is open.
std::string testPattern() {
  std::ifstream in(std::string(CRADLE_ASSET_DIR) + "/streaming/test-pattern.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Without the length header the body ends when the connection closes, so the client cannot know
// the size beforehand and has to notice an excess while reading.
std::string httpResponse(int status, const std::string& body, bool withLength = true) {
  std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n";
  if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return head + "\r\n" + body;
}

class PictureDownloadTest : public ::testing::Test {
 protected:
  PictureDownloadTest() {
    PictureLimits limits;
    // Large enough for the test pattern, small enough for the 4096-byte bodies below to exceed it.
    limits.maxBytes = 1024;
    limits.timeout = 10s;
    pictures.setLimits(limits);
  }

  // Delivers until every request is answered; the bound only stops a hung download.
  void settle() {
    // 1000 rounds of 20 ms come to about 20 s, longer than the 10 s time-out, so a download that
    // times out is still answered within the loop.
    for (int i = 0; i < 1000 && pictures.pending() > 0; ++i) {
      pictures.waitForCompleted(20ms);
      pictures.deliverCompleted();
    }
    // A failed assertion here leaves only this helper, not the test. That is why callers still
    // check that load() returned a result.
    ASSERT_EQ(pictures.pending(), 0u) << "a download never finished";
  }

  std::optional<PictureResult> load(const std::string& address) {
    std::optional<PictureResult> got;
    // The callback writes to a local variable by reference, so the request has to be settled
    // before this function returns.
    pictures.request(address, owner, [&](const PictureResult& r) { got = r; });
    settle();
    return got;
  }

  test::TestContext ctx{CRADLE_ASSET_DIR};
  PictureService& pictures = ctx->pictures();
  GameObject* owner = ctx.world().createObject("Owner");
};

TEST_F(PictureDownloadTest, Http200PictureLoads) {
  LoopbackServer server(httpResponse(200, testPattern()));
  std::optional<PictureResult> result = load(server.url("/ads/test-pattern.png?v=2"));
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->ok()) << result->reason;
  EXPECT_EQ(result->httpStatus, 200);
  // The name comes from the path's last part, without the extension or the query.
  EXPECT_EQ(result->texture->name, "test-pattern");
  EXPECT_EQ(result->texture->width, 4);
  EXPECT_EQ(result->texture->height, 4);
  EXPECT_EQ(result->texture->pixel(2, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
  EXPECT_TRUE(ctx.logLines.empty());
}

struct ServedFailure {
  const char* name;
  std::string response;  // empty: the server never answers
  PictureFailure failure;
  // 0 when no status line was received, as after a time-out.
  int httpStatus;
  const char* reasonPart;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. It prints the row's name instead of its raw contents.
void PrintTo(const ServedFailure& c, std::ostream* out) {
  *out << c.name;
}

class ServedFailures : public PictureDownloadTest,
                       public ::testing::WithParamInterface<ServedFailure> {};

TEST_P(ServedFailures, FailWithTheirReasonAndAWarning) {
  const ServedFailure& c = GetParam();
  // Only the row that gets no answer shortens the time-out, to avoid a 10 s wait; the other limits
  // are kept. Its expected reason quotes the 200 ms set here.
  if (c.response.empty()) {
    PictureLimits limits = pictures.limits();
    limits.timeout = 200ms;
    pictures.setLimits(limits);
  }
  LoopbackServer server(c.response);
  std::optional<PictureResult> result = load(server.url("/picture.png"));
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok());
  EXPECT_EQ(result->failure, c.failure) << result->reason;
  EXPECT_EQ(result->httpStatus, c.httpStatus);
  EXPECT_NE(result->reason.find(c.reasonPart), std::string::npos) << result->reason;
  // One failure gives exactly one log line, and that line repeats the reason given to the
  // callback.
  ASSERT_EQ(ctx.logLines.size(), 1u);
  EXPECT_NE(ctx.logLines[0].find(result->reason), std::string::npos) << ctx.logLines[0];
}

// The two oversized rows send the same 4096 bytes. One announces the size in its header and the
// other does not, so the limit is tested both before and during the transfer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServedFailures,
    ::testing::Values(
        ServedFailure{"NotFound", httpResponse(404, "no such picture"), PictureFailure::HttpStatus,
                      404, "HTTP status 404"},
        ServedFailure{"ServerError", httpResponse(503, ""), PictureFailure::HttpStatus, 503,
                      "HTTP status 503"},
        ServedFailure{"NotAPicture", httpResponse(200, "<html>hello</html>"),
                      PictureFailure::NotAnImage, 200, "not a picture"},
        ServedFailure{"DeclaredOverTheLimit", httpResponse(200, std::string(4096, 'x')),
                      PictureFailure::TooLarge, 200, "limit of 1024 bytes"},
        ServedFailure{"StreamedOverTheLimit", httpResponse(200, std::string(4096, 'x'), false),
                      PictureFailure::TooLarge, 200, "limit of 1024 bytes"},
        ServedFailure{"NoAnswer", "", PictureFailure::TimedOut, 0, "timed out after 200 ms"}),
    [](const auto& row) { return std::string(row.param.name); });

struct BadAddress {
  const char* name;
  const char* address;
  PictureFailure failure;
};
void PrintTo(const BadAddress& c, std::ostream* out) {
  *out << c.name;
}

class BadAddresses : public PictureDownloadTest,
                     public ::testing::WithParamInterface<BadAddress> {};

// No server is started: two addresses are malformed and the third is refused by the loopback
// interface. None gets as far as an HTTP reply, hence status 0.
TEST_P(BadAddresses, FailCleanly) {
  std::optional<PictureResult> result = load(GetParam().address);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->ok());
  EXPECT_EQ(result->failure, GetParam().failure) << result->reason;
  EXPECT_FALSE(result->reason.empty());
  EXPECT_EQ(result->httpStatus, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAddresses,
    ::testing::Values(BadAddress{"Refused", "http://127.0.0.1:1/a.png", PictureFailure::Network},
                      BadAddress{"NoHost", "http://", PictureFailure::BadAddress},
                      BadAddress{"BrokenHost", "https://[::1/a.png", PictureFailure::BadAddress}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PictureDownloadTest, AnswerToAnOwnerDestroyedDuringTheDownloadIsDropped) {
  LoopbackServer server(httpResponse(200, testPattern()));
  bool called = false;
  pictures.request(server.url("/test-pattern.png"), owner,
                   [&](const PictureResult&) { called = true; });
  // The owner goes after the request is made but before anything is delivered. settle() still
  // requires the pending count to reach zero, so a dropped answer must not leave its request
  // behind.
  ctx.world().destroy(*owner);
  ctx.world().flushDestroyed();
  settle();
  EXPECT_FALSE(called);
}

TEST_F(PictureDownloadTest, ServiceDestroyedDuringADownloadStopsItsWorker) {
  LoopbackServer server("");
  // A context of its own, so that it can be destroyed in mid-download while the silent server is
  // still up.
  auto other = std::make_unique<test::TestContext>(CRADLE_ASSET_DIR);
  GameObject* holder = other->world().createObject("Holder");
  (*other)->pictures().request(server.url("/slow.png"), holder,
                               [](const PictureResult&) { ADD_FAILURE() << "no answer"; });
  other.reset();  // must not wait for the 10 s time-out nor touch the freed service
}

}  // namespace
}  // namespace cradle
