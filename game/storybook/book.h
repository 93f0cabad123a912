#pragma once
// The scene's book: pages in reading order shown one spread at a time
// (currentPage - 1 | currentPage), and the right page turned toward the left
// by its corner with a page-curl: the leaf bends along a fold line, its back
// follows the corner, a mask reveals the page underneath and a shadow lies
// along the fold. A released forward turn always completes; a backward turn
// is always laid back. All geometry is in book space (see book_geometry.h).
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"
#include "game/core/singletons.h"
#include "game/storybook/flip_mode.h"
#include "game/storybook/sc_writing_tp.h"

namespace engine {
class Canvas;
class Image;
class Registry;
}  // namespace engine

namespace Storybook {

void RegisterBookTypes(engine::Registry& registry);

class Book : public _ResetedInstance<Book> {
 public:
  static void Describe(engine::ComponentType<Book>& type);

  // The canvas that draws the book; the nearest one above when unset.
  engine::Ref<engine::Canvas> canvas;

 private:
  // The panel whose rectangle (W x H, pivot at its centre) defines book space.
  engine::Ref<engine::SceneObject> BookPanel;

 public:
  // Shown in a slot where there is no page (before the first, past the last).
  engine::Ref<engine::SceneObject> background;
  // The page templates in reading order (another part may replace the list).
  std::vector<engine::Ref<engine::SceneObject>> bookPages;
  // The reader may turn pages: gates the drag start, following and release.
  bool interactable = true;
  // Texts of pages that appear now may start typing by themselves.
  bool _CanInitText = true;
  bool enableShadowEffect = true;
  // The page on the right of the spread; the left shows currentPage - 1.
  int32_t currentPage = 0;
  // Mask holding the turning leaf (both of its faces).
  engine::Ref<engine::Image> ClippingPlane;
  // Mask revealing the page under the turning leaf.
  engine::Ref<engine::Image> NextPageClip;
  engine::Ref<engine::Image> Shadow;
  engine::Ref<engine::Image> ShadowLTR;
  // Page slots (each carries a Sc_ManagePage). Left: the unturned front of a
  // forward turn, the back of a backward one; Right the other way round.
  engine::Ref<engine::Image> Left;
  engine::Ref<engine::Image> LeftNext;
  engine::Ref<engine::Image> Right;
  engine::Ref<engine::Image> RightNext;
  // Raised after every completed turn.
  engine::EventList OnFlip;
  // Seconds of rest on a finished spread before its corner lifts a little
  // and settles back, to show a reader that the page turns (0: never). It
  // shows once per spread, and no more once the reader has turned a page.
  float turnHintDelay = 0;
  // How far, in book units, the window onto the next page reaches under the
  // turning leaf (and is wider for it): two masks meeting edge to edge along
  // a slanted fold would leave a dotted seam between them.
  static constexpr float kFoldOverlap = 1.5f;

 private:
  float radius1 = 0;
  float radius2 = 0;
  engine::Vec3 sb;
  engine::Vec3 st;
  engine::Vec3 c;
  engine::Vec3 ebr;
  engine::Vec3 ebl;
  engine::Vec3 f;

 public:
  // A turn is under way (by the pointer or by AutoFlip); cleared at the release.
  bool pageDragging = false;

 private:
  FlipMode mode = FlipMode::RightToLeft;
  engine::RoutineHandle currentCoroutine;

 public:
  [[nodiscard]] int TotalPageCount() const { return static_cast<int>(bookPages.size()); }
  [[nodiscard]] engine::Vec3 EndBottomLeft() const { return ebl; }
  [[nodiscard]] engine::Vec3 EndBottomRight() const { return ebr; }
  [[nodiscard]] float Height() const;

  // Pointer bindings of the page areas (ignored while not interactable).
  void OnMouseDragRightPage();
  void OnMouseDragLeftPage();
  void OnMouseRelease();
  // A tap on the right page turns it, as a drag let go at once would
  // (ignored while not interactable).
  void OnMouseTapRightPage();

  // Begin a turn in `direction` with the follow point at point (book space):
  // forward (RightToLeft) or backward.
  void DragPageToPoint(FlipMode direction, engine::Vec3 point);
  void DragRightPageToPoint(engine::Vec3 point);
  void DragLeftPageToPoint(engine::Vec3 point);
  // Lay out a turn in `direction` for this follow point: the page-curl step.
  void UpdateBookToPoint(FlipMode direction, engine::Vec3 followLocation);
  void UpdateBookRTLToPoint(engine::Vec3 followLocation);
  void UpdateBookLTRToPoint(engine::Vec3 followLocation);
  // End the drag and let the leaf finish on its own.
  void ReleasePage();
  // Move the follow point to a bottom corner, then complete / cancel the turn.
  void TweenForward();
  void TweenBack();
  // The follow point to `to` in steps of 0.025 s, then onFinish (not started).
  engine::Routine TweenTo(engine::Vec3 to, float duration, std::function<void()> onFinish);
  // A screen point (pixels, y up) in book space, by the way the canvas draws.
  [[nodiscard]] engine::Vec3 transformPoint(engine::Vec3 mouseScreenPos) const;
  // Follow the pointer for one frame.
  void UpdateBook();
  // The spread's texts are done: the reader may turn the page. This also
  // holds for the spread a turn under way will lay back.
  void AllowTurning();

