#pragma once
// The base of everything drawn on a canvas: a colour, whether pointer
// raycasts may hit it, and the rectangle of its node. Drawers redraw only
// when something drawn changed, so every setter of a drawn property calls
// MarkDirty().
#include <array>
#include <cstdint>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect_layout.h"

namespace engine {

class Canvas;
class DrawContext;

class Graphic : public Component {
 public:
  static void Describe(ComponentType<Graphic>& type);

  [[nodiscard]] Color color() const { return color_; }
  /// Sets the colour (tint) and asks for a redraw.
  virtual void SetColor(Color color);
  /// Whether pointer raycasts stop at this graphic (reflected as "raycastTarget").
  bool raycastTarget = true;

  /// Draws the graphic in its canvas's world space. The base draws nothing.
  virtual void Draw(DrawContext& context);
  /// Whether a whole frame measures this graphic to leave out what opaque
  /// drawing over it hides (or to learn what it hides); when not, it is
  /// drawn whole and hides nothing.
  [[nodiscard]] virtual bool measuredForCovers() const { return true; }
  /// The node's rectangle in its own space.
  [[nodiscard]] Rect rect() const { return GetLocalRect(transform()); }
  /// The node's rectangle in the world (bottom-left, top-left, top-right, bottom-right).
  [[nodiscard]] std::array<Vec2, 4> WorldCorners() const { return GetWorldCorners(transform()); }
  /// True when a world point of the canvas's space hits the graphic (its
  /// rectangle by default; masks are checked by the raycaster).
  [[nodiscard]] virtual bool HitsWorldPoint(Vec2 worldPoint) const;
  /// Asks for a redraw on the next frame.
  void MarkDirty();
  /// The nearest canvas on this object or above it (null when none).
  [[nodiscard]] Canvas* canvas() const;

  /// The change count at this graphic's last MarkDirty(): the render service
  /// redraws only the graphics whose stamp moved since the last frame.
  [[nodiscard]] uint64_t changeStamp() const { return changeStamp_; }

  /// Counts every MarkDirty() of any drawn thing; the render service compares
  /// it to decide whether a frame must be drawn.
  [[nodiscard]] static uint64_t ChangeCount() { return changeCount_; }
  /// Counts the changes not tied to one graphic (MarkAnyDirty()); such a
  /// change redraws the whole screen.
  [[nodiscard]] static uint64_t SharedChangeCount() { return sharedChangeCount_; }
  /// Raises the shared redraw flag (for drawn things that are not graphics).
  static void MarkAnyDirty() {
    ++changeCount_;
    ++sharedChangeCount_;
  }

  void OnSwitchOn() override;
  void OnSwitchOff() override;

 protected:
  Color color_{1, 1, 1, 1};

 private:
  uint64_t changeStamp_ = 0;
  static inline uint64_t changeCount_ = 0;
  static inline uint64_t sharedChangeCount_ = 0;
};

}  // namespace engine
