#pragma once
// What the event system tells components about the pointer, and the handler
// interfaces a component inherits (next to Component) to hear it. The event
// system sends each event to every switched-on component with the handler on
// the nearest object, from the one hit upward, that has such a component.
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

/// One pointer's state during dispatch.
struct PointerEventData {
  /// Where the pointer is now, in screen pixels (origin bottom-left, y up).
  Vec2 position;
  /// Movement since the previous frame, in screen pixels.
  Vec2 delta;
  /// Where the pointer went down.
  Vec2 pressPosition;
  /// The object under the pointer now (an interface graphic's or a collider's).
  Ref<SceneObject> currentHit;
  /// The point hit in world space: the canvas's space for an interface graphic,
  /// the scene for a collider.
  Vec2 worldPosition;
  /// The object that was hit when the pointer went down.
  Ref<SceneObject> rawPointerPress;
  /// The object that took the press (its down handler, or its click handler).
  Ref<SceneObject> pointerPress;
  /// The object that takes drag events for this press.
  Ref<SceneObject> pointerDrag;
  /// True between begin-drag and end-drag.
  bool dragging = false;
  /// A release over the pressed object still counts as a click.
  bool eligibleForClick = false;
  /// The wheel's turn this frame, in notches (see Input::wheelTurn).
  float wheelTurn = 0;
  /// A handler may mark the event as used; dispatch does not look at it.
  bool used = false;
};

/// The pointer went down over the object.
class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// The pointer that went down over the object was released (wherever it is).
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// Pressed and released over the same object.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// The pointer came over the object (or one of its descendants).
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};

/// The pointer left the object and all its descendants.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};

/// The pointer moved over the object.
class PointerMoveHandler {
 public:
  virtual ~PointerMoveHandler() = default;
  virtual void OnPointerMove(PointerEventData& data) = 0;
};

/// The pressed pointer moved farther than the drag threshold.
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Every frame the dragging pointer moves.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

/// The dragging pointer was released.
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// The object became the event system's selected object.
/// The wheel turned over the object (or a child without a handler of its own).
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
};

/// The object stopped being the selected object.
class DeselectHandler {
 public:
  virtual ~DeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
