/*
 * Shows one message at a time on a label and a background image. EnviarMensagem fills them in,
 * makes them transparent and starts MostrarMensagem, which fades in, holds, fades out and switches
 * the object off. EnviandoMsg is the gate between messages: it is set when one is accepted and
 * cleared at the end of the routine or by OnSwitchOff. The label and image references are static,
 * so boxes draw through whatever the last OnStart found among its children.
 */
#include "game/presentation/message.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/image.h"
#include "engine/render/text_label.h"
#include "game/core/extensions/graphic_ext.h"
#include "game/core/func.h"
#include "game/presentation/presentation_helpers.h"

namespace Storybook {

void _Message::OnStart() {
  engine::Transform* text = _Func::ProcurarSeExisteNosFilhos("TX_Text", transform());
  engine::Transform* background = _Func::ProcurarSeExisteNosFilhos("IM_Background", transform());
  TX_Text = text ? text->object().GetComponent<engine::TextLabel>() : nullptr;
  IM_Background = background ? background->object().GetComponent<engine::Image>() : nullptr;
  // The graphics are hidden at once, while the object itself stays on for another 0.5 s; that wait
  // is hosted by the object's first component.
  Esconder();
  _Func::_WaitNDo(FirstComponentOf(*this), 0.5f, [this] { object().SetActive(false); });
}

// A message that ends normally has already cleared EnviandoMsg before it switches the object off,
// so the work below is for one that was interrupted.
void _Message::OnSwitchOff() {
  // A message cut short by switching the box off does not block the next one.
  if (!EnviandoMsg) return;
  EnviandoMsg = false;
  Esconder();
}

void _Message::EnviarMensagem(const std::string& Mensagem, std::optional<engine::Color> TxFundo,
                              std::optional<engine::Color> TxCor) {
  if (EnviandoMsg) return;
  // The box is switched off between messages, so it has to come back on before the
  // activeInHierarchy test that guards the routine.
  object().SetActive(true);
  EnviandoMsg = true;
  engine::TextLabel* text = TX_Text.Get();
  engine::Image* background = IM_Background.Get();
  if (text) {
    text->SetEnabled(true);
    text->SetText(Mensagem);
    if (TxCor) text->SetColor(*TxCor);
  }
  if (background) {
    background->SetEnabled(true);
    if (TxFundo) background->SetColor(*TxFundo);
  }
  // Must follow the colours: it replaces their alpha with 0 so that the fade starts from nothing,
  // and an alpha given in TxCor or TxFundo therefore does not last.
  SetAlpha(0);
  if (object().activeInHierarchy())
    StartRoutine(MostrarMensagem(TempoFade, TempoNaTela, TempoFade), "MostrarMensagem");
}

engine::Routine _Message::MostrarMensagem(float TempoFadeIn, float Tempo, float TempoFadeOut) {
  const engine::TimeState& time = engine::Runtime::Current().time();
  // Real frame times are added up. With a 0.25 s fade and 0.1 s frames, t is 0, 0.1 and 0.2,
  // giving alphas 0, 0.4 and 0.8. A fade time of 0 skips the loop, and with it the division.
  for (float t = 0; t < TempoFadeIn; t += time.unscaledDeltaTime()) {
    SetAlpha(t / TempoFadeIn);
    co_await engine::NextFrame{};
  }
  // The loop ends before its ratio reaches 1, so full opacity is set here.
  SetAlpha(1);
  co_await engine::WaitRealSeconds(Tempo);
  for (float t = 0; t < TempoFadeOut; t += time.unscaledDeltaTime()) {
    SetAlpha(1 - t / TempoFadeOut);
    co_await engine::NextFrame{};
  }
  EnviandoMsg = false;
  Esconder();
  object().SetActive(false);
}

void _Message::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (engine::TextLabel* text = TX_Text.Get())
    Extensions::_Graphic::_SetColor(*text, std::nullopt, std::nullopt, std::nullopt, alpha);
  if (engine::Image* background = IM_Background.Get())
    Extensions::_Graphic::_SetColor(*background, std::nullopt, std::nullopt, std::nullopt, alpha);
}

void _Message::Esconder() {
  if (engine::TextLabel* text = TX_Text.Get()) text->SetEnabled(false);
  if (engine::Image* background = IM_Background.Get()) background->SetEnabled(false);
}

void _Message::Describe(engine::ComponentType<_Message>& type) {
  type.Name("_Message")
      .Field("TempoNaTela", &_Message::TempoNaTela)
      .Field("TempoFade", &_Message::TempoFade);
}

}  // namespace Storybook
