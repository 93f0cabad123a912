// Motion effects and the camera follower, set up in content as designers set
// them: moves there and back, blinking looks, drifting and bobbing tweens,
// parallax layers, collectables and the smooth follow within limits.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/content/file_system.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/presentation/camera_follow_smooth.h"
#include "game/presentation/fx_move.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace Storybook {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Shared base for the tests below: a test describes its objects as JSON text, Place puts them into
// the running scene, and Get and At look them up again by name, so names must be unique within a
// test.
class MotionTest : public presentationtest::PresentationTest {
 protected:
  // Builds the objects of a scene document into the running scene; `before`
  // sees each root before it is switched on.
  void Place(const std::string& objects, const std::function<void(SceneObject&)>& before = {}) {
    std::vector<std::unique_ptr<SceneObject>> roots;
    // `objects` is a comma-separated list without its brackets; the wrapper added here makes it a
    // full scene document.
    ASSERT_TRUE(engine::SceneBuilder::BuildScene(
        nlohmann::json::parse(R"({"objects": [)" + objects + "]}"), "cena.json", roots));
    for (auto& root : roots) {
      if (before) before(*root);
      rt().Adopt(std::move(root));
    }
  }
  SceneObject& Get(const std::string& name) {
    SceneObject* o = rt().FindObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  Vec3 At(const std::string& name) { return Get(name).transform().position(); }
  // A picture 10 units wide on every sprite renderer of the object.
  static void TenUnitsWide(SceneObject& o) {
    // The 1000 pixel width gives the 10 units, so 100 pixels make one unit. Objects without a
    // sprite renderer, such as the camera, pass through unchanged.
    if (auto* drawer = o.GetComponent<engine::SpriteRenderer>())
      drawer->SetSprite(std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 1000, 200}));
  }
};

// Loop with glide back, 1 s a move: it arrives on MoveTo, then on InitPos,
// and so on for ever; a second _StartMove changes nothing.
TEST_F(MotionTest, FxMoveLoopGoesThereAndBackForEver) {
  Place(R"({"name": "Alvo", "transform": {"position": [4, 0, 0]}},
           {"name": "Seta", "components": [{"type": "Image"}, {"type": "FX_Move", "Tempo": 1,
             "MoveTo": "Alvo", "VaiEVolta": true, "Loop": true, "ExecuteOnStart": true,
             "Curva": "linear"}]})");
  std::vector<std::pair<int, float>> arrivals;  // frame, x
  float last = 0;
  for (int frame = 1; frame <= 300; ++frame) {
    // Frame 100 falls in the first glide back, between the arrivals near frames 61 and 122. The
    // check right after the call catches a jump at once; the arrival times below catch a restarted
    // move.
    if (frame == 100) {
      Get("Seta").GetComponent<FX_Move>()->_StartMove();
      EXPECT_EQ(At("Seta").x, last) << "a second start does not jump";
    }
    Frames(1);
    float x = At("Seta").x;
    // Exact comparison works because a move ends by landing on its target. Frame 1 is left out,
    // since the arrow still stands at its starting 0 there.
    if ((x == 4.0f || x == 0.0f) && frame > 1) arrivals.emplace_back(frame, x);
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 4.0f);
    last = x;
  }
  ASSERT_GE(arrivals.size(), 4u);
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    EXPECT_EQ(arrivals[i].second, i % 2 ? 0.0f : 4.0f) << i;
    // Arrivals are due at 61, 122, 183 and 244, so 300 frames hold the four asked for. The
    // tolerance grows by a frame per arrival because small timing differences add up.
    int expected = static_cast<int>(i + 1) * 61;  // 60 frames of move, one short wait
    EXPECT_NEAR(arrivals[i].first, expected, 2 + static_cast<int>(i)) << i;
  }
}

