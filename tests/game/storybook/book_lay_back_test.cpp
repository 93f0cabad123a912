// A lifted page laid back down, on the real first basketball book: the spread
// the reader returns to shows its texts as they stood (no retyping, no second
// decision, no points added again), the book turns as before, and a forward
// turn still works afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween_service.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/rich_text_label.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_events.h"
#include "game/storybook/auto_flip.h"
#include "game/storybook/book.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/sc_manage_page.h"
#include "game/storybook/sc_writing_tp.h"
#include "tests/support/content_fixture.h"

namespace Storybook {
namespace {

using engine::Vec3;

const std::string kMarker = "<sprite=\"RetBTMP\" name=\"RetB\">";

// Book-space points (960 x 672, spine on x = 0, bottom at y = -336): where the
// reader takes the left page and where the finger lets it go; the same for the
// right page's corner and a forward turn.
constexpr Vec3 kLeftPress{-340, -40, 0};
constexpr Vec3 kLeftLetGo{160, -90, 0};
constexpr Vec3 kRightPress{445, 298, 0};
constexpr Vec3 kRightLetGo{-380, 240, 0};

class BookLayBackTest : public testsupport::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    engine::Input::Reset();
    MountContent(STORYBOOK_ASSETS_DIR);
    auto render = engine::RenderService::CreateOffscreen(1280, 720);
    ASSERT_TRUE(render);
    rt().AddService(std::make_unique<engine::EventSystem>());
    engine::TweenService::Install(rt());
    rt().AddService(
        std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioDevice>()));
    rt().AddService(std::move(render));
    rt().SetSceneSource(std::make_unique<engine::ContentSceneSource>());
    Open();
  }
  /// The book scene, loaded afresh and started; `change` may alter its
  /// page templates before the book shows them.
  void Open(const std::function<void()>& change = {}) {
    ASSERT_TRUE(rt().LoadScene("Basquete_Book_1"));
    ASSERT_TRUE(rt().ApplyPendingLoad());
    if (change) change();
    Step();
    book_ = Book::_.Get();
    ASSERT_TRUE(book_);
    flips_ = 0;
    book_->OnFlip.AddListener([this] { ++flips_; });
  }
  void TearDown() override {
    engine::Input::Reset();
    ContentTest::TearDown();
    engine::Resources::ClearCache();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kFrame);
  }
  /// One frame with the pointer at a book-space point, held or not.
  void Pointer(Vec3 at, bool down) {
    engine::SceneObject* panel = book_->object().FindChild("BookPanel");
    engine::Input::BeginFrame();
    engine::Input::FeedPointer(panel->transform().TransformPoint(at.xy()), down);
    rt().Frame(kFrame);
  }
  /// A press and its release at a book-space point.
  void TapAt(Vec3 at) {
    Pointer(at, false);
    Pointer(at, true);
    Pointer(at, false);
  }
  /// The same at a point of the screen (world = screen on the overlay canvas).
  void TapScreen(engine::Vec2 at) {
    for (bool down : {false, true, false}) {
      engine::Input::BeginFrame();
      engine::Input::FeedPointer(at, down);
      rt().Frame(kFrame);
    }
  }
  /// A finger drag over half a second, then the release.
  void Drag(Vec3 from, Vec3 to) {
    const int frames = 30;
    for (int i = 0; i <= frames; ++i) Pointer(from + (to - from) * (float(i) / frames), true);
    Pointer(to, false);
    Pointer(to, false);
  }
  /// Frames until the leaf has settled and the book's tween is done.
  void Settle() {
    for (int i = 0; i < 300 && book_->turning(); ++i) Step();
  }

  static engine::SceneObject* CopyIn(const engine::Ref<engine::Image>& slot) {
    auto* manager = slot ? slot->object().GetComponent<Sc_ManagePage>() : nullptr;
    return manager ? manager->Filho.Get() : nullptr;
  }
  static Sc_WritingTP* Writer(const engine::Ref<engine::Image>& slot) {
    engine::SceneObject* copy = CopyIn(slot);
    engine::SceneObject* text = copy ? copy->FindChild("Texto") : nullptr;
    return text ? text->GetComponent<Sc_WritingTP>() : nullptr;
  }
  static std::string Shown(const engine::Ref<engine::Image>& slot) {
    Sc_WritingTP* writer = Writer(slot);
    auto* label = writer ? writer->object().GetComponent<engine::RichTextLabel>() : nullptr;
    return label ? label->text() : "<sem texto>";
  }
  std::string Spread() const { return Shown(book_->LeftNext) + " | " + Shown(book_->RightNext); }
  static void Tap(Sc_WritingTP* writer) {
    engine::PointerEventData data;
    if (writer) writer->OnPointerClick(data);
  }
  engine::SceneObject& Card(const std::string& name) {
    engine::SceneObject* card = rt().activeScene().Find("Canvas/Respostas/" + name);
    EXPECT_TRUE(card) << name;
    static engine::SceneObject none("nada");
    return card ? *card : none;
  }
  bool CardsOpen() { return Card("Resposta1").activeSelf() || Card("Resposta2").activeSelf(); }
  static int Decisions() { return engine::Preferences::GetInt("Decisions", 12345); }

  /// Taps the spread's texts as they type until the book may turn or a
  /// decision opens.
  void Read() {
    for (int i = 0; i < 1200 && !(book_->interactable && !book_->turning()) && !CardsOpen(); ++i) {
      for (const auto* slot : {&book_->LeftNext, &book_->RightNext})
        if (Sc_WritingTP* writer = Writer(*slot); writer && writer->IsWriting()) Tap(writer);
      Step();
    }
  }
  void TurnForward() {
    Drag(kRightPress, kRightLetGo);
    Settle();
  }

  Book* book_ = nullptr;
  int flips_ = 0;
};

