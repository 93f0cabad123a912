#include "game/storybook/book_script_click_options.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "engine/render/canvas.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_utf8.h"
#include "engine/ui/ui_space.h"
#include "game/presentation/press_gate.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {
namespace {

// Every occurrence of the marker taken out.
std::string WithoutMarker(std::string text) {
  const std::string marker = kDecisionMarker;
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
    text.erase(at, marker.size());
  return text;
}

// The total stays a 32-bit number: a sum past either end stops there.
int AddPoints(int total, int points) {
  int64_t sum = static_cast<int64_t>(total) + points;
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}

}  // namespace

std::vector<engine::Ref<BookScript_ClickOptions>> CollectAnswers() {
  std::vector<engine::Ref<BookScript_ClickOptions>> answers;
  for (BookScript_ClickOptions* card :
       engine::Runtime::Current().FindAll<BookScript_ClickOptions>(true)) {
    // A card is shown by switching the card itself on, so only the card may
    // be off. Under a switched-off parent lie the page templates the book
    // copies from: their cards are not part of the scene's decision.
    const engine::SceneObject* parent = card->object().parent();
    if (parent && !parent->activeInHierarchy()) continue;
    answers.emplace_back(card);
  }
  return answers;
}

int BookScript_ClickOptions::DecisionTotal() {
  return engine::Preferences::GetInt(_NameOfDecisions, 0);
}

void BookScript_ClickOptions::OnStart() {
  Answers = CollectAnswers();
  Initpos = transform().position();
  // The first book scene of a story ends in "1": its decisions start from 0.
  if (GetLastString(engine::Runtime::Current().activeScene().name()) == "1")
    engine::Preferences::SetInt(_NameOfDecisions, 0);
}

std::string BookScript_ClickOptions::GetLastString(const std::string& word) const {
  std::size_t length = engine::utf8::Length(word);
  if (length == 0) return {};
  return word.substr(engine::utf8::OffsetOf(word, length - 1));
}

void BookScript_ClickOptions::OnSwitchOn() {
  takesPresses_ = false;
  Pressing = false;
  StopRoutine("Appear");
  StartRoutine(Appear(), "Appear");
}

engine::Routine BookScript_ClickOptions::Appear() {
  // The scale the content gave the card, taken once: a card shown again
  // while still growing must not keep the smaller size.
  if (!appearedOnce_) shownScale_ = transform().localScale();
  appearedOnce_ = true;
  constexpr float kFrom = 0.6f;
  float elapsed = 0;
  while (elapsed < kAppearSeconds) {
    float t = elapsed / kAppearSeconds;
    // Eases out: quick at first, settling into place.
    float grow = kFrom + (1 - kFrom) * (1 - (1 - t) * (1 - t));
    transform().SetLocalScale(shownScale_ * grow);
    co_await engine::NextFrame{};
    elapsed += engine::Runtime::Current().time().deltaTime();
  }
  transform().SetLocalScale(shownScale_);
  takesPresses_ = true;
  shownAt_ = engine::Runtime::Current().time().realTime();
}

bool BookScript_ClickOptions::Deliberate() const {
  // Taps that hurried the text on keep coming for a moment after the cards
  // show; only a stream of presses that began once they stood there chooses.
  const PressGate* gate = PressGate::Find();
  return !gate || gate->streamBegan() >= shownAt_;
}

void BookScript_ClickOptions::OnPointerDown(engine::PointerEventData& /*data*/) {
  Pressing = takesPresses_ && Deliberate();
}

void BookScript_ClickOptions::OnPointerMove(engine::PointerEventData& data) {
  if (Pressing) FollowPointer(data.position);
}

void BookScript_ClickOptions::OnDrag(engine::PointerEventData& data) {
  if (Pressing) FollowPointer(data.position);
}

void BookScript_ClickOptions::FollowPointer(engine::Vec2 screenPoint) {
  _DraggingObj = this;
  engine::Canvas* canvas = MyCanvas.Get();
  if (!canvas) canvas = object().GetComponentInParent<engine::Canvas>();
  if (!canvas) {
    if (!warnedNoCanvas_)
      engine::Log::Warning("BookScript_ClickOptions sem Canvas (MyCanvas)", this);
    warnedNoCanvas_ = true;
    return;
  }
  engine::Transform& plane = canvas->transform();
  std::optional<engine::Vec2> local = engine::ScreenToLocal(plane, screenPoint);
  if (!local) return;
  engine::Vec2 world = plane.TransformPoint(*local);
  transform().SetPosition({world.x, world.y, plane.position().z});
}

void BookScript_ClickOptions::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (!Pressing) return;
  _DraggingObj = nullptr;
  Pressing = false;
  transform().SetPosition(Initpos);
  Choose();
}

void BookScript_ClickOptions::Choose() {
  const std::string marker = kDecisionMarker;
  // Weak references: a listener raised for one typewriter may remove another.
  std::vector<engine::Ref<Sc_WritingTP>> typewriters;
  for (Sc_WritingTP* typewriter : engine::Runtime::Current().FindAll<Sc_WritingTP>(true))
    typewriters.emplace_back(typewriter);
  for (const engine::Ref<Sc_WritingTP>& ref : typewriters) {
    Sc_WritingTP* typewriter = ref.Get();
    if (!typewriter) continue;
    engine::RichTextLabel* label = typewriter->_TPHere.Get();
    if (!label || label->text().find(marker) == std::string::npos) continue;
    label->SetText(WithoutMarker(label->text()));
    for (const engine::Ref<BookScript_ClickOptions>& card : Answers)
      if (card) card->object().SetActive(false);
    // The end event and the points before the typing starts: an answer that
    // types nothing ends at once, and must end with this answer's event.
    typewriter->_Next = _Next;
    engine::Preferences::SetInt(_NameOfDecisions, AddPoints(DecisionTotal(), _PointValueDecision));
    typewriter->_AppendText(_MyText);
    _AddToButton.Invoke();
  }
}

void BookScript_ClickOptions::Describe(engine::ComponentType<BookScript_ClickOptions>& type) {
  type.Name("BookScript_ClickOptions")
      .Field("MyCanvas", &BookScript_ClickOptions::MyCanvas)
      .Field("_MyText", &BookScript_ClickOptions::_MyText)
      .Field("_Next", &BookScript_ClickOptions::_Next)
      .Field("_AddToButton", &BookScript_ClickOptions::_AddToButton)
      .Field("_PointValueDecision", &BookScript_ClickOptions::_PointValueDecision);
}

}  // namespace Storybook
