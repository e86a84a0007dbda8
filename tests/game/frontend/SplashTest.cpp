// The splash: the logo's blink and the move on to the main menu.

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/frontend/Splash.h"
#include "tests/game/frontend/FrontEndFixture.h"

namespace cradle::test {
namespace {

class SplashScene : public FrontEnd {
 protected:
  Image* logo = nullptr;

  void SetUp() override {
    GameObject* root = make("Splash", nullptr, false);
    auto* splash = root->addComponent<Splash>();
    logo = make("Logo")->addComponent<Image>();
    splash->img = logo;
    root->setActive(true);
    ctx.frames(1, kFrame);
  }
  // Runs until the game time reaches `t`.
  void until(double t) {
    while (ctx->clock().gameTime() < t - 1e-9)
      ctx.frames(1, kFrame);
  }
};

struct BlinkCase {
  double at;
  bool shown;
};

TEST_F(SplashScene, ShowsTheLogoBrieflyTwiceThenOpensTheMenu) {
  const std::vector<BlinkCase> cases = {{0.2, true}, {0.5, false}, {4.3, false},
                                        {4.5, true}, {4.75, true}, {4.9, false}};
  for (const BlinkCase& c : cases) {
    until(c.at);
    EXPECT_EQ(logo->enabled(), c.shown) << "at " << c.at;
    EXPECT_TRUE(scenesLoaded().empty());
  }
  until(5.1);
  EXPECT_EQ(scenesLoaded(), std::vector<std::string>{"Menu"});
}

}  // namespace
}  // namespace cradle::test
