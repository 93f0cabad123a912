#pragma once
// Shortcuts over dropdowns: picking by text, filling the option list,
// refreshing the caption.
#include <string>
#include <vector>

#include "engine/ui/dropdown.h"

namespace Extensions {

class _DD {
 public:
  _DD() = delete;

  // Picks option Valor and refreshes the caption. Valor -1: "O valor para
  // refresh do DD está inválido"; no options: "DropDown nulo ou sem valor";
  // both leave the dropdown unchanged.
  static void _Refresh(engine::Dropdown& DD_Here, int Valor = 0);
  // The picked option's text ("" when nothing valid is picked).
  [[nodiscard]] static std::string _GetTexto(const engine::Dropdown& DD_Here);
  // Index of the first option with exactly that text; -1 when none has it.
  [[nodiscard]] static int _GetNumero(const engine::Dropdown& DD_Here,
                                      const std::string& ValorProcurado);
  // Picks the first option with exactly that text; passes -1 to the
  // dropdown when none has it.
  static void _SetDD(engine::Dropdown& DD, const std::string& ValorAtualizar);
  // Appends an option with that text, refreshing the caption first when asked.
  static void _AddStr(engine::Dropdown& DD, const std::string& ValorAtualizar,
                      bool Refresh = false);
  // Appends one option per text (after emptying the list when LimparAntes),
  // then refreshes the caption once when Refresh.
  static void _AddMultipleStr(engine::Dropdown& DD, const std::vector<std::string>& ValorAtualizar,
                              bool LimparAntes = true, bool Refresh = true);
};

}  // namespace Extensions
