#include "game/storybook/book.h"

#include <algorithm>

#include <cmath>
#include <string>
#include <utility>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/ui/input.h"
#include "game/storybook/book_geometry.h"
#include "game/storybook/sc_manage_page.h"

namespace Storybook {
namespace {

using engine::Image;
using engine::Ref;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTweenStep = 0.025f;
constexpr float kTweenSeconds = 0.55f;
// The overlap along a mask's local x axis turned by `degrees` in book space.
Vec3 SeamOverlap(float degrees) {
  float radians = degrees / kDegreesPerRadian;
  return {Book::kFoldOverlap * std::cos(radians), Book::kFoldOverlap * std::sin(radians), 0};
}

Transform* T(const Ref<Image>& slot) {
  Image* image = slot.Get();
  return image ? &image->transform() : nullptr;
}

void Show(const Ref<Image>& slot, bool on) {
  if (Image* image = slot.Get()) image->object().SetActive(on);
}

void Reparent(Transform* t, Transform* parent) {
  // Does nothing when either side is missing, so a book lacking a mask keeps its slots where they
  // are.
  if (t && parent) t->SetParent(parent, true);
}

void SetLocalRotation(Transform* t, float degrees) {
  if (t) t->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace

float Book::Height() const {
  Transform* panel = PanelTransform();
  return panel ? panel->rectSize().y : 0.0f;
}

Transform* Book::PanelTransform() const {
  // Never null: without a BookPanel the book's own transform stands in, which is why callers use
  // the result untested.
  if (engine::SceneObject* panel = BookPanel.Get()) return &panel->transform();
  return &transform();
}

Vec3 Book::World(Vec3 bookPoint) const {
  Transform* panel = PanelTransform();
  // Only x and y go through the panel's transform; z is the panel's own, so leaf and masks stay in
  // its plane.
  return Vec3(panel->TransformPoint(bookPoint.xy()), panel->position().z);
}

// --- Start ------------------------------------------------------------------

void Book::OnStart() {
  // Raised before UpdateSprites puts the first page copies into their slots.
  _CanInitText = true;
  if (!canvas) canvas = object().GetComponentInParent<engine::Canvas>();
  if (!canvas) engine::Log::Error("Book should be a child to canvas", this);
  if (!BookPanel)
    engine::Log::Error("Book sem BookPanel: o próprio objeto do livro faz as vezes do painel",
                       this);
  const std::pair<const char*, const Ref<Image>*> parts[] = {{"ClippingPlane", &ClippingPlane},
                                                             {"NextPageClip", &NextPageClip},
                                                             {"Left", &Left},
                                                             {"LeftNext", &LeftNext},
                                                             {"Right", &Right},
                                                             {"RightNext", &RightNext}};
  for (const auto& [name, part] : parts)
    if (!*part)
      engine::Log::Error(std::string("Book sem ") + name + ": as páginas não viram", this);

  Show(Left, false);
  Show(Right, false);
  UpdateSprites();
  CalcCurlCriticalPoints();
  auto remember = [this](const Ref<Image>& slot, RestingPlace& place) {
    Transform* t = T(slot);
    // A place counts only for a slot directly under the panel. Local values taken under another
    // parent would put the slot somewhere else when RestSpread writes them back.
    place.known = t && t->parent() == PanelTransform();
    if (!place.known) return;
    place.localPosition = t->localPosition();
    place.localEuler = t->localEulerAngles();
  };
  remember(LeftNext, leftNextRest_);
  remember(RightNext, rightNextRest_);

  Vec2 size = PanelTransform()->rectSize();
  float pageWidth = size.x / 2;
  float pageHeight = size.y;
  // For a panel of 800 by 300 a page is 400 by 300 with a diagonal of 500, so the shadow is 700
  // high. Its pivot sits 200 above its lower edge, about 0.286 of the height.
  float shadowHeight = pageWidth / 2 + std::sqrt(pageWidth * pageWidth + pageHeight * pageHeight);
  float shadowPivotY = shadowHeight > 0 ? (pageWidth / 2) / shadowHeight : 0;
  // Wider by the overlap under the leaf, so the far side still reaches the page's edge.
  if (Transform* t = T(NextPageClip))
    t->SetSizeDelta({pageWidth + Book::kFoldOverlap, pageHeight * 3});
  if (Transform* t = T(ClippingPlane))
    t->SetSizeDelta({pageWidth * 2 + pageHeight, pageHeight * 3});
  if (Transform* t = T(Shadow)) {
    t->SetSizeDelta({pageWidth, shadowHeight});
    t->SetPivot({1, shadowPivotY});
  }
  if (Transform* t = T(ShadowLTR)) {
    t->SetSizeDelta({pageWidth, shadowHeight});
    t->SetPivot({0, shadowPivotY});
  }
}

void Book::OnFrame() {
  // Only a turn the pointer began follows the pointer; an automatic arc
  // keeps its own path.
  if (pageDragging && interactable && pointerTurn_) UpdateBook();
  UpdateTurnHint();
  PrepareNearbyPictures();
}

// --- Geometry ---------------------------------------------------------------

void Book::CalcCurlCriticalPoints() {
  // Taken from the panel's size at this moment; if the panel is resized, the points stay as they
  // were until this runs again.
  Vec2 size = PanelTransform()->rectSize();
  BookGeometry::CriticalPoints p = BookGeometry::CalcCurlCriticalPoints(size.x, size.y);
  sb = p.sb;
  st = p.st;
  ebr = p.ebr;
  ebl = p.ebl;
  radius1 = p.radius1;
  radius2 = p.radius2;
}

Vec3 Book::Calc_C_Position(Vec3 followLocation) {
  // Recording the point is part of the job: UpdateBook eases onward from f, and TweenTo measures
  // its path from it.
  f = followLocation;
  BookGeometry::CriticalPoints p{sb, st, ebr, ebl, radius1, radius2};
  return BookGeometry::Calc_C_Position(followLocation, p);
}

float Book::CalcClipAngle(Vec3 corner, Vec3 bookCorner, Vec3& t1) {
  return BookGeometry::CalcClipAngle(corner, bookCorner, sb, t1);
}

float Book::normalizeT1X(float t1, Vec3 corner, Vec3 spineBottom) {
  return BookGeometry::normalizeT1X(t1, corner, spineBottom);
}

Vec3 Book::transformPoint(Vec3 mouseScreenPos) const {
  Vec2 world = mouseScreenPos.xy();
  engine::Canvas* drawing = canvas.Get();
  // Without a canvas the pointer is treated as on an overlay, where screen coordinates already
  // serve as world coordinates. The same values are kept if a camera mode finds no camera.
  engine::RenderMode drawMode =
      drawing ? drawing->rootCanvas().renderMode : engine::RenderMode::ScreenSpaceOverlay;
  if (drawMode == engine::RenderMode::ScreenSpaceCamera) {
    engine::Canvas& root = drawing->rootCanvas();
    if (engine::Camera* eye = root.camera())
      world = eye->ScreenToWorldPoint(Vec3(mouseScreenPos.x, mouseScreenPos.y, root.planeDistance))
                  .xy();
  } else if (drawMode == engine::RenderMode::WorldSpace) {
    // Seen through the main camera; the book lies in the scene's plane, so
    // the ray through the pointer meets it right at the pointer's point.
    if (engine::Camera* eye = engine::Camera::main())
      world = eye->ScreenToWorldPoint(engine::Input::pointerPosition());
  }
  Vec2 local = PanelTransform()->InverseTransformPoint(world);
  return {local.x, local.y, 0};
}

// --- Slots ------------------------------------------------------------------

engine::SceneObject* Book::PageOr(int index) const {
  // Indices outside the book are normal here: at currentPage 0 the left side asks for page -1 and
  // gets the background, as do the sides past the last page.
  if (index < 0 || index >= TotalPageCount()) return background.Get();
  engine::SceneObject* page = bookPages[static_cast<std::size_t>(index)].Get();
  if (!page) {
    engine::Log::Warning("Book: a página " + std::to_string(index) + " não existe", this);
    return background.Get();
  }
  return page;
}

void Book::Fill(const Ref<Image>& slot, engine::SceneObject* page) {
  Image* image = slot.Get();
  if (!image) return;
  Sc_ManagePage* manager = image->object().GetComponent<Sc_ManagePage>();
  if (!manager) {
    engine::Log::Error("Book: o espaço de página não tem Sc_ManagePage", &image->object());
    return;
  }
  // The page may be null when no background is set, and it is handed on as it is.
  manager->_SubstituirFilho(page);
}

void Book::UpdateSprites() {
  // currentPage is the index of the right-hand page: at 4 the spread shows pages 3 and 4.
  Fill(LeftNext, PageOr(currentPage - 1));
  Fill(RightNext, PageOr(currentPage));
}

namespace {

engine::SceneObject* CopyIn(const Ref<Image>& slot) {
  Image* image = slot.Get();
  Sc_ManagePage* manager = image ? image->object().GetComponent<Sc_ManagePage>() : nullptr;
  return manager ? manager->Filho.Get() : nullptr;
}

}  // namespace

namespace {

// The objects of a tree, depth first (the tree's root first).
void TreeOf(engine::SceneObject& root, std::vector<engine::SceneObject*>& out) {
  // Parents come before their children and siblings keep their order. Standing and ShowStanding
  // match objects by position in this list, so both have to walk the tree the same way.
  out.push_back(&root);
  for (const auto& child : root.children()) TreeOf(*child, out);
}

std::vector<engine::SceneObject*> TreeOf(engine::SceneObject& root) {
  std::vector<engine::SceneObject*> out;
  TreeOf(root, out);
  return out;
}

}  // namespace

Book::StandingPage Book::Standing(const Ref<Image>& slot, int index) const {
  StandingPage standing;
  // The template is noted along with the state, so ShowStanding can refuse to apply it to a copy
  // of another page.
  standing.page = PageOr(index);
  if (engine::SceneObject* copy = CopyIn(slot)) {
    for (const Sc_WritingTP* typewriter : copy->GetComponentsInChildren<Sc_WritingTP>(true))
      standing.texts.push_back(typewriter->Progress());
    // Each object's own switch is noted, not whether its parents let it show, so the flags can be
    // written back one by one.
    for (const engine::SceneObject* o : TreeOf(*copy))
      standing.switchedOn.push_back(o->activeSelf());
  }
  return standing;
}

void Book::ShowStanding(const Ref<Image>& slot, int index, const StandingPage& standing) const {
  engine::SceneObject* copy = CopyIn(slot);
  // A copy of the same template has the same objects and typewriters in the
  // same order.
  if (!copy || PageOr(index) != standing.page.Get()) return;
  std::vector<engine::SceneObject*> tree = TreeOf(*copy);
  // A different count means objects were added to or removed from one of the copies. Positions
  // would no longer match, so the switches are left alone.
  if (tree.size() == standing.switchedOn.size()) {
    // Weak references: switching an object on runs its components.
    std::vector<engine::Ref<engine::SceneObject>> objects(tree.begin(), tree.end());
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (engine::SceneObject* o = objects[i].Get(); o && o->activeSelf() != standing.switchedOn[i])
        o->SetActive(standing.switchedOn[i]);
  }
  // Done after the switches, because objects switched on run their components; the remembered
  // progress then has the last word. An entry without progress leaves its typewriter as it is.
  std::vector<Sc_WritingTP*> typewriters = copy->GetComponentsInChildren<Sc_WritingTP>(true);
  for (std::size_t i = 0; i < typewriters.size() && i < standing.texts.size(); ++i)
    if (standing.texts[i]) typewriters[i]->TakeUp(*standing.texts[i]);
}

void Book::RememberSpread() {
  interactableBeforeTurn_ = interactable;
  // Has to happen before a turn refills any slot, since refilling replaces the copies whose state
  // is read here.
  leftStanding_ = Standing(LeftNext, currentPage - 1);
  rightStanding_ = Standing(RightNext, currentPage);
}

void Book::LayBackSpread() {
  // The fresh copies have to be in place first, because the remembered state is applied to
  // whatever copy the slot holds.
  UpdateSprites();
  ShowStanding(LeftNext, currentPage - 1, leftStanding_);
  ShowStanding(RightNext, currentPage, rightStanding_);
  leftStanding_ = {};
  rightStanding_ = {};
  // The leaf's copies locked the book when the finger let go; the spread
  // shown again is as free to turn as it was.
  interactable = interactableBeforeTurn_;
}

void Book::AllowTurning() {
  // Both flags are needed: during a turn LayBackSpread would otherwise put the earlier, possibly
  // locked, value back.
  interactable = true;
  interactableBeforeTurn_ = true;
}

// --- Pointer ----------------------------------------------------------------

void Book::OnMouseDragRightPage() {
  // The leaf still settling is not taken again: the reader presses anew.
  if (!interactable || tweenFinish_) return;
  readerHasTurned_ = true;
  if (TakeOverHint()) return;
  // The drag call quietly declines when a turn is under way or no page is left. Comparing before
  // and after claims only a turn begun here, so an automatic arc is not taken for the pointer's.
  // The flag is set afterwards because the drag call clears it.
  bool wasDragging = pageDragging;
  DragRightPageToPoint(transformPoint(Vec3(engine::Input::pointerPosition())));
  if (!wasDragging && pageDragging) pointerTurn_ = true;
}

void Book::OnMouseDragLeftPage() {
  if (!interactable || tweenFinish_) return;
  bool wasDragging = pageDragging;
  DragLeftPageToPoint(transformPoint(Vec3(engine::Input::pointerPosition())));
  if (!wasDragging && pageDragging) pointerTurn_ = true;
}

void Book::OnMouseTapRightPage() {
  if (!interactable || currentPage >= TotalPageCount()) return;
  // A tap while the hint lifts the corner finishes the turn from there.
  if (TakeOverHint()) {
    ReleasePage();
    return;
  }
  if (turning()) return;
  // The corner lifted a little, as a finger would take it, then let go: the
  // leaf goes over as every released page does.
  DragRightPageToPoint(ebr + Vec3{-0.07f * (ebr.x - ebl.x), 0.09f * Height(), 0});
  // The drag may have declined, and then there is nothing to release. The point passed above lies
  // 70 left of ebr and 54 above it when the corners are 1000 apart and the panel is 600 high.
  if (!pageDragging) return;
  readerHasTurned_ = true;
  ReleasePage();
}

void Book::OnMouseRelease() {
  // The pointer ends only the turn it began (not an automatic arc).
  if (!interactable || !pointerTurn_) return;
  ReleasePage();
}

void Book::UpdateBook() {
  Vec3 target = transformPoint(Vec3(engine::Input::pointerPosition()));
  // The corner closes a share of the gap each frame: a fifth at a delta of 0.02 s, the whole gap
  // from 0.1 s on. The clamp keeps a slow frame from overshooting the pointer.
  float t = engine::Clamp01(10 * engine::Runtime::Current().time().deltaTime());
  f = f + (target - f) * t;
  Layout(f);
}

void Book::Layout(Vec3 followLocation) {
  if (mode == FlipMode::RightToLeft)
    UpdateBookRTLToPoint(followLocation);
  else
    UpdateBookLTRToPoint(followLocation);
}

// --- Turns ------------------------------------------------------------------

// One direction of a turn, by the slots and corners it moves; the other
// direction is its mirror image.
struct Book::TurnSide {
  FlipMode mode;
  // The leaf's two faces: the page turned away (as the reader left it) and
  // the page on its back, which follows the corner.
  Ref<Image> Book::*front;
  Ref<Image> Book::*back;
  // The slot under the leaf, and the other page of the spread, which stays.
  Ref<Image> Book::*next;
  Ref<Image> Book::*stays;
  Ref<Image> Book::*shadow;
  StandingPage Book::*frontStanding;
  StandingPage Book::*staysStanding;
  // The bottom corner the leaf starts from, and where the faces start when
  // the slot under the leaf is missing.
  Vec3 Book::*corner;
  Vec3 Book::*restFallback;
  // Pages step forward (+1) or back (-1) from the front face.
  int step;
  // The masks' pivots across the page: the window onto the next page turns
  // about this side, the leaf's clip about the other.
  float pivotX;
  std::optional<Vec2> frontPivot;
  std::optional<Vec2> backPivot;
  // The leaf's clip takes its pivot again at each step of a forward turn.
  std::optional<Vec2> curlClipPivot;
  // The clip turns this many degrees past the fold angle.
  float clipTurn;
  // The seam's overlap runs along the clip's x axis, or against it.
  float seamSign;
};

const Book::TurnSide& Book::SideOf(FlipMode direction) {
  static const TurnSide forward{FlipMode::RightToLeft,
                                &Book::Left,
                                &Book::Right,
                                &Book::RightNext,
                                &Book::LeftNext,
                                &Book::Shadow,
                                &Book::rightStanding_,
                                &Book::leftStanding_,
                                &Book::ebr,
                                &Book::sb,
                                +1,
                                0,
                                Vec2{0, 0},
                                std::nullopt,
                                Vec2{1, 0.35f},
                                90,
                                -1};
  static const TurnSide backward{FlipMode::LeftToRight,
                                 &Book::Right,
                                 &Book::Left,
                                 &Book::LeftNext,
                                 &Book::RightNext,
                                 &Book::ShadowLTR,
                                 &Book::leftStanding_,
                                 &Book::rightStanding_,
                                 &Book::ebl,
                                 &Book::ebl,
                                 -1,
                                 1,
                                 std::nullopt,
                                 Vec2{1, 0},
                                 std::nullopt,
                                 -90,
                                 +1};
  return direction == FlipMode::RightToLeft ? forward : backward;
}

namespace {

// The fold's angle as the leaf's clip takes it, in each direction's range.
float FoldAngle(FlipMode mode, float angle) {
  if (mode == FlipMode::RightToLeft) return angle > -90 ? angle + 180 : angle;
  return std::fmod(angle + 180, 180.0f);
}

// The back face's turn inside the clip, from the direction to the fold.
// Both are toFold - 90 - angle, summed in each direction's own order: the
// rounding of the two orders differs, and with it the pixels of a turn.
float BackRotation(FlipMode mode, float toFold, float angle) {
  if (mode == FlipMode::RightToLeft) return toFold - (angle + 90);
  return toFold - 90 - angle;
}

}  // namespace

int Book::FrontIndex(const TurnSide& side) const {
  return side.step > 0 ? currentPage : currentPage - 1;
}

bool Book::HasPageToTurn(const TurnSide& side) const {
  return side.step > 0 ? currentPage < TotalPageCount() : currentPage >= 1;
}

void Book::DragRightPageToPoint(Vec3 point) {
  DragPageToPoint(FlipMode::RightToLeft, point);
}

void Book::DragLeftPageToPoint(Vec3 point) {
  DragPageToPoint(FlipMode::LeftToRight, point);
}

void Book::UpdateBookRTLToPoint(Vec3 followLocation) {
  UpdateBookToPoint(FlipMode::RightToLeft, followLocation);
}

void Book::UpdateBookLTRToPoint(Vec3 followLocation) {
  UpdateBookToPoint(FlipMode::LeftToRight, followLocation);
}

void Book::DragPageToPoint(FlipMode direction, Vec3 point) {
  if (pageDragging) return;  // one turn at a time; its own release ends it
  CompleteRunningTween();
  const TurnSide& side = SideOf(direction);
  if (!HasPageToTurn(side)) return;
  RememberSpread();
  pageDragging = true;
  pointerTurn_ = false;
  mode = side.mode;
  f = point;

  if (Transform* t = T(NextPageClip)) t->SetPivot({side.pivotX, 0.12f});
  if (Transform* t = T(ClippingPlane)) t->SetPivot({1 - side.pivotX, 0.35f});
  Transform* next = T(this->*side.next);
  Vec3 restingPlace = next ? next->position() : World(this->*side.restFallback);

  const int front = FrontIndex(side);
  auto lay = [&](const Ref<Image>& face, const std::optional<Vec2>& pivot, int page) {
    Show(face, true);
    Transform* t = T(face);
    if (!t) return t;
    if (pivot) t->SetPivot(*pivot);
    t->SetPosition(restingPlace);
    t->SetRotationZ(0);
    Fill(face, PageOr(page));
    return t;
  };
  if (Transform* t = lay(this->*side.front, side.frontPivot, front)) {
    // The leaf's front is the page as the reader left it, texts and all.
    ShowStanding(this->*side.front, front, this->*side.frontStanding);
    t->SetAsFirstSibling();
  }
  lay(this->*side.back, side.backPivot, front + side.step);
  Fill(this->*side.next, PageOr(front + 2 * side.step));
  if (Transform* t = T(this->*side.stays)) t->SetAsFirstSibling();
  if (enableShadowEffect) Show(this->*side.shadow, true);
  UpdateBookToPoint(direction, f);
}

void Book::UpdateBookToPoint(FlipMode direction, Vec3 followLocation) {
  const TurnSide& side = SideOf(direction);
  mode = side.mode;
  f = followLocation;
  Transform* panel = PanelTransform();
  Transform* clip = T(ClippingPlane);
  Transform* nextClip = T(NextPageClip);
  Transform* shadow = T(this->*side.shadow);
  Transform* front = T(this->*side.front);
  Transform* back = T(this->*side.back);
  Transform* next = T(this->*side.next);

  if (shadow && clip) {
    shadow->SetParent(clip, true);
    shadow->SetLocalPosition({0, 0, 0});
    shadow->SetLocalEulerAngles({0, 0, 0});
  }
  Reparent(back, clip);
  Reparent(front, panel);
  SetLocalRotation(front, 0);
  Reparent(next, panel);

  c = Calc_C_Position(followLocation);
  Vec3 t1;
  const float angle = FoldAngle(side.mode, CalcClipAngle(c, this->*side.corner, t1));
  const float clipRotation = angle + side.clipTurn;

  if (clip) {
    if (side.curlClipPivot) clip->SetPivot(*side.curlClipPivot);
    SetLocalRotation(clip, clipRotation);
    clip->SetPosition(World(t1));
  }
  if (back) {
    back->SetPosition(World(c));
    float toFold = std::atan2(t1.y - c.y, t1.x - c.x) * kDegreesPerRadian;
    SetLocalRotation(back, BackRotation(side.mode, toFold, angle));
  }
  if (nextClip) {
    SetLocalRotation(nextClip, clipRotation);
    // The window onto the next page reaches a little under the leaf: two
    // masks meeting edge to edge along a slanted fold leave a dotted seam of
    // the cover between them.
    nextClip->SetPosition(World(t1 + SeamOverlap(clipRotation) * side.seamSign));
  }
  Reparent(next, nextClip);
  Reparent(front, clip);
  if (front && clip) front->SetAsFirstSibling();
  Reparent(shadow, back);
}

void Book::ReleasePage() {
  if (!pageDragging) return;
  _CanInitText = false;
  pageDragging = false;
  pointerTurn_ = false;
  // A released forward turn goes over however little the corner has moved. A backward one is laid
  // back, so it leaves currentPage unchanged.
  if (mode == FlipMode::RightToLeft)
    TweenForward();
  else
    TweenBack();
}

// --- Tweens -----------------------------------------------------------------

void Book::TweenForward() {
  // The leaf heads for the far corner and Flip completes the turn; Flip reads mode again, so mode
  // has to stay the same until then.
  StartTween(mode == FlipMode::RightToLeft ? ebl : ebr, [this] { Flip(); });
}

void Book::TweenBack() {
  const TurnSide& side = SideOf(mode);
  StartTween(this->*side.corner, [this, &side] { Settle(side); });
}

void Book::StartTween(Vec3 to, std::function<void()> finish) {
  // Has to come before the new end is stored, or the end of a leaf still settling would be
  // overwritten and never run.
  CompleteRunningTween();
  tweenFinish_ = std::move(finish);
  // The routine ends through FinishTween, not by calling the end itself, so the normal end and an
  // early completion share one path and the end runs once.
  currentCoroutine = StartRoutine(TweenTo(to, kTweenSeconds, [this] { FinishTween(); }));
}

void Book::FinishTween() {
  // Taken out first: the end may begin the next turn, which must not find
  // this one still pending.
  std::function<void()> finish = std::exchange(tweenFinish_, nullptr);
  if (finish) finish();
}

void Book::CompleteRunningTween() {
  if (!tweenFinish_) return;
  // Stopped before the end is run, or the routine would go on moving a leaf that has already been
  // put away.
  StopRoutine(currentCoroutine);
  FinishTween();
}

engine::Routine Book::TweenTo(Vec3 to, float duration, std::function<void()> onFinish) {
  // 0.55 s in steps of 0.025 s gives 22 steps, of which at most 21 are laid out. The end follows
  // after 0.525 s with the leaf one step short of its goal, since the spread is then rearranged
  // anyway.
  int steps = static_cast<int>(duration / kTweenStep);
  if (steps > 0) {
    Vec3 displacement{(to.x - f.x) / steps, (to.y - f.y) / steps, (to.z - f.z) / steps};
    // The steps fall due on a fixed beat from the start: a frame that comes
    // late takes the steps it missed at once, so slow frames do not stretch
    // the settle beyond its (steps - 1) beats.
    const double start = engine::RoutineClock::ScaledTime();
    for (int taken = 0; taken < steps - 1;) {
      int due =
          static_cast<int>((engine::RoutineClock::ScaledTime() - start) / kTweenStep + 1e-6) + 1;
      // After the first step, a frame arriving 0.08 s from the start finds step 4 due and moves
      // three steps at once. The lower bound makes each pass advance, so the loop ends; the upper
      // bound stops it at the last step laid out.
      due = std::clamp(due, taken + 1, steps - 1);
      // Layout stores the new point in f, so each pass builds on the one before and needs only the
      // steps still owed.
      Layout(f + displacement * static_cast<float>(due - taken));
      taken = due;
      const double left = start + taken * kTweenStep - engine::RoutineClock::ScaledTime();
      // A frame late past the last beat finishes in it rather than one frame later.
      if (taken == steps - 1 && left <= 0) break;
      co_await engine::WaitSeconds(left);
    }
  }
  if (onFinish) onFinish();
}

void Book::Flip() {
  _CanInitText = true;
  // A leaf has two sides, hence 2. With 5 pages a turn from 4 leads to 6, past the end, and PageOr
  // then gives the background for both sides.
  currentPage += mode == FlipMode::RightToLeft ? 2 : -2;
  Transform* panel = PanelTransform();
  // The slots leave the masks before they are refilled and put to rest, because RestSpread passes
  // over a slot that is not directly under the panel.
  Reparent(T(LeftNext), panel);
  Reparent(T(Left), panel);
  Reparent(T(LeftNext), panel);
  Show(Left, false);
  Show(Right, false);
  Reparent(T(Right), panel);
  Reparent(T(RightNext), panel);
  UpdateSprites();
  Show(Shadow, false);
  Show(ShadowLTR, false);
  RestSpread();
  // Raised last, so listeners find the new page number and a spread already at rest, and may start
  // another turn from here.
  OnFlip.Invoke();
}

void Book::RestSpread() {
  Transform* panel = PanelTransform();
  auto restore = [panel](const Ref<Image>& slot, const RestingPlace& place) {
    Transform* t = T(slot);
    // The remembered values are local to the panel, so a slot under another parent, or one without
    // a known place, is left alone.
    if (!place.known || !t || t->parent() != panel) return;
    t->SetLocalPosition(place.localPosition);
    t->SetLocalEulerAngles(place.localEuler);
  };
  restore(LeftNext, leftNextRest_);
  restore(RightNext, rightNextRest_);
}

void Book::SettleRight() {
  Settle(SideOf(FlipMode::RightToLeft));
}

void Book::Settle(const TurnSide& side) {
  // The page that stays kept its copy through the turn: taken as it stands now.
  this->*side.staysStanding = Standing(this->*side.stays, FrontIndex(side) - side.step);
  LayBackSpread();
  Transform* panel = PanelTransform();
  Reparent(T(this->*side.next), panel);
  Reparent(T(this->*side.back), panel);
  Show(Left, false);
  Show(Right, false);
  // The shadow rides on the leaf; left showing it would leave a stray
  // shadow over the next turn's pages.
  Show(Shadow, false);
  Show(ShadowLTR, false);
  RestSpread();
  pageDragging = false;
}

// Event lists reach operations through these strings, so renaming a method does not change the
// name they use.
void Book::Describe(engine::ComponentType<Book>& type) {
  type.Name("Book")
      .Field("canvas", &Book::canvas)
      .Field("BookPanel", &Book::BookPanel)
      .Field("background", &Book::background)
      .Field("bookPages", &Book::bookPages)
      .Field("interactable", &Book::interactable)
      .Field("_CanInitText", &Book::_CanInitText)
      .Field("enableShadowEffect", &Book::enableShadowEffect)
      .Field("currentPage", &Book::currentPage)
      .Field("ClippingPlane", &Book::ClippingPlane)
      .Field("NextPageClip", &Book::NextPageClip)
      .Field("Shadow", &Book::Shadow)
      .Field("ShadowLTR", &Book::ShadowLTR)
      .Field("Left", &Book::Left)
      .Field("LeftNext", &Book::LeftNext)
      .Field("Right", &Book::Right)
      .Field("RightNext", &Book::RightNext)
      .Field("OnFlip", &Book::OnFlip)
      .Field("turnHintDelay", &Book::turnHintDelay)
      .Operation("OnMouseDragRightPage", &Book::OnMouseDragRightPage)
      .Operation("OnMouseDragLeftPage", &Book::OnMouseDragLeftPage)
      .Operation("OnMouseRelease", &Book::OnMouseRelease)
      .Operation("OnMouseTapRightPage", &Book::OnMouseTapRightPage)
      .Operation("ReleasePage", &Book::ReleasePage)
      .Operation("TweenForward", &Book::TweenForward)
      .Operation("TweenBack", &Book::TweenBack)
      .Operation("UpdateBook", &Book::UpdateBook);
}

}  // namespace Storybook
