// Which graphics lie under a screen point: topmost first, only raycast
// targets, through rotations, and never where a mask clips the graphic away.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class RaycastTest : public RenderTest {
 protected:
  std::vector<std::string> NamesAt(Vec2 screen) {
    std::vector<std::string> names;
    for (Graphic* g : service().RaycastGraphics(screen)) names.push_back(g->object().name());
    return names;
  }
  using Names = std::vector<std::string>;
};

TEST_F(RaycastTest, TopmostFirstAndOnlyRaycastTargets) {
  SceneObject& eye = rt().CreateObject("Main Camera");
  eye.AddComponent<Camera>();
  SceneObject& world = MakeCanvas("World", 10, RenderMode::ScreenSpaceCamera);
  MakeFill(world, "Backdrop", kBlue);
  SceneObject& canvas = MakeCanvas("Interface", 0);
  MakeRect(canvas, "Page", {0, 0}, {1, 1}, {0, 0}).AddComponent<Image>();
  SceneObject& card = MakeRect(canvas, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  card.AddComponent<Image>();
  Image& label = MakeRect(card, "Label", {0, 0}, {1, 1}, {0, 0}).AddComponent<Image>();

  // Overlays are above camera canvases whatever their sorting orders.
  EXPECT_EQ(NamesAt({160, 90}), (Names{"Label", "Card", "Page", "Backdrop"}));
  EXPECT_EQ(NamesAt({10, 10}), (Names{"Page", "Backdrop"}));

  label.raycastTarget = false;
  EXPECT_EQ(NamesAt({160, 90}), (Names{"Card", "Page", "Backdrop"}));
  card.SetActive(false);
  EXPECT_EQ(NamesAt({160, 90}), (Names{"Page", "Backdrop"}));
  EXPECT_TRUE(NamesAt({400, 90}).empty()) << "off the screen";
}

TEST_F(RaycastTest, RotatedGraphicsAndMasksLimitHits) {
  SceneObject& canvas = MakeCanvas();
  // A 100-pixel square mask turned into a diamond at the screen's centre.
  SceneObject& window = MakeRect(canvas, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  window.transform().SetLocalEulerAngles({0, 0, 45});
  window.AddComponent<Mask>();
  window.AddComponent<Image>();
  // A child far larger than the mask, unrotated.
  SceneObject& page = MakeRect(window, "Page", {0.5f, 0.5f}, {0.5f, 0.5f}, {2000, 2000});
  page.transform().SetLocalEulerAngles({0, 0, -45});
  page.AddComponent<Image>();

  EXPECT_EQ(NamesAt({160, 90}), (Names{"Page", "Window"}));
  EXPECT_EQ(NamesAt({160 + 65, 90}), (Names{"Page", "Window"})) << "the diamond's tip";
  // Inside the unrotated square's corner but outside the diamond.
  EXPECT_TRUE(NamesAt({160 + 45, 90 + 45}).empty());
  // Inside the page, outside the mask.
  EXPECT_TRUE(NamesAt({20, 20}).empty());

  // Nested mask: a hit needs both regions.
  SceneObject& slot = MakeRect(page, "Slot", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 100}, {400, 0});
  slot.AddComponent<Mask>();
  MakeFill(slot, "Inside", kWhite);
  EXPECT_EQ(NamesAt({190, 90}), (Names{"Inside", "Page", "Window"}));
  EXPECT_EQ(NamesAt({245, 90}), Names{}) << "in the slot, outside the window";
}

}  // namespace

namespace {

TEST_F(RaycastTest, AGraphicScaledToNothingIsNeverHit) {
  SceneObject& canvas = MakeCanvas("Interface", 0);
  MakeRect(canvas, "Page", {0, 0}, {1, 1}, {0, 0}).AddComponent<Image>();
  SceneObject& panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  panel.AddComponent<Image>();
  panel.transform().SetLocalScale({0, 0, 1});
  EXPECT_EQ(NamesAt({160, 90}), (Names{"Page"})) << "a closed pop-up must not swallow presses";
  EXPECT_EQ(NamesAt({10, 10}), (Names{"Page"}));
  panel.transform().SetLocalScale({1, 0, 1});
  EXPECT_EQ(NamesAt({160, 90}), (Names{"Page"})) << "flattened to a line";
}

// An upright screen shows the picture asking to turn the device, not the
// scene: nothing of the scene can be pressed until the screen lies on its side.
TEST_F(RaycastTest, AnUprightScreenShowsTheTurnPictureAndTakesNoPresses) {
  SceneObject& canvas = MakeCanvas();
  MakeRect(canvas, "Page", {0, 0}, {1, 1}, {0, 0}).AddComponent<Image>().SetColor(kBlue);
  service().SetScreenSize(90, 160);
  EXPECT_TRUE(service().upright());
  EXPECT_TRUE(NamesAt({45, 80}).empty());
  auto upright = Capture();
  ASSERT_TRUE(upright);
  EXPECT_FALSE(Near(PixelAt(upright.get(), 2, 2), ToPixel(kBlue))) << "the scene shows";

  service().SetScreenSize(160, 90);
  EXPECT_FALSE(service().upright());
  EXPECT_EQ(NamesAt({80, 45}), (Names{"Page"}));
  auto lying = Capture();
  ASSERT_TRUE(lying);
  EXPECT_TRUE(Near(PixelAt(lying.get(), 2, 2), ToPixel(kBlue)));
}

}  // namespace
