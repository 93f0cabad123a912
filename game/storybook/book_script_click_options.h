#pragma once
// One answer card of a decision. It follows the finger while pressed and, when
// released anywhere (also after a plain tap), applies its answer: the page
// text that shows the decision marker loses the marker and types the answer
// on, both cards go, and the answer's points are added to the decision total.
#include <string>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Canvas;
class Registry;
}  // namespace engine

namespace Storybook {

// The rich-text sprite tag a page text shows where the chosen answer goes.
inline constexpr const char* kDecisionMarker = "<sprite=\"RetBTMP\" name=\"RetB\">";

class BookScript_ClickOptions : public engine::Component,
                                public engine::PointerDownHandler,
                                public engine::PointerMoveHandler,
                                public engine::DragHandler,
                                public engine::PointerUpHandler {
 public:
  static void Describe(engine::ComponentType<BookScript_ClickOptions>& type);

  // The answer typed into the page when this card is chosen.
  std::string _MyText;
  // Becomes the page typewriter's end event when this card is chosen.
  engine::EventList _Next;
  // Raised when this card is chosen.
  engine::EventList _AddToButton;
  // Preference key of the decision total.
  static inline std::string _NameOfDecisions = "Decisions";
  // Points this answer adds to the total (may be negative).
  int _PointValueDecision = 0;
  // This card while it is being dragged, else none.
  engine::Ref<BookScript_ClickOptions> _DraggingObj;

  void OnStart() override;
  // Shown: the card grows into place and takes presses only once it stands
  // there, so a tap meant for the text it opens over chooses nothing.
  void OnSwitchOn() override;
  // A press on a card still appearing is no press on it, nor is one of a
  // stream of taps that began before the card stood in place.
  void OnPointerDown(engine::PointerEventData& data) override;
  // The card follows the pointer in its canvas's plane while pressed.
  void OnPointerMove(engine::PointerEventData& data) override;
  // The same while the pressed pointer drags (the finger may outrun the
  // card for a frame; the card keeps the drag instead of what lies under it).
  void OnDrag(engine::PointerEventData& data) override;
  // Chooses this answer and puts the card back where it started (only for a
  // press the card took).
  void OnPointerUp(engine::PointerEventData& data) override;

  // The decision total (0 when never written).
  [[nodiscard]] static int DecisionTotal();
  // The card has finished appearing and takes presses.
  [[nodiscard]] bool takesPresses() const { return takesPresses_; }
  // Seconds the card takes to appear.
  static constexpr float kAppearSeconds = 0.3f;

 private:
  // The last character of word (empty for an empty word).
  [[nodiscard]] std::string GetLastString(const std::string& word) const;
  void FollowPointer(engine::Vec2 screenPoint);
  [[nodiscard]] bool Deliberate() const;
  void Choose();
  engine::Routine Appear();

  engine::Vec3 Initpos;
  engine::Ref<engine::Canvas> MyCanvas;
  std::vector<engine::Ref<BookScript_ClickOptions>> Answers;
  bool Pressing = false;
  bool warnedNoCanvas_ = false;
  bool takesPresses_ = false;
  bool appearedOnce_ = false;
  double shownAt_ = 0;  // real time at which the card took its place
  engine::Vec3 shownScale_{1, 1, 1};
};

// Every answer card that exists now, switched on or off, in scene order
// (the cards of page templates left out).
[[nodiscard]] std::vector<engine::Ref<BookScript_ClickOptions>> CollectAnswers();

}  // namespace Storybook