TEST_F(MotionTest, FxMoveOneShotWithoutGlideJumpsBackInTheFrameItArrives) {
  Place(R"({"name": "Alvo", "transform": {"position": [4, 0, 0]}},
           {"name": "Seta", "transform": {"position": [1, 0, 0]}, "components": [{"type": "Image"},
             {"type": "FX_Move", "Tempo": 0.5, "MoveTo": "Alvo", "VaiEVolta": false,
              "Curva": "linear"}]})");
  Frames(1);
  // The second round shows that the jump back leaves the move ready to be started again from the
  // same place.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Get("Seta").GetComponent<FX_Move>()->_StartMove();
    float furthest = 0;
    // Half a second is 30 frames, so 45 cover the whole move and the short wait after it.
    for (int i = 0; i < 45; ++i) {
      Frames(1);
      float x = At("Seta").x;
      EXPECT_NE(x, 4.0f) << "never seen standing on the target";
      furthest = std::max(furthest, x);
    }
    // The way from 1 to 4 takes 30 frames at 0.1 a frame, so the last position seen before the
    // jump back should be about 3.9.
    EXPECT_GT(furthest, 3.8f);
    EXPECT_EQ(At("Seta"), (Vec3{1, 0, 0}));
  }
}

// One cycle is 0.5 s of blink look followed by 2 s of normal look, 2.5 s in all. The blink look is
// therefore due at 0 to 0.5, 2.5 to 3 and 5 to 5.5 s.
TEST_F(MotionTest, BlinkShowsTheBlinkLookAtTheStartOfEachCycle) {
  Place(R"({"name": "Estrela", "components": [{"type": "SpriteRenderer"},
             {"type": "FX_PiscaMaterial", "mNormal": "normal", "mPisca": "highlighted",
              "TempoForaPisca": 2, "TempoNoPisca": 0.5}]})");
  auto* drawer = Get("Estrela").GetComponent<engine::SpriteRenderer>();
  Frames(1);  // starts
  double elapsed = 0;
  // Takes a time counted from the start and runs just the part not yet played, so the samples must
  // be in rising order.
  auto at = [&](double t) {
    Seconds(t - elapsed);
    elapsed = t;
    return drawer->material();
  };
  const auto blink = engine::Material::Highlighted();
  const auto normal = engine::Material::Normal();
  struct Sample {
    double t;
    bool blinking;
  };
  // Each edge of the cycle, a few frames either side.
  for (Sample s : {Sample{0.25, true},
                   {0.45, true},
                   {0.55, false},
                   {2.45, false},
                   {2.55, true},
                   {2.95, true},
                   {3.05, false},
                   {4.95, false},
                   {5.05, true},
                   {5.45, true},
                   {5.55, false}}) {
    EXPECT_EQ(at(s.t), s.blinking ? blink : normal) << "at " << s.t << " s";
  }
  rt().time().SetTimeScale(0);
  Seconds(3);
  EXPECT_EQ(drawer->material(), normal) << "the beat is on scaled time";
}

