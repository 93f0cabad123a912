/*
 * Ends a run when the player's body hits this area, with a sound, the lose panel and a halt of
 * scaled time.
 */
#include "game/games/runner/death_zones.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/games/runner/runner_sound.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void _DeathZones::OnCollisionBegin(const engine::Collision2D& collision) {
  // The match is exact, so a body with any other name, even "Player2", passes without effect.
  if (collision.otherObject().name() != "Player") return;
  PlayRunnerSound(SomQueda);
  if (_PanelSize* lose = PanelLose.Get()) lose->Open();
  // The scale belongs to the whole runtime, not to this area, and nothing in this class sets it
  // back.
  engine::Runtime::Current().time().SetTimeScale(0);
}

void _DeathZones::Describe(engine::ComponentType<_DeathZones>& type) {
  type.Name("_DeathZones")
      .Field("PanelLose", &_DeathZones::PanelLose)
      .Field("SomQueda", &_DeathZones::SomQueda);
}

}  // namespace Storybook
