// Turning pages of the rig: the layout of the leaf (its back mirrors its
// front across the fold, the masks and the shadow lie along the fold), the
// release rules (a forward turn always completes, a backward one is always
// laid back), the finishing tween's steps and the pointer's smoothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/render/rect_layout.h"
#include "game/storybook/book_geometry.h"
#include "tests/game/storybook/book_fixture.h"

namespace booktest {
namespace {

using engine::Vec2;
using engine::Vec3;
using Storybook::Book;

// The rig: 960 x 672, so pages of 480 x 672 and the spine bottom at (0, -336).
constexpr float kP = 480;
constexpr float kH = 672;

class BookTurnTest : public BookTest {
 protected:
  /// A rect node's corners in book space.
  std::array<Vec2, 4> BookCorners(const engine::Transform& t, const Book& book) {
    std::array<Vec2, 4> world = engine::GetWorldCorners(t);
    const engine::Transform& panel = book.object().FindChild("BookPanel")->transform();
    for (Vec2& v : world) v = panel.InverseTransformPoint(v);
    return world;
  }
  /// The screen point of a book-space point (overlay canvas: world = screen).
  Vec2 Screen(const Book& book, Vec3 p) {
    return book.object().FindChild("BookPanel")->transform().TransformPoint(p.xy());
  }
  /// Counts the book's OnFlip from now on (in flips_).
  void WatchFlips(Book& book) {
    flips_ = 0;
    book.OnFlip.AddListener([this] { ++flips_; });
  }
  /// Removes a book and its pages before the next case builds another.
  void Discard(Book& book) {
    rt().DestroyNow(*background_->parent());
    rt().DestroyNow(book.object().Root());
  }
  int flips_ = 0;
};

// Reflection across the fold: the perpendicular bisector of corner -> c.
Vec2 Reflect(Vec2 q, Vec2 corner, Vec2 c) {
  Vec2 m = (corner + c) * 0.5f;
  Vec2 n = (corner - c).Normalized();
  float d = Vec2::Dot(q - m, n);
  return q - n * (2 * d);
}

// Positive on the side of the corner's resting place, negative under the leaf.
float SignedDistanceToFold(Vec2 q, Vec2 corner, Vec2 c) {
  Vec2 m = (corner + c) * 0.5f;
  return Vec2::Dot(q - m, (corner - c).Normalized());
}

float DistanceToFold(Vec2 q, Vec2 corner, Vec2 c) {
  return std::fabs(SignedDistanceToFold(q, corner, c));
}

void ExpectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 0.05) << what;
  EXPECT_NEAR(got.y, want.y, 0.05) << what;
}

TEST_F(BookTurnTest, StartShowsTheSpreadAndSizesTheMasksAndShadows) {
  Book& book = MakeBook(4);
  EXPECT_FALSE(Visible(book.Left));
  EXPECT_FALSE(Visible(book.Right));
  EXPECT_EQ(Spread(book), "Fundo|P0");
  EXPECT_TRUE(book._CanInitText);
  EXPECT_EQ(book.TotalPageCount(), 4);
  EXPECT_FLOAT_EQ(book.Height(), kH);
  EXPECT_EQ(book.EndBottomLeft(), Vec3(-kP, -kH / 2, 0));
  EXPECT_EQ(book.EndBottomRight(), Vec3(kP, -kH / 2, 0));

  float shadowHeight = kP / 2 + std::sqrt(kP * kP + kH * kH);
  EXPECT_EQ(book.NextPageClip->transform().sizeDelta(), Vec2(kP + Book::kFoldOverlap, 3 * kH));
  EXPECT_EQ(book.ClippingPlane->transform().sizeDelta(), Vec2(2 * kP + kH, 3 * kH));
  for (const auto* shadow : {&book.Shadow, &book.ShadowLTR}) {
    EXPECT_NEAR((*shadow)->transform().sizeDelta().x, kP, 1e-3);
    EXPECT_NEAR((*shadow)->transform().sizeDelta().y, shadowHeight, 1e-3);
  }
  EXPECT_EQ(book.Shadow->transform().rectData()->pivot, Vec2(1, (kP / 2) / shadowHeight));
  EXPECT_EQ(book.ShadowLTR->transform().rectData()->pivot, Vec2(0, (kP / 2) / shadowHeight));
  EXPECT_FALSE(engine::Log::Contains("Book should be a child to canvas"));
}

