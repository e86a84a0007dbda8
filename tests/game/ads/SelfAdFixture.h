#pragma once
// Self-promotion ad widgets built in code on a 1080 x 1920 screen whose root canvases are
// 540 x 960 units, with the ad scheduler, a desktop host and an asset folder of its own whose
// streaming folder holds the pictures the widgets load (and one picture just outside it).

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/ComponentType.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/World.h"
#include "engine/pictures/PictureService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ads/ADManager.h"
#include "game/ads/DesktopHost.h"
#include "game/ads/Native_Selfad.h"
#include "game/ads/RuntimeTextures.h"
#include "tests/support/TestContext.h"

namespace cradle::test {

inline std::string testPatternBytes() {
  std::ifstream in(std::string(CRADLE_ASSET_DIR) + "/streaming/test-pattern.png", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SelfAdFixture : public ::testing::Test {
 protected:
  struct Widget {
    GameObject* object = nullptr;
    Native_Selfad* ad = nullptr;
    Image* panel = nullptr;
    Image* logo = nullptr;
    Text* label = nullptr;
    Image* buttonImage = nullptr;
    Button* button = nullptr;

    bool shown() const { return panel->object().activeSelf(); }
  };

  SelfAdFixture() { ctx->app().setScreenSize(1080, 1920); }
  ~SelfAdFixture() override {
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
  }

  // Pictures in the streaming folder, each a copy of the engine's 4 x 4 test pattern.
  static std::filesystem::path makeAssets() {
    static std::atomic<int> counter{0};
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("cradle-selfad-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir / "streaming" / "ads");
    const std::string png = testPatternBytes();
    for (const char* name : {"streaming/btn.png", "streaming/logo.png", "streaming/panel.png",
                             "streaming/ads/icon.png", "secret.png"})
      std::ofstream(dir / name, std::ios::binary) << png;
    return dir;
  }

  static void set(Component& c, std::string_view field, FieldValue value) {
    ASSERT_TRUE(c.type().field(field)) << field;
    EXPECT_EQ(c.type().field(field)->assign(c, value), "") << field;
  }

  void useHost(DesktopHostSettings settings = {}) {
    host = std::make_shared<DesktopHost>(*ctx, std::move(settings));
    installHost(*ctx, host);
  }

  ADManager* makeScheduler(gnhw market = gnhw::CN) {
    GameObject* object = ctx.world().createObject("ADManager", nullptr, false);
    auto* ads = object->addComponent<ADManager>();
    set(*ads, "Locale_area", FieldValue{static_cast<long long>(market)});
    object->setActive(true);
    return ads;
  }

  UiRect* rect(GameObject* object, UiVec2 size, UiVec2 position = {}) {
    auto* r = object->addComponent<UiRect>();
    r->setSize(size);
    r->setPosition(position);
    return r;
  }

  // Root "<name>" with a canvas; the widget "<name>/Ad" with its panel (100 x 50 units, in
  // the middle of the screen), logo, label and button (80 x 20, 10 units below the middle).
  Widget makeWidget(const std::string& name, const std::string& btnbgname = "btn",
                    bool activate = true) {
    World& world = ctx.world();
    GameObject* root = world.createObject(name, nullptr, false);
    auto* canvas = root->addComponent<Canvas>();
    canvas->setReferenceSize({540, 960});
    Widget w;
    w.object = world.createObject("Ad", root);
    GameObject* panel = world.createObject("Panel", w.object);
    rect(panel, {100, 50});
    w.panel = panel->addComponent<Image>();
    GameObject* logo = world.createObject("Logo", panel);
    rect(logo, {20, 20});
    w.logo = logo->addComponent<Image>();
    GameObject* label = world.createObject("Label", panel);
    rect(label, {60, 20});
    w.label = label->addComponent<Text>();
    GameObject* button = world.createObject("Button", panel);
    rect(button, {80, 20}, {0, -10});
    w.buttonImage = button->addComponent<Image>();
    w.button = button->addComponent<Button>();
    set(*w.button, "target", FieldValue{w.object});
    set(*w.button, "op", FieldValue{std::string("Native_Selfad.onAdClick")});

    w.ad = w.object->addComponent<Native_Selfad>();
    set(*w.ad, "adtext", FieldValue{label});
    set(*w.ad, "logo", FieldValue{logo});
    set(*w.ad, "bg", FieldValue{panel});
    set(*w.ad, "clickBtn", FieldValue{button});
    set(*w.ad, "posid", FieldValue{std::string("pos-" + name)});
    set(*w.ad, "adIndex", FieldValue{7LL});
    set(*w.ad, "btnbgname", FieldValue{btnbgname});
    if (activate) root->setActive(true);
    return w;
  }

  // Frames of dt real seconds; the host's timers run after each, as in the runner.
  void frames(int n, double dt = 0.25) {
    for (int i = 0; i < n; ++i) {
      ctx.frames(1, dt);
      if (host) host->betweenFrames(*ctx);
    }
  }

  // Enough frames for the delayed request to go out and a posted answer to arrive, and for
  // local pictures to be delivered.
  void settle() { frames(3); }

  // Downloads run on the picture service's thread: wait for each answer, then deliver it.
  void settleDownloads() {
    PictureService& pictures = ctx->pictures();
    for (int i = 0; i < 100 && pictures.pending() > 0; ++i) {
      pictures.waitForCompleted(std::chrono::milliseconds(100));
      frames(1);
    }
    ASSERT_EQ(pictures.pending(), 0u) << "a download never finished";
  }

  void answer(const std::string& text) {
    ctx->messages().post("ADManager", "onRetrurnBtnStr", text);
    settle();
  }

  // The name of the run-time texture an image shows; empty when none.
  std::string picture(const Image* image) {
    TextureHandle texture = RuntimeTextures::of(*ctx).find(image->sprite());
    return texture ? texture->name : std::string();
  }

  std::vector<std::string> hostCalls(std::string_view method) const {
    std::vector<std::string> out;
    const std::string prefix = "host method=" + std::string(method) + " ";
    for (const auto& line : ctx.trace.linesOf("host"))
      if (line.starts_with(prefix)) out.push_back(line);
    return out;
  }

  bool logged(std::string_view text) const {
    return std::any_of(ctx.logLines.begin(), ctx.logLines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

  std::filesystem::path assets = makeAssets();
  TestContext ctx{assets};
  std::shared_ptr<DesktopHost> host;
};

}  // namespace cradle::test
