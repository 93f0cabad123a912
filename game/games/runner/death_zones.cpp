/*
 * Ends the run with the lose panel and the fall sound when the object named Player hits the area.
 */
#include "game/games/runner/death_zones.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/games/frame/level_end.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void _DeathZones::OnCollisionBegin(const engine::Collision2D& collision) {
  if (collision.otherObject().name() != "Player") return;
  EndLevel(PanelLose.Get(), SomQueda);
  // The scale stays 0 until other code sets it again, as nothing in this class does.
  engine::Runtime::Current().time().SetTimeScale(0);
}

void _DeathZones::Describe(engine::ComponentType<_DeathZones>& type) {
  type.Name("_DeathZones")
      .Field("PanelLose", &_DeathZones::PanelLose)
      .Field("SomQueda", &_DeathZones::SomQueda);
}

}  // namespace Storybook
