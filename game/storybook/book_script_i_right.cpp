/*
 * Starts the typewriter wired in MyTP when BookScript_IEndLeft::_FinishLeft, or an event wired to
 * the _StartRight operation, asks for it. Without a typewriter it logs an error and types nothing.
 */
#include "game/storybook/book_script_i_right.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {

void BookScript_IRight::_StartRight() {
  Sc_WritingTP* typewriter = MyTP.Get();
  if (!typewriter) {
    engine::Log::Error("BookScript_IRight sem Sc_WritingTP (MyTP)", this);
    return;
  }
  typewriter->_StartWrite();
}

void BookScript_IRight::Describe(engine::ComponentType<BookScript_IRight>& type) {
  type.Name("BookScript_IRight")
      .Field("MyTP", &BookScript_IRight::MyTP)
      .Operation("_StartRight", &BookScript_IRight::_StartRight);
}

}  // namespace Storybook
