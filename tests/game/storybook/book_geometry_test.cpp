// The page-curl geometry in book space: the book's fixed points, the corner
// held within reach of the spine, and the fold as the perpendicular bisector
// of the corner's path that never crosses the spine.
#include "game/storybook/book_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Storybook::BookGeometry {
namespace {

using engine::Vec3;

float Distance(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A book 600 wide and 400 high: pages 300 x 400, diagonal 500.
const CriticalPoints kBook = CalcCurlCriticalPoints(600, 400);

TEST(BookGeometryTest, CriticalPointsSitOnTheSpineAndTheBottomCorners) {
  EXPECT_EQ(kBook.sb, Vec3(0, -200, 0));
  EXPECT_EQ(kBook.st, Vec3(0, 200, 0));
  EXPECT_EQ(kBook.ebr, Vec3(300, -200, 0));
  EXPECT_EQ(kBook.ebl, Vec3(-300, -200, 0));
  EXPECT_FLOAT_EQ(kBook.radius1, 300);  // the page width
  EXPECT_FLOAT_EQ(kBook.radius2, 500);  // the page diagonal
}

TEST(BookGeometryTest, TheCornerStaysWithinReachOfTheSpine) {
  struct Case {
    Vec3 follow;
    Vec3 corner;
  };
  const Case cases[] = {
      {{100, 0, 0}, {100, 0, 0}},         // within reach: the corner is the finger
      {{1000, -200, 0}, {300, -200, 0}},  // far right: the page width from sb
      {{0, 2000, 0}, {0, 100, 0}},        // far up: straight above sb
      {{0, -600, 0}, {0, -300, 0}},       // far down: the diagonal from st wins
  };
  for (const Case& c : cases) {
    Vec3 got = Calc_C_Position(c.follow, kBook);
    EXPECT_NEAR(got.x, c.corner.x, 1e-3) << c.follow.x << ", " << c.follow.y;
    EXPECT_NEAR(got.y, c.corner.y, 1e-3) << c.follow.x << ", " << c.follow.y;
  }
  // Anywhere the finger goes, both limits hold.
  for (int i = 0; i < 72; ++i) {
    float a = static_cast<float>(i) * 5 * 0.01745329f;
    for (float reach : {350.0f, 900.0f, 5000.0f}) {
      Vec3 got = Calc_C_Position({reach * std::cos(a), reach * std::sin(a), 0}, kBook);
      EXPECT_LE(Distance(got, kBook.sb), kBook.radius1 + 1e-2f) << i << " " << reach;
      EXPECT_LE(Distance(got, kBook.st), kBook.radius2 + 1e-2f) << i << " " << reach;
    }
  }
}

TEST(BookGeometryTest, TheFoldIsTheBisectorOfTheCornersPath) {
  Vec3 t1;
  float angle = CalcClipAngle({100, 0, 0}, kBook.ebr, kBook.sb, t1);
  EXPECT_NEAR(t1.x, 100, 1e-3);
  EXPECT_EQ(t1.y, -200);
  EXPECT_NEAR(angle, -135, 1e-3);  // from the midpoint (200, -100) down to t1

  // For corners in reach on either side, t1 lies on the bottom edge as far
  // from the dragged corner as from its resting place.
  struct Case {
    Vec3 c;
    Vec3 corner;
  };
  const Case cases[] = {{{200, -50, 0}, kBook.ebr},
                        {{-100, -150, 0}, kBook.ebr},
                        {{250, -180, 0}, kBook.ebr},
                        {{-200, -50, 0}, kBook.ebl},
                        {{150, -120, 0}, kBook.ebl}};
  for (const Case& c : cases) {
    float a = CalcClipAngle(c.c, c.corner, kBook.sb, t1);
    EXPECT_EQ(t1.y, kBook.sb.y);
    EXPECT_NEAR(Distance(t1, c.c), Distance(t1, c.corner), 1e-2) << c.c.x << ", " << c.c.y;
    // The angle points from the midpoint to t1.
    Vec3 m{(c.c.x + c.corner.x) / 2, (c.c.y + c.corner.y) / 2, 0};
    float expected = std::atan2(t1.y - m.y, t1.x - m.x) * 57.29578f;
    EXPECT_NEAR(a, expected, 1e-3);
  }
}

TEST(BookGeometryTest, TheFoldNeverCrossesTheSpine) {
  // The corner lifted high over the left page: the bisector would meet the
  // bottom edge left of the spine.
  Vec3 t1;
  (void)CalcClipAngle({-250, 100, 0}, kBook.ebr, kBook.sb, t1);
  EXPECT_EQ(t1.x, kBook.sb.x);
  (void)CalcClipAngle({250, 100, 0}, kBook.ebl, kBook.sb, t1);
  EXPECT_EQ(t1.x, kBook.sb.x);

  struct Case {
    float x;
    Vec3 corner;
    float expected;
  };
  const Case cases[] = {{-5, kBook.ebr, 0}, {5, kBook.ebr, 5},   {0, kBook.ebr, 0},
                        {5, kBook.ebl, 0},  {-5, kBook.ebl, -5}, {0, kBook.ebl, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(normalizeT1X(c.x, c.corner, kBook.sb), c.expected) << c.x << " " << c.corner.x;
}

}  // namespace
}  // namespace Storybook::BookGeometry
