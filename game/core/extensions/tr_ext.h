#pragma once
// Shortcuts over a hierarchy node: positions computed from it (never moving
// it), its children, removing them.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Extensions {

class _TR {
 public:
  _TR() = delete;

  // Destroys (at the end of the frame) the object of every child, last child
  // first. Nothing when TR is absent, destroyed or childless.
  static void ApagarFilhos(engine::Transform* TR);
  // TR's world position with each given coordinate replaced; TR stays put.
  [[nodiscard]] static engine::Vec3 _SetPos(const engine::Transform& TR,
                                            std::optional<float> x = std::nullopt,
                                            std::optional<float> y = std::nullopt,
                                            std::optional<float> z = std::nullopt);
  // TR's world position plus Vet3; TR stays put.
  [[nodiscard]] static engine::Vec3 _SumPos(const engine::Transform& TR, engine::Vec3 Vet3);
  // TR itself, then every switched-on descendant, depth first (unlike
  // _GO::_ChdAll, which lists direct children only).
  [[nodiscard]] static std::vector<engine::Transform*> _ChdAll(engine::Transform& TR);
};

}  // namespace Extensions