TEST_F(BookTurnTest, WithoutACanvasTheBookLogsAndStartsAnyway) {
  Book& book = MakeBook(2, 0, {}, /*withCanvas=*/false);
  EXPECT_TRUE(engine::Log::Contains("Book should be a child to canvas"));
  EXPECT_EQ(Spread(book), "Fundo|P0");
}

TEST_F(BookTurnTest, ForwardLeafBackMirrorsTheFrontAcrossTheFold) {
  for (Vec3 finger :
       {Vec3(200, -250, 0), Vec3(-100, -100, 0), Vec3(300, 0, 0), Vec3(420, -300, 0)}) {
    SCOPED_TRACE(testing::Message() << "finger " << finger.x << ", " << finger.y);
    Book& book = MakeBook(4);
    book.DragRightPageToPoint(finger);
    ASSERT_TRUE(book.pageDragging);
    Vec2 c = book.corner().xy();
    ExpectNear(c, finger.xy(), "the corner is where the finger is");
    Vec2 ebr = book.EndBottomRight().xy();

    // The back (Right) is the front leaf folded over: corner for corner.
    std::array<Vec2, 4> front{Vec2{0, -kH / 2}, Vec2{0, kH / 2}, Vec2{kP, kH / 2},
                              Vec2{kP, -kH / 2}};
    std::array<Vec2, 4> back = BookCorners(book.Right->transform(), book);
    ExpectNear(back[0], Reflect(front[3], ebr, c), "back bottom-left = the dragged corner");
    ExpectNear(back[1], Reflect(front[2], ebr, c), "back top-left");
    ExpectNear(back[2], Reflect(front[1], ebr, c), "back top-right");
    ExpectNear(back[3], Reflect(front[0], ebr, c), "back bottom-right");
    // The unturned front stays where the page lies.
    std::array<Vec2, 4> still = BookCorners(book.Left->transform(), book);
    for (int i = 0; i < 4; ++i) ExpectNear(still[i], front[i], "front");

    // The masks and the shadow meet along the fold.
    std::array<Vec2, 4> clip = BookCorners(book.ClippingPlane->transform(), book);
    std::array<Vec2, 4> next = BookCorners(book.NextPageClip->transform(), book);
    std::array<Vec2, 4> shadow = BookCorners(book.Shadow->transform(), book);
    for (Vec2 q : {clip[2], clip[3], shadow[2], shadow[3]})
      EXPECT_NEAR(DistanceToFold(q, ebr, c), 0, 0.05);
    // The window onto the next page reaches a little under the leaf.
    for (Vec2 q : {next[0], next[1]})
      EXPECT_NEAR(SignedDistanceToFold(q, ebr, c), -Book::kFoldOverlap, 0.05);
    // The next page is revealed through the mask, the faces held by the other.
    EXPECT_EQ(book.RightNext->object().parent(), &book.NextPageClip->object());
    EXPECT_EQ(book.Left->object().parent(), &book.ClippingPlane->object());
    EXPECT_EQ(book.Right->object().parent(), &book.ClippingPlane->object());
    EXPECT_EQ(book.Left->object().siblingIndex(), 0) << "the front is drawn behind the back";
    EXPECT_EQ(book.Shadow->object().parent(), &book.Right->object());
    EXPECT_TRUE(Visible(book.Shadow));
    EXPECT_FALSE(Visible(book.ShadowLTR));
    Discard(book);
  }
}

