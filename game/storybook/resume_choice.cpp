/*
 * Opens stories from the stage list and lets a reader resume one. An entry's press looks up the
 * saved place of its story, then either starts the first part through the entry's own scene call
 * or hands the place, that scene call and the picture to the choice panel. The panel keeps them
 * until one of its buttons starts a scene. Reaching a story's end is written to the same progress
 * store, which the entries read for their finished mark.
 */
#include "game/storybook/resume_choice.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"
#include "engine/render/image.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/press_gate.h"
#include "game/presentation/sc_call_scene.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/stage_select.h"

namespace Storybook {

void ResumeChoice::Ask(const StoryPlace& place, Sc_CallScene& firstPart,
                       std::shared_ptr<engine::Sprite> picture) {
  asked_ = place;
  firstPart_ = &firstPart;
  shownAt_ = engine::Runtime::Current().time().realTime();
  // A null picture is passed on as well, so the picture of a story asked about earlier does not
  // stay on the panel.
  if (engine::Image* image = Picture.Get()) image->SetSprite(std::move(picture));
  if (_PanelSize* panel = Panel.Get()) panel->Open();
}

bool ResumeChoice::Deliberate() const {
  const PressGate* gate = PressGate::Find();
  // Both times must come from the same clock. With the panel shown at 12.0, a stream begun at 11.4
  // is refused and one begun at 12.0 counts; without a gate every press counts.
  return !gate || gate->streamBegan() >= shownAt_;
}

void ResumeChoice::_Continue() {
  if (!Deliberate() || asked_.scene.empty()) return;
  Sc_CallScene* loader = Loader.Get();
  if (!loader) {
    engine::Log::Error("ResumeChoice sem Loader", &object());
    return;
  }
  // Must come before the scene starts: StoryProgressKeeper reads this preference when a scene
  // loads and saves it as the story's total.
  engine::Preferences::SetInt(BookScript_ClickOptions::_NameOfDecisions, asked_.decisions);
  loader->SceneToCall = asked_.scene;
  loader->LoadThisScene = false;
  loader->_StartScene();
}

void ResumeChoice::_FromStart() {
  if (!Deliberate()) return;
  if (Sc_CallScene* first = firstPart_.Get()) first->_StartScene();
}

void StageEntryOpener::OnStart() {
  std::optional<StoryPlace> place = StoryProgress::Of(Story());
  if (engine::SceneObject* mark = FinishedMark.Get()) mark->SetActive(place && place->finished);
}

std::string StageEntryOpener::Story() const {
  const Sc_CallScene* call = object().GetComponent<Sc_CallScene>();
  // Worked out from the scene call each time, so "Forest_Book_1" gives "Forest"; without a scene
  // call the empty name finds no progress.
  return call ? StoryProgress::StoryOf(call->SceneToCall) : std::string();
}

void StageEntryOpener::_Open() {
  Sc_CallScene* firstPart = object().GetComponent<Sc_CallScene>();
  if (!firstPart) {
    engine::Log::Error("StageEntryOpener sem Sc_CallScene", &object());
    return;
  }
  std::optional<StoryPlace> place = StoryProgress::Of(Story());
  engine::Runtime& runtime = engine::Runtime::Current();
  // Asks only when the saved scene is set, differs from the first part and is known to the scene
  // source. With first part "Forest_Book_1", a saved "Forest_Book_3" asks, while a saved
  // "Forest_Book_1" opens directly.
  const bool resumable = place && !place->scene.empty() && place->scene != firstPart->SceneToCall &&
                         runtime.sceneSource() && runtime.sceneSource()->IndexOf(place->scene) >= 0;
  std::vector<ResumeChoice*> choices = runtime.FindAll<ResumeChoice>(true);
  if (!resumable || choices.empty()) {
    firstPart->_StartScene();
    return;
  }
  const QZ_StageSelect* view = object().GetComponent<QZ_StageSelect>();
  const engine::Image* shown = view ? view->_StageImage.Get() : nullptr;
  choices.front()->Ask(*place, *firstPart, shown ? shown->sprite() : nullptr);
}

void StoryEndReached::OnSwitchOn() {
  // A scene name that yields no story gives an empty string, which Finished ignores.
  StoryProgress::Finished(StoryProgress::StoryOf(engine::Runtime::Current().activeScene().name()));
}

void ResumeChoice::Describe(engine::ComponentType<ResumeChoice>& type) {
  type.Name("ResumeChoice")
      .Field("Panel", &ResumeChoice::Panel)
      .Field("Picture", &ResumeChoice::Picture)
      .Field("Loader", &ResumeChoice::Loader)
      .Operation("_Continue", &ResumeChoice::_Continue)
      .Operation("_FromStart", &ResumeChoice::_FromStart);
}

void StageEntryOpener::Describe(engine::ComponentType<StageEntryOpener>& type) {
  type.Name("StageEntryOpener")
      .Field("FinishedMark", &StageEntryOpener::FinishedMark)
      .Operation("_Open", &StageEntryOpener::_Open);
}

void StoryEndReached::Describe(engine::ComponentType<StoryEndReached>& type) {
  type.Name("StoryEndReached");
}

}  // namespace Storybook
