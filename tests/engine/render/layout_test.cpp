// Rect-node layout: anchors, pivot, size and anchored position against the
// parent's rectangle; local and world positions stay consistent both ways;
// the canvas scaler keeps the reference resolution on any screen.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_layout.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;

namespace {

// Compares each axis with an absolute tolerance of 0.001. Both checks are non-fatal, so a failing
// case still reports its other axis and the cases after it, each named by the given text.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One row of the table below: a child's rect settings under a 400 x 200 parent, and the placement
// they must give.
struct LayoutCase {
  const char* name;
  // Decides where the parent's rectangle lies around its own origin: a centred pivot puts the
  // bottom-left corner at (-200, -100), a zero pivot at (0, 0).
  Vec2 parentPivot;
  // The child's size is the anchor span times the parent's size, plus sizeDelta. In "stretched
  // inset" that is 400 - 20 by 200 - 10, so 380 x 190.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // Where the child's pivot lands, measured from the parent's pivot: the parent's bottom-left
  // corner, plus the point the child's pivot picks between the anchors, plus anchoredPosition. For
  // "top-right corner" that is (-200, -100) + (400, 200) + (-5, -5) = (195, 95).
  Vec2 localPosition;
  // Origin and size around the child's own pivot, so the origin is minus pivot times size. In
  // "stretch from a cornered parent" a 200 x 180 child with pivot (0, 1) starts at (0, -180).
  Rect localRect;
};

class LayoutTest : public testsupport::RuntimeTest {};

TEST_F(LayoutTest, ChildRectFollowsAnchorsPivotAndSize) {
  // The parent is 400 x 200.
  const LayoutCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {100, 50},
       {0, 0},
       {0, 0},
       {-50, -25, 100, 50}},
      {"stretched",
       {0.5f, 0.5f},
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {0, 0},
       {-200, -100, 400, 200}},
      {"stretched inset",
       {0.5f, 0.5f},
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {5, 0},
       {5, 0},
       {-190, -95, 380, 190}},
      {"bottom-left corner",
       {0.5f, 0.5f},
       {0, 0},
       {0, 0},
       {0, 0},
       {50, 50},
       {10, 20},
       {-190, -80},
       {0, 0, 50, 50}},
      {"top-right corner",
       {0.5f, 0.5f},
       {1, 1},
       {1, 1},
       {1, 1},
       {40, 30},
       {-5, -5},
       {195, 95},
       {-40, -30, 40, 30}},
      {"wide strip",
       {0.5f, 0.5f},
       {0, 0.5f},
       {1, 0.5f},
       {0.5f, 0},
       {-100, 60},
       {0, 10},
       {0, 10},
       {-150, 0, 300, 60}},
      {"parent pivot at its corner",
       {0, 0},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 10},
       {1, 2},
       {201, 102},
       {-5, -5, 10, 10}},
      {"stretch from a cornered parent",
       {0, 0},
       {0.25f, 0},
       {0.75f, 1},
       {0, 1},
       {0, -20},
       {0, 0},
       {100, 200},
       {0, -180, 200, 180}},
  };
  for (const LayoutCase& c : cases) {
    SceneObject& parent = rt().CreateObject("Parent");
    RectData pr;
    pr.pivot = c.parentPivot;
    // The parent is a root with no rectangle to stretch against, so sizeDelta is its whole size.
    pr.sizeDelta = {400, 200};
    parent.transform().SetRect(pr);
    SceneObject& child = rt().CreateObject("Child", &parent);
    child.transform().SetRect({c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition});
    ExpectNear(child.transform().localPosition().xy(), c.localPosition, c.name);
    Rect r = GetLocalRect(child.transform());
    ExpectNear(r.min(), c.localRect.min(), std::string(c.name) + " rect origin");
    ExpectNear(r.size(), c.localRect.size(), std::string(c.name) + " rect size");
    rt().DestroyNow(parent);
  }
}

