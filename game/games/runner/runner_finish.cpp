/*
 * Latches on the first trigger contact from an object named "Player" and hands the win panel and
 * the win sound to EndLevel.
 */
#include "game/games/runner/runner_finish.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "game/games/frame/level_end.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Runner_Finish::OnTriggerEnter(engine::Collider2D& other) {
  if (reached_ || other.object().name() != "Player") return;
  // Set before EndLevel, so another contact, even one raised while the ending runs, returns at the
  // test above.
  reached_ = true;
  EndLevel(PanelWin.Get(), SomVitoria);
}

void Runner_Finish::Describe(engine::ComponentType<Runner_Finish>& type) {
  type.Name("Runner_Finish")
      .Field("PanelWin", &Runner_Finish::PanelWin)
      .Field("SomVitoria", &Runner_Finish::SomVitoria);
}

}  // namespace Storybook
