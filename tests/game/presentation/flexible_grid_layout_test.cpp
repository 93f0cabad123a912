// The flexible grid: rows and columns per fit type, fitted cell sizes, and
// children placed row by row from the top left, a switched-off child
// counting for the grid's shape but taking no cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/presentation/sc_flexible_grid_layout.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

using Fit = Sc_FlexibleGridLayout::FitType;

class FlexibleGridLayoutTest : public testsupport::RuntimeTest {
 protected:
  // A panel of the given size whose grid is set up by `setUp` before it
  // first lays out, with `count` rect children.
  Sc_FlexibleGridLayout& MakePanel(engine::Vec2 size, int count) {
    engine::SceneObject& panel = rt().CreateObject("Panel");
    panel.SetActive(false);
    panel.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {0, 0}});
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& child = rt().CreateObject("Cell " + std::to_string(i), &panel);
      child.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0}});
    }
    return panel.AddComponent<Sc_FlexibleGridLayout>();
  }
  engine::Transform& Child(Sc_FlexibleGridLayout& grid, int i) {
    return grid.object().child(i)->transform();
  }
};

// Left edge and top edge of a child, measured from the panel's left and top edges.
engine::Vec2 LeftTop(const engine::Transform& child) {
  const engine::Transform& panel = *child.parent();
  float left = child.localPosition().x + child.rectOrigin().x - panel.rectOrigin().x;
  float childTop = child.localPosition().y + child.rectOrigin().y + child.rectSize().y;
  float panelTop = panel.rectOrigin().y + panel.rectSize().y;
  return {left, panelTop - childTop};
}

TEST_F(FlexibleGridLayoutTest, FitTypesChooseRowsAndColumns) {
  const struct {
    Fit fit;
    int children;
    int rows, columns;  // designer's values in, expected values out
    int wantRows, wantColumns;
  } cases[] = {
      {Fit::Uniform, 5, 0, 0, 3, 3},      {Fit::Uniform, 4, 7, 7, 2, 2},
      {Fit::Uniform, 1, 0, 0, 1, 1},      {Fit::Width, 5, 0, 0, 2, 3},
      {Fit::Height, 5, 0, 0, 3, 2},       {Fit::Width, 10, 0, 0, 3, 4},
      {Fit::FixedColumns, 9, 0, 4, 3, 4}, {Fit::FixedColumns, 8, 0, 4, 2, 4},
      {Fit::FixedRows, 9, 2, 0, 2, 5},    {Fit::FixedRows, 1, 3, 0, 3, 1},
  };
  for (const auto& c : cases) {
    auto& grid = MakePanel({900, 600}, c.children);
    grid._FitType = c.fit;
    grid._Rows = c.rows;
    grid._Columns = c.columns;
    grid.object().SetActive(true);
    grid.Rebuild();
    const std::string what = "fit " + std::to_string(static_cast<int>(c.fit)) + " with " +
                             std::to_string(c.children) + " children";
    EXPECT_EQ(grid._Rows, c.wantRows) << what;
    EXPECT_EQ(grid._Columns, c.wantColumns) << what;
    const bool fitsBoth = c.fit == Fit::Uniform || c.fit == Fit::Width || c.fit == Fit::Height;
    EXPECT_EQ(grid._FitX, fitsBoth) << what;
    EXPECT_EQ(grid._FitY, fitsBoth) << what;
    if (fitsBoth) {
      EXPECT_FLOAT_EQ(grid._CellSize.x, 900.0f / static_cast<float>(c.wantColumns)) << what;
      EXPECT_FLOAT_EQ(grid._CellSize.y, 600.0f / static_cast<float>(c.wantRows)) << what;
    }
    rt().DestroyNow(grid.object());
  }
}

TEST_F(FlexibleGridLayoutTest, PlacesChildrenRowByRowFromTheTopLeft) {
  // 1000 wide, 4 columns, spacing 20, padding 10 left and right: cells 230
  // wide at 10, 260, 510, 760. Height 500 with 3 rows, spacing 10, padding
  // 20 top and 10 bottom: cells 150 high at 20, 180, 340.
  auto& grid = MakePanel({1000, 500}, 9);
  grid._FitType = Fit::FixedColumns;
  grid._Columns = 4;
  grid._FitX = true;
  grid._FitY = true;
  grid._Spacing = {20, 10};
  grid.padding = {10, 10, 20, 10};
  grid.object().SetActive(true);
  Frames(1);  // the layout runs by itself at the end of the frame
  EXPECT_EQ(grid._Rows, 3);
  EXPECT_NEAR(grid._CellSize.x, 230, 1e-3f);
  EXPECT_NEAR(grid._CellSize.y, 150, 1e-3f);
  const float xs[] = {10, 260, 510, 760};
  const float ys[] = {20, 180, 340};
  for (int i = 0; i < 9; ++i) {
    engine::Transform& child = Child(grid, i);
    engine::Vec2 at = LeftTop(child);
    EXPECT_NEAR(at.x, xs[i % 4], 1e-3f) << "child " << i;
    EXPECT_NEAR(at.y, ys[i / 4], 1e-3f) << "child " << i;
    EXPECT_NEAR(child.rectSize().x, 230, 1e-3f) << "child " << i;
    EXPECT_NEAR(child.rectSize().y, 150, 1e-3f) << "child " << i;
  }
}

