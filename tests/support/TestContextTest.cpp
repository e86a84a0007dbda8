// The test context's error check: an error line fails the test unless the test claimed it,
// with expectError or by reading it; warnings and diagnostic lines never count.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/TestContext.h"

namespace cradle::test {
namespace {

// Runs `body` on a context of its own, which checks its errors when it goes.
void withContext(const std::function<void(TestContext&)>& body) {
  TestContext ctx;
  body(ctx);
}

TEST(TestContextErrors, AnUnclaimedErrorFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(withContext([](TestContext& ctx) { ctx->log().error("boiler burst"); }),
                          "error line nobody claimed: boiler burst");
}

TEST(TestContextErrors, AnExpectedErrorIsClaimedBeforeOrAfterItIsLogged) {
  withContext([](TestContext& ctx) {
    ctx->log().error("pipe 3 leaks");
    ctx.expectError("pipe [0-9] leaks");
    ctx.expectError("^valve");
    ctx->log().error("valve stuck");
  });
}

TEST(TestContextErrors, AnExpectedErrorThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(withContext([](TestContext& ctx) { ctx.expectError("never"); }),
                          "expected an error line matching: never");
}

TEST(TestContextErrors, ReadingTheErrorsClaimsOnlyThoseLoggedSoFar) {
  withContext([](TestContext& ctx) {
    ctx->log().error("first");
    EXPECT_EQ(ctx.errors.size(), 1u);
  });
  EXPECT_NONFATAL_FAILURE(withContext([](TestContext& ctx) {
                            ctx->log().error("first");
                            EXPECT_FALSE(ctx.errors.empty());
                            ctx->log().error("second");
                          }),
                          "error line nobody claimed: second");
}

TEST(TestContextErrors, WarningsAndDiagnosticLinesNeverCount) {
  withContext([](TestContext& ctx) {
    ctx->log().warning("low water");
    ctx->log().diagnostic("call1;");
    EXPECT_EQ(ctx.logLines.size(), 2u);
  });
}

}  // namespace
}  // namespace cradle::test