TEST_F(BookTurnTest, BackwardLeafBackMirrorsTheFrontAcrossTheFold) {
  for (Vec3 finger : {Vec3(-200, -250, 0), Vec3(100, -100, 0), Vec3(-300, 0, 0)}) {
    SCOPED_TRACE(testing::Message() << "finger " << finger.x << ", " << finger.y);
    Book& book = MakeBook(4, 2);
    book.DragLeftPageToPoint(finger);
    ASSERT_TRUE(book.pageDragging);
    Vec2 c = book.corner().xy();
    Vec2 ebl = book.EndBottomLeft().xy();
    std::array<Vec2, 4> front{Vec2{-kP, -kH / 2}, Vec2{-kP, kH / 2}, Vec2{0, kH / 2},
                              Vec2{0, -kH / 2}};
    std::array<Vec2, 4> back = BookCorners(book.Left->transform(), book);
    ExpectNear(back[3], Reflect(front[0], ebl, c), "back bottom-right = the dragged corner");
    ExpectNear(back[2], Reflect(front[1], ebl, c), "back top-right");
    ExpectNear(back[1], Reflect(front[2], ebl, c), "back top-left");
    ExpectNear(back[0], Reflect(front[3], ebl, c), "back bottom-left");
    std::array<Vec2, 4> still = BookCorners(book.Right->transform(), book);
    for (int i = 0; i < 4; ++i) ExpectNear(still[i], front[i], "front");

    std::array<Vec2, 4> clip = BookCorners(book.ClippingPlane->transform(), book);
    std::array<Vec2, 4> next = BookCorners(book.NextPageClip->transform(), book);
    std::array<Vec2, 4> shadow = BookCorners(book.ShadowLTR->transform(), book);
    for (Vec2 q : {clip[0], clip[1], shadow[0], shadow[1]})
      EXPECT_NEAR(DistanceToFold(q, ebl, c), 0, 0.05);
    for (Vec2 q : {next[2], next[3]})
      EXPECT_NEAR(SignedDistanceToFold(q, ebl, c), -Book::kFoldOverlap, 0.05);
    EXPECT_EQ(book.LeftNext->object().parent(), &book.NextPageClip->object());
    EXPECT_EQ(book.ShadowLTR->object().parent(), &book.Left->object());
    Discard(book);
  }
}

TEST_F(BookTurnTest, AForwardReleaseAlwaysCompletesTheTurn) {
  // Let go right after the press, midway, past the spine, far outside.
  const Vec3 releases[] = {{470, -330, 0}, {200, -100, 0}, {-300, -200, 0}, {2000, 2000, 0}};
  for (Vec3 at : releases) {
    SCOPED_TRACE(testing::Message() << "released at " << at.x << ", " << at.y);
    Book& book = MakeBook(4);
    WatchFlips(book);
    book.DragRightPageToPoint({470, -330, 0});
    book.UpdateBookRTLToPoint(at);
    book.ReleasePage();
    EXPECT_FALSE(book.pageDragging);
    EXPECT_FALSE(book._CanInitText) << "cleared at the release";
    Settle(book);
    EXPECT_EQ(book.currentPage, 2);
    EXPECT_EQ(flips_, 1);
    EXPECT_TRUE(book._CanInitText);
    EXPECT_EQ(Spread(book), "P1|P2");
    EXPECT_FALSE(Visible(book.Left));
    EXPECT_FALSE(Visible(book.Right));
    EXPECT_FALSE(Visible(book.Shadow));
    EXPECT_EQ(book.RightNext->object().parent(), book.object().FindChild("BookPanel"));
    Discard(book);
  }
}

