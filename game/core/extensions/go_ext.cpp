/*
 * Reaches an object's components' type names, children and grandchildren, compares its name
 * without copy suffixes, and schedules its destruction. Nothing is stored between calls; the
 * pointers handed out refer to objects the scene hierarchy holds.
 */
#include "game/core/extensions/go_ext.h"

#include "engine/core/runtime.h"

namespace Extensions {

std::string FullTypeName(const std::type_info& type) {
  static constexpr std::string_view kGameNamespace = "Storybook.";
  std::string name = engine::TypeNames::FullName(type);
  // Only a leading prefix is cut: "Storybook.Book" becomes "Book", while "Core._GameState" stays
  // whole.
  if (name.starts_with(kGameNamespace)) name.erase(0, kGameNamespace.size());
  return name;
}

std::vector<engine::Transform*> _GO::_ChdAll(engine::SceneObject& GO) {
  std::vector<engine::Transform*> out;
  out.reserve(GO.children().size());
  for (const auto& child : GO.children()) out.push_back(&child->transform());
  return out;
}

engine::SceneObject* _GO::_Chd(engine::SceneObject& GO, int Filho) {
  return GO.child(Filho);
}

engine::SceneObject* _GO::_Neto(engine::SceneObject& GO, int Filho, int Neto) {
  engine::SceneObject* child = GO.child(Filho);
  // A null first step ends the lookup, so child(Neto) is not called through a null pointer.
  return child ? child->child(Neto) : nullptr;
}

std::string _GO::NameSC(const engine::SceneObject& GO) {
  static constexpr std::string_view kClone = "(Clone)";
  // One left-to-right pass: removing one suffix never makes another.
  const std::string& name = GO.name();
  std::string out;
  out.reserve(name.size());
  std::size_t from = 0;
  // For "Page(Clone)(Clone)" the matches are at 4 and 11: "Page" is copied, then nothing, and the
  // loop ends with from at 18, the end of the name.
  for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, from)) {
    out.append(name, from, at - from);
    from = at + kClone.size();
  }
  out.append(name, from, std::string::npos);
  return out;
}

bool _GO::NameSCCheck(const engine::SceneObject& GO, const std::string& NameToCompare) {
  return NameToCompare == NameSC(GO);
}

void _GO::_DestroyMe(engine::SceneObject& GO, float time) {
  if (time <= 0) {
    engine::Runtime::Current().Destroy(GO);
    return;
  }
  engine::Runtime::Current().Destroy(GO, time);
}

}  // namespace Extensions
