// Gentle play: the grown-ups' choice, the lost tries in a row kept per game
// and level, each game's eased values down to its floor, and a win that puts
// the level back at its starting values.
#include <gtest/gtest.h>

#include "engine/kit/countdown.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image.h"
#include "game/games/basketball/basquete_areas.h"
#include "game/games/basketball/basquete_load_scene_info.h"
#include "game/games/dance-steps/veduvad_pontos.h"
#include "game/games/dance-steps/veduvad_random_button_falls.h"
#include "game/games/dance-steps/veduvad_set_level_config_game.h"
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"
#include "game/games/runner/runner_load_scene_info.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/panel_size.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using engine::Preferences;
using Storybook::LevelEase;

// Plays easing through stored integers: a key such as "VeduvadLevel" holds the current level, and
// that key plus the level number plus "Perdas" holds its lost tries. Tests write these and then
// read back the step count, the eased tables or the components of a placed scene. Winning and
// losing panels change the counts, while the grown-ups' choice, also a preference, switches easing
// off without clearing them. The first test expects gentle play before anything is written, so it
// needs preferences that start without that choice.
class LevelEaseTest : public testsupport::GameSceneTest {};

TEST_F(LevelEaseTest, StepsAreTheLostTriesInARowUpToTheFloorAndNoneAsDesigned) {
  EXPECT_TRUE(LevelEase::Gentle()) << "gentle unless the grown-ups chose otherwise";
  Preferences::SetInt("VeduvadLevel", 2);
  struct Case {
    // Steps are the losses held between 0 and the floor: 9 losses with a floor of 4 give 4, and a
    // negative count of -5 gives 0.
    int losses, floor, steps;
  } cases[] = {{0, 4, 0}, {2, 4, 2}, {9, 4, 4}, {-5, 4, 0}};
  for (const Case& c : cases) {
    Preferences::SetInt("VeduvadLevel2Perdas", c.losses);
    EXPECT_EQ(LevelEase::Steps("VeduvadLevel", c.floor), c.steps) << c.losses;
  }
  // The current level is still 2, so three losses stored for level 1 must not ease it.
  Preferences::SetInt("VeduvadLevel1Perdas", 3);
  Preferences::SetInt("VeduvadLevel2Perdas", 0);
  EXPECT_EQ(LevelEase::Steps("VeduvadLevel", 4), 0) << "another level's losses stay its own";
  // Three losses would give three steps in gentle play, so the 0 below can only come from the
  // choice.
  Preferences::SetInt("VeduvadLevel2Perdas", 3);
  LevelEase::SetGentle(false);
  // The stored flag is the reverse of Gentle(): 1 means as designed, which lets a missing key mean
  // gentle.
  EXPECT_EQ(Preferences::GetInt(LevelEase::kAsDesignedKey), 1);
  EXPECT_EQ(LevelEase::Steps("VeduvadLevel", 4), 0);
}

TEST_F(LevelEaseTest, ALoseOpeningCountsOneLostTryAndAWinForgetsThem) {
  Preferences::SetInt("RunnerLevel", 3);
  const char* level = R"(
    {"name": "Paineis", "components": [{"type": "Sc_LevelEase", "LevelKey": "RunnerLevel",
      "Vitoria": "Paineis/Vitoria", "Derrota": "Paineis/Derrota"}], "children": [
      {"name": "Vitoria", "components": [{"type": "_PanelSize", "ChangeStateGame": false}]},
      {"name": "Derrota", "components": [{"type": "_PanelSize", "ChangeStateGame": false}]}]})";
  // The scene is built anew for each try, so the second pass reaches 2 only if the count outlives
  // the scene in preferences.
  for (int tries = 1; tries <= 2; ++tries) {
    Place(level);
    Idle(kFrame);
    auto* lose = Get("Paineis/Derrota").GetComponent<Storybook::_PanelSize>();
    lose->Open();
    lose->Open();  // the stuck check and a death zone in one try
    EXPECT_EQ(Preferences::GetInt("RunnerLevel3Perdas"), tries);
    // The old panels go before the next pass places another root of the same name, so Get finds
    // the new ones.
    rt().Destroy(Get("Paineis"));
    Idle(kFrame);
  }
  Place(level);
  Idle(kFrame);
  // Two losses are stored by now, so the 0 shows that winning clears the count instead of lowering
  // it by one.
  Get("Paineis/Vitoria").GetComponent<Storybook::_PanelSize>()->Open();
  EXPECT_EQ(Preferences::GetInt("RunnerLevel3Perdas"), 0);
}

