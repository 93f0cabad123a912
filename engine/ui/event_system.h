#pragma once
// Turns the pointer into events for components: each frame it finds the
// topmost thing under the pointer (an interface graphic that is a raycast
// target, else a 2D collider of a scene object seen through the main camera)
// and sends press, release, click, enter, exit, move and drag events to the
// handlers found on that object or its nearest ancestor that has them. A
// release goes to the object that took the press; a click needs the release
// over that same object. It also keeps the selected object (the focused
// input field, the last pressed widget).
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class EventSystem : public RuntimeService {
 public:
  /// The event system of the current runtime, or null.
  [[nodiscard]] static EventSystem* Current();

  /// Pixels the pressed pointer must travel before a drag begins.
  float dragThreshold = 5;

  /// What lies under a screen point.
  struct Hit {
    Ref<SceneObject> object;
    /// The point in world space (the canvas's space for an interface graphic).
    Vec2 worldPosition;
    /// True for an interface graphic, false for a collider.
    bool isInterface = false;
  };
  /// The topmost thing under a screen point (pixels, origin bottom-left, y up).
  [[nodiscard]] std::optional<Hit> Raycast(Vec2 screenPoint) const;
  /// True when an interface graphic was under the pointer at the last dispatch.
  [[nodiscard]] bool pointerOverInterface() const { return overInterface_; }
  /// The pointer as last dispatched.
  [[nodiscard]] const PointerEventData& pointer() const { return data_; }

  /// The selected object (null when none or destroyed).
  [[nodiscard]] SceneObject* selected() const { return selected_.Get(); }
  /// Selects an object (null clears): the old one hears OnDeselect, then the
  /// new one OnSelect.
  void SetSelected(SceneObject* object);

  /// Each frame: hover, press, release, click and drag from the Input state.
  void DispatchInput() override;
  /// A new scene: presses and hovers of the old one are forgotten.
  void OnSceneLoaded(Scene& scene) override;

 private:
  void UpdateHover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Release(SceneObject* hit);
  void ProcessDrag(SceneObject* hit);
  void Forget();

  PointerEventData data_;
  bool pressing_ = false;
  bool overInterface_ = false;
  bool dispatchedOnce_ = false;
  Vec2 lastPosition_;
  std::vector<Ref<SceneObject>> hovered_;  // the hit object and its ancestors
  Ref<SceneObject> selected_;
};

/// The nearest object, from `start` up through its ancestors, with a
/// switched-on component that implements handler H (null when none).
template <class H>
[[nodiscard]] SceneObject* FindHandlerObject(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->released() &&
          !o->destroying())
        return o;
  return nullptr;
}

/// Calls `call(handler)` on every switched-on component of the object that
/// implements H, in component order (handlers may destroy or switch others).
template <class H, class F>
void SendToHandlers(SceneObject* object, F&& call) {
  if (!object) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled() || c->object().destroying()) continue;
    call(*dynamic_cast<H*>(c));
  }
}

}  // namespace engine
