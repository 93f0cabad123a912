#pragma once
// Shortcuts over a scene object: its components, its children, its name
// without the copy suffix, and destroying it.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"

namespace Extensions {

// The full name of a type as messages show it ("Core._GameState", "Book"):
// the game's own namespace is left out, like the global namespace.
[[nodiscard]] std::string FullTypeName(const std::type_info& type);

class _GO {
 public:
  _GO() = delete;

  // T's component on GO; with AddComponent a new one is added when there is
  // none; otherwise nothing, after "Componente não encontrado:<type>".
  template <class T>
  static T* GetM(engine::SceneObject& GO, bool AddComponent = false) {
    if (T* found = GO.GetComponent<T>()) return found;
    if (AddComponent) return &GO.AddComponent<T>();
    engine::Log::Error("Componente não encontrado:" + FullTypeName(typeid(T)), &GO);
    return nullptr;
  }

  // T's component on GO. With AddComponent and none there, a new T made by
  // its parameterless constructor and NOT attached to GO; such instances are
  // kept for the rest of the run (nothing else owns them). Otherwise nothing,
  // after "Erro em GetComponent" unless DisableErroMSG.
  template <class T>
  static T* GetC(engine::SceneObject& GO, bool AddComponent = false, bool DisableErroMSG = false) {
    if (T* found = GO.GetComponent<T>()) return found;
    if (AddComponent) {
      // Never destroyed: detached components must not outlive the object table.
      static auto* detached = new std::vector<std::unique_ptr<T>>();
      detached->push_back(std::make_unique<T>());
      return detached->back().get();
    }
    if (!DisableErroMSG) engine::Log::Error("Erro em GetComponent", &GO);
    return nullptr;
  }

  // T's component on GO's child at index Filho; nothing, after "Erro no Get
  // do filho, está nulo", when that child lacks one (or does not exist).
  template <class T>
  static T* _ChdNull(engine::SceneObject& GO, int Filho) {
    engine::SceneObject* child = GO.child(Filho);
    T* found = child ? child->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error("Erro no Get do filho, está nulo", &GO);
    return found;
  }

  // GO's direct children, in child order.
  [[nodiscard]] static std::vector<engine::Transform*> _ChdAll(engine::SceneObject& GO);
  // The child at index Filho (nullptr when out of range).
  [[nodiscard]] static engine::SceneObject* _Chd(engine::SceneObject& GO, int Filho);
  // The child at index Neto of the child at index Filho.
  [[nodiscard]] static engine::SceneObject* _Neto(engine::SceneObject& GO, int Filho, int Neto);
  // GO's name with every "(Clone)" removed.
  [[nodiscard]] static std::string NameSC(const engine::SceneObject& GO);
  // Whether NameToCompare equals NameSC(GO) exactly (case-sensitive).
  [[nodiscard]] static bool NameSCCheck(const engine::SceneObject& GO,
                                        const std::string& NameToCompare);
  // time <= 0: destroys GO at the end of the frame; otherwise after `time`
  // seconds of scaled time.
  static void _DestroyMe(engine::SceneObject& GO, float time = 0);
};

}  // namespace Extensions
