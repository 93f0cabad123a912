/*
 * Gives the presentation components a host for their routines, a way to play an effect, a starting
 * curve and a test for presses on the playfield. The functions keep no state of their own; they
 * read the shared effects channel, the input and the current event system when called.
 */
#include "game/presentation/presentation_helpers.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/audio/si_audio_manger.h"

namespace Storybook {

engine::Component& FirstComponentOf(engine::Component& component) {
  // Released components are passed over; when no other is left, the one given is returned.
  for (const auto& c : component.object().components())
    if (!c->released()) return *c;
  return component;
}

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SI_AudioManger::_EfeitosSonoros) SI_AudioManger::_EfeitosSonoros->PlayAndKill(clip);
}

engine::Curve DefaultCurve() {
  return engine::Curve::Linear(0, 0, 1, 1);
}

std::optional<engine::Vec2> PlayfieldPressThisFrame(const engine::Camera* camera) {
  if (!engine::Input::GetPointerDown()) return std::nullopt;
  // Without an event system there is no interface to take the press, so it counts as one on the
  // playfield.
  if (const engine::EventSystem* events = engine::EventSystem::Current())
    if (events->pointerOverInterface()) return std::nullopt;
  const engine::Vec2 screen = engine::Input::pointerPosition();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

}  // namespace Storybook
