#pragma once
// A state machine whose states are objects: the current state is prepared
// when entered, updated every frame and destroyed when left.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class _StateMachineClass;

class _BaseStateClass {
 public:
  virtual ~_BaseStateClass() = default;

  // The machine this state runs in (set when it is entered).
  engine::Ref<_StateMachineClass> owner;
  int32_t _ID = 0;

  virtual void PrepareState() {}
  virtual void UpdateState() {}
  virtual void DestroyState() {}
};

class _StateMachineClass : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_StateMachineClass>& type);

  // One slot shared by every machine.
  static inline std::shared_ptr<_BaseStateClass> currentState;

  // Designer-set.
  std::vector<std::shared_ptr<engine::AudioClip>> AudioTutorials;
  engine::Ref<engine::SceneObject> SetaSair;

  // Destroys the current state (if any), then enters newState (if any).
  void ChangeState(std::shared_ptr<_BaseStateClass> newState);

 protected:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Storybook