TEST_F(MotionTest, BackgroundDriftsAroundItsFourPointsUntilDestroyed) {
  Place(R"({"name": "P0", "transform": {"position": [0, 0, 0]}},
           {"name": "P1", "transform": {"position": [3, 0, 0]}},
           {"name": "P2", "transform": {"position": [3, 6, 0]}},
           {"name": "P3", "transform": {"position": [0, 6, 0]}},
           {"name": "Nuvem", "components": [{"type": "_MoveBackground",
             "TargetsPoints": ["P0", "P1", "P2", "P3"]}]})");
  double elapsed = 0;
  // Times are absolute, as in the blink test. The cloud moves at about one unit a second here, so
  // the 0.25 tolerance covers the 0.02 s past each corner as well as frame rounding.
  auto near = [&](double t, Vec3 p) {
    Seconds(t - elapsed);
    elapsed = t;
    Vec3 at = At("Nuvem");
    EXPECT_NEAR(at.x, p.x, 0.25f) << "at " << t << " s";
    EXPECT_NEAR(at.y, p.y, 0.25f) << "at " << t << " s";
  };
  // The sides are 3, 6, 3 and 6 units long and take as many seconds, which puts the corners at 3,
  // 9, 12 and 18 s. The sample at 21 s shows that a second lap has begun.
  near(3.02, {3, 0, 0});
  near(9.02, {3, 6, 0});
  near(12.02, {0, 6, 0});
  near(18.02, {0, 0, 0});
  near(21.02, {3, 0, 0});
  // A single tween carries the whole endless path. It has to end with its object, or it would go
  // on working for something that is gone.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);
  rt().Destroy(Get("Nuvem"));
  Frames(2);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(MotionTest, TutorialHandBobsFromItsStartEveryThreeQuartersOfASecond) {
  Place(R"({"name": "Mao", "transform": {"position": [1, 0, 0]}},
           {"name": "Tutorial", "components": [{"type": "DoMoveTutorial", "Hand": "Mao",
             "TargetY": 2}]})");
  Seconds(0.4);
  EXPECT_GT(At("Mao").y, 0.5f);
  EXPECT_LT(At("Mao").y, 2.0f);
  // This brings the total to 0.83 s, about 0.08 s into the second bob. A hand gliding back down
  // from 2 would still be high up, so a low y proves the restart.
  Seconds(0.43);
  EXPECT_LT(At("Mao").y, 0.5f) << "the repeat began again at the starting y";
  EXPECT_EQ(At("Mao").x, 1.0f);
  // At 1.13 s the second bob is about 0.38 s old, again half-way, as at the first sample.
  Seconds(0.3);
  EXPECT_GT(At("Mao").y, 0.5f);
}

TEST_F(MotionTest, ParallaxFollowsTheCameraByAFractionAndWrapsByTwoWidths) {
  // It follows in the fixed step, where the camera follows its target.
  auto step = [this] { rt().Frame(engine::TimeState::kFixedStep); };
  Place(R"({"name": "Main Camera", "transform": {"position": [30, 0, -10]},
             "components": [{"type": "Camera"}]},
           {"name": "Montanhas", "transform": {"position": [0, 2, 1]}, "components": [
             {"type": "SpriteRenderer"}, {"type": "_Parallax", "ParallaxSpeed": 0.5}]})",
        TenUnitsWide);
  step();
  // The base 0 plus 30 * 0.5 gives 15. The wrap is decided after the position is set, so the base
  // moved in this step shows up only in the next one, as 20 + 15 = 35.
  EXPECT_EQ(At("Montanhas"), (Vec3{15, 2, 1}));
  step();
  EXPECT_EQ(At("Montanhas"), (Vec3{35, 2, 1})) << "15 > 0 + 10: the base moved to 20";
  step();
  EXPECT_EQ(At("Montanhas").x, 35.0f) << "temp 15 is back inside 20 +- 10";
}

TEST_F(MotionTest, StandingParallaxScrollsAStepPerFrameAndJumpsAheadPastItsEnd) {
  // Starting at -19.75 with steps of -0.1 puts the positions at -19.95 and -20.05 either side of
  // the -20 limit, so float rounding cannot change the frame of the jump.
  Place(R"({"name": "Meio", "transform": {"position": [0, 0, 0]}},
           {"name": "Chao", "transform": {"position": [-19.75, -3, 0]}, "components": [
             {"type": "SpriteRenderer"}, {"type": "_ParallaxStand", "ParallaxSpeed": -0.1,
             "PositionMidleObject": "Meio"}]})",
        TenUnitsWide);
  rt().time().SetTimeScale(0);  // a per-frame step: it scrolls even paused
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    xs.push_back(At("Chao").x);
  }
  EXPECT_NEAR(xs[0], -19.85f, 1e-4f);
  EXPECT_NEAR(xs[1], -19.95f, 1e-4f);
  // The jump assigns a fresh position instead of adding to the old one, so the 0.05 overshoot is
  // dropped and the value is exact. The next step goes on from 10 to 9.9.
  EXPECT_EQ(xs[2], 10.0f) << "below -20 it jumps to ReStartPos + 2 widths";
  EXPECT_NEAR(xs[3], 9.9f, 1e-4f);
  EXPECT_EQ(At("Chao").y, -3.0f);
}

