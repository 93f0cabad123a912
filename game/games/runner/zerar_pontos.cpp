/*
 * Overwrites the decision total stored under the name BookScript_ClickOptions defines, so both
 * sides share one preference key.
 */
#include "game/games/runner/zerar_pontos.h"

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"
#include "game/storybook/book_script_click_options.h"

namespace Storybook {

void _ZerarPontos::OnStart() {
  engine::Preferences::SetInt(BookScript_ClickOptions::_NameOfDecisions, 0);
}

void _ZerarPontos::Describe(engine::ComponentType<_ZerarPontos>& type) {
  type.Name("_ZerarPontos");
}

}  // namespace Storybook
