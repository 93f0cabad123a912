// Where the covers over a drawing leave it to show: covers join only where no
// pixel centre falls between them, only whole pixels inside a cover count,
// and what is left is a few boxes of the screen (or nothing to draw).
#include "engine/render/hidden_parts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Cover = DrawContext::Cover;
using Boxes = std::optional<std::vector<ScreenBox>>;

std::string Describe(const Boxes& boxes) {
  if (!boxes) return "all";
  std::string out;
  for (const ScreenBox& b : *boxes)
    out += "[" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " + std::to_string(b.x1) +
           "," + std::to_string(b.y1) + ") ";
  return out.empty() ? "none" : out;
}

TEST(HiddenParts, CoversLeaveTheBoxesOutsideThem) {
  // A 320 x 180 screen; covers in pixels from the bottom left, boxes in
  // pixels from the top left.
  const DrawContext::Bounds sky{{0, 0}, {320, 180}, true};
  struct Case {
    const char* what;
    std::vector<Cover> covers;
    DrawContext::Bounds drawn;
    Boxes expected;
  };
  const Case cases[] = {
      {"nothing over it", {}, sky, std::nullopt},
      {"a band across the screen: above and below it, whole pixels inside it only",
       {{{-10, 40.5f}, {330, 100.2f}}},
       sky,
       std::vector<ScreenBox>{{0, 139, 320, 180}, {0, 0, 320, 80}}},
      {"two copies meeting at a seam join",
       {{{-10, 40}, {160.25f, 100}}, {{160.25f, 40}, {330, 100}}},
       sky,
       std::vector<ScreenBox>{{0, 140, 320, 180}, {0, 0, 320, 80}}},
      {"a gap too thin for a pixel centre joins too",
       {{{-10, 40}, {160.1f, 100}}, {{160.4f, 40}, {330, 100}}},
       sky,
       std::vector<ScreenBox>{{0, 140, 320, 180}, {0, 0, 320, 80}}},
      {"a gap holding a pixel centre leaves its column",
       {{{-10, 40}, {160.4f, 100}}, {{160.6f, 40}, {330, 100}}},
       sky,
       std::vector<ScreenBox>{{0, 140, 320, 180}, {160, 80, 161, 140}, {0, 0, 320, 80}}},
      {"copies a little apart in height cover the rows both cover",
       {{{-10, 40.2f}, {160, 100}}, {{160, 40}, {330, 99.8f}}},
       sky,
       std::vector<ScreenBox>{{0, 139, 320, 180}, {0, 0, 320, 81}}},
      {"ground with a gap under a band: the gap shows below it",
       {{{-10, 40}, {330, 100}}, {{-10, -5}, {100, 30}}, {{200, -5}, {330, 30}}},
       sky,
       std::vector<ScreenBox>{{100, 150, 200, 180}, {0, 140, 320, 150}, {0, 0, 320, 80}}},
      {"a drawing inside a cover's columns",
       {{{0.5f, 40}, {330, 100}}},
       {{50, 20}, {120, 80}, true},
       std::vector<ScreenBox>{{49, 140, 121, 161}}},
      {"a drawing wholly under a cover is not drawn",
       {{{-10, 40}, {330, 100}}},
       {{50, 45}, {120, 90}, true},
       std::vector<ScreenBox>{}},
      {"a cover beside a drawing hides nothing of it",
       {{{200, 0}, {330, 180}}},
       {{50, 45}, {120, 90}, true},
       std::nullopt},
  };
  for (const Case& c : cases) {
    HiddenParts hidden({320, 180});
    for (const Cover& cover : c.covers) hidden.Add(cover);
    EXPECT_EQ(Describe(hidden.ShownBoxes(c.drawn)), Describe(c.expected)) << c.what;
  }
}

TEST(HiddenParts, TooManyHolesDrawTheWholeDrawing) {
  // Posts in a row, each leaving a gap beside it.
  HiddenParts hidden({320, 180});
  for (int i = 0; i < 10; ++i)
    hidden.Add({{static_cast<float>(32 * i), 40}, {static_cast<float>(32 * i + 20), 100}});
  EXPECT_EQ(Describe(hidden.ShownBoxes({{0, 0}, {320, 180}, true})), "all");
}

}  // namespace
