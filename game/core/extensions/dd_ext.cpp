/*
 * Works on a dropdown by the index or the text of its options and keeps no state of its own.
 * Picking by text goes through one linear search, whose result is passed straight on to the
 * dropdown. Changing the option list and redrawing the caption are separate steps.
 */
#include "game/core/extensions/dd_ext.h"

#include "engine/core/log.h"

namespace Extensions {

void _DD::_Refresh(engine::Dropdown& DD_Here, int Valor) {
  if (Valor == -1) {
    engine::Log::Error("O valor para refresh do DD está inválido", &DD_Here);
    return;
  }
  if (DD_Here.options().empty()) {
    engine::Log::Error("DropDown nulo ou sem valor", &DD_Here);
    return;
  }
  DD_Here.SetValue(Valor);
  DD_Here.RefreshShownValue();
}

std::string _DD::_GetTexto(const engine::Dropdown& DD_Here) {
  const auto& options = DD_Here.options();
  const int picked = DD_Here.value();
  // The picked index is checked against the list as it is now, because the list can be emptied or
  // refilled without touching that index.
  if (picked < 0 || picked >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(picked)].text;
}

int _DD::_GetNumero(const engine::Dropdown& DD_Here, const std::string& ValorProcurado) {
  const auto& options = DD_Here.options();
  // The first match wins: with options A, B, B the text B gives 1.
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i].text == ValorProcurado) return static_cast<int>(i);
  return -1;
}

void _DD::_SetDD(engine::Dropdown& DD, const std::string& ValorAtualizar) {
  DD.SetValue(_GetNumero(DD, ValorAtualizar));
}

void _DD::_AddStr(engine::Dropdown& DD, const std::string& ValorAtualizar, bool Refresh) {
  engine::Dropdown::OptionData option{ValorAtualizar, nullptr};
  if (Refresh) DD.RefreshShownValue();
  DD.options().push_back(std::move(option));
}

void _DD::_AddMultipleStr(engine::Dropdown& DD, const std::vector<std::string>& ValorAtualizar,
                          bool LimparAntes, bool Refresh) {
  // The list itself is changed, so nothing refreshes until the end.
  if (LimparAntes) DD.options().clear();
  for (const std::string& text : ValorAtualizar) DD.options().push_back({text, nullptr});
  // Comes last so the caption is drawn from the finished list; the picked index itself is not
  // reset.
  if (Refresh) DD.RefreshShownValue();
}

}  // namespace Extensions
