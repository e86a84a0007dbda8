// The direction arrow: the target by the level's list of task points, the levels without a
// list, missing points, and the starting-marker phase.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/guidance/ArrowFixture.h"

namespace cradle::test {
namespace {

struct TargetCase {
  int level;
  unsigned active;  // bit i: point i is active after the scene start
  const char* faced;
};

class ArrowTarget : public ArrowLevel, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ArrowTarget, FacesTheFirstActivePointOfTheLevelsList) {
  const TargetCase& c = GetParam();
  build(c.level);
  ctx.frames(1, kFrame);  // the scene start finds the points by tag
  onlyActive(c.active);
  ctx.frames(1, kFrame);
  EXPECT_EQ(faced(), c.faced) << "level " << c.level;
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowTarget,
                         ::testing::Values(
                             // Level 19 lists all six points.
                             TargetCase{19, 0b010000, "Point4"}, TargetCase{19, 0b100000, "Point5"},
                             TargetCase{19, 0b011000, "Point3"}, TargetCase{19, 0, "FPoint"},
                             // Level 20 lists two: a later active point is not on its list.
                             TargetCase{20, 0b000000, "FPoint"}, TargetCase{20, 0b000100, "FPoint"},
                             TargetCase{20, 0b000011, "Point"}, TargetCase{20, 0b000010, "Point1"},
                             // Level 18 lists four.
                             TargetCase{18, 0b001000, "Point3"}, TargetCase{18, 0b010000, "FPoint"},
                             // Levels 15, 17, 21 to 24 list three.
                             TargetCase{15, 0b000100, "Point2"}, TargetCase{17, 0b001000, "FPoint"},
                             TargetCase{21, 0b000110, "Point1"}, TargetCase{24, 0b000100, "Point2"},
                             TargetCase{22, 0b001000, "FPoint"}, TargetCase{23, 0b000001, "Point"},
                             // Every other level looks at the first point only.
                             TargetCase{5, 0b000001, "Point"}, TargetCase{5, 0b000010, "FPoint"},
                             TargetCase{0, 0b000000, "FPoint"}, TargetCase{16, 0b000011, "Point"},
                             TargetCase{25, 0b000100, "FPoint"},
                             TargetCase{14, 0b000001, "Point"}));

TEST_F(ArrowLevel, OtherLevelsLogWhetherTheFirstPointIsActiveEveryFrame) {
  build(5);
  ctx.frames(1, kFrame);
  onlyActive(0);
  ctx.logLines.clear();
  ctx.frames(3, kFrame);
  EXPECT_EQ(std::count(ctx.logLines.begin(), ctx.logLines.end(), "Point not Active"), 3);
  EXPECT_EQ(faced(), "FPoint");
  onlyActive(1);
  ctx.logLines.clear();
  ctx.frames(2, kFrame);
  EXPECT_EQ(ctx.logLines, (std::vector<std::string>{"Point is Active", "Point is Active"}));
  EXPECT_EQ(faced(), "Point");
}

TEST_F(ArrowLevel, ListLevelsLogNothing) {
  build(19);
  ctx.frames(2, kFrame);
  EXPECT_EQ(ctx.logLines, std::vector<std::string>{});
}

TEST_F(ArrowLevel, ActivityIsTheObjectsOwnFlag) {
  build(20);
  GameObject* parent = ctx.world().createObject("HiddenRoom");
  ctx.frames(1, kFrame);
  onlyActive(0b000011);
  ctx.world().setParent(*points[0], parent);
  parent->setActive(false);  // the point is inactive in the hierarchy, yet active itself
  ctx.frames(1, kFrame);
  EXPECT_EQ(faced(), "Point");
}

struct MissingCase {
  const char* name;
  int level;
  unsigned tagged;  // bit i: an object carries tag i at the scene start
  unsigned active;
  bool withFinalPoint;
};

class ArrowMissingTarget : public ArrowLevel, public ::testing::WithParamInterface<MissingCase> {};

// A missing target leaves the arrow as it was after the scene start.
TEST_P(ArrowMissingTarget, KeepsItsOrientation) {
  const MissingCase& c = GetParam();
  build(c.level, c.tagged);
  if (!c.withFinalPoint) arrow->FPoint = {};
  ctx.frames(1, kFrame);
  const std::string before = faced();
  onlyActive(c.active);
  ctx.frames(5, kFrame);
  EXPECT_EQ(faced(), before);
  EXPECT_EQ(ctx.errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrowMissingTarget,
                         ::testing::Values(
                             // Level 18 without an object tagged "Point": the arrow never turns.
                             MissingCase{"NoFirstPointOnAListLevel", 18, 0b111110, 0b000100, true},
                             // A hole in the list before any active point.
                             MissingCase{"HoleInTheList", 19, 0b111101, 0b000100, true},
                             MissingCase{"ListDoneWithoutFinalPoint", 20, 0b000011, 0, false},
                             MissingCase{"FirstPointDoneWithoutFinalPoint", 5, 0b000001, 0, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ArrowLevel, TaskPointsAreLookedUpOnceAtTheSceneStart) {
  build(20, 0b000010);  // only "Point1" exists at the start
  ctx.frames(1, kFrame);
  GameObject* late = ctx.world().createObject("LatePoint");
  late->setTag(std::string(tag::kPoint));
  ctx.frames(1, kFrame);
  EXPECT_EQ(arrow->point.get(), nullptr);
  EXPECT_EQ(faced(), "none");  // no "Point": nothing happens on a list level
}

TEST_F(ArrowLevel, TheArrowFollowsAMovingTarget) {
  build(5);
  ctx.frames(1, kFrame);
  onlyActive(1);
  ctx.frames(1, kFrame);
  points[0]->transform().setPosition({0, 0, -10});
  ctx.frames(1, kFrame);
  EXPECT_NEAR(arrow->object().transform().forward().z, -1, 1e-4);
}

TEST_F(ArrowLevel, ATargetStraightAboveIsFacedWithoutNotANumber) {
  build(5);
  ctx.frames(1, kFrame);
  onlyActive(1);
  points[0]->transform().setPosition({0, 10, 0});
  ctx.frames(1, kFrame);
  const Vec3 forward = arrow->object().transform().forward();
  EXPECT_NEAR(forward.y, 1, 1e-4);
  const Vec3 up = arrow->object().transform().up();
  EXPECT_FALSE(std::isnan(up.x) || std::isnan(up.y) || std::isnan(up.z));
}

TEST_F(ArrowLevel, ATargetAtTheArrowsOwnPlaceLeavesItsOrientation) {
  build(5);
  ctx.frames(1, kFrame);
  onlyActive(1);
  points[0]->transform().setPosition({0, 0, 0});
  ctx.frames(1, kFrame);
  EXPECT_EQ(faced(), "none");
}

struct StepLevelCase {
  int level;
  bool marker;
};

class ArrowStartingMarker : public ArrowLevel,
                            public ::testing::WithParamInterface<StepLevelCase> {};

TEST_P(ArrowStartingMarker, IsShownAndFacedOnItsLevels) {
  const StepLevelCase& c = GetParam();
  build(c.level);
  ctx.frames(1, kFrame);
  EXPECT_EQ(arrow->stepTrigger, c.marker);
  EXPECT_EQ(stepPoint->activeSelf(), c.marker);
  EXPECT_EQ(faced(), c.marker ? "StepPoint" : "Point");
}

INSTANTIATE_TEST_SUITE_P(Levels, ArrowStartingMarker,
                         ::testing::Values(StepLevelCase{1, true}, StepLevelCase{6, true},
                                           StepLevelCase{7, true}, StepLevelCase{12, true},
                                           StepLevelCase{0, false}, StepLevelCase{2, false},
                                           StepLevelCase{13, false}, StepLevelCase{25, false}));

TEST_F(ArrowLevel, StartingMarkerMissingOnItsLevelIsReportedAndKeepsTheArrow) {
  build(6);
  arrow->stepPoint = {};
  ctx.frames(2, kFrame);
  EXPECT_TRUE(arrow->stepTrigger);
  EXPECT_EQ(faced(), "none");
  EXPECT_TRUE(std::any_of(ctx.logLines.begin(), ctx.logLines.end(), [](const std::string& l) {
    return l.find("no stepPoint") != std::string::npos;
  }));
}

}  // namespace
}  // namespace cradle::test
