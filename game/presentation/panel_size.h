#pragma once
// A pop-up panel (win, lose, pause screens): opening grows its content from
// nothing to its designed size while a dimming background fades in, closing
// does the reverse. Both run on real time, so they animate while the panel
// itself keeps the game paused. Its buttons take presses only while the panel
// is fully open.
#include <functional>
#include <memory>
#include <vector>

#include "engine/content/curve.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "game/presentation/cl_anim.h"
#include "game/presentation/presentation_helpers.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Scrollbar;
}  // namespace engine

namespace Storybook {

class _PanelSize : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_PanelSize>& type);

  // The callback type of the four open/close lists.
  using OpenClose = std::function<void()>;

  // Duration of every open and close animation, seconds.
  float Tempo = 0.5f;
  // Opacity of the background when open.
  float ValorDestino = 0.78f;
  // Pause the game while the panel is open.
  bool ChangeStateGame = true;
  // Full-screen dimming background (optional).
  engine::Ref<engine::Image> BackGround;
  // The panel body that grows and shrinks.
  engine::Ref<engine::Image> ContentToSize;
  engine::Curve CurvaOpen = DefaultCurve();
  engine::Curve CurvaClose = DefaultCurve();
  // Played on the effects channel when opening and closing.
  std::shared_ptr<engine::AudioClip> Click;
  // True from the start of opening to the start of closing.
  bool IsPanelOpen = false;
  // Kept at its top end while the panel opens (optional).
  engine::Ref<engine::Scrollbar> ScrollAntibug;
  // Buttons that work only while the panel is fully open; the panel's own
  // buttons are added when it is created.
  std::vector<engine::Ref<engine::Button>> ButtonsActive;
  // The button the back key presses while this panel is open (a result
  // panel's way on); absent, the back key closes the panel.
  engine::Ref<engine::Button> BackKeyPresses;
  // Called first thing in Open, at the end of opening, first thing in Close
  // and at the end of closing; other components connect to them.
  engine::Signal<> _OnInitOpen;
  engine::Signal<> _OnEndOpen;
  engine::Signal<> _OnInitClose;
  engine::Signal<> _OnEndClose;

  // Bound to buttons or called by the games. Accepted in every state: a new
  // call first completes the animation still running.
  void Open();
  void Close();

  void OnCreate() override;
  void OnStart() override;

  // Fully open: the opening has ended and no closing has begun.
  [[nodiscard]] bool fullyOpen() const { return IsPanelOpen && opened_; }

 private:
  // The start's set-up; also run by an Open or Close that comes first.
  void Prepare();
  void ActiveButtons(bool Ativar);
  void ActionsOpen();
  void ChangeGameState(bool pause);
  engine::Routine SetarScroolToTop();

  std::unique_ptr<CL_Anim> FadeUI;
  std::unique_ptr<CL_Anim> SizeUI;
  engine::Vec3 SizeInicial;
  bool opened_ = false;
  // The content is switched off while the panel is closed, so its buttons
  // take no press and a script can wait for them to show.
  void ShowContent(bool shown);
};

// Locks the button on its own object while Panel is up: from the start of
// opening until the panel has finished closing.
class _ActivePanelClosed : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_ActivePanelClosed>& type);

  engine::Ref<_PanelSize> Panel;

  void OnStart() override;
};

}  // namespace Storybook
