/*
 * Runs a pop-up panel as two animations started together, one for the background's opacity and one
 * for the content's scale. Open and Close both pass through Prepare, set IsPanelOpen before the
 * animations start and leave their last steps to the size animation's end callback. IsPanelOpen is
 * the state they share: the scrollbar routine loops on it, and the end callbacks read it to learn
 * which way the panel is going by then. _ActivePanelClosed hangs on the first and last of the
 * panel's four signals.
 */
#include "game/presentation/panel_size.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/game_state.h"

namespace Storybook {

namespace {
// The key under which Open starts the scrollbar routine and ActionsOpen stops it; both must use
// the same one.
constexpr const char* kScrollRoutine = "SetarScroolToTop";
}  // namespace

namespace {
// Buttons on the object and its switched-on descendants. Walked by the objects'
// own switches: during a scene's creation pass the children are not marked
// active yet when the panel is created.
void CollectButtons(const engine::SceneObject& o, std::vector<engine::Ref<engine::Button>>& out) {
  // The starting object is taken without a look at its switch; only children are tested, and a
  // switched-off child leaves out its whole branch.
  for (engine::Button* button : o.GetComponents<engine::Button>()) out.emplace_back(button);
  for (const auto& child : o.children())
    if (child->activeSelf() && !child->destroying()) CollectButtons(*child, out);
}
}  // namespace

void _PanelSize::OnCreate() {
  // Must come before Prepare, which switches the content off: a later walk would skip that branch,
  // and buttons in it would never be locked. The finds are added behind those set in content; a
  // button listed twice does no harm, as it is just switched twice.
  CollectButtons(object(), ButtonsActive);
}

void _PanelSize::OnStart() {
  Prepare();
}

void _PanelSize::Prepare() {
  // FadeUI doubles as the mark that the set-up is done. Without this test, an OnStart that follows
  // an early Open would hide the panel again, and a second pass would read the zeroed scale as the
  // designed one.
  if (FadeUI) return;
  engine::Component& host = FirstComponentOf(*this);
  FadeUI = std::make_unique<CL_Anim>(&host, eAnimTipo::Fade);
  SizeUI = std::make_unique<CL_Anim>(&host, eAnimTipo::Size);
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(false);
  if (engine::Image* content = ContentToSize.Get()) {
    // Read before the next line zeroes it, as this is the size every later opening grows to.
    SizeInicial = content->transform().localScale();
    content->transform().SetLocalScale({0, 0, 0});
    content->object().SetActive(false);
  } else {
    engine::Log::Error("_PanelSize: ContentToSize não foi definido", this);
  }
  IsPanelOpen = false;
  ActiveButtons(false);
}

void _PanelSize::Open() {
  Prepare();
  _OnInitOpen.Emit();
  // Set before the scrollbar routine starts, whose loop would otherwise end at its first test.
  IsPanelOpen = true;
  opened_ = false;
  ShowContent(true);
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(true);
  if (ScrollAntibug) StartRoutine(SetarScroolToTop(), kScrollRoutine);
  PlayEffect(Click);
  ChangeGameState(true);
  if (engine::Image* background = BackGround.Get())
    FadeUI->Set(background, Tempo, ValorDestino, CurvaOpen, nullptr, true, true)->Do();
  // The end of the opening hangs on this animation and not on the fade, because the background is
  // optional and without one no fade runs. The target is the x of the designed scale alone:
  // content designed at 1.2 grows from 0 to 1.2.
  SizeUI
      ->Set(
          ContentToSize.Get(), Tempo, SizeInicial.x, CurvaOpen, [this] { ActionsOpen(); }, true,
          true)
      ->Do();
}

void _PanelSize::ActionsOpen() {
  ActiveButtons(true);
  // Copies the flag instead of writing true: a Close that cuts the opening short has already
  // cleared IsPanelOpen when this runs, so fullyOpen stays false.
  opened_ = IsPanelOpen;
  StopRoutine(kScrollRoutine);
  _OnEndOpen.Emit();
}

void _PanelSize::Close() {
  Prepare();
  _OnInitClose.Emit();
  // The game goes on as soon as closing begins, not when the content has finished shrinking.
  ChangeGameState(false);
  IsPanelOpen = false;
  opened_ = false;
  PlayEffect(Click);
  ActiveButtons(false);
  if (engine::Image* background = BackGround.Get()) {
    FadeUI
        ->Set(
            background, Tempo, 0, CurvaClose,
            [this] {
              if (engine::Image* bg = BackGround.Get()) bg->SetEnabled(false);
            },
            true, true)
        ->Do();
  }
  SizeUI
      ->Set(
          ContentToSize.Get(), Tempo, 0, CurvaClose,
          [this] {
            // An Open that cut the closing short keeps the content shown.
            if (!IsPanelOpen) ShowContent(false);
            _OnEndClose.Emit();
          },
          true, true)
      ->Do();
}

void _PanelSize::ShowContent(bool shown) {
  if (engine::Image* content = ContentToSize.Get()) content->object().SetActive(shown);
}

void _PanelSize::ActiveButtons(bool Ativar) {
  for (const engine::Ref<engine::Button>& button : ButtonsActive)
    if (engine::Button* b = button.Get()) b->SetEnabled(Ativar);
}

void _PanelSize::ChangeGameState(bool pause) {
  if (!ChangeStateGame) return;
  // Only a game state on a switched-on object counts.
  if (engine::Runtime::Current().FindAll<Core::_GameState>().empty()) return;
  // Closing asks for Playing outright; the state that held before the opening is not remembered.
  if (Core::_GameState* state = Core::_GameState::_.Get())
    state->_ChangeState(pause ? Core::GameState::Pause : Core::GameState::Playing);
}

engine::Routine _PanelSize::SetarScroolToTop() {
  // Writes the value anew each frame, so a change made to the scrollbar during the opening does
  // not last. The loop ends when ActionsOpen stops the routine, or at its next test once
  // IsPanelOpen is false.
  while (IsPanelOpen) {
    if (engine::Scrollbar* scroll = ScrollAntibug.Get()) scroll->SetValue(1);
    co_await engine::NextFrame{};
  }
}

void _ActivePanelClosed::OnStart() {
  _PanelSize* panel = Panel.Get();
  if (!panel) return;
  // Kept as a Ref because the panel holds the callbacks and can outlive the button; they check it
  // each time they run.
  engine::Ref<engine::Button> button = Extensions::_GO::GetM<engine::Button>(object());
  panel->_OnInitOpen.Connect([button] {
    if (engine::Button* b = button.Get()) b->SetEnabled(false);
  });
  panel->_OnEndClose.Connect([button] {
    if (engine::Button* b = button.Get()) b->SetEnabled(true);
  });
}

void _PanelSize::Describe(engine::ComponentType<_PanelSize>& type) {
  // Content refers to fields and operations by these strings, so a changed string no longer
  // matches the scenes that use it.
  type.Name("_PanelSize")
      .Field("Tempo", &_PanelSize::Tempo)
      .Field("ValorDestino", &_PanelSize::ValorDestino)
      .Field("ChangeStateGame", &_PanelSize::ChangeStateGame)
      .Field("BackGround", &_PanelSize::BackGround)
      .Field("ContentToSize", &_PanelSize::ContentToSize)
      .Field("CurvaOpen", &_PanelSize::CurvaOpen)
      .Field("CurvaClose", &_PanelSize::CurvaClose)
      .Field("Click", &_PanelSize::Click)
      .Field("ScrollAntibug", &_PanelSize::ScrollAntibug)
      .Field("ButtonsActive", &_PanelSize::ButtonsActive)
      .Field("BackKeyPresses", &_PanelSize::BackKeyPresses)
      .Operation("Open", &_PanelSize::Open)
      .Operation("Close", &_PanelSize::Close);
}

void _ActivePanelClosed::Describe(engine::ComponentType<_ActivePanelClosed>& type) {
  type.Name("_ActivePanelClosed").Field("Panel", &_ActivePanelClosed::Panel);
}

}  // namespace Storybook