// Both ways of laying a page back, on a spread whose texts are done and on the
// decision's spread after the answer was typed in.
TEST_F(BookLayBackTest, ALaidBackPageShowsTheSpreadAsItStoodAndTheBookTurnsOn) {
  struct LayBack {
    const char* what;
    bool left;
  };
  const LayBack ways[] = {{"the left page lifted and let go", true},
                          {"a forward turn laid back", false}};
  auto layBack = [&](const LayBack& way) {
    if (way.left) {
      Drag(kLeftPress, kLeftLetGo);
    } else {
      // A released forward turn always completes: the leaf is laid back
      // through the operation the scene may wire instead.
      book_->DragRightPageToPoint({400, -300, 0});
      Step(10);
      book_->TweenBack();
    }
    Settle();
  };

  ASSERT_EQ(book_->currentPage, 1);
  Read();
  TurnForward();
  ASSERT_EQ(book_->currentPage, 3);
  Read();
  ASSERT_TRUE(book_->interactable);

  for (int spread : {3, 5}) {
    SCOPED_TRACE("spread " + std::to_string(spread - 1) + "|" + std::to_string(spread));
    if (spread == 5) {
      TurnForward();
      ASSERT_EQ(book_->currentPage, 5);
      Read();
      ASSERT_TRUE(CardsOpen());
      ASSERT_NE(Shown(book_->RightNext).find(kMarker), std::string::npos);
      Step(30);  // the cards finish appearing
      engine::PointerEventData data;
      auto* card = Card("Resposta2").GetComponent<BookScript_ClickOptions>();
      card->OnPointerDown(data);
      card->OnPointerUp(data);
      Read();
      ASSERT_EQ(Decisions(), -1);
      ASSERT_NE(Shown(book_->RightNext).find("jogar sozinha, sem chamar ninguém."),
                std::string::npos);
    }
    ASSERT_TRUE(book_->interactable);
    const std::string done = Spread();
    ASSERT_EQ(Shown(book_->LeftNext), Writer(book_->LeftNext)->TextToWrite());
    ASSERT_EQ(Shown(book_->RightNext), Writer(book_->RightNext)->TextToWrite());
    const int decisions = Decisions();
    const int flips = flips_;

    for (const LayBack& way : ways) {
      SCOPED_TRACE(way.what);
      engine::SceneObject* before = CopyIn(book_->RightNext);
      layBack(way);
      ASSERT_FALSE(book_->turning());
      EXPECT_NE(CopyIn(book_->RightNext), before) << "the spread's pages are shown anew";
      // Right away and from then on: the texts complete, nothing retyped,
      // no decision opened again.
      for (int frame = 0; frame < 90; ++frame) {
        EXPECT_EQ(Spread(), done) << "frame " << frame;
        EXPECT_FALSE(CardsOpen()) << "frame " << frame;
        if (HasFailure()) break;
        Step();
      }
      EXPECT_FALSE(Writer(book_->LeftNext)->IsWriting());
      EXPECT_FALSE(Writer(book_->RightNext)->IsWriting());
      EXPECT_EQ(book_->currentPage, spread);
      EXPECT_EQ(flips_, flips) << "a laid-back turn raises no OnFlip";
      EXPECT_EQ(Decisions(), decisions);
      EXPECT_TRUE(book_->interactable);
      // A tap on a finished left text changes nothing (one on the right
      // page would turn it).
      Tap(Writer(book_->LeftNext));
      Step();
      EXPECT_EQ(Spread(), done);
      EXPECT_EQ(Decisions(), decisions);
    }
  }

  // A forward turn still works, and the next spread types as usual.
  TurnForward();
  EXPECT_EQ(book_->currentPage, 7);
  Step(30);
  std::string typing = Shown(book_->LeftNext);
  EXPECT_FALSE(typing.empty());
  EXPECT_LT(typing.size(), Writer(book_->LeftNext)->TextToWrite().size()) << "typed, not shown";
  EXPECT_FALSE(book_->interactable);
  Read();
  EXPECT_EQ(Shown(book_->RightNext), Writer(book_->RightNext)->TextToWrite());
  EXPECT_EQ(Decisions(), -1);
}