  // A turn is being dragged or its finishing tween still runs.
  [[nodiscard]] bool turning() const { return pageDragging || tweenFinish_ != nullptr; }
  // The corner is lifting or settling to show that the page turns.
  [[nodiscard]] bool hinting() const { return hinting_; }
  // Read-only views of the layout state (tests and tools).
  [[nodiscard]] engine::Vec3 followPoint() const { return f; }
  [[nodiscard]] engine::Vec3 corner() const { return c; }
  [[nodiscard]] FlipMode flipMode() const { return mode; }

  void OnStart() override;
  void OnFrame() override;

 private:
  void Flip();
  void UpdateSprites();
  void CalcCurlCriticalPoints();
  engine::Vec3 Calc_C_Position(engine::Vec3 followLocation);
  float CalcClipAngle(engine::Vec3 c, engine::Vec3 bookCorner, engine::Vec3& t1);
  float normalizeT1X(float t1, engine::Vec3 corner, engine::Vec3 sb);

  // One direction of a turn: the slots and corners it moves (book.cpp).
  struct TurnSide;
  [[nodiscard]] static const TurnSide& SideOf(FlipMode direction);
  // The page index on the leaf's front.
  [[nodiscard]] int FrontIndex(const TurnSide& side) const;
  [[nodiscard]] bool HasPageToTurn(const TurnSide& side) const;
  // The settling callback of a laid-back turn (SettleRight: a forward one).
  void Settle(const TurnSide& side);
  void SettleRight();
  // Starts the tween toward a corner with the callback run at its end.
  void StartTween(engine::Vec3 to, std::function<void()> finish);
  // Runs the pending end of the finishing tween (once).
  void FinishTween();
  // A turn may not begin while a finishing tween runs: that turn ends first.
  void CompleteRunningTween();
  void Layout(engine::Vec3 followLocation);

  // The turn hint (book_turn_hint.cpp): counts the rest on a finished spread
  // and lifts the corner once it has lasted.
  void UpdateTurnHint();
  engine::Routine TurnHint();
  // The reader takes the page while the hint shows it: the leaf is theirs.
  bool TakeOverHint();

  // Prepare ahead (book_prepare.cpp): once a spread shows, the pictures of
  // the spreads before and after it are rasterised off the frame, so a turn
  // finds them ready.
  void PrepareNearbyPictures();
  // The spread (current page, page count) whose neighbours were asked for.
  std::pair<int, int> preparedFor_{std::numeric_limits<int>::min(), 0};

  // The template a slot shows for a page index (background when out of range).
  [[nodiscard]] engine::SceneObject* PageOr(int index) const;
  void Fill(const engine::Ref<engine::Image>& slot, engine::SceneObject* page);
  [[nodiscard]] engine::Transform* PanelTransform() const;
  [[nodiscard]] engine::Vec3 World(engine::Vec3 bookPoint) const;

  // A spread page as it stood before a turn. A laid-back turn shows the page
  // again with its texts as far as they had come, not as a page that appears
  // anew: those texts would stay empty and lock the book, or, allowed to
  // type, would type again and reopen a decision already taken.
  struct StandingPage {
    engine::Ref<engine::SceneObject> page;              // the template the copy came from
    std::vector<std::optional<WritingProgress>> texts;  // its typewriters, in order
    // Whether each object of the copy was switched on (depth first): what the
    // page's texts switched (a button shown at their end) stays so.
    std::vector<bool> switchedOn;
  };
  [[nodiscard]] StandingPage Standing(const engine::Ref<engine::Image>& slot, int index) const;
  void ShowStanding(const engine::Ref<engine::Image>& slot, int index,
                    const StandingPage& standing) const;
  // Remembers the spread as it stands when a turn begins.
  void RememberSpread();
  // The settling callbacks' refill: the spread again, as it stood.
  void LayBackSpread();

  // Puts LeftNext and RightNext back exactly where the scene laid them out:
  // a leaf's trip through the rotated masks leaves rounding in their
  // placement that would otherwise pile up turn after turn.
  void RestSpread();

  struct RestingPlace {
    bool known = false;
    engine::Vec3 localPosition;
    engine::Vec3 localEuler;
  };
  RestingPlace leftNextRest_;
  RestingPlace rightNextRest_;
  StandingPage leftStanding_;
  StandingPage rightStanding_;
  // The reader could turn the page when the turn under way began.
  bool interactableBeforeTurn_ = true;
  std::function<void()> tweenFinish_;
  // The pointer began the turn under way (only then does the book follow it
  // and does the pointer's release end it).
  bool pointerTurn_ = false;

  // The turn hint's state.
  bool hinting_ = false;
  engine::RoutineHandle hintRoutine_;
  float restSeconds_ = 0;
  int hintedPage_ = std::numeric_limits<int>::min();
  bool readerHasTurned_ = false;
};

}  // namespace Storybook
