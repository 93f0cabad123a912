#pragma once
// The runtime: owns the scenes, the clock, the routines and the services, and
// runs one frame in the order written down in lifecycle.h.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/frame_wake.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "engine/core/step_moves.h"
#include "engine/core/time_state.h"

namespace engine {

/// A part of the engine that takes its turn in the frame (physics, input,
/// animation, drawing). Every hook is optional.
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
  /// Inside each fixed step, after the components' OnPhysicsStep.
  virtual void PhysicsStep(float /*seconds*/) {}
  /// Input and pointer events, before the frame callbacks.
  virtual void DispatchInput() {}
  /// Animations, after the late-frame callbacks.
  virtual void AdvanceAnimations() {}
  /// Drawing, once the frame's state is final.
  virtual void Render() {}
  /// An object is being destroyed (its components are still attached).
  virtual void OnObjectDestroyed(SceneObject& /*object*/) {}
  /// A scene has been loaded and switched on.
  virtual void OnSceneLoaded(Scene& /*scene*/) {}
  /// True while the service changes something every frame (tweens playing).
  [[nodiscard]] virtual bool Animating() const { return false; }
};

class Runtime {
 public:
  /// Makes this the current runtime (there is one at a time).
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The current runtime; aborts with a message when there is none.
  [[nodiscard]] static Runtime& Current();
  [[nodiscard]] static bool Exists();

  [[nodiscard]] TimeState& time() { return time_; }
  /// What the last fixed step moved, for frames drawn between steps.
  [[nodiscard]] StepMoves& stepMoves() { return stepMoves_; }
  [[nodiscard]] RoutineScheduler& routines() { return routines_; }

  // --- Frames -------------------------------------------------------------
  /// Runs one frame of the given real duration.
  void Frame(double realSeconds);
  /// Asks the application to end; components get OnQuit at Shutdown().
  void Quit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }
  /// Sends OnQuit to every component, then tears the scenes down.
  void Shutdown();
  /// When the next frame is needed: a pending load or start, a routine, a
  /// delayed destroy or an animating service.
  [[nodiscard]] FrameWake NextWake() const;

  // --- Scenes -------------------------------------------------------------
  void SetSceneSource(std::unique_ptr<SceneSource> source);
  [[nodiscard]] SceneSource* sceneSource() const { return source_.get(); }
  /// Replaces the active scene at the start of the next frame. An unknown
  /// name is logged and ignored.
  /// Returns false when the name is not in the build list.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  /// Loads a requested scene now (frame step 1; also for tests and start-up).
  /// False when a load was requested and its content could not be built.
  bool ApplyPendingLoad();
  /// A load was asked for and has not happened yet.
  [[nodiscard]] bool loadPending() const { return pendingLoad_.has_value(); }
  [[nodiscard]] Scene& activeScene() { return *activeScene_; }
  [[nodiscard]] Scene& persistentScene() { return *persistentScene_; }
  /// Notified after every completed load, once the objects are switched on.
  Signal<Scene&> sceneLoaded;

  // --- Objects ------------------------------------------------------------
  /// A new, empty object at the root of the active scene or under a parent.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  /// Places a built (not yet switched on) tree and switches it on if active.
  SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
  /// Moves an object under another parent (nullptr: root of its scene).
  void Reparent(SceneObject& object, SceneObject* newParent);
  /// Keeps the object's root across scene loads (moves it to the persistent scene).
  void KeepAcrossLoads(SceneObject& object);
  /// Removes the object at the end of the frame.
  void Destroy(SceneObject& object);
  /// Removes the object after this many seconds of scaled time.
  void Destroy(SceneObject& object, double seconds);
  /// Removes the object at once (callbacks run now; memory is freed at the end of the frame).
  void DestroyNow(SceneObject& object);
  void Destroy(Component& component);
  void DestroyNow(Component& component);
  /// First active object with this name anywhere in the loaded scenes (depth
  /// first, hierarchy order), or at this slash-separated path from a root.
  [[nodiscard]] SceneObject* FindObject(std::string_view nameOrPath) const;
  /// Every component of type T on active objects of the loaded scenes.
  template <class T>
  [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const Scene* s : {activeScene_.get(), persistentScene_.get()})
      for (const auto& root : s->roots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // --- Services -----------------------------------------------------------
  template <class T>
  T& AddService(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* GetService() const {
    for (const auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

 private:
  friend class SceneObject;
  friend class Component;

  [[nodiscard]] std::vector<RuntimeService*> ServicesSnapshot() const;
  [[nodiscard]] static std::vector<SceneObject*> RootsSnapshot(const Scene& scene);
  [[nodiscard]] static std::vector<SceneObject*> ChildrenSnapshot(const SceneObject& object);
  [[nodiscard]] static std::vector<Component*> ComponentsSnapshot(const SceneObject& object);
  void RunStarts();
  void RunFixedSteps();
  void RunCallbacks(void (Component::*callback)());
  void RunEndOfFrameDestroys();

  void ActivateTree(SceneObject& object);
  void MarkActiveTree(SceneObject& object);
  void SwitchOnTree(SceneObject& object);
  void DeactivateTree(SceneObject& object);
  void CreateAndSwitchOn(Component& component);
  void SwitchOn(Component& component);
  void SwitchOff(Component& component);
  void DestroyTree(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void UnloadScene(Scene& scene);
  std::unique_ptr<SceneObject> Detach(SceneObject& object);
  void PlaceAt(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene& scene);
  void SetSceneOfTree(SceneObject& object, Scene* scene);

  TimeState time_;
  StepMoves stepMoves_;
  RoutineScheduler routines_;
  std::unique_ptr<SceneSource> source_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::optional<std::string> pendingLoad_;
  std::vector<Handle> switchedOn_;  // frame-callback order
  std::vector<Handle> pendingStarts_;
  std::vector<Handle> pendingDestroys_;
  struct DelayedDestroy {
    Handle object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<RuntimeService>> services_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

}  // namespace engine
