#pragma once
// A one-line message box: it hides itself shortly after the scene starts and
// shows a message when asked, fading it in and out again.
#include <optional>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace Storybook {

class _Message : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_Message>& type);

  // Shared by every message box; the last one to start sets them.
  static inline engine::Ref<engine::TextLabel> TX_Text;
  static inline engine::Ref<engine::Image> IM_Background;

  // How long a message stays fully shown, and how long each fade takes
  // (real time, so messages show while the game is paused).
  float TempoNaTela = 2.0f;
  float TempoFade = 0.25f;

  // Shows Mensagem (in TxCor, on TxFundo, when given). Ignored while another
  // message is being shown.
  void EnviarMensagem(const std::string& Mensagem, std::optional<engine::Color> TxFundo,
                      std::optional<engine::Color> TxCor = std::nullopt);
  [[nodiscard]] bool enviando() const { return EnviandoMsg; }

  void OnStart() override;
  void OnSwitchOff() override;

 private:
  engine::Routine MostrarMensagem(float TempoFadeIn, float Tempo, float TempoFadeOut);
  void SetAlpha(float alpha);
  void Esconder();

  bool EnviandoMsg = false;
};

}  // namespace Storybook
