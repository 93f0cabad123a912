/*
 * Shows the tries and the required baskets from the two counts held on the component. InitMe
 * writes the label and then creates the markers, so both counts must be set before it runs. A lost
 * try goes through _RemoveTentativa, which changes the count and redraws the label but leaves the
 * markers alone.
 */
#include "game/games/basketball/basqueteqz_main_canvas.h"

#include <string>

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/render/text_graphic.h"
#include "game/core/level_ranges.h"

namespace Storybook {

std::string BasqueteTriesText(const std::string& current, int32_t tries) {
  const std::size_t colon = current.find(':');
  // The words come from the label's present text, so each refresh keeps what the last one wrote:
  // "Bolas: 3" with 2 tries gives "Bolas:" and then " 2".
  const std::string words =
      colon == std::string::npos ? std::string() : current.substr(0, colon + 1);
  return words + " " + std::to_string(tries);
}

void BasqueteQZ_MainCanvas::InitMe() {
  AtualizarTexto();
  if (!Pb_AcertosNecessariosUI) return;
  // Markers are added to what the parent already holds, so a second call adds a second set; a
  // count of 0 adds none.
  for (int32_t i = 0; i < _AcertosNecessarios; ++i)
    engine::Instantiate(*Pb_AcertosNecessariosUI, AcertosNecessariosParent.Get());
}

void BasqueteQZ_MainCanvas::AtualizarTexto() {
  if (engine::TextGraphic* label = _TP_Tentativas.Get())
    label->SetText(BasqueteTriesText(label->text(), _Tentativas));
}

void BasqueteQZ_MainCanvas::_RemoveTentativa() {
  --_Tentativas;
  AtualizarTexto();
}

void BasqueteQZ_MainCanvas::Describe(engine::ComponentType<BasqueteQZ_MainCanvas>& type) {
  type.Name("BasqueteQZ_MainCanvas")
      .Field("_Gp_Goal", &BasqueteQZ_MainCanvas::_Gp_Goal)
      .Field("_TP_Tentativas", &BasqueteQZ_MainCanvas::_TP_Tentativas)
      .Field("_Tentativas", &BasqueteQZ_MainCanvas::_Tentativas, kTriesRange)
      .Field("_AcertosNecessarios", &BasqueteQZ_MainCanvas::_AcertosNecessarios, kRequiredHitsRange)
      .Field("Pb_AcertosNecessariosUI", &BasqueteQZ_MainCanvas::Pb_AcertosNecessariosUI)
      .Field("AcertosNecessariosParent", &BasqueteQZ_MainCanvas::AcertosNecessariosParent)
      .Operation("InitMe", &BasqueteQZ_MainCanvas::InitMe)
      .Operation("AtualizarTexto", &BasqueteQZ_MainCanvas::AtualizarTexto)
      .Operation("_RemoveTentativa", &BasqueteQZ_MainCanvas::_RemoveTentativa);
}

}  // namespace Storybook
