// The real basketball courts, thrown at through the pointer: the dots show
// where the ball flies, a ball the dots put through the hoop is a basket, a
// ball flying in under the rim bounces off the net's side, a missed ball soon
// makes way for the next, and a press while no ball is ready shows that one is
// coming.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/content_scene_source.h"
#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "game/games/basketball/basquete_goal_manager.h"
#include "game/games/basketball/basquete_shot_ball.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using engine::Vec2;

constexpr float kStep = 0.02f;       // one frame, one physics step
constexpr float kBallRadius = 0.3f;  // the ball template's circle
constexpr int kStepsPerDot = 5;

class CourtTest : public testsupport::GameSceneTest {
 protected:
  void Court(int level) {
    MountContent(STORYBOOK_ASSETS_DIR);
    rt().SetSceneSource(std::make_unique<engine::ContentSceneSource>());
    ASSERT_TRUE(rt().LoadScene("Basquete_Game_" + std::to_string(level)) &&
                rt().ApplyPendingLoad());
    Run(1.0);  // the cover's fade
  }
  void Run(float seconds) {
    for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) Frame(std::nullopt, false);
  }
  // Frames until `done` holds, for at most `seconds`; whether it held.
  template <class Done>
  bool Until(Done done, float seconds = 10) {
    for (float t = 0; t < seconds; t += kStep) {
      if (done()) return true;
      Frame(std::nullopt, false);
    }
    return done();
  }
  bool Ready() {
    return Until([&] { return shooter().Phase == 0; });
  }
  // One frame; the pointer at a world point (held or not), or left alone.
  void Frame(std::optional<Vec2> world, bool down) {
    engine::Input::BeginFrame();
    if (world) engine::Input::FeedPointer(engine::Camera::main()->WorldToScreenPoint(*world), down);
    rt().Frame(kStep);
  }
  // Presses at the shooter's hands, pulls back by `pull` and holds there.
  void Aim(Vec2 pull) {
    const Vec2 from = Hand() + Vec2{0, -1};
    for (int i = 0; i <= 6; ++i) Frame(from - pull * (float(i) / 6), true);
  }
  void Release(Vec2 pull) { Frame(Hand() + Vec2{0, -1} - pull, false); }
  Vec2 Hand() { return At("Nina/Mao"); }
  Vec2 At(const std::string& path) {
    const engine::Vec3 p = rt().activeScene().Find(path)->transform().position();
    return {p.x, p.y};
  }
  std::vector<Vec2> Dots() {
    std::vector<Vec2> out;
    for (int i = 0; rt().activeScene().Find("Pontos/Ponto" + std::to_string(i)); ++i)
      out.push_back(At("Pontos/Ponto" + std::to_string(i)));
    return out;
  }
  Storybook::Basquete_ShotBall& shooter() {
    return *rt().activeScene().Find("Nina")->GetComponent<Storybook::Basquete_ShotBall>();
  }
  int Baskets() { return Storybook::Basquete_GoalManager::_.Get()->_Point; }
  // The ball's centre each tenth of a second from its start, while it flies.
  std::vector<Vec2> Fly(int dots) {
    std::vector<Vec2> out;
    if (!Until([&] { return bool(shooter().BallInScene); })) return out;
    for (int step = 0; step <= (dots - 1) * kStepsPerDot && shooter().BallInScene; ++step) {
      if (step % kStepsPerDot == 0) {
        const engine::Vec3 p = shooter().BallInScene.Get()->transform().position();
        out.push_back({p.x, p.y});
      }
      Frame(std::nullopt, false);
    }
    return out;
  }
  // Whether the dots go down through the rim's opening (between two dots).
  bool DotsGoIn(const std::vector<Vec2>& dots) {
    const Vec2 front = At("AroFrente"), back = At("AroFundo");
    for (std::size_t i = 1; i < dots.size(); ++i) {
      const Vec2 a = dots[i - 1], b = dots[i];
      if (!(a.y > front.y && b.y <= front.y)) continue;
      const float x = a.x + (b.x - a.x) * (a.y - front.y) / (a.y - b.y);
      if (x > front.x && x < back.x) return true;
    }
    return false;
  }
  // Every pull on a grid (down from `lowest`) whose dots `fit`: found by
  // moving a held press over the grid and reading the dots; the press is then
  // let go and the next ball awaited.
  template <class Fit>
  std::vector<Vec2> PullsWhoseDots(Fit fit, float lowest) {
    std::vector<Vec2> found;
    Aim({1.0f, lowest});
    for (float x = 1.0f; x <= 2.6f; x += 0.1f)
      for (float y = lowest; y <= 2.6f; y += 0.1f) {
        Frame(Hand() + Vec2{0, -1} - Vec2{x, y}, true);
        if (fit(Dots())) found.push_back({x, y});
      }
    Release(found.empty() ? Vec2{} : found.back());
    EXPECT_TRUE(Ready());
    return found;
  }
  // The net hangs from the rim; its side walls' middles are halfway down it.
  float NetBottom() { return 2 * At("RedeFrente").y - At("AroFrente").y; }
  // Whether the dots reach the net's front from the side, under the rim, at
  // a height where the ball clears the rim and meets the net.
  bool DotsMeetTheNetsSide(const std::vector<Vec2>& dots) {
    const Vec2 front = At("AroFrente");
    for (std::size_t i = 1; i < dots.size(); ++i) {
      const Vec2 a = dots[i - 1], b = dots[i];
      if (!(a.x < front.x && b.x >= front.x)) continue;
      const float y = a.y + (b.y - a.y) * (front.x - a.x) / (b.x - a.x);
      return y < front.y - kBallRadius && y > NetBottom();
    }
    return false;
  }
};

