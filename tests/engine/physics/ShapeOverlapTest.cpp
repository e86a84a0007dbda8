// The exact overlap tests of trigger volumes at the boundaries: touching counts, just apart
// does not; turned boxes, scaled shapes, capsule caps and boxes rounded by their margin.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/ShapeOverlap.h"

namespace cradle::test {
namespace {

constexpr float kGap = 1e-3f;
constexpr float kMargin = 0.04f;  // the collision margin of a box of 0.8 units or more
const float kHalfDiagonal = std::sqrt(0.5f);
const Quat kTurnY = Quat::angleAxis(45, {0, 1, 0});
const Quat kTurnX = Quat::angleAxis(45, {1, 0, 0});

ColliderShape boxShape(Vec3 size) {
  ColliderShape s;
  s.size = size;
  return s;
}
ColliderShape roundShape(ColliderShape::Kind kind, float radius, float height = 0, int axis = 1) {
  ColliderShape s;
  s.kind = kind;
  s.radius = radius;
  s.height = height;
  s.axis = axis;
  return s;
}

PlacedShape box(Vec3 at, float rounding = kMargin, Quat turn = {}, Vec3 size = {1, 1, 1}) {
  return placeShape(boxShape(size), at, turn, rounding);
}
PlacedShape sphere(float radius, Vec3 at) {
  return placeShape(roundShape(ColliderShape::Kind::Sphere, radius), at, {});
}
PlacedShape capsule(float radius, float height, int axis, Vec3 at) {
  return placeShape(roundShape(ColliderShape::Kind::Capsule, radius, height, axis), at, {});
}

struct OverlapCase {
  const char* name;
  PlacedShape a, b;
  bool overlaps;
};

class ShapeOverlaps : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlaps, TouchingCountsJustApartDoesNotEitherWayRound) {
  const OverlapCase& c = GetParam();
  EXPECT_EQ(shapesOverlap(c.a, c.b), c.overlaps);
  EXPECT_EQ(shapesOverlap(c.b, c.a), c.overlaps);
}

// A unit box turned 45 degrees reaches sqrt(0.5) along the turn; rounded, its edge is pulled
// in by (sqrt(2) - 1) times the margin.
const float kRoundedEdgeReach = kHalfDiagonal - (std::sqrt(2.f) - 1) * kMargin;
// A sphere of radius 0.5 just off a rounded corner of the unit box, each coordinate.
const float kOffCorner = 0.5f - kMargin + (0.5f + kMargin) / std::sqrt(3.f);

INSTANTIATE_TEST_SUITE_P(
    Boxes, ShapeOverlaps,
    ::testing::Values(
        OverlapCase{"FacesTouching", box({}), box({1, 0, 0}), true},
        OverlapCase{"FacesJustApart", box({}), box({1 + kGap, 0, 0}), false},
        OverlapCase{"OneInsideTheOther", box({}, kMargin, {}, {4, 4, 4}), box({0.5f, 0, 0}), true},
        OverlapCase{"SquareCornersTouch", box({}, 0), box({1, 1, 1}, 0), true},
        // Rounded by the margin, the same corners are 0.06 apart.
        OverlapCase{"RoundedCornersMiss", box({}), box({1, 1, 1}), false},
        OverlapCase{"RoundedCornersMeetCloser", box({}), box({0.94f, 0.94f, 0.94f}), true},
        OverlapCase{"TurnedEdgeTouchesFace", box({}, 0, kTurnY),
                    box({0.5f + kHalfDiagonal, 0, 0}, 0), true},
        OverlapCase{"TurnedEdgeJustApart", box({}, 0, kTurnY),
                    box({0.5f + kHalfDiagonal + kGap, 0, 0}, 0), false},
        OverlapCase{"RoundedTurnedEdgeTouches", box({}, kMargin, kTurnY),
                    box({0.5f + kRoundedEdgeReach - kGap, 0, 0}), true},
        OverlapCase{"RoundedTurnedEdgeJustApart", box({}, kMargin, kTurnY),
                    box({0.5f + kRoundedEdgeReach + kGap, 0, 0}), false},
        OverlapCase{"ScaledBoxTouches",
                    placeShape(scaledShape(boxShape({1, 1, 1}), {3, 1, 1}), {}, {}), box({2, 0, 0}),
                    true},
        OverlapCase{"ScaledBoxJustApart",
                    placeShape(scaledShape(boxShape({1, 1, 1}), {3, 1, 1}), {}, {}),
                    box({2 + kGap, 0, 0}), false}),
    [](const auto& c) { return std::string(c.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SpheresAndCapsules, ShapeOverlaps,
    ::testing::Values(
        OverlapCase{"SphereOnBoxFace", sphere(0.5f, {1, 0, 0}), box({}), true},
        OverlapCase{"SphereJustOffBoxFace", sphere(0.5f, {1 + kGap, 0, 0}), box({}), false},
        OverlapCase{"SphereInsideBox", sphere(0.1f, {0.2f, 0, 0}), box({}), true},
        OverlapCase{"SphereOnRoundedCorner", sphere(0.5f, Vec3{1, 1, 1} * (kOffCorner - kGap)),
                    box({}), true},
        // A square corner would still reach this sphere.
        OverlapCase{"SphereJustOffRoundedCorner", sphere(0.5f, Vec3{1, 1, 1} * (kOffCorner + kGap)),
                    box({}), false},
        OverlapCase{"SpheresTouching", sphere(0.5f, {}), sphere(0.25f, {0, 0.75f, 0}), true},
        OverlapCase{"SpheresJustApart", sphere(0.5f, {}), sphere(0.25f, {0, 0.75f + kGap, 0}),
                    false},
        // Radius 0.25, 1.5 end to end: its caps' centres are at y = -0.5 and 0.5 (numbers
        // that add up exactly, so that touching is exact too).
        OverlapCase{"CapTipTouchesSphere", capsule(0.25f, 1.5f, 1, {}), sphere(0.25f, {0, 1, 0}),
                    true},
        OverlapCase{"CapTipJustApart", capsule(0.25f, 1.5f, 1, {}), sphere(0.25f, {0, 1 + kGap, 0}),
                    false},
        OverlapCase{"CapRimTouchesSphere", capsule(0.25f, 1.5f, 1, {}),
                    sphere(0.25f, Vec3{0, 0.5f, 0} + Vec3{1, 1, 0} * (0.5f * kHalfDiagonal - kGap)),
                    true},
        // A flat-ended cylinder would reach this one.
        OverlapCase{"CapRimJustApart", capsule(0.25f, 1.5f, 1, {}),
                    sphere(0.25f, Vec3{0, 0.5f, 0} + Vec3{1, 1, 0} * (0.5f * kHalfDiagonal + kGap)),
                    false},
        OverlapCase{"CapTipOnBoxFace", capsule(0.25f, 1.5f, 1, {}), box({0, 1.25f, 0}), true},
        OverlapCase{"CapTipJustUnderBox", capsule(0.25f, 1.5f, 1, {}), box({0, 1.25f + kGap, 0}),
                    false},
        OverlapCase{"SideOnRoundedTurnedEdge", capsule(0.3f, 2, 0, {}),
                    box({0, 0.3f + kRoundedEdgeReach - kGap, 0}, kMargin, kTurnX), true},
        OverlapCase{"SideJustUnderRoundedTurnedEdge", capsule(0.3f, 2, 0, {}),
                    box({0, 0.3f + kRoundedEdgeReach + kGap, 0}, kMargin, kTurnX), false},
        OverlapCase{"CapsulesCrossingTouch", capsule(0.3f, 2, 0, {}),
                    capsule(0.3f, 2, 2, {0, 0.6f, 0}), true},
        OverlapCase{"CapsulesCrossingJustApart", capsule(0.3f, 2, 0, {}),
                    capsule(0.3f, 2, 2, {0, 0.6f + kGap, 0}), false},
        OverlapCase{"CapsulesSideBySide", capsule(0.3f, 1.8f, 1, {}),
                    capsule(0.3f, 1.8f, 1, {0.6f, 0.5f, 0}), true},
        OverlapCase{"CapsulesEndToEndJustApart", capsule(0.3f, 1.8f, 1, {}),
                    capsule(0.3f, 1.8f, 1, {0, 1.8f + kGap, 0}), false},
        // Scaled by (1, 2, 1): radius 0.5, 4 end to end.
        OverlapCase{
            "ScaledCapsuleTipTouches",
            placeShape(scaledShape(roundShape(ColliderShape::Kind::Capsule, 0.5f, 2), {1, 2, 1}),
                       {}, {}),
            sphere(0.5f, {0, 2.5f, 0}), true},
        OverlapCase{
            "ScaledCapsuleTipJustApart",
            placeShape(scaledShape(roundShape(ColliderShape::Kind::Capsule, 0.5f, 2), {1, 2, 1}),
                       {}, {}),
            sphere(0.5f, {0, 2.5f + kGap, 0}), false}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cradle::test
