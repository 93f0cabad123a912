/*
 * Runs object states through one shared slot: ChangeState swaps them and OnFrame updates the one
 * in place. OnStart only hides the SetaSair object.
 */
#include "game/core/state_machine_class.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"

namespace Storybook {

void _StateMachineClass::ChangeState(std::shared_ptr<_BaseStateClass> newState) {
  // Held here: DestroyState may itself change the shared slot.
  if (std::shared_ptr<_BaseStateClass> leaving = currentState) leaving->DestroyState();
  currentState = std::move(newState);
  if (std::shared_ptr<_BaseStateClass> entering = currentState) {
    // Set before PrepareState so that hook can already reach its machine.
    entering->owner = this;
    entering->PrepareState();
  }
}

void _StateMachineClass::OnStart() {
  engine::SceneObject* arrow = SetaSair.Get();
  if (!arrow) {
    engine::Log::Warning("SetaSair não definido em _StateMachineClass", this);
    return;
  }
  arrow->SetActive(false);
}

void _StateMachineClass::OnFrame() {
  // The local copy keeps the state alive until UpdateState returns, even if that call replaces
  // currentState through ChangeState.
  if (std::shared_ptr<_BaseStateClass> state = currentState) state->UpdateState();
}

void _StateMachineClass::Describe(engine::ComponentType<_StateMachineClass>& type) {
  type.Name("_StateMachineClass")
      .Field("AudioTutorials", &_StateMachineClass::AudioTutorials)
      .Field("SetaSair", &_StateMachineClass::SetaSair);
}

}  // namespace Storybook