TEST_F(CourtTest, TheBallFliesWhereTheDotsShowUpToTheHoop) {
  // Short, long, flat and steep pulls on each court, and one that flies into
  // the net's side under the rim on the first.
  const Vec2 pulls[] = {{0.9f, 0.9f}, {1.6f, 1.4f}, {2.2f, 0.8f},
                        {0.8f, 2.2f}, {2.4f, 2.0f}, {2.0f, 1.6f}};
  for (int level = 1; level <= 3; ++level) {
    Court(level);
    for (const Vec2 pull : pulls) {
      SCOPED_TRACE(testing::Message() << "level " << level << " pull " << pull.x << "," << pull.y);
      Aim(pull);
      const std::vector<Vec2> dots = Dots();
      ASSERT_GT(dots.size(), 10u);
      Release(pull);
      const std::vector<Vec2> ball = Fly(static_cast<int>(dots.size()));
      const float hoop = At("AroFrente").x - 2 * kBallRadius;
      int compared = 0;
      for (std::size_t i = 0; i < ball.size(); ++i) {
        // Up to the hoop and the floor: beyond them the ball meets things the dots cannot.
        if (dots[i].x > hoop || dots[i].y < At("Chao").y + 1 + kBallRadius) break;
        EXPECT_LE((ball[i] - dots[i]).Length(), kBallRadius) << "dot " << i;
        ++compared;
      }
      EXPECT_GE(compared, 4);
      ASSERT_TRUE(Ready());
    }
  }
}

TEST_F(CourtTest, ABallTheDotsPutThroughTheHoopIsABasket) {
  Court(1);
  // Every pull on a grid whose dots go in, the ones that graze the rim too.
  const std::vector<Vec2> goIn =
      PullsWhoseDots([&](const std::vector<Vec2>& dots) { return DotsGoIn(dots); }, 0.8f);
  ASSERT_GE(goIn.size(), 3u);
  Court(1);
  for (const Vec2 pull : goIn) {
    SCOPED_TRACE(testing::Message() << "pull " << pull.x << "," << pull.y);
    const int before = Baskets();
    Aim(pull);
    ASSERT_TRUE(DotsGoIn(Dots()));
    Release(pull);
    EXPECT_TRUE(Until([&] { return Baskets() == before + 1; }, 4));
    // Two baskets win level 1: play on in a fresh level.
    if (Baskets() >= 2) {
      Court(1);
      continue;
    }
    // The net lets the ball fall on out of its bottom.
    EXPECT_TRUE(Until(
        [&] {
          return !shooter().BallInScene ||
                 shooter().BallInScene.Get()->transform().position().y < NetBottom() - kBallRadius;
        },
        1.5f));
    ASSERT_TRUE(Ready());
  }
}

TEST_F(CourtTest, ABallFlyingInUnderTheRimBouncesOffTheNetsSide) {
  Court(1);
  // The pulls whose dots fly into the net's side under the rim (flatter ones
  // than a basket's among them).
  const std::vector<Vec2> sideways = PullsWhoseDots(
      [&](const std::vector<Vec2>& dots) { return DotsMeetTheNetsSide(dots); }, 0.4f);
  ASSERT_GE(sideways.size(), 3u);
  const Vec2 front = At("AroFrente"), back = At("AroFundo");
  const float bottom = NetBottom();
  for (const Vec2 pull : {sideways.front(), sideways[sideways.size() / 2], sideways.back()}) {
    SCOPED_TRACE(testing::Message() << "pull " << pull.x << "," << pull.y);
    Aim(pull);
    Release(pull);
    ASSERT_TRUE(Until([&] { return bool(shooter().BallInScene); }));
    bool inTheNet = false;
    float lastX = 0;
    for (float t = 0; t < 8 && shooter().BallInScene; t += kStep) {
      const engine::Vec3 p = shooter().BallInScene.Get()->transform().position();
      inTheNet |= p.x > front.x && p.x < back.x && p.y < front.y && p.y > bottom;
      lastX = p.x;
      Frame(std::nullopt, false);
    }
    EXPECT_FALSE(inTheNet) << "the ball went into the net from its side";
    EXPECT_LT(lastX, front.x) << "the ball comes down in front of the net";
    EXPECT_EQ(Baskets(), 0);
    ASSERT_TRUE(Ready());
  }
}

TEST_F(CourtTest, AMissSoonMakesWayForTheNextBallWhichAPressWaitsFor) {
  engine::Preferences::SetInt("BasqueteLevel", 1);
  Court(1);
  const Vec2 pull{0.7f, 0.3f};  // a short throw that lands on the court
  Aim(pull);
  Release(pull);
  engine::SceneObject* sign = rt().activeScene().Find("Nina/Mao/BolaVindo");
  ASSERT_TRUE(sign);
  // A press while the ball is out: a pale ball at her hands says one is coming.
  Frame(Hand(), true);
  EXPECT_TRUE(sign->activeSelf());
  Frame(Hand(), false);
  EXPECT_FALSE(sign->activeSelf());
  ASSERT_TRUE(Until([&] { return bool(shooter().BallInScene); }));
  const float floor = At("Chao").y + 1 + kBallRadius;
  float landed = -1, t = 0;
  for (; t < 8 && shooter().Phase != 0; t += kStep) {
    if (landed < 0 && shooter().BallInScene &&
        shooter().BallInScene.Get()->transform().position().y < floor + 0.05f)
      landed = t;
    Frame(std::nullopt, false);
  }
  ASSERT_GE(landed, 0) << "the ball reached the floor";
  EXPECT_LE(t - landed, 2.0f);
  EXPECT_EQ(Baskets(), 0);
}

}  // namespace
