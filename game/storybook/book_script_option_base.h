#pragma once
// Prepares the two answers of a decision and shows them: their texts and
// titles in the current language, and the event that continues the story.
#include <string>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Registry;
}

namespace Storybook {

class BookScript_ClickOptions;

class BookScript_OptionBase : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_OptionBase>& type);

  // Gives every answer NextTextToWrite, the first two their texts and
  // titles, and switches every answer on. Meant for the end event of the
  // page text that asks the decision.
  void _ActiveAnswer();

  void OnStart() override;

 private:
  engine::EventList NextTextToWrite;
  // The designer's Portuguese texts.
  std::string Answer_1_Title;
  std::string Answer_1_TextAppend;
  std::string Answer_2_Title;
  std::string Answer_2_TextAppend;
  std::vector<engine::Ref<BookScript_ClickOptions>> Answers;
};

}  // namespace Storybook
