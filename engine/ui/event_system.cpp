/*
 * Finds what lies under the pointer and turns changes in Input into handler calls on scene
 * objects. DispatchInput drives the rest: it raycasts, fills the shared data_, then runs hover,
 * press and release, drag and wheel in that order. Press stores in data_ which objects took the
 * press and the drag; ProcessDrag and Release read them back, so both need a Press before them.
 * Objects kept between frames are held by Ref, as handlers may destroy them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"

namespace engine {

EventSystem* EventSystem::Current() {
  return Runtime::Exists() ? Runtime::Current().GetService<EventSystem>() : nullptr;
}

// An interface graphic wins over every collider, whatever their sorting orders; colliders are
// searched only when no graphic is hit. A graphic without a canvas reports the world point (0, 0).
std::optional<EventSystem::Hit> EventSystem::Raycast(Vec2 screenPoint) const {
  if (RenderService* render = RenderService::Current()) {
    std::vector<Graphic*> graphics = render->RaycastGraphics(screenPoint);
    if (!graphics.empty()) {
      Graphic* top = graphics.front();
      Vec2 world{};
      if (Canvas* canvas = top->canvas())
        world = render->CanvasToScreen(canvas->rootCanvas()).Inverse().Apply(screenPoint);
      return Hit{Ref<SceneObject>(&top->object()), world, true};
    }
  }
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vec2 world = camera->ScreenToWorldPoint(screenPoint);
  std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll(world);
  // The one drawn on top wins: the higher sorting order, then the nearer to
  // the camera (smaller z), then the first found.
  Collider2D* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0;
  for (Collider2D* collider : colliders) {
    if (!collider || !collider->isActiveAndEnabled()) continue;
    const SpriteRenderer* sprite = collider->object().GetComponent<SpriteRenderer>();
    int order = sprite ? sprite->sortingOrder() : 0;
    float z = collider->transform().position().z;
    // Strict comparisons keep the first found on a full tie. With order 2 and z 5, then order 2
    // and z 3, then order 2 and z 3 again, the second replaces the first and the third changes
    // nothing.
    if (!best || order > bestOrder || (order == bestOrder && z < bestZ)) {
      best = collider;
      bestOrder = order;
      bestZ = z;
    }
  }
  if (!best) return std::nullopt;
  return Hit{Ref<SceneObject>(&best->object()), world, false};
}

void EventSystem::SetSelected(SceneObject* object) {
  SceneObject* old = selected_.Get();
  if (old == object) return;
  // Stored before any handler runs, so an OnDeselect that reads selected() sees the new object,
  // and one that selects this same object again returns at once instead of recursing.
  selected_ = object;
  SendToHandlers<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else meanwhile.
  if (object && selected_.Get() == object)
    SendToHandlers<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::DispatchInput() {
  Vec2 position = Input::pointerPosition();
  bool down = Input::GetPointerDown();
  bool up = Input::GetPointerUp();
  bool held = Input::GetPointer();
  bool moved = !(position == lastPosition_);
  float wheel = Input::wheelTurn();
  // A still, idle pointer changes nothing: no raycast (a resting screen
  // stays cheap).
  if (dispatchedOnce_ && !down && !up && !held && !moved && wheel == 0) return;
  dispatchedOnce_ = true;

  std::optional<Hit> hit = Raycast(position);
  SceneObject* hitObject = hit ? hit->object.Get() : nullptr;
  overInterface_ = hit && hit->isInterface;
  data_.position = position;
  data_.delta = position - lastPosition_;
  data_.currentHit = hitObject;
  data_.worldPosition = hit ? hit->worldPosition : Vec2{};
  data_.used = false;
  // Overwritten only after `moved` and the delta were taken from the old value.
  lastPosition_ = position;

  UpdateHover(hitObject);
  // Walks a copy of hovered_, because a handler may cause the member to be cleared during the
  // loop.
  if (moved)
    for (const Ref<SceneObject>& o : std::vector<Ref<SceneObject>>(hovered_))
      SendToHandlers<PointerMoveHandler>(o.Get(),
                                         [this](PointerMoveHandler& h) { h.OnPointerMove(data_); });

  if (down && up) {
    // Both edges in one frame: replay them in the order they happened.
    if (Input::pointerDownFirst()) {
      Press(hitObject);
      Release(hitObject);
    } else {
      // The release ends a press carried over from an earlier frame; the new press then stays in
      // progress. Swapped, the release would end the new press instead.
      Release(hitObject);
      Press(hitObject);
    }
  } else if (down) {
    Press(hitObject);
  } else if (up) {
    Release(hitObject);
  }
  // On the frame of the press itself this sends no OnDrag, since Press has just zeroed the delta.
  if (held && pressing_) ProcessDrag(hitObject);
  if (wheel != 0) {
    data_.wheelTurn = wheel;
    SendToHandlers<ScrollHandler>(FindHandlerObject<ScrollHandler>(hitObject),
                                  [this](ScrollHandler& h) { h.OnScroll(data_); });
    // The turn is set only around the wheel call, so handlers of other events read 0.
    data_.wheelTurn = 0;
  }
}

// Compares the old and new chains of hit object plus ancestors, so only the difference hears
// anything. Moving from one child to its sibling sends an exit to the first and an enter to the
// second, while their shared parent hears nothing. A null hit gives an empty chain, and everything
// hovered before gets its exit.
void EventSystem::UpdateHover(SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  std::vector<Ref<SceneObject>> old;
  old.swap(hovered_);
  hovered_ = chain;
  for (const Ref<SceneObject>& o : old)
    if (!contains(chain, o))
      SendToHandlers<PointerExitHandler>(o.Get(),
                                         [this](PointerExitHandler& h) { h.OnPointerExit(data_); });
  for (const Ref<SceneObject>& o : chain)
    if (!contains(old, o))
      SendToHandlers<PointerEnterHandler>(
          o.Get(), [this](PointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

void EventSystem::Press(SceneObject* hit) {
  data_.pressPosition = data_.position;
  // Movement that led up to the press must not count as dragging.
  data_.delta = {};
  data_.eligibleForClick = true;
  data_.dragging = false;
  data_.rawPointerPress = hit;
  pressing_ = true;

  // Pressing elsewhere than on the selected object clears the selection
  // (a widget that wants it selects itself in its own press handler).
  if (FindHandlerObject<SelectHandler>(hit) != selected_.Get()) SetSelected(nullptr);

  // The press target is the nearest press handler, or the nearest click handler when there is
  // none. Release compares its click target with this object, so a press handler on a child keeps
  // a click handler on its parent from being clicked.
  SceneObject* press = FindHandlerObject<PointerDownHandler>(hit);
  if (press)
    SendToHandlers<PointerDownHandler>(press,
                                       [this](PointerDownHandler& h) { h.OnPointerDown(data_); });
  else
    press = FindHandlerObject<PointerClickHandler>(hit);
  data_.pointerPress = press;

  // Chosen once at the press and kept until the release, so a drag goes on after the pointer
  // leaves the object.
  SceneObject* drag = FindHandlerObject<DragHandler>(hit);
  if (!drag) drag = FindHandlerObject<BeginDragHandler>(hit);
  data_.pointerDrag = drag;
}

void EventSystem::Release(SceneObject* hit) {
  // Ignores a release whose press was forgotten, for example by a scene change.
  if (!pressing_) return;
  pressing_ = false;
  SceneObject* press = data_.pointerPress.Get();
  if (press)
    SendToHandlers<PointerUpHandler>(press, [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
  // Looked up after OnPointerUp has run, so a handler switched off there no longer gets the click.
  SceneObject* click = FindHandlerObject<PointerClickHandler>(hit);
  if (press && click == press && data_.eligibleForClick)
    SendToHandlers<PointerClickHandler>(
        click, [this](PointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    SendToHandlers<EndDragHandler>(data_.pointerDrag.Get(),
                                   [this](EndDragHandler& h) { h.OnEndDrag(data_); });
  data_.pointerPress = nullptr;
  data_.rawPointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
}

void EventSystem::ProcessDrag(SceneObject* /*hit*/) {
  SceneObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  // The threshold is inclusive. With 5 and a press at (100, 100), reaching (103, 104) is a
  // distance of 5 and begins the drag, while (103, 103) does not. Once begun, the drag lasts even
  // if the pointer comes back.
  if (!data_.dragging && Vec2::Distance(data_.position, data_.pressPosition) >= dragThreshold) {
    data_.dragging = true;
    SendToHandlers<BeginDragHandler>(drag, [this](BeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  if (!data_.dragging || data_.delta == Vec2{}) return;
  // A drag taken by another object (a scrolled list under a button) ends
  // the button's press: no click at the release.
  if (SceneObject* press = data_.pointerPress.Get(); press && press != drag) {
    SendToHandlers<PointerUpHandler>(press, [this](PointerUpHandler& h) { h.OnPointerUp(data_); });
    data_.eligibleForClick = false;
    // With no press target left, Release sends neither a second OnPointerUp nor a click.
    data_.pointerPress = nullptr;
  }
  SendToHandlers<DragHandler>(drag, [this](DragHandler& h) { h.OnDrag(data_); });
}

// Drops the press and hover without sending exit, up or end-drag events. The selection is left as
// it is.
void EventSystem::Forget() {
  pressing_ = false;
  hovered_.clear();
  data_ = PointerEventData{};
  data_.position = lastPosition_;
}

void EventSystem::OnSceneLoaded(Scene& /*scene*/) {
  Forget();
}

}  // namespace engine
