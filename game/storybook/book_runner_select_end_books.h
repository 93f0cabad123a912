#pragma once
// Appends one of two endings to the book's pages, chosen by the decision
// total: a total above 0 takes ending A, anything else (a tie included) B.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/storybook/book.h"

namespace engine {
class Registry;
}

namespace Storybook {

class BookRunner_SelectEndBooks : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookRunner_SelectEndBooks>& type);

  // The page lists of the endings, of the same kind as the book's own.
  using Pages = decltype(Book::bookPages);

  // Appends the chosen ending's pages after the book's pages (twice when
  // called twice). The book's current page is not touched.
  void _UpdateBook();

  void OnStart() override;

 private:
  // The book to extend (the scene's book when unset).
  engine::Ref<Book> Book_here;
  Pages BookPages_EndA;
  Pages BookPages_EndB;
  bool StartOnInit = false;
};

}  // namespace Storybook
