#pragma once
// A door for grown-ups in front of the settings: the button must be pressed
// and held for a couple of seconds, which a child tapping around does not
// do by chance. While it is held, a fill grows across it; letting go or
// sliding off starts over.
#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_events.h"

namespace Storybook {

class ParentalGate : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
 public:
  static void Describe(engine::ComponentType<ParentalGate>& type);

  // Seconds the press must last (real time: a paused scene still opens).
  float holdSeconds = 2;
  // A rect node whose right anchor follows the hold from 0 to 1 (optional).
  engine::Ref<engine::SceneObject> fill;
  // Raised once each time a hold has lasted.
  engine::EventList onPassed;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnFrame() override;
  void OnSwitchOff() override;

  // How far the hold has come, 0 to 1.
  [[nodiscard]] float progress() const;

 private:
  void Reset();
  void ShowProgress();

  bool holding_ = false;
  float held_ = 0;
};

}  // namespace Storybook
