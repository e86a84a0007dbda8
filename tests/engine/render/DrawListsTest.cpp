// What the window draws, gathered from a loaded scene: the interface items in screen
// pixels and the scene's meshes, camera and light.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/UiView.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/support/TestContext.h"

namespace cradle {
namespace {

namespace fs = std::filesystem;

class DrawListsTest : public ::testing::Test {
 protected:
  DrawListsTest() {
    // Comes before any load(), since the scene text names its components by type.
    registerEngineTypes(ctx->types());
    fs::create_directories(ctx.dataDir);
  }

  // Takes one or more JSON objects separated by commas, without the brackets around them. A failed
  // ASSERT here leaves only this function, so the calling test carries on.
  void load(const std::string& objects) {
    const fs::path file = ctx.dataDir / "draw.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(file) << R"({"objects": [)" << objects << "]}";
    ASSERT_TRUE(SceneLoader(*ctx).load(file).empty());
  }

  test::TestContext ctx;
};

// A 1280 x 720 canvas on a screen twice that size: everything doubles.
constexpr const char* kHud = R"({"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Meter", "components": [
       {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
        "position": [10, -10], "size": [200, 20]},
       {"type": "Image", "color": [0.3, 0.3, 0.3]},
       {"type": "Slider", "value": 0.25}],
     "children": [
       {"name": "Label", "components": [
          {"type": "UiRect", "size": [100, 20]},
          {"type": "Text", "text": "Hunger", "fontSize": 20, "alignment": "middleCenter"}]}]},
    {"name": "Hidden", "active": false, "components": [
       {"type": "UiRect"}, {"type": "Image"}]},
    {"name": "Off", "components": [
       {"type": "UiRect"}, {"type": "Image", "enabled": false},
       {"type": "Text", "text": ""}]}]})";

TEST_F(DrawListsTest, InterfaceItemsComeInSceneOrderInScreenPixels) {
  ctx->app().setScreenSize(2560, 1440);
  load(kHud);
  const std::vector<UiDraw> ui = UiCollector().collect(ctx.world());
  // Hidden is inactive, and Off has a disabled image and no text to show, so neither adds an item.
  ASSERT_EQ(ui.size(), 3u);  // the meter's image, its fill, its label
  EXPECT_EQ(ui[0].kind, UiDrawKind::Box);
  // Screen y grows upwards. The meter hangs 10 below the top, doubled to 20, and is 20 high,
  // doubled to 40, so its lower edge lies at 1440 - 20 - 40 = 1380.
  EXPECT_EQ(ui[0].box, (UiBox{20, 1440 - 20 - 40, 400, 40}));
  EXPECT_EQ(ui[0].color, (Rgba{0.3f, 0.3f, 0.3f, 1}));
  // The value 0.25 of the meter's 400 pixels gives a fill 100 wide, starting at the same left
  // edge.
  EXPECT_EQ(ui[1].box, (UiBox{20, 1380, 100, 40}));  // a quarter of the meter
  EXPECT_EQ(ui[1].color, kSliderFill);
  EXPECT_EQ(ui[2].kind, UiDrawKind::Text);
  EXPECT_EQ(ui[2].text, "Hunger");
  EXPECT_EQ(ui[2].pixelSize, 40);
  // The label is centred on the meter: the centre is at x = 20 + 200 = 220, and half of its own
  // 200 pixels to the left of that is 120.
  EXPECT_EQ(ui[2].box, (UiBox{20 + 200 - 100, 1380, 200, 40}));
}

TEST_F(DrawListsTest, SliderFillFollowsItsRange) {
  load(R"({"name": "S", "components": [{"type": "UiRect", "size": [100, 10]},
      {"type": "Slider", "min": 2, "max": 6, "value": 5}]})");
  const std::vector<UiDraw> ui = UiCollector().collect(ctx.world());
  ASSERT_EQ(ui.size(), 1u);
  // The value 5 lies (5 - 2) / (6 - 2) = 0.75 of the way through the range, so 75 of the 100
  // pixels are filled. Dividing by the maximum alone would give about 83.
  EXPECT_FLOAT_EQ(ui[0].box.w, 75);
}

// A dimming backdrop over the whole screen and a button with a label on it.
constexpr const char* kPanel = R"({"name": "Canvas", "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Backdrop", "components": [
       {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1]},
       {"type": "Image", "color": [0, 0, 0, 0.5]}]},
    {"name": "Ok", "components": [
       {"type": "UiRect", "size": [200, 60]}, {"type": "Image", "color": [1, 0.8, 0.2]},
       {"type": "Button"}],
     "children": [{"name": "Label", "components": [
       {"type": "UiRect", "size": [200, 60]}, {"type": "Text", "text": "OK"}]}]}]})";

