/*
 * Computes positions from a node without moving it, lists its active descendants and destroys its
 * children.
 */
#include "game/core/extensions/tr_ext.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Extensions {
namespace {

void CollectSwitchedOn(engine::Transform& node, std::vector<engine::Transform*>& out) {
  for (int i = 0; i < node.childCount(); ++i) {
    engine::Transform* child = node.GetChild(i);
    // Skipping an inactive child skips its whole branch too, and nothing is missed: nothing below
    // it can be active in the hierarchy.
    if (!child || !child->object().activeInHierarchy()) continue;
    out.push_back(child);
    CollectSwitchedOn(*child, out);
  }
}

}  // namespace

void _TR::ApagarFilhos(engine::Transform* TR) {
  if (!TR) return;
  engine::SceneObject& owner = TR->object();
  if (owner.released() || owner.destroying()) return;
  // Destroy takes effect later, so the children are still attached when this loop ends.
  for (int i = owner.childCount() - 1; i >= 0; --i)
    if (engine::SceneObject* child = owner.child(i)) engine::Runtime::Current().Destroy(*child);
}

engine::Vec3 _TR::_SetPos(const engine::Transform& TR, std::optional<float> x,
                          std::optional<float> y, std::optional<float> z) {
  engine::Vec3 p = TR.position();
  // From (1, 2, 3) with only x = 10 given, the result is (10, 2, 3).
  return {x.value_or(p.x), y.value_or(p.y), z.value_or(p.z)};
}

engine::Vec3 _TR::_SumPos(const engine::Transform& TR, engine::Vec3 Vet3) {
  return TR.position() + Vet3;
}

std::vector<engine::Transform*> _TR::_ChdAll(engine::Transform& TR) {
  // TR goes in without an active check, so an inactive TR gives a list holding just itself.
  std::vector<engine::Transform*> out{&TR};
  CollectSwitchedOn(TR, out);
  return out;
}

}  // namespace Extensions