TEST_F(FlexibleGridLayoutTest, UnfittedAxesKeepTheDesignersCellSize) {
  auto& grid = MakePanel({1000, 1000}, 3);
  grid._FitType = Fit::FixedRows;
  grid._Rows = 1;
  grid._FitX = false;
  grid._FitY = true;
  grid._CellSize = {120, 40};
  grid.object().SetActive(true);
  grid.Rebuild();
  EXPECT_EQ(grid._Columns, 3);
  EXPECT_FLOAT_EQ(grid._CellSize.x, 120);
  EXPECT_FLOAT_EQ(grid._CellSize.y, 1000);
  EXPECT_NEAR(LeftTop(Child(grid, 2)).x, 240, 1e-3f);
  EXPECT_NEAR(Child(grid, 2).rectSize().x, 120, 1e-3f);
}

TEST_F(FlexibleGridLayoutTest, SwitchedOffChildCountsButTakesNoCell) {
  // Uniform with 5 children: a 3 x 3 grid whose first row is full and whose
  // second holds the last two; with child 1 off the grid stays 3 x 3 and the
  // children after it move up a cell.
  auto& grid = MakePanel({300, 300}, 5);
  grid.object().SetActive(true);
  Frames(1);
  EXPECT_EQ(grid._Rows, 3);
  const engine::Vec2 all[] = {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(LeftTop(Child(grid, i)).x, all[i].x, 1e-3f) << i;
    EXPECT_NEAR(LeftTop(Child(grid, i)).y, all[i].y, 1e-3f) << i;
  }
  grid.object().child(1)->SetActive(false);
  Frames(1);
  EXPECT_EQ(grid._Rows, 3);
  EXPECT_EQ(grid._Columns, 3);
  EXPECT_FLOAT_EQ(grid._CellSize.x, 100);
  const int shown[] = {0, 2, 3, 4};
  const engine::Vec2 moved[] = {{0, 0}, {100, 0}, {200, 0}, {0, 100}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(LeftTop(Child(grid, shown[k])).x, moved[k].x, 1e-3f) << shown[k];
    EXPECT_NEAR(LeftTop(Child(grid, shown[k])).y, moved[k].y, 1e-3f) << shown[k];
  }
}

TEST_F(FlexibleGridLayoutTest, NoUsableGridPlacesNothing) {
  const struct {
    Fit fit;
    int children, rows, columns;
  } cases[] = {
      {Fit::Uniform, 0, 0, 0},
      {Fit::Width, 0, 0, 0},
      {Fit::FixedRows, 3, 0, 0},
      {Fit::FixedColumns, 3, 0, -2},
  };
  for (const auto& c : cases) {
    auto& grid = MakePanel({400, 400}, c.children);
    grid._FitType = c.fit;
    grid._Rows = c.rows;
    grid._Columns = c.columns;
    grid._CellSize = {7, 7};
    grid.object().SetActive(true);
    engine::Log::Clear();
    grid.Rebuild();  // must not divide by zero
    const bool fixed = c.fit == Fit::FixedRows || c.fit == Fit::FixedColumns;
    EXPECT_EQ(engine::Log::Contains("precisa ser pelo menos 1"), fixed)
        << "a fixed count below 1 is reported";
    EXPECT_EQ(grid._CellSize, engine::Vec2(7, 7));
    for (int i = 0; i < c.children; ++i)
      EXPECT_EQ(Child(grid, i).sizeDelta(), engine::Vec2(10, 10)) << "child " << i << " untouched";
    rt().DestroyNow(grid.object());
  }
}

TEST_F(FlexibleGridLayoutTest, FieldsComeFromContent) {
  const nlohmann::json scene = R"({"objects": [{"name": "Panel", "rect": {"size": [400, 200]},
    "components": [{"type": "Sc_FlexibleGridLayout", "_FitType": "FixedColumns", "_Rows": 1,
      "_Columns": 2, "_CellSize": [50, 60], "_Spacing": [4, 5], "_FitX": true, "_FitY": false,
      "padding": [1, 2, 3, 4]}]}]})"_json;
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(scene, "scenes/Grid.json", roots));
  auto* grid = roots[0]->GetComponent<Sc_FlexibleGridLayout>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->_FitType, Fit::FixedColumns);
  EXPECT_EQ(grid->_Rows, 1);
  EXPECT_EQ(grid->_Columns, 2);
  EXPECT_EQ(grid->_CellSize, engine::Vec2(50, 60));
  EXPECT_EQ(grid->_Spacing, engine::Vec2(4, 5));
  EXPECT_TRUE(grid->_FitX);
  EXPECT_FALSE(grid->_FitY);
  EXPECT_EQ(grid->padding, (engine::Padding{1, 2, 3, 4}));
}

}  // namespace
}  // namespace Storybook