TEST_F(BookTurnTest, ABackwardReleaseIsAlwaysLaidBack) {
  Book& book = MakeBook(4, 2);
  WatchFlips(book);
  book.DragLeftPageToPoint({-470, -330, 0});
  EXPECT_EQ(Shows(book.Right), "P1");
  book.UpdateBookLTRToPoint({400, -300, 0});  // carried all the way over
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(book.currentPage, 2);
  EXPECT_EQ(flips_, 0);
  EXPECT_FALSE(book.pageDragging);
  EXPECT_FALSE(book._CanInitText) << "only a completed turn sets it again";
  EXPECT_EQ(Spread(book), "P1|P2");
  EXPECT_FALSE(Visible(book.Left));
  EXPECT_FALSE(Visible(book.Right));
  EXPECT_FALSE(Visible(book.ShadowLTR)) << "no stray shadow left for the next turn";
  // The laid-back leaf's last step ended close to the left corner.
  EXPECT_LT(book.followPoint().x, -400);
}

TEST_F(BookTurnTest, TheFinishingTweenTakesTwentyOneStepsAndEndsAfterHalfASecond) {
  Book& book = MakeBook(4);
  const Vec3 from{400, -300, 0};
  book.DragRightPageToPoint(from);
  book.ReleasePage();
  // The first step is laid out at once.
  const Vec3 step = (book.EndBottomLeft() - from) * (1.0f / 22);
  std::vector<Vec3> steps{book.followPoint()};
  std::vector<double> times{0};
  double t = 0;
  const double frame = 0.001;
  while (book.currentPage == 0 && t < 2) {
    rt().Frame(frame);
    t += frame;
    if (!(book.followPoint() == steps.back()) && book.currentPage == 0) {
      steps.push_back(book.followPoint());
      times.push_back(t);
    }
  }
  ASSERT_EQ(steps.size(), 21u);
  EXPECT_NEAR(steps.front().x, from.x + step.x, 1e-3);
  EXPECT_NEAR(steps.back().x, from.x + 21 * step.x, 1e-2) << "21/22 of the way";
  EXPECT_NEAR(steps.back().y, from.y + 21 * step.y, 1e-2);
  for (std::size_t i = 1; i < times.size(); ++i)
    EXPECT_NEAR(times[i] - times[i - 1], 0.025, 0.0015);
  EXPECT_NEAR(t, 0.525, 0.03) << "the turn completes 0.525 s after the release";
  EXPECT_EQ(book.currentPage, 2);
}

TEST_F(BookTurnTest, SlowFramesTakeTheStepsTheyMissedAndTheTurnStillEndsAfterHalfASecond) {
  // A software-drawn window shows a frame every 35 ms or so: a step waiting
  // 25 ms after each late frame would stretch the settle to 0.7 s and more.
  for (double frame : {1.0 / 60, 0.035, 0.06}) {
    Book& book = MakeBook(4);
    const Vec3 from{400, -300, 0};
    book.DragRightPageToPoint(from);
    book.ReleasePage();
    double t = 0;
    while (book.currentPage == 0 && t < 2) {
      rt().Frame(static_cast<float>(frame));
      t += frame;
    }
    EXPECT_EQ(book.currentPage, 2) << frame;
    EXPECT_LE(t, 0.525 + frame + 1e-6) << "frames of " << frame << " s";
    EXPECT_GE(t, 0.525 - 1e-6) << "frames of " << frame << " s";
  }
}

TEST_F(BookTurnTest, ThePointerIsFollowedWithSmoothingThatGrowsWithTheFrameTime) {
  Book& book = MakeBook(4);
  Vec3 start{400, -300, 0};
  engine::Input::FeedPointer(Screen(book, start), true);
  book.OnMouseDragRightPage();
  ASSERT_TRUE(book.pageDragging);
  EXPECT_NEAR(book.followPoint().x, start.x, 1e-3);
  EXPECT_NEAR(book.followPoint().y, start.y, 1e-3);

  Vec3 target{100, -100, 0};
  engine::Input::FeedPointer(Screen(book, target), true);
  rt().Frame(1.0 / 60);  // a sixth of the way at 60 frames a second
  EXPECT_NEAR(book.followPoint().x, start.x + (target.x - start.x) / 6, 0.05);
  EXPECT_NEAR(book.followPoint().y, start.y + (target.y - start.y) / 6, 0.05);
  rt().Frame(0.1);  // at 10 frames a second it jumps to the finger
  EXPECT_NEAR(book.followPoint().x, target.x, 0.05);
  EXPECT_NEAR(book.followPoint().y, target.y, 0.05);
  EXPECT_NEAR(book.corner().x, target.x, 0.05);

  book.OnMouseRelease();
  Settle(book);
  EXPECT_EQ(book.currentPage, 2);
}

