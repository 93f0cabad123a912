/*
 * Hides a scene's coming and going behind one image, with a single fade animation shared by every
 * step. _LoadScene locks the buttons and raises the cover; the end of that fade calls SairScene,
 * which asks for the load and starts a routine that looks a frame later whether this scene is
 * still here. If it is, StayInScene takes back both the lock and the cover.
 */
#include "game/presentation/sc_back_ground.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/extensions/graphic_ext.h"

namespace Storybook {

void SC_BackGround::OnCreate() {
  MyMaskGraphic = Extensions::_GO::GetM<engine::Image>(object());
  // Made opaque at creation already, since the fade begins at OnStart at the earliest and the
  // scene would show uncovered until then.
  if (engine::Image* cover = MyMaskGraphic.Get())
    Extensions::_Graphic::_SetColor(*cover, std::nullopt, std::nullopt, std::nullopt, 1.0f);
  Ax_Fade = std::make_unique<CL_Anim>(&FirstComponentOf(*this), eAnimTipo::Fade);
}

void SC_BackGround::OnStart() {
  if (InitOnStart) _Init();
}

void SC_BackGround::_Init() {
  Ax_Fade
      ->Set(
          MyMaskGraphic.Get(), FadeIn, 0, Curva, [this] { StartEndEnter.Invoke(); }, true, true)
      ->Do();
  // Runs once the fade has been set going; StartEndEnter waits for the fade's end.
  StartWith.Invoke();
}

bool SC_BackGround::Covers() const {
  const engine::Image* cover = MyMaskGraphic.Get();
  // The opacity is tested as well, because a finished fade-in leaves the image at 0 without
  // switching it off here.
  return cover && cover->isActiveAndEnabled() && cover->color().a > 0;
}

void SC_BackGround::_LoadScene(std::string NomeDaCena) {
  leaving_ = true;
  // The scene is about to go: the buttons stay locked.
  for (engine::Button* button : engine::Runtime::Current().FindAll<engine::Button>()) {
    // Remembers only buttons that could be pressed, so StayInScene does not unlock one the scene
    // had locked itself. A second call finds them locked already and adds none twice.
    if (button->interactable) lockedButtons_.emplace_back(button);
    button->SetInteractable(false);
  }
  PlayEffect(SomClick);
  // The name is copied into the callback, as the parameter is gone by the time the fade ends.
  Ax_Fade
      ->Set(
          MyMaskGraphic.Get(), FadeOut, 1, Curva, [this, NomeDaCena] { SairScene(NomeDaCena); },
          true, true)
      ->Do();
}

void SC_BackGround::SairScene(std::string Nome) {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (Nome.empty()) Nome = runtime.activeScene().name();
  runtime.LoadScene(Nome);
  // A replaced scene takes this component, and the routine, with it.
  StartRoutine(StayWhenNotLeft());
}

engine::Routine SC_BackGround::StayWhenNotLeft() {
  co_await engine::NextFrame{};
  // A cover kept across loads outlives a successful change too.
  if (object().scene() == &engine::Runtime::Current().persistentScene()) co_return;
  StayInScene();
}

void SC_BackGround::StayInScene() {
  leaving_ = false;
  // Left covered and locked, the reader would face a closed screen for good.
  Ax_Fade->Set(MyMaskGraphic.Get(), FadeIn, 0, Curva, {}, true, true)->Do();
  for (const engine::Ref<engine::Button>& locked : lockedButtons_)
    if (engine::Button* button = locked.Get()) button->SetInteractable(true);
  // Emptied so that a later failed change gives back only the buttons locked for that change.
  lockedButtons_.clear();
}

void SC_BackGround::Describe(engine::ComponentType<SC_BackGround>& type) {
  type.Name("SC_BackGround")
      .Field("InitOnStart", &SC_BackGround::InitOnStart)
      .Field("FadeIn", &SC_BackGround::FadeIn)
      .Field("FadeOut", &SC_BackGround::FadeOut)
      .Field("SomClick", &SC_BackGround::SomClick)
      .Field("Curva", &SC_BackGround::Curva)
      .Field("StartWith", &SC_BackGround::StartWith)
      .Field("StartEndEnter", &SC_BackGround::StartEndEnter)
      .Operation("_Init", &SC_BackGround::_Init)
      .Operation("_LoadScene", &SC_BackGround::_LoadScene)
      .Operation("SairScene", &SC_BackGround::SairScene);
}

}  // namespace Storybook