TEST_F(LevelEaseTest, EachGameEasesStepByStepDownToItsFloor) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const auto dance = *Storybook::VeduvadLevel(level);
    const auto pairs = *Storybook::DazodoruzLevel(level);
    // Step 0 is gentle play before any loss, and it already asks for fewer points than the
    // designed level.
    auto previousDance = *Storybook::VeduvadGentleLevel(level, 0);
    auto previousPairs = *Storybook::DazodoruzGentleLevel(level, 0);
    EXPECT_LT(previousDance.pointsToWin, dance.pointsToWin);
    EXPECT_LT(previousPairs.pointsToWin, pairs.pointsToWin);
    EXPECT_EQ(previousDance.gameSeconds, dance.gameSeconds);
    EXPECT_GT(previousDance.fallSeconds, dance.fallSeconds) << "items stay longer in reach";
    // Each step is compared with the one before it. Up to the floor every eased value must move
    // strictly; past the floor those same comparisons must turn false, so easing has stopped.
    for (int steps = 1; steps <= 6; ++steps) {
      const auto d = *Storybook::VeduvadGentleLevel(level, steps);
      const auto p = *Storybook::DazodoruzGentleLevel(level, steps);
      const bool eased = steps <= Storybook::kVeduvadEaseFloor;
      EXPECT_EQ(d.pointsToWin < previousDance.pointsToWin, eased) << steps;
      EXPECT_EQ(d.respawnSeconds > previousDance.respawnSeconds, eased) << steps;
      EXPECT_EQ(d.fallSeconds > previousDance.fallSeconds, eased) << steps;
      EXPECT_EQ(d.pointsToWin % 20, 0) << "whole hits";
      EXPECT_EQ(p.pointsToWin < previousPairs.pointsToWin, steps <= Storybook::kDazodoruzEaseFloor);
      EXPECT_EQ(p.seconds > previousPairs.seconds, steps <= Storybook::kDazodoruzEaseFloor);
      EXPECT_EQ(p.pointsToWin % 10, 0) << "whole pairs";
      EXPECT_GT(p.pointsToWin, 0);
      previousDance = d;
      previousPairs = p;
    }
  }
  // A level with no settings gives an empty result, which is why the dereferences above stay
  // within levels 1 to 3.
  EXPECT_FALSE(Storybook::VeduvadGentleLevel(7, 1));
  EXPECT_EQ(Storybook::BasqueteEasedTries(6, 2), 8);
  // One basket fewer every second step, never none.
  const int baskets[][3] = {{4, 0, 4}, {4, 1, 4}, {4, 2, 3}, {4, 4, 2}, {4, 9, 2}, {1, 4, 1}};
  // Four baskets after two steps become 3 and after four become 2, where nine steps also leave
  // them. One basket less two would be -1, but it stays at 1.
  for (const auto& [designed, steps, eased] : baskets)
    EXPECT_EQ(Storybook::BasqueteEasedBaskets(designed, steps), eased) << designed << " " << steps;
  EXPECT_GT(Storybook::BasqueteEasedMargin(0), 0) << "a little wider from the first try";
  EXPECT_GT(Storybook::BasqueteEasedMargin(4), Storybook::BasqueteEasedMargin(3));
  EXPECT_FLOAT_EQ(Storybook::BasqueteEasedMargin(9), Storybook::BasqueteEasedMargin(4));
  EXPECT_FLOAT_EQ(Storybook::RunnerEasedCrouch(0.5f, 2), 1.0f);
  // The crouch grows no further after three steps, so nine give the same length.
  EXPECT_FLOAT_EQ(Storybook::RunnerEasedCrouch(0.5f, 9), Storybook::RunnerEasedCrouch(0.5f, 3));
}