TEST_F(BookTurnTest, WhileNotInteractableThePointerNeitherTakesFollowsNorReleases) {
  Book& book = MakeBook(4);
  WatchFlips(book);
  book.interactable = false;
  engine::Input::FeedPointer(Screen(book, {400, -300, 0}), true);
  book.OnMouseDragRightPage();
  EXPECT_FALSE(book.pageDragging);
  EXPECT_FALSE(Visible(book.Left));

  book.interactable = true;
  book.OnMouseDragRightPage();
  ASSERT_TRUE(book.pageDragging);
  book.interactable = false;
  Vec3 held = book.followPoint();
  engine::Input::FeedPointer(Screen(book, {0, 0, 0}), true);
  Frames(3);
  EXPECT_EQ(book.followPoint(), held) << "not followed";
  book.OnMouseRelease();
  EXPECT_TRUE(book.pageDragging) << "not released";
  book.interactable = true;
  book.OnMouseRelease();
  Settle(book);
  EXPECT_EQ(flips_, 1);
}

TEST_F(BookTurnTest, TurnsWithNothingToTurnAndReleasesWithoutATurnAreIgnored) {
  struct Case {
    int pages;
    int currentPage;
    bool forward;
  };
  const Case cases[] = {{4, 4, true}, {4, 5, true}, {4, 0, false}, {4, -1, false}, {0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pages << " pages at " << c.currentPage);
    Book& book = MakeBook(c.pages, c.currentPage);
    WatchFlips(book);
    std::string spread = Spread(book);
    if (c.forward)
      book.DragRightPageToPoint({400, -300, 0});
    else
      book.DragLeftPageToPoint({-400, -300, 0});
    EXPECT_FALSE(book.pageDragging);
    EXPECT_FALSE(Visible(book.Left));
    EXPECT_FALSE(Visible(book.Right));
    book.ReleasePage();
    Frames(60);
    EXPECT_EQ(flips_, 0);
    EXPECT_TRUE(book._CanInitText) << "a release without a turn changes nothing";
    EXPECT_EQ(book.currentPage, c.currentPage);
    EXPECT_EQ(Spread(book), spread);
    Discard(book);
  }
}

TEST_F(BookTurnTest, ATurnBegunWhileTheLeafSettlesCompletesTheEarlierTurnFirst) {
  Book& book = MakeBook(6);
  WatchFlips(book);
  book.DragRightPageToPoint({400, -300, 0});
  book.ReleasePage();
  Frames(5);
  ASSERT_TRUE(book.turning());
  // The reader's finger waits for the leaf...
  engine::Input::FeedPointer(Screen(book, {400, -300, 0}), true);
  book.OnMouseDragRightPage();
  EXPECT_FALSE(book.pageDragging);
  EXPECT_EQ(book.currentPage, 0);
  // ...an automatic turn ends the settling turn at once and starts on the new spread.
  book.DragRightPageToPoint({400, -300, 0});
  EXPECT_EQ(flips_, 1);
  EXPECT_EQ(book.currentPage, 2);
  EXPECT_TRUE(book.pageDragging);
  EXPECT_EQ(Shows(book.Left), "P2");
  EXPECT_EQ(Shows(book.Right), "P3");
  EXPECT_EQ(Shows(book.RightNext), "P4");
  book.ReleasePage();
  Settle(book);
  EXPECT_EQ(book.currentPage, 4);
  EXPECT_EQ(flips_, 2);
}

}  // namespace
}  // namespace booktest
