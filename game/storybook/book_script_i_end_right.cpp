#include "game/storybook/book_script_i_end_right.h"

#include "game/storybook/book.h"

namespace Storybook {

void BookScript_IEndRight::_EndRight() {
  if (Book* book = Book::_.Get()) book->AllowTurning();
}

}  // namespace Storybook
