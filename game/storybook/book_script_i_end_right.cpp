/*
 * Closes a spread's text by calling AllowTurning on the book that Book::_ holds, looked up anew at
 * each call.
 */
#include "game/storybook/book_script_i_end_right.h"

#include "engine/content/registry.h"
#include "game/storybook/book.h"

namespace Storybook {

void BookScript_IEndRight::_EndRight() {
  if (Book* book = Book::_.Get()) book->AllowTurning();
}

void BookScript_IEndRight::Describe(engine::ComponentType<BookScript_IEndRight>& type) {
  type.Name("BookScript_IEndRight").Operation("_EndRight", &BookScript_IEndRight::_EndRight);
}

}  // namespace Storybook
