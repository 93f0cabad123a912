// The pairs game on a small board: cells built from content, figure records
// written by the test, the score with its win panel and clock, and the two
// characters' pose rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/kit/countdown.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/input.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_figure.h"
#include "game/games/figure-pairs/dazodoruz_points.h"
#include "game/games/figure-pairs/dazodoruz_select_itens.h"
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/veduvad_sc_number_up.h"
#include "game/register_game_types.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using Storybook::Dazodoruz_Figure;

// White is the tint of a cell that isn't picked. Green marks the first picked cell and is also the
// text colour of a floating number for points gained.
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGreen{0, 1, 0, 1};

class PairsTest : public testsupport::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // Figure 1 is a good sock, 2 a good sock of another colour, 7 a shirt.
    for (int id : {1, 2, 7})
      WriteContent("figs/f" + std::to_string(id) + ".json",
                   R"({"type": "SO_Figure", "_ID": )" + std::to_string(id) + "}");
    WriteContent("templates/numero.json", R"({"name": "Numero", "rect": {"size": [100, 50]},
      "components": [{"type": "TextLabel", "text": "0"}, {"type": "Veduvad_Sc_NumberUp"}]})");
    WriteContent("templates/cruz.json", R"({"name": "Cruz", "components": [{"type": "Image"},
      {"type": "Sc_DestroyMe", "TimeToDie": 1, "InitOnStart": true}]})");
    MountContent();
    // These tests play the designed level table.
    engine::Preferences::SetInt(Storybook::LevelEase::kAsDesignedKey, 1);
  }
  // A row of `cells` cells one unit apart along x at y 0, the level's figures `figures`.
  void Board(int level, int cells, const std::string& figures, int points = 0) {
    engine::Preferences::SetInt("DazodoruzLevel", level);
    std::string row;
    for (int i = 0; i < cells; ++i) {
      row += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
             R"(", "transform": {"position": [)" + std::to_string(i * 2) + R"(, 0, 0]},
        "components": [{"type": "Image"}, {"type": "BoxCollider2D", "size": [1, 1]},
          {"type": "Dazodoruz_Figure", "IM_MyBackground": "Tabuleiro/C)" +
             std::to_string(i) + R"(/Fundo"}],
        "children": [{"name": "Fundo", "components": [{"type": "Image"}]}]})";
    }
    Place(R"(
      {"name": "Tabuleiro", "children": [)" +
          row + R"(]},
      {"name": "Relogio", "components": [{"type": "Countdown", "startValue": 5}]},
      {"name": "Ganhou", "components": [{"type": "_PanelSize", "ChangeStateGame": false,
        "ContentToSize": "Ganhou/Corpo"}], "children": [{"name": "Corpo", "components": [{"type": "Image"}]}]},
      {"name": "Pontos", "components": [{"type": "TextLabel", "text": "cena"},
        {"type": "Dazodoruz_Points", "_Points": )" +
          std::to_string(points) +
          R"(, "Text": "Pontos", "WinPanel": "Ganhou", "_TimerCD": "Relogio"}]},
      {"name": "Numeros"},
      {"name": "Homem", "children": [{"name": "Parado"}, {"name": "Pulo", "active": false}]},
      {"name": "Mulher", "children": [{"name": "Parada"}, {"name": "Danca", "active": false}]},
      {"name": "Gordo", "components": [{"type": "Dazodoruz_RandomAnim",
        "H_Anim": ["Homem/Parado", "Homem/Pulo"], "M_Anim": ["Mulher/Parada", "Mulher/Danca"]}]},
      {"name": "Forte", "active": false},
      {"name": "Juiz", "components": [{"type": "Dazodoruz_SelectItens", "GoodMoves": [1, 2],
        "Anim_Level_1_2": "Gordo", "Pb_Number": "templates/numero", "Pb_Cruz": "templates/cruz",
        "Pn_NumberArea": "Numeros"}]},
      {"name": "Distribuir", "components": [{"type": "Dazodoruz_DistribuirID", "PaternObjects": "Tabuleiro",
        "SO_Figures_L1": )" +
          figures + R"(, "SO_Figures_L2": )" + figures + R"(, "SO_Figures_L3": )" + figures +
          R"(, "LevelScConfig": "Nivel"}]},
      {"name": "Nivel", "components": [{"type": "Dazodoruz_SetLevelConfigGame",
        "DazodoruzSc_Points": "Pontos", "Distribuir": "Distribuir", "HomemGordo": "Gordo", "HomemForte": "Forte"}]})");
    Idle(kFrame);
  }
  Dazodoruz_Figure& Cell(int i) {
    return *Find("Tabuleiro/C" + std::to_string(i))->GetComponent<Dazodoruz_Figure>();
  }
  engine::Color Background(int i) {
    return Find("Tabuleiro/C" + std::to_string(i) + "/Fundo")
        ->GetComponent<engine::Image>()
        ->color();
  }
  void Show(int i, int id) { Cell(i)._SetImage(nullptr, id); }
  void Press(int i) { judge().PressAt({float(i * 2), -3}); }  // below the cell: the ray goes up
  Storybook::Dazodoruz_SelectItens& judge() {
    return *Find("Juiz")->GetComponent<Storybook::Dazodoruz_SelectItens>();
  }
  Storybook::Dazodoruz_Points& score() {
    return *Find("Pontos")->GetComponent<Storybook::Dazodoruz_Points>();
  }
  std::string Label() { return Find("Pontos")->GetComponent<engine::TextGraphic>()->text(); }
};

// Two good figures and one bad one, so either kind of pair can be set up on the same board.
const char* kAll = R"(["figs/f1", "figs/f2", "figs/f7"])";

TEST(PairsLevels, TheTableAndNothingForOtherLevels) {
  struct Row {
    int level, points;
    float seconds;
    bool swap;
  } rows[] = {{1, 300, 100, false}, {2, 500, 110, false}, {3, 750, 120, true}};
  for (const Row& r : rows) {
    const auto row = Storybook::DazodoruzLevel(r.level);
    // The assertion ends the test on a missing level, before the empty result would be
    // dereferenced below.
    ASSERT_TRUE(row) << r.level;
    EXPECT_EQ(row->pointsToWin, r.points);
    EXPECT_FLOAT_EQ(row->seconds, r.seconds);
    EXPECT_EQ(row->swapCharacters, r.swap);
  }
  EXPECT_FALSE(Storybook::DazodoruzLevel(0));
}

TEST_F(PairsTest, LevelThreeSwapsTheCharactersAndSetsTheClock) {
  Board(3, 4, kAll);
  EXPECT_EQ(score()._PointsToWin, 750);
  const auto* clock = Find("Relogio")->GetComponent<engine::Countdown>();
  EXPECT_FLOAT_EQ(clock->startValue, 120);
  // The tolerance covers the time that already ran during Board's frame.
  EXPECT_NEAR(clock->currentTime, 120, 0.05);
  EXPECT_FALSE(Find("Gordo")->activeSelf());
  EXPECT_TRUE(Find("Forte")->activeSelf());
  // Until a pair is judged the label keeps the scene's text.
  EXPECT_EQ(Label(), "cena");
}

// With one good figure in eight, three independent draws would hold two of it in only 22 of 512
// cases, about 4%. Twenty seeds passing by luck is therefore practically ruled out.
TEST_F(PairsTest, EveryFillLeavesAGoodPairOnTheBoard) {
  // Mostly shirts: independent draws would often leave no good pair at all.
  const std::string shirts =
      R"(["figs/f7", "figs/f7", "figs/f7", "figs/f7", "figs/f7", "figs/f7", "figs/f7", "figs/f1"])";
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    // Seeding has to come before Board, because the fill happens inside it; the seed printed on
    // failure then reproduces that board.
    engine::Random::Seed(seed);
    Board(1, 3, shirts);
    std::vector<Dazodoruz_Figure*> cells = {&Cell(0), &Cell(1), &Cell(2)};
    EXPECT_TRUE(Storybook::HasGoodPair(cells, {1, 2})) << seed;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Background(i), kWhite);
    // Every root that Board places must be in this list. Find returns the first live root with a
    // name, so a leftover would hide its successor in the next round. The cell pointers above are
    // dead after this.
    for (const char* root : {"Tabuleiro", "Relogio", "Ganhou", "Pontos", "Numeros", "Homem",
                             "Mulher", "Gordo", "Forte", "Juiz", "Distribuir", "Nivel"})
      rt().DestroyNow(*Find(root));
  }
}

TEST_F(PairsTest, AGoodPairScoresRefillsAndWinsAtTheTarget) {
  Board(1, 4, kAll, 290);
  Show(0, 1);
  Show(3, 1);
  Press(0);
  EXPECT_EQ(Background(0), kGreen);
  Press(3);
  EXPECT_EQ(score()._Points, 300);
  EXPECT_EQ(Label(), "300 / 300");
  EXPECT_TRUE(Find("Ganhou")->GetComponent<Storybook::_PanelSize>()->IsPanelOpen);
  EXPECT_FALSE(Find("Relogio")->GetComponent<engine::Countdown>()->isRunning());
  EXPECT_EQ(Background(0), kWhite);
  EXPECT_FALSE(judge().SelectedFirstItem);
  // A character reacts with a pose other than its idle one.
  const bool reacting = Find("Homem/Pulo")->activeSelf() || Find("Mulher/Danca")->activeSelf();
  EXPECT_TRUE(reacting);
  // The floating number: +10 in green, rising 2 units from the second cell.
  ASSERT_EQ(Find("Numeros")->children().size(), 1u);
  engine::SceneObject* number = Find("Numeros")->children()[0].get();
  const auto* text = number->GetComponentInChildren<engine::TextGraphic>();
  EXPECT_EQ(text->text(), "10");
  EXPECT_EQ(text->color(), Storybook::NumberUpColor(10));
  const float y = number->transform().position().y;
  Idle(3.0);
  EXPECT_NEAR(number->transform().position().y, y + 2, 1e-3);
}

TEST_F(PairsTest, ABadPairCostsTenAndShowsTheIdlePoses) {
  Board(1, 4, kAll, 290);
  Find("Homem/Parado")->SetActive(false);
  Find("Homem/Pulo")->SetActive(true);
  Find("Mulher/Parada")->SetActive(false);
  Find("Mulher/Danca")->SetActive(true);
  Show(1, 7);
  Show(2, 7);
  Press(1);
  Press(2);
  EXPECT_EQ(score()._Points, 280);
  EXPECT_EQ(Label(), "280 / 300");
  EXPECT_FALSE(Find("Ganhou")->GetComponent<Storybook::_PanelSize>()->IsPanelOpen);
  // One of the two rows went back to its idle pose.
  const bool idle = (Find("Homem/Parado")->activeSelf() && !Find("Homem/Pulo")->activeSelf()) ||
                    (Find("Mulher/Parada")->activeSelf() && !Find("Mulher/Danca")->activeSelf());
  EXPECT_TRUE(idle);
  const auto* text = Find("Numeros")->children()[0]->GetComponentInChildren<engine::TextGraphic>();
  EXPECT_EQ(text->text(), "-10");
  EXPECT_EQ(text->color(), Storybook::NumberUpColor(-10));
  // Without words: a small cross over each of the two cards, for a moment.
  std::vector<float> crosses;
  for (const auto& child : Find("Numeros")->children())
    if (child->name().starts_with("Cruz")) crosses.push_back(child->transform().position().x);
  std::sort(crosses.begin(), crosses.end());
  EXPECT_EQ(crosses, (std::vector<float>{2, 4}));
  Idle(1.2);
  for (const auto& child : Find("Numeros")->children())
    EXPECT_FALSE(child->name().starts_with("Cruz") && !child->destroying());
}

TEST_F(PairsTest, ABadPairAtNothingKeepsNothingButStillShowsItsCost) {
  Board(1, 4, kAll, 0);
  Show(1, 7);
  Show(2, 7);
  Press(1);
  Press(2);
  EXPECT_EQ(score()._Points, 0);
  EXPECT_EQ(Label(), "0 / 300");
  const auto* text = Find("Numeros")->children()[0]->GetComponentInChildren<engine::TextGraphic>();
  EXPECT_EQ(text->text(), "-10");
}

// Three outcomes are kept apart here: equal good figures score, equal bad ones cost points, and
// different figures cost nothing even when both are good.
TEST_F(PairsTest, TheSameCellTwiceOrAMismatchOnlyClearsTheSelection) {
  Board(1, 4, kAll, 50);
  Show(0, 1);
  Show(1, 2);
  Show(2, 1);
  Show(3, 1);
  Press(0);
  // Figure 1 would match itself as a good pair, so the judge has to recognise the same cell. The
  // unchanged ID shows that no refill took place.
  Press(0);
  EXPECT_EQ(Background(0), kWhite);
  EXPECT_EQ(Cell(0).ID_here, 1);
  EXPECT_FALSE(judge().SelectedFirstItem);
  Press(0);
  Press(1);
  EXPECT_EQ(Background(0), kWhite);
  EXPECT_EQ(Background(1), kWhite);
  EXPECT_EQ(Cell(1).ID_here, 2);
  // Still the starting 50, after both the repeated cell and the 1 and 2 mismatch.
  EXPECT_EQ(score()._Points, 50);
  // Empty board space under nothing: ignored, the selection stays.
  Press(2);
  // The last cell's box ends at x = 6.5, so a ray from x = 100 meets no cell.
  judge().PressAt({100, 100});
  EXPECT_TRUE(judge().SelectedFirstItem);
  EXPECT_EQ(Background(2), kGreen);
}

}  // namespace