TEST_F(LevelEaseTest, TheDanceSetUpPlaysGentlyOrAsDesigned) {
  Preferences::SetInt("VeduvadLevel", 1);
  Preferences::SetInt("VeduvadLevel1Perdas", 2);
  // Both countdowns are authored with 5, a value neither expectation uses, so a match shows that
  // the level set-up overwrote it.
  const char* scene = R"(
    {"name": "Pontos", "components": [{"type": "TextLabel"}, {"type": "Veduvad_Pontos"}]},
    {"name": "Batida", "components": [{"type": "Countdown", "startValue": 5, "playOnStart": false}]},
    {"name": "Relogio", "components": [{"type": "Countdown", "startValue": 5, "playOnStart": false}]},
    {"name": "Chuva", "components": [{"type": "Veduvad_RandomButtonFalls"}]},
    {"name": "Nivel", "components": [{"type": "Veduvad_SetLevelConfigGame", "PointManager": "Pontos",
      "RespownTime": "Batida", "GameTime": "Relogio", "Chuva": "Chuva"}]})";
  Place(scene);
  Idle(kFrame);
  // Two stored losses on level 1 mean step 2. Expectations come from the same table, so this half
  // checks that its values reach the components.
  const auto eased = *Storybook::VeduvadGentleLevel(1, 2);
  EXPECT_EQ(Get("Pontos").GetComponent<Storybook::Veduvad_Pontos>()->_Points2Win,
            eased.pointsToWin);
  EXPECT_FLOAT_EQ(Get("Batida").GetComponent<engine::Countdown>()->startValue,
                  eased.respawnSeconds);
  // Looks the component up on every call, because the scene is destroyed and placed again between
  // the two uses.
  auto fall = [&] {
    return Get("Chuva").GetComponent<Storybook::Veduvad_RandomButtonFalls>()->TempoDeQueda;
  };
  EXPECT_FLOAT_EQ(fall(), eased.fallSeconds);
  for (const char* root : {"Pontos", "Batida", "Relogio", "Chuva", "Nivel"})
    rt().Destroy(Get(root));
  Idle(kFrame);

  // The two losses stay stored, yet level 1 must now get its designed numbers, written out below
  // as literals.
  LevelEase::SetGentle(false);
  Place(scene);
  Idle(kFrame);
  EXPECT_EQ(Get("Pontos").GetComponent<Storybook::Veduvad_Pontos>()->_Points2Win, 1500);
  EXPECT_FLOAT_EQ(Get("Batida").GetComponent<engine::Countdown>()->startValue, 0.8f);
  EXPECT_FLOAT_EQ(fall(), 2.5f);
}

TEST_F(LevelEaseTest, AWiderHoopCountsABallThatGrazesItsRim) {
  Place(R"(
    {"name": "Frente", "transform": {"position": [4.85, 1.4, 0]}},
    {"name": "Fundo", "transform": {"position": [5.95, 1.4, 0]}},
    {"name": "Cesta", "components": [{"type": "GameBasquete_GoalAro", "BordaFrente": "Frente",
      "BordaFundo": "Fundo"}]})");
  auto& hoop = *Get("Cesta").GetComponent<Storybook::GameBasquete_GoalAro>();
  // Down through the rim's height just in front of its front edge.
  const engine::Vec2 from{4.7f, 1.6f}, to{4.7f, 1.2f};
  EXPECT_FALSE(hoop.GoesDownThrough(from, to));
  // A margin of 0.2 moves the front limit to 4.65, which lets in x 4.7 but still leaves out 4.5.
  hoop.Folga = 0.2f;
  EXPECT_TRUE(hoop.GoesDownThrough(from, to));
  EXPECT_FALSE(hoop.GoesDownThrough(to, from)) << "only on the way down";
  EXPECT_FALSE(hoop.GoesDownThrough({4.5f, 1.6f}, {4.5f, 1.2f}));
}

TEST_F(LevelEaseTest, TheGrownUpsChoiceLightsTheChosenWay) {
  MountContent(STORYBOOK_ASSETS_DIR);
  Place(R"({"name": "Jogos", "components": [{"type": "Sc_GamesModeChoice",
      "Gentil": "Jogos/Gentil", "ComoProjetado": "Jogos/ComoProjetado",
      "Escolhido": "pictures/ui/button_green", "Outro": "pictures/ui/button"}], "children": [
      {"name": "Gentil", "components": [{"type": "Image"}]},
      {"name": "ComoProjetado", "components": [{"type": "Image"}]}]})");
  Idle(kFrame);
  auto& choice = *Get("Jogos").GetComponent<Storybook::Sc_GamesModeChoice>();
  // Both pictures must have loaded: with null sprites, lit() could match a picture that was never
  // set.
  ASSERT_TRUE(choice.Escolhido && choice.Outro);
  auto lit = [&](const char* path) {
    return Get(path).GetComponent<engine::Image>()->sprite() == choice.Escolhido;
  };
  // Nothing has been chosen yet, so the highlight must already follow the stored preference when
  // the scene starts.
  EXPECT_TRUE(lit("Jogos/Gentil"));
  EXPECT_FALSE(lit("Jogos/ComoProjetado"));
  choice._EscolherComoProjetado();
  EXPECT_FALSE(LevelEase::Gentle());
  EXPECT_TRUE(lit("Jogos/ComoProjetado"));
  EXPECT_FALSE(lit("Jogos/Gentil"));
  choice._EscolherGentil();
  EXPECT_TRUE(LevelEase::Gentle());
  EXPECT_TRUE(lit("Jogos/Gentil"));
}

}  // namespace