// An automatic turn (AutoFlip) may lift the left page while the spread is
// still typing: the texts go on from where they stood and the book is freed
// when the spread's last text ends, also when it ends during the turn.
TEST_F(BookLayBackTest, AnAutomaticLayBackOfASpreadStillTypingLetsItsTextsGoOn) {
  struct Case {
    const char* what;
    bool rightTyping;  // the left text is done, the right one types
  };
  const Case cases[] = {{"the left text typing", false},
                        {"the right text typing and ending during the turn", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    Read();
    TurnForward();
    ASSERT_EQ(book_->currentPage, 3);
    Step(2);  // the spread's copies start
    if (c.rightTyping) Tap(Writer(book_->LeftNext));
    Step(20);
    const auto& slot = c.rightTyping ? book_->RightNext : book_->LeftNext;
    ASSERT_TRUE(Writer(slot) && Writer(slot)->IsWriting());
    ASSERT_FALSE(book_->interactable);
    const std::string whole = Writer(slot)->TextToWrite();
    const std::string before = Shown(slot);

    book_->object().GetComponent<AutoFlip>()->FlipLeftPage();
    ASSERT_TRUE(book_->pageDragging);
    if (c.rightTyping) {
      Step(5);
      Tap(Writer(book_->RightNext));  // the right page stays in place: its text ends now
    }
    Settle();
    Step();
    ASSERT_EQ(book_->currentPage, 3);

    const std::string now = Shown(slot);
    EXPECT_GE(now.size(), before.size());
    EXPECT_EQ(whole.compare(0, now.size(), now), 0)
        << "'" << now << "' is not the start of '" << whole << "'";
    if (c.rightTyping) {
      EXPECT_EQ(now, whole);
      EXPECT_TRUE(book_->interactable) << "the spread's last text ended during the turn";
    } else {
      EXPECT_TRUE(Writer(slot)->IsWriting()) << "the left text types on";
      EXPECT_FALSE(book_->interactable);
      for (int i = 0; i < 1200 && !book_->interactable; ++i) Step();
      EXPECT_TRUE(book_->interactable) << "the chain went on to the right text's end";
      EXPECT_EQ(Shown(book_->LeftNext), Writer(book_->LeftNext)->TextToWrite());
      EXPECT_EQ(Shown(book_->RightNext), Writer(book_->RightNext)->TextToWrite());
    }
    TurnForward();
    EXPECT_EQ(book_->currentPage, 5);
  }
}

// Book-space points on the right page: its picture and its text.
constexpr Vec3 kRightPicture{240, 150, 0};
constexpr Vec3 kRightText{240, -250, 0};

// A tap on the right page turns it once the spread's texts are done; before
// that, a tap on a text being typed only shows it whole.
TEST_F(BookLayBackTest, ATapTurnsAFinishedSpreadAndOnlyCompletesATextBeingTyped) {
  Step(5);
  ASSERT_TRUE(Writer(book_->LeftNext)->IsWriting());
  TapAt(kRightPicture);
  Settle();
  EXPECT_EQ(book_->currentPage, 1) << "a locked book does not turn";
  TapAt({-240, -250, 0});  // the left text, being typed
  EXPECT_EQ(Shown(book_->LeftNext), Writer(book_->LeftNext)->TextToWrite());
  Settle();
  EXPECT_EQ(book_->currentPage, 1);

  Read();
  ASSERT_TRUE(book_->interactable);
  TapAt(kRightPicture);
  EXPECT_TRUE(book_->turning());
  Settle();
  EXPECT_EQ(book_->currentPage, 3);
  EXPECT_EQ(flips_, 1);

  // The finished right text is part of the page: a tap there turns it too.
  Read();
  TapAt(kRightText);
  Settle();
  EXPECT_EQ(book_->currentPage, 5);
  EXPECT_EQ(flips_, 2);
}

// Texts that end in their first step hand over at once: the spread unlocks
// whichever of its texts is empty.
TEST_F(BookLayBackTest, AnEmptyTextHandsOverAtOnceAndTheSpreadUnlocks) {
  struct Case {
    const char* what;
    bool emptyLeft, emptyRight;
  };
  for (Case c : {Case{"empty left text", true, false}, Case{"empty right text", false, true},
                 Case{"both empty", true, true}}) {
    SCOPED_TRACE(c.what);
    Open([&] {
      for (auto [page, empty] : {std::pair{0, c.emptyLeft}, std::pair{1, c.emptyRight}}) {
        engine::SceneObject* text =
            rt().activeScene().Find("Paginas/Pagina" + std::to_string(page) + "/Texto");
        ASSERT_TRUE(text);
        if (empty) text->GetComponent<engine::RichTextLabel>()->SetText("");
      }
    });
    for (int i = 0; i < 600 && !book_->interactable; ++i) Step();
    ASSERT_TRUE(book_->interactable);
    EXPECT_EQ(Shown(book_->LeftNext), Writer(book_->LeftNext)->TextToWrite());
    EXPECT_EQ(Shown(book_->RightNext), Writer(book_->RightNext)->TextToWrite());
    if (c.emptyLeft && !c.emptyRight) {
      EXPECT_FALSE(Shown(book_->RightNext).empty());
    }
    TurnForward();
    EXPECT_EQ(book_->currentPage, 3);
  }
}

// The last page shows its button when its text ends; a page laid back shows
// it again, as it stood.
TEST_F(BookLayBackTest, ALaidBackPageKeepsTheButtonItsTextShowed) {
  for (int spread = 1; spread < 7; spread += 2) {
    Read();
    if (CardsOpen()) {
      for (int i = 0; i < 30; ++i) Step();  // the cards finish appearing
      engine::PointerEventData data;
      auto* card = Card("Resposta1").GetComponent<BookScript_ClickOptions>();
      card->OnPointerDown(data);
      card->OnPointerUp(data);
      Read();
    }
    TurnForward();
  }
  ASSERT_EQ(book_->currentPage, 7);
  Read();
  auto button = [&] { return CopyIn(book_->RightNext)->FindChild("Jogar"); };
  for (int i = 0; i < 600 && !button()->activeSelf(); ++i) Step();
  ASSERT_TRUE(button()->activeSelf());
  const std::string done = Spread();

  // The book stays locked on the last page; an automatic turn lifts it anyway.
  book_->object().GetComponent<AutoFlip>()->FlipLeftPage();
  ASSERT_TRUE(book_->pageDragging);
  Settle();
  Step();
  ASSERT_EQ(book_->currentPage, 7);
  EXPECT_TRUE(button()->activeSelf()) << "the button is shown again";
  EXPECT_EQ(Spread(), done);
}

// After a rest on the first finished spread the corner lifts and settles
// back once; the spread is as it was and turns as before.
TEST_F(BookLayBackTest, TheCornerLiftsOnceAfterARestToShowThatThePageTurns) {
  ASSERT_GT(book_->turnHintDelay, 0) << "the book rig asks for the hint";
  Read();
  const std::string done = Spread();
  int hintFrames = 0;
  float highest = -1e9f;
  for (int i = 0; i < int((book_->turnHintDelay + 8) * 60); ++i) {
    Step();
    if (!book_->hinting()) continue;
    ++hintFrames;
    highest = std::max(highest, book_->corner().y);
  }
  EXPECT_GT(hintFrames, 20);
  EXPECT_LT(hintFrames, 90) << "once, briefly";
  EXPECT_GT(highest, book_->EndBottomRight().y + 20) << "the corner lifted";
  EXPECT_FALSE(book_->turning());
  EXPECT_EQ(book_->currentPage, 1);
  EXPECT_EQ(flips_, 0);
  EXPECT_EQ(Spread(), done);
  EXPECT_TRUE(book_->interactable);

  // A finger that takes the page while the hint shows it turns it.
  Open();
  Read();
  for (int i = 0; i < 600 && !book_->hinting(); ++i) Step();
  ASSERT_TRUE(book_->hinting());
  Drag({440, -300, 0}, kRightLetGo);
  Settle();
  EXPECT_EQ(book_->currentPage, 3);
  // A reader who turns pages needs no more hints.
  Read();
  for (int i = 0; i < int((book_->turnHintDelay + 3) * 60); ++i) {
    Step();
    ASSERT_FALSE(book_->hinting());
  }
}

// The tap that showed a decision's text whole, and a second one that lands
// on a card still appearing, choose nothing; a tap once it stands does.
TEST_F(BookLayBackTest, AStrayTapDoesNotDecide) {
  for (int spread = 1; spread < 5; spread += 2) {
    Read();
    TurnForward();
  }
  ASSERT_EQ(book_->currentPage, 5);
  for (int i = 0; i < 1200 && !Writer(book_->RightNext)->IsWriting(); ++i) {
    if (Writer(book_->LeftNext)->IsWriting()) Tap(Writer(book_->LeftNext));
    Step();
  }
  ASSERT_TRUE(Writer(book_->RightNext)->IsWriting());
  TapAt(kRightText);
  ASSERT_TRUE(CardsOpen()) << "the tap showed the text whole and the cards opened";
  engine::Vec2 card = Card("Resposta1").transform().position().xy();
  TapScreen(card);
  EXPECT_TRUE(CardsOpen());
  EXPECT_EQ(Decisions(), 0) << "a card still appearing takes no tap";
  for (int i = 0; i < 30; ++i) Step();
  TapScreen(card);
  EXPECT_FALSE(CardsOpen());
  EXPECT_EQ(Decisions(), 1);
}

}  // namespace
}  // namespace Storybook
