// The skeletal player on scene objects: parts built as children in draw
// order (sprites in the world, images on a canvas), placed through the bone
// tree, pictures swapped by animation, scaled time, stopping with its object,
// loading from content and copying without doubled parts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/rig_player.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_registry.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/anim/rig_fixture.h"

using namespace engine;

namespace {

class RigPlayerTest : public testsupport::RigContentTest {
 protected:
  RigPlayer& Player(SceneObject* parent = nullptr) {
    SceneObject& o = rt().CreateObject("Nina", parent);
    auto& player = o.AddComponent<RigPlayer>();
    player.SetRig(Resources::Load<Rig>("rigs/test"));
    player.defaultMix = 0;
    return player;
  }
  static void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
  }
};

TEST_F(RigPlayerTest, BuildsSpritePartsInSlotOrderPlacedThroughTheBones) {
  RigPlayer& player = Player();
  player.object().transform().SetPosition({3, 1, 0});
  SceneObject* parts = player.object().FindChild("SkeletonParts");
  ASSERT_NE(parts, nullptr);
  ASSERT_EQ(parts->childCount(), 2);
  EXPECT_EQ(parts->child(0)->name(), "torso");
  EXPECT_EQ(parts->child(1)->name(), "hand");
  // Sprites of one order draw in the order they were switched on: the slots'.
  std::vector<SpriteRenderer*> drawn = DrawRegistry<SpriteRenderer>::Live();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(&drawn[0]->object(), parts->child(0));
  // body at (0, 100) px; the arm 50 px right of it, turned 90°; the hand
  // 100 px along the arm: (50, 200) px, 100 px to a world unit.
  SceneObject* hand = player.SlotObject("hand");
  ASSERT_NE(hand, nullptr);
  ExpectNear(hand->transform().position(), {3.5f, 3, 0});
  EXPECT_NEAR(hand->transform().rotationZ(), 90, 1e-3);
  ExpectNear(player.BoneWorldPosition("arm"), {3.5f, 2, 0});
  EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite()->size().x, 40);  // box: with the ball

  // The throw turns the arm back and swaps the hand's picture halfway.
  player.state().SetAnimation(0, "throw", false);
  player.Advance(0.6f);
  ExpectNear(hand->transform().position(), {4.5f, 2, 0});                   // the arm points right
  EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite()->size().x, 10);  // dot: no ball
  EXPECT_EQ(player.AnimationName(), "throw");
  EXPECT_EQ(player.SlotObject("tail"), nullptr);

  // Another rig: new parts, and the same state object (callers may hold it) with empty tracks.
  RigAnimationState* held = &player.state();
  Ref<SceneObject> oldHand(hand);
  WriteContent("rigs/other.rig.json", testsupport::kTestRig);
  player.SetRig(Resources::Load<Rig>("rigs/other"));
  EXPECT_FALSE(oldHand.alive());
  ASSERT_NE(player.SlotObject("hand"), nullptr);
  EXPECT_EQ(&player.state(), held);
  EXPECT_EQ(held->CurrentName(0), "");
  EXPECT_EQ(held->rig(), player.rig);
}

TEST_F(RigPlayerTest, SlotColourAndAlphaKeysTintTheParts) {
  RigPlayer& player = Player();
  player.state().SetAnimation(0, "fade", false);
  player.Advance(0.5f);
  Color torso = player.SlotObject("torso")->GetComponent<SpriteRenderer>()->color();
  EXPECT_NEAR(torso.g, 0.5f, 1e-3);
  EXPECT_NEAR(torso.a, (1 + 128 / 255.0f) / 2, 1e-3);
  // The alpha keys set the opacity over the colour keys' green.
  Color hand = player.SlotObject("hand")->GetComponent<SpriteRenderer>()->color();
  EXPECT_EQ(hand.g, 1);
  EXPECT_EQ(hand.r, 0);
  EXPECT_NEAR(hand.a, 0.5f, 1e-3);
}

