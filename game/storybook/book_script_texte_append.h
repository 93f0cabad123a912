#pragma once
// Continues a text that is already shown with another text, in the current
// language, and gives the typewriter its own end event, so that a page text
// can go on in stages.
#include <optional>
#include <string>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Registry;
}

namespace Storybook {

class Sc_WritingTP;

class BookScript_TexteAppend : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_TexteAppend>& type);

  // Becomes the target typewriter's end event when this stage starts.
  engine::EventList _Next;

  // Types Text2Append after the target's text; the target's end event list
  // is replaced by _Next.
  void _StartWrite();

  // Brings Text2Append into the current language.
  void OnSwitchOn() override;

 private:
  std::string Text2Append;
  engine::Ref<Sc_WritingTP> TargetScriptTP;
  // The designer's Portuguese text: every switch-on translates from it, never
  // from an earlier translation.
  std::optional<std::string> portuguese_;
};

}  // namespace Storybook
