#pragma once
// What a frame draws, in order: layers (a canvas, or a run of sprites in the
// camera's space) of graphics and sprites, with the masks around them; what a
// press can hit; and a signature of it all, so the render service can tell a
// frame that would look the same from one that changed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/screen_box.h"

namespace engine {

class Component;
class DrawContext;
class Graphic;

struct RenderPlan {
  enum class Kind { Graphic, PushMask, PopMask, Sprite };
  struct Op {
    Kind kind;
    Component* component;
    int item = -1;  // index into items for graphics and sprites
  };
  // A graphic or sprite drawn, where it lands and the screen box it covers
  // (its kept box, or the box it was last drawn in).
  struct Item {
    Component* component;
    bool sprite;
    std::size_t layer;
    uint64_t look;  // its placement
    ScreenBox box;

    [[nodiscard]] uint64_t stamp() const;
    [[nodiscard]] bool measuredForCovers() const;
    void Draw(DrawContext& context) const;
  };
  struct Layer {
    Placement space;
    std::vector<Op> ops;
  };
  struct Hit {
    Graphic* graphic;
    std::size_t layer;
    int clip;  // index into clips, -1 when unclipped
  };
  struct ClipRegion {
    std::vector<Vec2> region;  // screen pixels, y up
    bool empty = false;
  };
  Color background{0, 0, 0, 1};
  std::vector<Layer> layers;
  std::vector<ClipRegion> clips;
  std::vector<Hit> hits;  // in drawing order
  std::vector<Item> items;
  // Everything that decides the frame but the items' own placements: what is
  // drawn in which order, through which spaces and masks.
  uint64_t structure = 0;
  uint64_t signature = 0;  // the structure and every item's look
};

/// Plans the current scene for a screen of `screenSize` pixels: the main
/// camera's background and sprites and camera canvases by sorting order,
/// then overlay canvases (canvases are laid out on the way).
void BuildRenderPlan(RenderPlan& plan, Vec2 screenSize);

}  // namespace engine