TEST_F(RigPlayerTest, OnACanvasBuildsImagesSizedByTheirPictures) {
  SceneObject& canvas = rt().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.transform().SetSizeDelta({1280, 720});
  RigPlayer& player = Player(&canvas);
  player.object().transform().SetSizeDelta({200, 200});
  player.Advance(0);
  SceneObject* torso = player.SlotObject("torso");
  ASSERT_NE(torso, nullptr);
  auto* image = torso->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(torso->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(torso->transform().sizeDelta(), (Vec2{40, 20}));
  EXPECT_EQ(torso->transform().rectData()->pivot, (Vec2{0.5f, 0}));
  // One rig pixel per canvas unit, measured from the player's own origin.
  ExpectNear(player.SlotObject("hand")->transform().position(),
             player.object().transform().position() + Vec3{50, 200, 0});
}

TEST_F(RigPlayerTest, RunsOnScaledTimeAndStopsWithItsObject) {
  RigPlayer& player = Player();
  player.animation = "idle";
  Frames(1);  // starts with its start animation
  ASSERT_EQ(player.AnimationName(), "idle");
  const TrackEntry* entry = player.state().GetCurrent(0);
  float t0 = entry->trackTime;
  rt().time().SetTimeScale(0);
  Frames(30);
  EXPECT_EQ(entry->trackTime, t0);
  player.unscaledTime = true;
  Frames(30);
  EXPECT_NEAR(entry->trackTime, t0 + 0.5f, 1e-3);
  player.unscaledTime = false;
  rt().time().SetTimeScale(1);
  player.object().SetActive(false);
  Frames(30);
  EXPECT_NEAR(entry->trackTime, t0 + 0.5f, 1e-3);
  player.object().SetActive(true);
  Frames(30);
  EXPECT_NEAR(entry->trackTime, t0 + 1.0f, 1e-3);
  // Destroyed, its parts go too.
  Ref<SceneObject> hand(player.SlotObject("hand"));
  rt().DestroyNow(player.object());
  Frames(1);
  EXPECT_FALSE(hand.alive());
}

TEST_F(RigPlayerTest, LoadsFromContentAndCopiesWithoutDoubledParts) {
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Nina", "components": [
      {"type": "RigPlayer", "rig": "rigs/test", "animation": "wave", "loop": false,
       "timeScale": 2, "sortingOrder": 3}]}]})");
  std::vector<std::unique_ptr<SceneObject>> roots;
  ASSERT_TRUE(SceneBuilder::BuildScene(doc, "nina.json", roots));
  SceneObject& nina = rt().Adopt(std::move(roots[0]));
  Frames(1);
  auto* player = nina.GetComponent<RigPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->AnimationName(), "wave");
  EXPECT_FALSE(player->state().GetCurrent(0)->loop);
  EXPECT_NEAR(player->state().GetCurrent(0)->trackTime, 2 * kFrame, 1e-4);
  EXPECT_EQ(player->SlotObject("torso")->GetComponent<SpriteRenderer>()->sortingOrder(), 3);

  SceneObject* copy = Instantiate(nina);
  ASSERT_NE(copy, nullptr);
  int partsObjects = 0;
  for (const auto& child : copy->children()) partsObjects += child->name() == "SkeletonParts";
  EXPECT_EQ(partsObjects, 1);
  EXPECT_EQ(copy->FindChild("SkeletonParts")->childCount(), 2);
  // Event lists set the animation by name.
  Log::Clear();
  copy->GetComponent<RigPlayer>()->SetAnimationName("dance");
  EXPECT_TRUE(Log::Contains("no animation named 'dance'"));
}

TEST_F(RigPlayerTest, PicturesAreRasterisedOncePerDrawnSize) {
  RenderService& screen = rt().AddService(RenderService::CreateOffscreen(320, 240));
  SceneObject& camera = rt().CreateObject("Main Camera");
  camera.transform().SetPosition({0, 0, -10});
  // Not a whole number of pixels per unit: a box drawn at exactly 24 px could
  // round either side of a size step as the arm turns.
  camera.AddComponent<Camera>().orthographicSize = 2.1f;
  RigPlayer& player = Player();
  player.state().SetAnimation(0, "wave", true);
  player.Advance(0);
  screen.RenderFrame();
  std::size_t made = screen.textures().size();
  EXPECT_EQ(made, 1u);  // the box of the torso and of the hand, at one size
  for (int i = 0; i < 20; ++i) {
    player.Advance(0.1f);  // the arm turns: same pictures, same sizes
    screen.RenderFrame();
  }
  EXPECT_EQ(screen.textures().size(), made);
  player.PlayOnce("throw");
  player.Advance(0.6f);  // the hand now shows the dot: one picture more
  screen.RenderFrame();
  EXPECT_EQ(screen.textures().size(), made + 1);
}

TEST_F(RigPlayerTest, WithoutARigItLogsAndDrawsNothing) {
  SceneObject& o = rt().CreateObject("Empty");
  Log::Clear();
  auto& player = o.AddComponent<RigPlayer>();
  player.animation = "idle";
  Frames(2);
  EXPECT_TRUE(Log::Contains("RigPlayer: no rig to play"));
  EXPECT_EQ(o.childCount(), 0);
  EXPECT_EQ(player.AnimationName(), "");
}

}  // namespace
