// Showing a game's gesture once: what counts as the gesture, play held while
// the hand shows, and "already shown" kept for the next time.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/input.h"
#include "game/presentation/gesture_hint.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using Storybook::GestureKind;
using Storybook::GestureWatch;

struct Move {
  bool down, held, up;
  float x, y;
};

bool Play(GestureWatch watch, std::initializer_list<Move> moves) {
  bool done = false;
  for (const Move& m : moves) done = watch.Frame(m.down, m.held, m.up, {m.x, m.y});
  return done;
}

TEST(GestureWatch, KnowsAPullATapAndASwipe) {
  struct Case {
    const char* what;
    GestureKind kind;
    int taps;
    std::initializer_list<Move> moves;
    bool done;
  } cases[] = {
      {"a pull let go far enough",
       GestureKind::Puxar,
       1,
       {{true, true, false, 100, 100}, {false, true, false, 60, 70}, {false, false, true, 40, 60}},
       true},
      {"a pull too short",
       GestureKind::Puxar,
       1,
       {{true, true, false, 100, 100}, {false, false, true, 70, 80}},
       false},
      {"a pull still held",
       GestureKind::Puxar,
       1,
       {{true, true, false, 100, 100}, {false, true, false, 20, 20}},
       false},
      {"one tap of two",
       GestureKind::Tocar,
       2,
       {{true, true, false, 5, 5}, {false, false, true, 5, 5}},
       false},
      {"two taps",
       GestureKind::Tocar,
       2,
       {{true, true, false, 5, 5},
        {false, false, true, 5, 5},
        {true, true, false, 90, 5},
        {false, false, true, 90, 5}},
       true},
      {"a swipe up",
       GestureKind::Deslizar,
       1,
       {{true, true, false, 0, 0}, {false, true, false, 3, 51}},
       true},
      {"a swipe down",
       GestureKind::Deslizar,
       1,
       {{true, true, false, 0, 0}, {false, true, false, 0, -60}},
       true},
      {"a sideways slide",
       GestureKind::Deslizar,
       1,
       {{true, true, false, 0, 0}, {false, true, false, 120, 20}, {false, false, true, 120, 20}},
       false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Play(GestureWatch(c.kind, c.taps), c.moves), c.done) << c.what;
}

class GestureHintTest : public testsupport::GameSceneTest {
 protected:
  void Hint() {
    Place(R"({"name": "Gesto", "components": [{"type": "Sc_GestureHint", "Jogo": "Runner",
        "Gesto": "Deslizar", "Mao": "Gesto/Mao", "Tracos": [[0, 0, 0], [0, 2, 0], [0, 0, 0], [0, -2, 0]]}],
      "children": [{"name": "Mao", "active": false}]})");
  }
  Storybook::Sc_GestureHint& hint() {
    return *Get("Gesto").GetComponent<Storybook::Sc_GestureHint>();
  }
  float timeScale() { return rt().time().timeScale(); }
};

TEST_F(GestureHintTest, TheFirstTimePlayWaitsForTheHandAtMostThreeSeconds) {
  Hint();
  Idle(kFrame);
  EXPECT_EQ(timeScale(), 0) << "held from the start";
  EXPECT_FALSE(Get("Gesto/Mao").activeSelf()) << "not before the cover has faded";
  Idle(0.7);
  EXPECT_TRUE(Get("Gesto/Mao").activeSelf());
  EXPECT_TRUE(hint().showing());
  const float y = Get("Gesto/Mao").transform().position().y;
  Idle(0.5);
  EXPECT_NE(Get("Gesto/Mao").transform().position().y, y) << "the hand moves";
  Idle(2.6);
  EXPECT_FALSE(Get("Gesto/Mao").activeSelf());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(engine::Preferences::GetInt("GestoMostradoRunner"), 1);

  // The next time the game starts at once.
  rt().Destroy(Get("Gesto"));
  Idle(kFrame);
  Hint();
  Idle(1.0);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(Get("Gesto/Mao").activeSelf());
}

TEST_F(GestureHintTest, TheChildsOwnGestureLetsPlayGoOn) {
  Hint();
  Idle(0.8);
  ASSERT_TRUE(hint().showing());
  engine::Input::BeginFrame();
  engine::Input::FeedPointer({600, 300}, true);
  rt().Frame(kFrame);
  engine::Input::BeginFrame();
  engine::Input::FeedPointer({600, 380}, true);
  rt().Frame(kFrame);
  EXPECT_FALSE(hint().showing());
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(engine::Preferences::GetInt("GestoMostradoRunner"), 1);
}

}  // namespace
