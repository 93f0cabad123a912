/*
 * Drives one floating number: _SetValue writes the text and colour into a label under the object,
 * then OnStart sets the rise, the fades and a timed end going together, all lasting TimeDuration.
 */
#include "game/presentation/veduvad_sc_number_up.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/graphic.h"
#include "engine/render/text_graphic.h"
#include "game/core/func.h"

namespace Storybook {

engine::Color NumberUpColor(int value) {
  // Deep enough to read on the number's light pill.
  return value <= 0 ? engine::Color{0.8f, 0.1f, 0.1f, 1} : engine::Color{0.1f, 0.55f, 0.2f, 1};
}

void Veduvad_Sc_NumberUp::_SetValue(int value) {
  engine::TextGraphic* label = object().GetComponentInChildren<engine::TextGraphic>(true);
  // Without a label the value is dropped silently; the rise still runs.
  if (!label) return;
  label->SetText(std::to_string(value));
  label->SetColor(NumberUpColor(value));
}

void Veduvad_Sc_NumberUp::OnStart() {
  engine::SceneObject& self = object();
  const engine::Vec3 at = self.transform().position();
  // The target is relative to the starting height: from y = 3 with _UpTo = 20 the number ends at
  // 23.
  engine::Tweens::Move(self, {at.x, at.y + _UpTo, at.z}, TimeDuration);
  for (engine::Graphic* graphic : self.GetComponentsInChildren<engine::Graphic>(true))
    engine::Tweens::Fade(*graphic, 0, TimeDuration);
  engine::Component* host = self.components().empty() ? this : self.components().front().get();
  // The wait holds a reference that can come back null, so a number destroyed before TimeDuration
  // is up is simply skipped.
  engine::Ref<engine::SceneObject> keep(&self);
  _Func::_WaitNDo(host, TimeDuration, [keep] {
    if (engine::SceneObject* number = keep.Get()) engine::Tweens::Kill(*number, true);
  });
}

void Veduvad_Sc_NumberUp::Describe(engine::ComponentType<Veduvad_Sc_NumberUp>& type) {
  type.Name("Veduvad_Sc_NumberUp")
      .Field("TimeDuration", &Veduvad_Sc_NumberUp::TimeDuration)
      .Field("_UpTo", &Veduvad_Sc_NumberUp::_UpTo)
      .Operation("_SetValue", &Veduvad_Sc_NumberUp::_SetValue);
}

}  // namespace Storybook
