#pragma once
// Clips everything drawn below its object to the object's rectangle, rotated
// and scaled as the node is; masks inside masks clip to the overlap.
#include <array>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Mask : public Component {
 public:
  static void Describe(ComponentType<Mask>& type);

  /// Whether a graphic on the mask's own object is drawn (it is never clipped by this mask).
  [[nodiscard]] bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show);
  /// The clipping quad in the world (bottom-left, top-left, top-right, bottom-right).
  [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;

  void OnSwitchOn() override;
  void OnSwitchOff() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