TEST_F(LayoutTest, WorldCornersFollowRotatedScaledParentAndItsResizes) {
  SceneObject& parent = rt().CreateObject("Parent");
  parent.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {100, 50}});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  SceneObject& child = rt().CreateObject("Child", &parent);
  // Pinned to the parent's top-right corner, 20 x 10, hanging inside it.
  child.transform().SetRect({{1, 1}, {1, 1}, {1, 1}, {20, 10}, {0, 0}});

  // Local top-right of the parent (200, 100) rotated by 90 and doubled: (-200, 400) + (100, 50).
  std::array<Vec2, 4> corners = GetWorldCorners(child.transform());
  // Corners run from the bottom-left at index 0 to the top-right at index 2, named in the node's
  // own space; after the quarter turn they no longer look that way on screen.
  ExpectNear(corners[2], {-100, 450}, "top-right");
  ExpectNear(corners[0], {-80, 410}, "bottom-left");  // (180, 90) -> (-180, 360)

  // The parent grows: the child's cached placement follows at once.
  parent.transform().SetSizeDelta({600, 200});
  // The local corner is now (300, 100); turned and doubled it is (-200, 600), and adding (100, 50)
  // gives (-100, 650).
  ExpectNear(GetWorldCorners(child.transform())[2], {-100, 650}, "after the parent grew");
}

TEST_F(LayoutTest, WorldMovesOfRectNodesKeepAnchoredPositionConsistent) {
  SceneObject& parent = rt().CreateObject("Parent");
  parent.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200}, {0, 0}});
  parent.transform().SetLocalPosition({30, 40, 0});
  // With the parent both moved and turned, a world position differs from a local one on both axes,
  // so mixing them up would fail the checks below.
  parent.transform().SetLocalEulerAngles({0, 0, 30});
  SceneObject& child = rt().CreateObject("Child", &parent);
  child.transform().SetRect({{0, 0}, {0, 0}, {0.5f, 0.5f}, {20, 20}, {0, 0}});

  uint64_t before = Transform::ChangeCount();
  child.transform().SetPosition({123, -45, 0});
  // Only a rise is required, not an exact step, so one move may count as several changes.
  EXPECT_GT(Transform::ChangeCount(), before);
  ExpectNear(child.transform().position().xy(), {123, -45}, "world position");
  // The anchored position is what was moved: the anchor reference (the
  // parent's bottom-left corner) plus it gives the local position.
  Vec2 local = child.transform().localPosition().xy();
  // Both anchors sit at zero and the parent's pivot is centred, which puts the reference at (-200,
  // -100).
  ExpectNear(child.transform().anchoredPosition(), local - Vec2{-200, -100}, "anchored position");

  // And the other way: setting the anchored position moves the world position.
  child.transform().SetAnchoredPosition({0, 0});
  ExpectNear(child.transform().localPosition().xy(), {-200, -100}, "back at the anchor");

  // Re-parenting keeps the world position and rewrites the anchored position.
  Vec2 world = child.transform().position().xy();
  // A root has no parent rectangle, so its anchor reference is the origin and its anchored
  // position equals its world position.
  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position().xy(), world, "re-parented");
  ExpectNear(child.transform().anchoredPosition(), world, "anchored at a root");
}

TEST_F(LayoutTest, BecomingARectNodeKeepsThePlace) {
  SceneObject& o = rt().CreateObject("Plain");
  o.transform().SetLocalPosition({7, 8, 3});
  // Setting a size turns the plain node into a rect node. Its x and y must carry over as the
  // anchored position, while z, which an anchored position cannot hold, stays 3.
  o.transform().SetSizeDelta({10, 10});
  EXPECT_EQ(o.transform().localPosition(), Vec3(7, 8, 3));
  EXPECT_EQ(o.transform().anchoredPosition(), Vec2(7, 8));
}