TEST_F(DrawListsTest, ButtonsStandOnAShadowAndSinkWhileHeld) {
  // The same size as the canvas, so lengths in the scene are pixels here and the shadow offset can
  // be compared directly.
  ctx->app().setScreenSize(1280, 720);
  load(kPanel);
  std::vector<UiDraw> ui = UiCollector().collect(ctx.world());
  ASSERT_EQ(ui.size(), 4u);  // backdrop, button shadow, button, label
  EXPECT_EQ(ui[0].cornerRadius, 0) << "a backdrop over the whole screen is not rounded";
  // A copy, not a reference, because the list is replaced below while this raised position is
  // still needed.
  const UiBox up = ui[2].box;
  EXPECT_GT(ui[2].cornerRadius, 0);
  // The shadow comes before the button in the list and so lies beneath it, showing only where it
  // sticks out below.
  EXPECT_EQ(ui[1].box, (UiBox{up.x, up.y - kButtonDepth, up.w, up.h}));
  EXPECT_EQ(ui[1].cornerRadius, ui[2].cornerRadius);

  // The button is 200 x 60 in the middle of the screen, from (540, 330) to (740, 390), so this
  // point is at its centre.
  ctx->input().setPointerPosition(640, 360);  // on the button
  ctx->input().setPointerButton(0, true);
  ui = UiCollector().collect(ctx.world());
  ASSERT_EQ(ui.size(), 3u) << "a pressed button covers its shadow";
  // Without the shadow each later index moves down by one: the button is now item 1 and stands
  // exactly where its shadow was.
  EXPECT_EQ(ui[1].box, (UiBox{up.x, up.y - kButtonDepth, up.w, up.h}));
  // The button's red was 1 in the scene, so anything less means it is drawn darker while held.
  EXPECT_LT(ui[1].color.r, 1);
  EXPECT_EQ(ui[2].kind, UiDrawKind::Text);
  EXPECT_EQ(ui[2].box.y, up.y - kButtonDepth) << "its label goes down with it";

  // The mouse button is still down, but the pointer has left, so the shadow comes back and there
  // are four items again.
  ctx->input().setPointerPosition(10, 10);  // held elsewhere
  EXPECT_EQ(UiCollector().collect(ctx.world()).size(), 4u);
}

// One collector, frame after frame: interface made later, under an object without a
// rectangle or on one that gains a rectangle, shows from the next frame on.
TEST_F(DrawListsTest, ACollectorFollowsTheInterfaceFromFrameToFrame) {
  ctx->app().setScreenSize(1280, 720);
  load(R"({"name": "House", "children": [{"name": "Room"}]}, )" + std::string(kHud));
  World& world = ctx.world();
  UiCollector collector;
  // The first frame is collected before the changes, so anything the collector remembers from it
  // could be out of date below.
  const size_t hud = collector.collect(world).size();
  ASSERT_GT(hud, 0u);

  // Neither House nor Room has a rectangle. A collector that had written off their branch after
  // the first frame would miss this sign.
  GameObject* sign = world.createObject("Sign", world.findPath("House/Room"));
  sign->addComponent<UiRect>();
  sign->addComponent<Image>();
  EXPECT_EQ(collector.collect(world).size(), hud + 1);
  // Adds an item for House itself; the sign further down must still be counted as well.
  world.findPath("House")->addComponent<UiRect>();
  world.findPath("House")->addComponent<Image>();
  EXPECT_EQ(collector.collect(world).size(), hud + 2);
  // Switching off House also hides the sign beneath it, so both added items go.
  world.findPath("House")->setActive(false);
  EXPECT_EQ(collector.collect(world).size(), hud);
}

struct PlaceCase {
  TextAlignment alignment;
  UiBox expected;
};

class PlaceTextTest : public testing::TestWithParam<PlaceCase> {};

