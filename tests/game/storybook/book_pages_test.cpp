// Which page each slot shows, spread after spread, and the page copies: made
// fresh at every showing, destroyed when the slot shows another page or is
// hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/storybook/book_fixture.h"

namespace booktest {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;
using Storybook::Book;
using Storybook::Sc_ManagePage;

// Drives the book straight through its drag and release calls, with no pointer input, and reads
// the result back as strings of template names. In these tests a book at currentPage n rests with
// page n-1 in LeftNext and page n in RightNext, and an index outside the list shows the
// background, so four pages at 0 read "Fundo|P0". A released forward turn completes and adds two
// to currentPage, while a released backward turn is laid back. The last two tests leave the book
// out and drive Sc_ManagePage on a bare slot.
class BookPagesTest : public BookTest {
 protected:
  static void BeginForward(Book& book) { book.DragRightPageToPoint({400, -300, 0}); }
  static void BeginBackward(Book& book) { book.DragLeftPageToPoint({-400, -300, 0}); }
  void TurnForward(Book& book) {
    BeginForward(book);
    book.ReleasePage();
    // Settle gives up after 600 frames without failing, so a turn that hangs shows up only in the
    // caller's checks of the spread or page.
    Settle(book);
  }
  /// "front|back|under" of the leaf during a turn.
  static std::string Leaf(const Book& book, bool forward) {
    // The two leaf slots swap roles with the direction: going forward the front is in Left and the
    // back in Right, going backward the reverse. The slot under the leaf is the one on the side it
    // was lifted from.
    return forward ? Shows(book.Left) + "|" + Shows(book.Right) + "|" + Shows(book.RightNext)
                   : Shows(book.Right) + "|" + Shows(book.Left) + "|" + Shows(book.LeftNext);
  }
  // Returns a Ref rather than a raw pointer so that a test can still ask alive() after the copy is
  // destroyed. The slot must be set and carry a Sc_ManagePage.
  static Ref<SceneObject> CopyIn(const Ref<engine::Image>& slot) {
    return slot->object().GetComponent<Sc_ManagePage>()->Filho;
  }
};

TEST_F(BookPagesTest, ABookOfFourPages) {
  Book& book = MakeBook(4);
  EXPECT_EQ(Spread(book), "Fundo|P0");
  BeginForward(book);
  EXPECT_EQ(Leaf(book, true), "P0|P1|P2");
  EXPECT_EQ(Shows(book.LeftNext), "Fundo") << "unchanged by a forward turn";
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(Spread(book), "P1|P2");

  BeginForward(book);
  EXPECT_EQ(Leaf(book, true), "P2|P3|Fundo") << "nothing lies under the last leaf";
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(book.currentPage, 4);
  EXPECT_EQ(Spread(book), "P3|Fundo");

  BeginForward(book);
  EXPECT_FALSE(book.pageDragging) << "no page left to turn";
  EXPECT_EQ(Spread(book), "P3|Fundo");
}

TEST_F(BookPagesTest, ABookOfFivePagesEndsOnTwoEmptySides) {
  Book& book = MakeBook(5, 4);
  EXPECT_EQ(Spread(book), "P3|P4");
  BeginForward(book);
  EXPECT_EQ(Leaf(book, true), "P4|Fundo|Fundo");
  book.ReleasePage();
  Settle(book);
  // From 4 the turn steps to 6 although the pages end at index 4, so the spread asks for indices 5
  // and 6 and both sides fall back to the background.
  EXPECT_EQ(book.currentPage, 6);
  EXPECT_EQ(Spread(book), "Fundo|Fundo");

  BeginBackward(book);
  ASSERT_TRUE(book.pageDragging);
  // At currentPage 6 the front is index 5, past the end, the back is index 4 and the page beneath
  // is index 3.
  EXPECT_EQ(Leaf(book, false), "Fundo|P4|P3") << "the leaf's front is past the last page";
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(book.currentPage, 6);
  EXPECT_EQ(Spread(book), "Fundo|Fundo");
}

TEST_F(BookPagesTest, EveryTurnStepsByTwoAndKeepsTheParity) {
  struct Case {
    int pages;
    int start;
    std::vector<std::string> spreads;  // after each forward turn, until none is left
  };
  // The start fixes the parity: eight pages from 1 pass through 3, 5 and 7 to 9, where indices 8
  // and 9 are both past the end. A turn is possible while currentPage is below the page count.
  const Case cases[] = {
      {4, 0, {"P1|P2", "P3|Fundo"}},
      {8, 1, {"P2|P3", "P4|P5", "P6|P7", "Fundo|Fundo"}},
      {3, 0, {"P1|P2", "Fundo|Fundo"}},
      {1, 0, {"Fundo|Fundo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages from " << c.start);
    Book& book = MakeBook(c.pages, c.start);
    int page = c.start;
    for (const std::string& spread : c.spreads) {
      TurnForward(book);
      page += 2;
      EXPECT_EQ(book.currentPage, page);
      EXPECT_EQ(Spread(book), spread);
    }
    BeginForward(book);
    EXPECT_FALSE(book.pageDragging) << "the last spread is reached";
    // Each case builds its own holder and canvas, so both go before the next round. The pages_ and
    // background_ pointers dangle from here until MakePages fills them again.
    rt().DestroyNow(*background_->parent());
    rt().DestroyNow(book.object().Root());
  }
}

TEST_F(BookPagesTest, ABackwardTurnShowsTheEarlierSpreadUnderTheLeaf) {
  Book& book = MakeBook(6, 3);
  BeginBackward(book);
  EXPECT_EQ(Leaf(book, false), "P2|P1|P0");
  EXPECT_EQ(Shows(book.RightNext), "P3") << "unchanged by a backward turn";
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(Spread(book), "P2|P3");
}

TEST_F(BookPagesTest, EveryShowingMakesAFreshCopyAndHidingOrReplacingDestroysTheOldOne) {
  Book& book = MakeBook(6, 2);
  Ref<SceneObject> left = CopyIn(book.LeftNext);
  Ref<SceneObject> right = CopyIn(book.RightNext);
  ASSERT_TRUE(left && right);
  EXPECT_EQ(right->parent(), &book.RightNext->object());
  EXPECT_TRUE(right->activeInHierarchy());

  BeginBackward(book);
  Ref<SceneObject> front = CopyIn(book.Right);
  // At currentPage 2 the left page is P1; lifting it puts index -1, the background, into LeftNext,
  // which replaces the copy of P1.
  EXPECT_FALSE(left.alive()) << "LeftNext shows the page before: its old copy is gone at once";
  EXPECT_TRUE(right.alive()) << "a backward turn leaves RightNext alone";
  book.ReleasePage();
  Settle(book);
  // Laid back: the same templates again, as new copies.
  EXPECT_EQ(Spread(book), "P1|P2");
  // RightNext kept its copy while the leaf was up; laying the leaf back refills that slot too,
  // even though it shows the same template.
  EXPECT_FALSE(right.alive());
  EXPECT_TRUE(CopyIn(book.RightNext).alive());
  EXPECT_FALSE(front.alive()) << "the hidden leaf's copies are destroyed";
  EXPECT_EQ(book.RightNext->object().childCount(), 1);
  // The templates themselves stay as they were.
  for (SceneObject* page : pages_) EXPECT_FALSE(page->activeInHierarchy());
  // Six pages and the background: copies are parented to their slots and never added to the
  // holder.
  EXPECT_EQ(background_->parent()->childCount(), 7);
}

TEST_F(BookPagesTest, ReplacingTheCopyLeavesExactlyTheNewerOne) {
  MakePages(2);
  SceneObject& slot = rt().CreateObject("Slot");
  auto& manager = slot.AddComponent<Sc_ManagePage>();
  // The template's own placement, switches and components carry over.
  SceneObject& page = *pages_[0];
  page.transform().SetLocalEulerAngles({0, 0, 12});
  SceneObject& hidden = rt().CreateObject("Escondido", &page);
  // Switched off on the template itself, unlike the page, which is inactive only through its
  // holder. The copy must keep the first state and lose the second.
  hidden.SetActive(false);

  manager._SubstituirFilho(&page);
  Ref<SceneObject> first = manager.Filho;
  manager._SubstituirFilho(&page);
  Ref<SceneObject> second = manager.Filho;
  EXPECT_FALSE(first.alive());
  ASSERT_TRUE(second.alive());
  ASSERT_EQ(slot.childCount(), 1);
  EXPECT_EQ(slot.child(0), second.Get());
  EXPECT_EQ(second->name(), "P0(Clone)");
  EXPECT_TRUE(second->activeInHierarchy()) << "a switched-on template under a switched-off holder";
  EXPECT_FLOAT_EQ(second->transform().localEulerAngles().z, 12);
  ASSERT_NE(second->FindChild("Escondido"), nullptr);
  EXPECT_FALSE(second->FindChild("Escondido")->activeSelf());
  EXPECT_NE(second->GetComponent<engine::Image>(), nullptr);

  // Without a template the old copy still goes.
  manager._SubstituirFilho(nullptr);
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(slot.childCount(), 0);
  EXPECT_TRUE(engine::Log::Contains("nenhuma página"));

  // Switching the slot off destroys its copy.
  manager._SubstituirFilho(pages_[1]);
  Ref<SceneObject> third = manager.Filho;
  slot.SetActive(false);
  EXPECT_FALSE(third.alive());
}

TEST_F(BookPagesTest, ApagarFilhosRemovesOnlyThePlaceholder) {
  MakePages(1);
  for (bool placeholder : {true, false}) {
    SCOPED_TRACE(placeholder ? "with a placeholder" : "without one");
    SceneObject& slot = rt().CreateObject("Slot");
    if (placeholder) rt().CreateObject("Marcador", &slot);
    auto& manager = slot.AddComponent<Sc_ManagePage>();
    manager.ApagarFilhos = true;
    // Filling the slot before its first frame gives the start-up clearing a real copy to spare.
    // With a placeholder only that child may go; without one, the copy must not be taken for it.
    manager._SubstituirFilho(pages_[0]);  // the book may fill it before it starts
    Frames(2);
    ASSERT_EQ(slot.childCount(), 1);
    EXPECT_EQ(slot.child(0), manager.Filho.Get());
    rt().DestroyNow(slot);
  }
}

}  // namespace
}  // namespace booktest