TEST_F(LayoutTest, CanvasScalerKeepsTheReferenceArea) {
  struct Case {
    Vec2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // Each screen gives a width ratio to 1280 and a height ratio to 720. Expand takes the smaller
  // and Shrink the larger: 1024 x 768 gives 0.8 and 1.0667. MatchWidthOrHeight blends them by
  // powers, so ratios 2 and 1 at one half give the square root of 2, and at 1 the height ratio
  // alone.
  const Case cases[] = {
      {{1280, 720}, M::Expand, 0, 1},
      {{2560, 1440}, M::Expand, 0, 2},
      {{1024, 768}, M::Expand, 0, 0.8f},
      {{2340, 1080}, M::Expand, 0, 1.5f},
      {{1024, 768}, M::Shrink, 0, 1.0667f},
      {{2560, 720}, M::MatchWidthOrHeight, 0.5f, 1.41421f},
      {{2560, 720}, M::MatchWidthOrHeight, 1, 1},
  };
  for (const Case& c : cases) {
    CanvasScaler scaler;
    scaler.screenMatchMode = c.mode;
    scaler.matchWidthOrHeight = c.match;
    float scale = scaler.ScaleFor(c.screen);
    EXPECT_NEAR(scale, c.scale, 1e-3f) << c.screen.x << "x" << c.screen.y;
    // The other modes may cut the area off: Shrink at 1024 x 768 leaves only 960 units of width.
    if (c.mode == M::Expand) {
      // The whole 1280 x 720 area fits on the screen.
      EXPECT_GE(c.screen.x / scale, 1280 - 1e-2f);
      EXPECT_GE(c.screen.y / scale, 720 - 1e-2f);
    }
  }
}

class CanvasLayoutTest : public rendertest::RenderTest {};

TEST_F(CanvasLayoutTest, OverlayCanvasCoversTheScreenInReferenceUnits) {
  SceneObject& canvas = MakeCanvas();
  EXPECT_NEAR(canvas.transform().rectSize().x, 1280, 1e-3f);
  EXPECT_NEAR(canvas.transform().rectSize().y, 720, 1e-3f);
  // The button's pivot is its bottom-right corner, 20 units in from the canvas's. Its centre is
  // therefore at (1280 - 20 - 100, 20 + 50) = (1160, 70), a quarter of which is the point expected
  // below.
  SceneObject& corner = MakeRect(canvas, "Corner", {1, 0}, {1, 0}, {200, 100}, {-20, 20}, {1, 0});
  // The canvas's world space is screen pixels: a quarter of the reference.
  std::optional<Vec2> at = service().ScreenPointOf(corner);
  ASSERT_TRUE(at);
  ExpectNear(*at, {290, 17.5f}, "button centre on screen");

  // A new screen shape: the canvas lays out again, the corner stays in its corner.
  service().SetScreenSize(640, 480);
  at = service().ScreenPointOf(corner);
  ASSERT_TRUE(at);
  float scale = 0.5f;  // min(640 / 1280, 480 / 720)
  ExpectNear(*at, {640 - (20 + 100) * scale, (20 + 50) * scale}, "after the resize");
}

TEST_F(CanvasLayoutTest, CameraMapsWorldAndScreenBothWays) {
  SceneObject& eye = rt().CreateObject("Main Camera");
  eye.transform().SetLocalPosition({2, 1, -10});
  Camera& camera = eye.AddComponent<Camera>();
  // This is half the visible height: 10 world units over 180 pixels make 18 pixels per unit, and
  // the 16:9 screen shows 5 * 16 / 9 units to each side of the camera.
  camera.orthographicSize = 5;
  SceneObject& other = rt().CreateObject("Other Camera");
  other.AddComponent<Camera>().depth = 3;
  EXPECT_EQ(Camera::main(), &camera);

  ExpectNear(camera.WorldToScreenPoint(Vec2{2, 1}), {160, 90}, "centre");
  ExpectNear(camera.WorldToScreenPoint(Vec2{2 + 5 * 16.0f / 9.0f, 6}), {320, 180}, "top-right");
  ExpectNear(camera.ScreenToWorldPoint(Vec2{0, 0}), {2 - 5 * 16.0f / 9.0f, -4}, "bottom-left");

  SceneObject& ball = rt().CreateObject("Ball");
  ball.transform().SetLocalPosition({3, 2, 0});
  std::optional<Vec2> at = service().ScreenPointOf(ball);
  ASSERT_TRUE(at);
  // The ball is one unit right of and above the camera, hence 18 pixels from the centre on each
  // axis.
  ExpectNear(*at, {160 + 18, 90 + 18}, "object through the main camera");

  // Switching the node off takes its camera out of the choice, and the remaining one becomes the
  // main camera at once.
  eye.SetActive(false);
  EXPECT_EQ(Camera::main(), other.GetComponent<Camera>());
}

}  // namespace
