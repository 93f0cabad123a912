// Automatic turns: the arc the corner travels, one page on request, and
// every page in a row; none of them follows the pointer.
#include "game/storybook/auto_flip.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/storybook/book_fixture.h"

namespace booktest {
namespace {

using engine::Vec3;
using Storybook::AutoFlip;
using Storybook::Book;
using Storybook::FlipMode;

class BookAutoFlipTest : public BookTest {
 protected:
  // The book's object must carry an AutoFlip, as the result is dereferenced unchecked.
  AutoFlip& AutoOf(Book& book) { return *book.object().GetComponent<AutoFlip>(); }
};

TEST_F(BookAutoFlipTest, TheArcRunsFromTheBottomCornerOverTheMiddle) {
  // The book of 600 x 400, the pointer held far away: it must not pull.
  Book& book = MakeBook(4, 0, {600, 400});
  engine::Input::FeedPointer({5, 5}, true);
  AutoFlip& autoFlip = AutoOf(book);
  int flips = 0;
  book.OnFlip.AddListener([&flips] { ++flips; });
  autoFlip.FlipRightPage();
  ASSERT_TRUE(book.pageDragging);
  EXPECT_TRUE(autoFlip.flipping());
  std::vector<Vec3> steps{book.followPoint()};
  // Frames of one millisecond are meant to catch each point of the arc, and 2000 of them cap the
  // wait at two seconds. The drag is tested again after the frame because that frame may have
  // ended it.
  for (int i = 0; i < 2000 && book.pageDragging; ++i) {
    rt().Frame(0.001);
    if (book.pageDragging && !(book.followPoint() == steps.back()))
      steps.push_back(book.followPoint());
  }
  // 40 points make 39 steps of 13.5 to the left: 270 - 20 * 13.5 = 0 and 270 - 39 * 13.5 = -256.5.
  // The height follows -180 * (x / 270)^2, so the last point is at -180 * 0.95^2 = -162.45.
  ASSERT_EQ(steps.size(), 40u);
  EXPECT_NEAR(steps[0].x, 270, 1e-3);
  EXPECT_NEAR(steps[0].y, -180, 1e-3);
  EXPECT_NEAR(steps[20].x, 0, 1e-3);
  EXPECT_NEAR(steps[20].y, 0, 1e-3);
  EXPECT_NEAR(steps[39].x, -256.5, 1e-2);
  EXPECT_NEAR(steps[39].y, -162.45, 1e-2);

  Settle(book, 0.005);
  EXPECT_EQ(book.currentPage, 2);
  EXPECT_EQ(flips, 1);
  EXPECT_FALSE(autoFlip.flipping());
}

TEST_F(BookAutoFlipTest, RequestsDuringAnArcAndPastTheEndAreIgnored) {
  Book& book = MakeBook(2);
  AutoFlip& autoFlip = AutoOf(book);
  autoFlip.FlipRightPage();
  // No frame has passed since the first request, so these two meet an arc that has barely begun.
  autoFlip.FlipRightPage();
  autoFlip.FlipLeftPage();
  Seconds(4);
  EXPECT_EQ(book.currentPage, 2) << "one arc, one turn";
  EXPECT_FALSE(book.turning());
  autoFlip.FlipRightPage();
  EXPECT_FALSE(book.pageDragging);
  EXPECT_FALSE(autoFlip.flipping());
}

TEST_F(BookAutoFlipTest, ABackwardArcIsLaidBackAndTheNextRequestIsTaken) {
  // Starting on page 2 leaves a page to lift backwards. The turn does not complete, so the book
  // ends on 2 again.
  Book& book = MakeBook(4, 2);
  AutoFlip& autoFlip = AutoOf(book);
  autoFlip.FlipLeftPage();
  ASSERT_TRUE(book.pageDragging);
  EXPECT_EQ(book.flipMode(), FlipMode::LeftToRight);
  Seconds(4);
  EXPECT_EQ(book.currentPage, 2);
  EXPECT_FALSE(book.turning());
  EXPECT_FALSE(autoFlip.flipping()) << "a laid-back arc ends too";
  autoFlip.FlipRightPage();
  EXPECT_TRUE(book.pageDragging);
}

TEST_F(BookAutoFlipTest, FlippingToTheEndStopsAtTheLastSpread) {
  struct Case {
    int pages;
    int expected;
  };
  // A turn moves currentPage by 2, so an odd count ends one past it: 5 pages go 0, 2, 4, 6.
  for (Case c : {Case{4, 4}, Case{5, 6}, Case{7, 8}}) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages");
    Book& book = MakeBook(c.pages);
    AutoOf(book).StartFlipping();
    // The wait grows with the book: 12 seconds for the two turns of 4 pages, 18 for the four turns
    // of 7.
    Seconds(c.pages * 2.0 + 4);
    EXPECT_EQ(book.currentPage, c.expected);
    EXPECT_FALSE(book.turning());
    EXPECT_FALSE(Visible(book.Left));
    EXPECT_EQ(book.RightNext->object().parent(), book.object().FindChild("BookPanel"))
        << "the spread is back at rest";
    // Each round makes its own book, so the old background and book are removed at once.
    rt().DestroyNow(*background_->parent());
    rt().DestroyNow(book.object().Root());
  }
}

TEST_F(BookAutoFlipTest, FlippingBackwardToTheEndLiftsThePageOnce) {
  Book& book = MakeBook(6, 4);
  book.turnHintDelay = 0;  // only the arcs lift the page here
  AutoFlip& autoFlip = AutoOf(book);
  autoFlip.Mode = FlipMode::LeftToRight;
  autoFlip.StartFlipping();
  Seconds(4);
  EXPECT_EQ(book.currentPage, 4) << "every backward turn is laid back";
  int turningFrames = 0;
  // Counted frame by frame, since a single look at the end could miss a page that was lifted and
  // laid back in between.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    turningFrames += book.turning() ? 1 : 0;
  }
  EXPECT_EQ(turningFrames, 0) << "no more arcs once one was laid back";
}

}  // namespace
}  // namespace booktest
