// Application services: quit, external addresses, orientation and the day of the month.

#include "engine/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TestContext.h"

namespace cradle {
namespace {

// Checks the Application object that a test context owns, through its setters, its getters and the
// context's quit flag and log. The reference app is taken from ctx, so ctx has to be declared
// first. Openers and day sources are injected as functions, which keeps browsers and the calendar
// out of the tests.
class ApplicationTest : public ::testing::Test {
 protected:
  test::TestContext ctx;
  Application& app = ctx->app();
};

TEST_F(ApplicationTest, QuitAsksTheContextToQuit) {
  EXPECT_FALSE(ctx->quitRequested());
  app.quit();
  EXPECT_TRUE(ctx->quitRequested());
}

TEST_F(ApplicationTest, OpeningAnAddressLogsItAndCallsTheOpener) {
  // No opener is set yet, so this address is only logged.
  app.openUrl("https://example.org/privacy");
  std::vector<std::string> opened;
  app.setUrlOpener([&](const std::string& address) { opened.push_back(address); });
  app.openUrl("market://details?id=1");
  EXPECT_EQ(ctx.logLines, (std::vector<std::string>{"open URL https://example.org/privacy",
                                                    "open URL market://details?id=1"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=1"}));
}

TEST_F(ApplicationTest, AutoRotateIsOffUntilSet) {
  EXPECT_FALSE(app.autoRotate());
  app.setAutoRotate(true);
  EXPECT_TRUE(app.autoRotate());
}

TEST_F(ApplicationTest, DayOfMonthComesFromTheInjectedSourceUntilItIsCleared) {
  const int real = app.dayOfMonth();
  // The real date is unknown to the test, so only its range is checked.
  EXPECT_GE(real, 1);
  EXPECT_LE(real, 31);
  int day = 5;
  // Captures day by reference, so the later change to 6 is seen without setting the source again.
  app.setDayOfMonthSource([&] { return day; });
  EXPECT_EQ(app.dayOfMonth(), 5);
  day = 6;
  EXPECT_EQ(app.dayOfMonth(), 6) << "asked anew on every call, not cached";
  // An empty function brings back the real date.
  app.setDayOfMonthSource({});
  const int restored = app.dayOfMonth();
  EXPECT_GE(restored, 1);
  EXPECT_LE(restored, 31);
}

}  // namespace
}  // namespace cradle
