#pragma once
// Scene singletons: components that exist once and are reached through the
// static slot of their own class, `Book::_`. The slot is a weak reference, so
// a reader in a scene without a live instance sees it as absent. The three
// bases differ in what a second copy does and in whether the first copy
// outlives a scene change:
//   _ResetedInstance<T>  the newest copy takes the slot (one per scene);
//   _Instance<T>         the first live copy keeps it, later copies remove
//                        their whole object; told after every scene load;
//   _InstancePersist<T>  like _Instance, and the first copy is kept across
//                        scene loads for the whole run.
// A class takes part by deriving from the base closed over itself
// (`class Book : public _ResetedInstance<Book>`) and does its own start-up
// work in AwakeInstance, which runs only for a copy that registered.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"

namespace Storybook {

template <class T>
class _ResetedInstance : public engine::Component {
 private:
  // Declared before `_`, which is bound to it.
  static inline engine::Ref<T> slot_;

 public:
  // The registered instance. Never cleared: once that instance is destroyed
  // the slot reads as absent until another copy registers.
  static inline const engine::Ref<T>& _ = slot_;

 protected:
  _ResetedInstance() = default;

  // Registration is the base's whole job at creation; subclasses use
  // AwakeInstance, so the rule cannot be skipped by an override.
  void OnCreate() final {
    // The earlier instance is simply replaced; it is not touched.
    slot_ = dynamic_cast<T*>(this);
    AwakeInstance();
  }
  virtual void AwakeInstance() {}
};

template <class T>
class _Instance : public engine::Component {
 private:
  static inline engine::Ref<T> slot_;

 public:
  // The first live instance; see _ResetedInstance::_.
  static inline const engine::Ref<T>& _ = slot_;

  // Runs after every completed scene load while this component is switched on.
  virtual void StartReload() {}

 protected:
  _Instance() = default;

  void OnCreate() final {
    if (slot_) {
      // A live instance owns the slot: the newcomer's whole object goes, and
      // it neither registers nor runs its hook.
      engine::Runtime::Current().Destroy(object());
      return;
    }
    slot_ = dynamic_cast<T*>(this);
    AwakeInstance();
  }
  virtual void AwakeInstance() {}

  // Subscribed to the scene-loaded notification exactly while switched on.
  void OnSwitchOn() final {
    if (subscription_) return;
    subscription_ =
        engine::Runtime::Current().sceneLoaded.Connect([this](engine::Scene&) { StartReload(); });
  }
  void OnSwitchOff() final {
    if (!subscription_) return;
    if (engine::Runtime::Exists())
      engine::Runtime::Current().sceneLoaded.Disconnect(*subscription_);
    subscription_.reset();
  }

 private:
  std::optional<engine::Signal<engine::Scene&>::Id> subscription_;
};

template <class T>
class _InstancePersist : public engine::Component {
 private:
  static inline engine::Ref<T> slot_;

 public:
  // The first instance of the run; see _ResetedInstance::_.
  static inline const engine::Ref<T>& _ = slot_;

 protected:
  _InstancePersist() = default;

  void OnCreate() final {
    if (slot_) {
      // Every later copy (a scene that carries one, loaded again) goes at once.
      engine::Runtime::Current().Destroy(object());
      return;
    }
    // Fixed order: register, keep across loads, hook.
    slot_ = dynamic_cast<T*>(this);
    engine::Runtime::Current().KeepAcrossLoads(object());
    AwakeInstance();
  }
  virtual void AwakeInstance() {}
};

}  // namespace Storybook
