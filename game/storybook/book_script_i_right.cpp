#include "game/storybook/book_script_i_right.h"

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

}  // namespace Storybook
