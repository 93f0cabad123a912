/*
 * Extends the book's page list with one of two endings, read from the decision total at the moment
 * of the call. It therefore has to run after the last answer has added its points; StartOnInit
 * runs it at this component's start.
 */
#include "game/storybook/book_runner_select_end_books.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "game/storybook/book_script_click_options.h"

namespace Storybook {

void BookRunner_SelectEndBooks::OnStart() {
  if (StartOnInit) _UpdateBook();
}

void BookRunner_SelectEndBooks::_UpdateBook() {
  Book* book = Book_here.Get();
  if (!book) book = Book::_.Get();
  if (!book) {
    engine::Log::Error("BookRunner_SelectEndBooks sem Book (Book_here)", this);
    return;
  }
  // A total of 1 takes ending A; 0, which is also the total when none was ever written, takes B.
  const Pages& ending =
      BookScript_ClickOptions::DecisionTotal() < 1 ? BookPages_EndB : BookPages_EndA;
  Pages pages = book->bookPages;
  pages.insert(pages.end(), ending.begin(), ending.end());
  book->bookPages = std::move(pages);
}

void BookRunner_SelectEndBooks::Describe(engine::ComponentType<BookRunner_SelectEndBooks>& type) {
  type.Name("BookRunner_SelectEndBooks")
      .Field("Book_here", &BookRunner_SelectEndBooks::Book_here)
      .Field("BookPages_EndA", &BookRunner_SelectEndBooks::BookPages_EndA)
      .Field("BookPages_EndB", &BookRunner_SelectEndBooks::BookPages_EndB)
      .Field("StartOnInit", &BookRunner_SelectEndBooks::StartOnInit)
      .Operation("_UpdateBook", &BookRunner_SelectEndBooks::_UpdateBook);
}

}  // namespace Storybook