class CameraFollowTest : public MotionTest {
 protected:
  // Frames of exactly one physics step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(engine::TimeState::kFixedStep);
  }
  // `fields` is pasted straight after SmoothSpeed, so it must start with a comma or be empty. The
  // two corner objects are always placed, but limit the camera only when the fields name them.
  _CameraFollowSmooth& Follower(const std::string& fields) {
    Place(R"({"name": "Bola", "transform": {"position": [10, 4, 0]}},
             {"name": "InfEsq", "transform": {"position": [-5, -1, 0]}},
             {"name": "SupDir", "transform": {"position": [6, 2, 0]}},
             {"name": "Camera", "transform": {"position": [0, 0, -10]}, "components": [
               {"type": "_CameraFollowSmooth", "SmoothSpeed": 1.5)" +
          fields + "}]}");
    return *Get("Camera").GetComponent<_CameraFollowSmooth>();
  }
};

// The share is SmoothSpeed times the step, 1.5 * 0.02 = 0.03. From 0 towards the ball at (10, 4)
// that gives 0.3 and 0.12; an offset of -2 makes the goal 8 and the step 0.24.
TEST_F(CameraFollowTest, EachStepClosesThreePercentOfTheWayOnTheFollowedAxes) {
  struct Case {
    const char* name;
    std::string fields;
    Vec3 afterOneStep;
  };
  // x-only keeps its height; following both axes keeps only the depth.
  const Case cases[] = {
      {"x only", R"(, "FollowY": false)", {0.3f, 0, -10}},
      {"both axes", R"(, "FollowY": true)", {0.3f, 0.12f, -10}},
      {"x only with offset", R"(, "FollowY": false, "Offset": [-2, 0, 0])", {0.24f, 0, -10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty scene, because Get finds objects by name and would otherwise meet
    // the ball and camera of the case before. The last SetUp is matched by the TearDown that the
    // test framework runs.
    TearDown();
    SetUp();
    _CameraFollowSmooth& follower = Follower(c.fields);
    Steps(1);
    EXPECT_EQ(At("Camera"), (Vec3{0, 0, -10})) << "idle until asked";
    follower._StartFollow(&Get("Bola"));
    Steps(1);
    Vec3 at = At("Camera");
    EXPECT_NEAR(at.x, c.afterOneStep.x, 1e-5f);
    EXPECT_NEAR(at.y, c.afterOneStep.y, 1e-5f);
    EXPECT_NEAR(at.z, c.afterOneStep.z, 1e-5f);
  }
}

TEST_F(CameraFollowTest, ADesiredPositionOutsideTheLimitsSettlesOnTheirEdgeAndStopLeavesIt) {
  _CameraFollowSmooth& follower = Follower(R"(, "FollowY": true, "StartOnInit": true,
      "ObjectToFollow": "Bola", "Limite_InfEsq": "InfEsq", "Limite_SupDir": "SupDir")");
  // The ball at (10, 4) lies beyond the upper corner (6, 2). Each step leaves 97 percent of the
  // distance, so after 600 steps practically nothing remains; the camera nears the edge from
  // inside and must not pass it.
  Steps(600);
  Vec3 at = At("Camera");
  EXPECT_NEAR(at.x, 6, 1e-3f);
  EXPECT_NEAR(at.y, 2, 1e-3f);
  EXPECT_LE(at.x, 6.0f);
  EXPECT_EQ(at.z, -10.0f);

  // Moving a corner moves the rectangle.
  Get("SupDir").transform().SetPosition({8, 2, 0});
  // The ball's x of 10 is still beyond the new edge, so the camera settles on 8. This holds only
  // if the corners are read while following, not once at the start.
  Steps(600);
  EXPECT_NEAR(At("Camera").x, 8, 1e-3f);

  follower._StopFollow();
  Get("Bola").transform().SetPosition({-50, -50, 0});
  Steps(50);
  EXPECT_NEAR(At("Camera").x, 8, 1e-3f) << "left where it is";
  rt().time().SetTimeScale(0);
  // The ball is now far to the left, so even one step would pull the camera away from 8 by more
  // than the tolerance.
  follower._StartFollow(&Get("Bola"));
  Steps(50);
  EXPECT_NEAR(At("Camera").x, 8, 1e-3f) << "no physics steps while paused";
}

// Adds what collecting needs: a sound file on disk, mounted as content, a physics world for the
// trigger, and the audio channels.
class CollectTest : public MotionTest {
 protected:
  void SetUp() override {
    MotionTest::SetUp();
    content_ = dataDir() / "content";
    // The clip is made longer than the one second its object may live, so the object's end cannot
    // come from the sound running out.
    audiotest::WriteFile(content_ / "sounds" / "moeda.wav", audiotest::MakeWav(3.0));
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(content_));
    engine::PhysicsWorld::Install(rt());
    MakeChannels();
  }
  void TearDown() override {
    // The mount is global and points into this test's data folder, so it is taken away before the
    // base fixture cleans up.
    engine::Resources::Mount(nullptr);
    MotionTest::TearDown();
  }
  // A falling body named `name` above an item only "Onca" may collect.
  void Scene(const std::string& name) {
    // The item stands at the origin and the body starts 2 units above it. With radii 0.5 and 0.3
    // they touch once the centres are 0.8 apart. The name decides whether the body may collect.
    Place(R"({"name": "Moeda", "components": [{"type": "CircleCollider2D", "radius": 0.5,
               "isTrigger": true}, {"type": "Item_Collect2D", "NameOfHeroToCollect": "Onca",
               "CollectSound": "sounds/moeda"}]},
             {"name": ")" +
          name + R"(", "transform": {"position": [0, 2, 0]}, "components": [
               {"type": "Rigidbody2D"}, {"type": "CircleCollider2D", "radius": 0.3}]})");
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(engine::TimeState::kFixedStep);
  }
  std::filesystem::path content_;
};

