#pragma once
// What opaque drawing hides of what is drawn before it: a far hill's lower
// rows hide the sky behind them, the ground the hill's foot. Covers found
// while measuring a frame are joined where they meet (the copies of a
// repeated hill, a row of ground tiles); a drawing under them is drawn only
// inside the boxes of the screen they leave uncovered, which leaves every
// pixel as drawing it whole would (the covered pixels come out opaque), with
// less to fill.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_context.h"
#include "engine/render/screen_box.h"

namespace engine {

class HiddenParts {
 public:
  explicit HiddenParts(Vec2 screenSize) : screenSize_(screenSize) {}

  /// Adds what a drawing covers (to be asked about drawings before it); a
  /// cover in line with one held joins it.
  void Add(const DrawContext::Cover& cover);
  /// The boxes of the screen in which a drawing within `bounds` can still
  /// show: nothing when nothing of it is hidden (or the boxes would be too
  /// many to be worth it), no boxes when it is hidden whole.
  [[nodiscard]] std::optional<std::vector<ScreenBox>> ShownBoxes(
      const DrawContext::Bounds& bounds) const;

 private:
  Vec2 screenSize_;
  std::vector<DrawContext::Cover> covers_;
};

}  // namespace engine
