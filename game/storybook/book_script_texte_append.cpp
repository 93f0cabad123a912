#include "game/storybook/book_script_texte_append.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "game/storybook/book_script_language.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {

void BookScript_TexteAppend::OnSwitchOn() {
  if (!portuguese_) portuguese_ = Text2Append;
  Text2Append = BookScriptTranslate(*portuguese_, this);
}

void BookScript_TexteAppend::_StartWrite() {
  Sc_WritingTP* target = TargetScriptTP.Get();
  if (!target) {
    engine::Log::Error("BookScript_TexteAppend sem Sc_WritingTP (TargetScriptTP)", this);
    return;
  }
  // The end event first: an empty text ends at once, and must then raise
  // this stage's event, not the previous one (which may start this stage
  // again).
  target->_Next = _Next;
  target->_AppendText(Text2Append);
}

void BookScript_TexteAppend::Describe(engine::ComponentType<BookScript_TexteAppend>& type) {
  type.Name("BookScript_TexteAppend")
      .Field("Text2Append", &BookScript_TexteAppend::Text2Append)
      .Field("TargetScriptTP", &BookScript_TexteAppend::TargetScriptTP)
      .Field("_Next", &BookScript_TexteAppend::_Next)
      .Operation("_StartWrite", &BookScript_TexteAppend::_StartWrite);
}

}  // namespace Storybook
