#pragma once
// A drop target on a page text: releasing a press that began on the text
// while an answer is being dragged types that answer on.
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"

namespace Storybook {

class BookScript_ClickOptions;
class Sc_WritingTP;

class BookScript_IOptionTargetTP : public engine::Component,
                                   public engine::PointerUpHandler,
                                   public engine::PointerMoveHandler {
 public:
  static void Describe(engine::ComponentType<BookScript_IOptionTargetTP>& type);

  void OnStart() override;
  // Every answer being dragged gives its text to this object's typewriter.
  void OnPointerUp(engine::PointerEventData& data) override;
  // Does nothing.
  void OnPointerMove(engine::PointerEventData& data) override;

 private:
  std::vector<engine::Ref<BookScript_ClickOptions>> Answers;
  engine::Ref<Sc_WritingTP> MyWritingScript;
};

}  // namespace Storybook