TEST_F(CollectTest, TheNamedObjectTakesTheItemAndItsSoundObjectIsGoneASecondLater) {
  Scene("Onca");
  int step = 0;
  // The limit of 100 steps turns a pickup that never happens into a failed assertion instead of an
  // endless loop.
  while (rt().FindObject("Moeda") && step < 100) {
    Steps(1);
    ++step;
  }
  ASSERT_EQ(rt().FindObject("Moeda"), nullptr) << "the item is gone at once";
  std::string on;
  ASSERT_EQ(PlaysOf("moeda", &on), 1);
  EXPECT_EQ(on, "CollectSound");
  SceneObject* sound = rt().FindObject("CollectSound");
  ASSERT_NE(sound, nullptr);
  // 45 steps are 0.9 s and the 10 that follow make 1.1 s, so the two checks stand either side of
  // the one second.
  Steps(45);
  EXPECT_NE(rt().FindObject("CollectSound"), nullptr);
  Steps(10);
  EXPECT_EQ(rt().FindObject("CollectSound"), nullptr) << "cut after one second";
}

TEST_F(CollectTest, AnyOtherObjectPassesThroughAndNothingHappens) {
  // The scene differs from the one above in the body's name alone, so the name is what keeps the
  // item in place.
  Scene("Pedra");
  Steps(100);
  EXPECT_LT(At("Pedra").y, -2.0f) << "it fell through the trigger";
  EXPECT_NE(rt().FindObject("Moeda"), nullptr);
  EXPECT_EQ(PlaysOf("moeda"), 0);
  EXPECT_EQ(rt().FindObject("CollectSound"), nullptr);
}

}  // namespace
}  // namespace Storybook
