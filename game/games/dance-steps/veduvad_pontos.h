#pragma once
// The dance game's score on its label ("points / target"); every addition
// that leaves the points at or above the target runs the win list.
#include <cstdint>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_graphic.h"

namespace Storybook {

class Veduvad_Pontos : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_Pontos>& type);

  int32_t _Points2Win = 1500;
  engine::EventList OnWin;
  int32_t Points = 0;
  engine::Ref<engine::TextGraphic> TP_here;

  void OnStart() override;
  void _AddPoints(int value);

 private:
  void CheckWin();
};

}  // namespace Storybook