// A 40 x 20 text in a 100 x 50 box whose corner is (10, 5).
TEST_P(PlaceTextTest, SitsWhereItsAlignmentSays) {
  // With y growing upwards, upper means the larger y: 5 + 50 - 20 = 35, middle is 5 + 15 = 20 and
  // lower is 5. Across, left is 10, centre is 10 + 30 = 40 and right is 10 + 60 = 70.
  EXPECT_EQ(placeText({10, 5, 100, 50}, 40, 20, GetParam().alignment), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Alignments, PlaceTextTest,
                         testing::Values(PlaceCase{TextAlignment::UpperLeft, {10, 35, 40, 20}},
                                         PlaceCase{TextAlignment::UpperCenter, {40, 35, 40, 20}},
                                         PlaceCase{TextAlignment::UpperRight, {70, 35, 40, 20}},
                                         PlaceCase{TextAlignment::MiddleLeft, {10, 20, 40, 20}},
                                         PlaceCase{TextAlignment::MiddleCenter, {40, 20, 40, 20}},
                                         PlaceCase{TextAlignment::LowerRight, {70, 5, 40, 20}}));

TEST(PlaceTextRounding, LandsOnWholePixels) {
  // Centring alone would give x = 0.3 + 30.5 = 30.8 and y = 0.6 + 15.5 = 16.1, so both coordinates
  // need rounding.
  const UiBox placed = placeText({0.3f, 0.6f, 101, 51}, 40, 20, TextAlignment::MiddleCenter);
  EXPECT_EQ(placed.x, std::round(placed.x));
  EXPECT_EQ(placed.y, std::round(placed.y));
}

TEST_F(DrawListsTest, SceneTakesTheMainCameraItsLightAndActiveEnabledMeshes) {
  load(R"({"name": "Side", "position": [9, 9, 9], "components": [{"type": "Camera"}]},
    {"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera", "main": true}]},
    {"name": "Sun", "rotation": [90, 0, 0], "components": [
       {"type": "Light", "color": [1, 0.5, 0.25], "intensity": 2}]},
    {"name": "Box", "position": [1, 2, 3], "scale": [2, 2, 2], "components": [
       {"type": "MeshRenderer", "mesh": "sphere", "color": [1, 0, 0], "texture": "tiles",
        "textureOffset": [0.5, 0]}]},
    {"name": "Off", "components": [{"type": "MeshRenderer", "enabled": false}]},
    {"name": "Away", "active": false, "components": [{"type": "MeshRenderer"}]})");
  const SceneView view = SceneCollector().collect(ctx.world(), 1280, 720);
  // Off is disabled and Away is inactive, which leaves the sphere as the only mesh.
  ASSERT_EQ(view.meshes.size(), 1u);
  const MeshDraw& box = view.meshes[0];
  EXPECT_EQ(box.mesh, PrimitiveMesh::Sphere);
  EXPECT_EQ(box.texture, "tiles");
  EXPECT_EQ(box.textureOffset, (TextureOffset{0.5f, 0}));
  const Vec3 centre = box.model.transformPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 1, 1e-5f);
  // Half a unit along x is doubled by the scale and then moved by the position: 0.5 * 2 + 1 = 2.
  EXPECT_NEAR(box.model.transformPoint({0.5f, 0, 0}).x, 2, 1e-5f);  // scaled twice
  // The camera 10 in front of the origin sees it in the middle, not the one at (9, 9, 9).
  ASSERT_TRUE(view.viewProjection.has_value());
  // Side comes first in the scene but is not marked main. Only from Eye does the origin lie on the
  // viewing axis and land at x = 0, y = 0.
  const Vec3 origin = view.viewProjection->transformPoint({0, 0, 0});
  EXPECT_NEAR(origin.x, 0, 1e-4f);
  EXPECT_NEAR(origin.y, 0, 1e-4f);
  // Turned 90 degrees down about X, the light shines straight down.
  EXPECT_NEAR(view.light.direction.y, -1, 1e-4f);
  // The scene gives three colour parts, and the alpha is filled in as 1. Intensity is kept apart
  // and not multiplied into the colour.
  EXPECT_EQ(view.light.color, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(view.light.intensity, 2);
}

TEST_F(DrawListsTest, SceneWithoutCameraHasNoProjection) {
  load(R"({"name": "Box", "components": [{"type": "MeshRenderer"}]})");
  EXPECT_FALSE(SceneCollector().collect(ctx.world(), 1280, 720).viewProjection.has_value());
}

// One collector, frame after frame, while the scene changes: each frame shows the tree as
// it is then, and a mesh's pose and look as they are then.
TEST_F(DrawListsTest, ACollectorFollowsTheTreeFromFrameToFrame) {
  load(R"({"name": "Eye", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "A", "components": [{"type": "MeshRenderer"}]},
    {"name": "B", "active": false, "components": [{"type": "MeshRenderer", "mesh": "sphere"}]})");
  World& world = ctx.world();
  SceneCollector collector;
  // Goes through the one collector each time, so whatever it keeps between frames is put to the
  // test.
  auto meshes = [&] { return collector.collect(world, 1280, 720).meshes.size(); };
  ASSERT_EQ(meshes(), 1u);

  // The reference is used through several frames, which is fine because A itself is never
  // destroyed here.
  GameObject& a = *world.find("A");
  a.transform().setPosition({3, 0, 0});
  a.getComponent<MeshRenderer>()->setColor({0, 1, 0, 1});
  const MeshDraw& moved = collector.collect(world, 1280, 720).meshes.at(0);
  EXPECT_NEAR(moved.model.transformPoint({0, 0, 0}).x, 3, 1e-5f);
  EXPECT_EQ(moved.color, (Color{0, 1, 0, 1}));

  world.findPath("B")->setActive(true);
  // B was inactive in the earlier frames and is drawn as soon as it is switched on.
  EXPECT_EQ(meshes(), 2u);
  a.getComponent<MeshRenderer>()->setEnabled(false);
  // A drops out while B stays, so a disabled component hides only its own mesh.
  EXPECT_EQ(meshes(), 1u);
  world.destroy(*world.find("B"));
  // The destruction is carried through before the next frame is collected. With B gone and A still
  // disabled, nothing is left to draw.
  world.flushDestroyed();
  EXPECT_EQ(meshes(), 0u);
  // An object made after several frames must be picked up by the same collector.
  world.createObject("C")->addComponent<MeshRenderer>();
  EXPECT_EQ(meshes(), 1u);
  // The camera goes: nothing of the scene is drawn.
  world.destroy(*world.find("Eye"));
  world.flushDestroyed();
  EXPECT_FALSE(collector.collect(world, 1280, 720).viewProjection.has_value());
}

}  // namespace
}  // namespace cradle
