#pragma once
// The base of every behaviour attached to a scene object. The runtime calls
// the virtual callbacks in the order written down in lifecycle.h.
#include <coroutine>
#include <string>
#include <string_view>

#include "engine/core/object_table.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class SceneObject;
class Transform;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override = default;

  /// The object this component is attached to (it outlives the component).
  [[nodiscard]] SceneObject& object() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  /// The component's own switch (a switched-off component gets no frame callbacks).
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  [[nodiscard]] bool isActiveAndEnabled() const;
  [[nodiscard]] bool created() const { return created_; }
  [[nodiscard]] bool started() const { return started_; }
  /// Registered type name (or the C++ name when the type is not registered).
  [[nodiscard]] std::string TypeName() const;

  /// Runs the routine's first step now; later steps between frames. Refused
  /// (logged, returns a null handle) when the object is not active.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  /// Stops one routine of this host; a stale or foreign handle stops nothing.
  void StopRoutine(RoutineHandle handle);
  /// Stops every routine of this host started under that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Callbacks, see lifecycle.h.
  virtual void OnCreate() {}
  virtual void OnSwitchOn() {}
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnSwitchOff() {}
  virtual void OnDestroyed() {}
  virtual void OnQuit() {}

 private:
  friend class Runtime;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool switchedOn_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
};

}  // namespace engine
