/*
 * Translates one phrase per call, with the phrase itself as the lookup key.
 */
#include "game/storybook/book_script_language.h"

#include "engine/core/log.h"
#include "game/localisation/language.h"

namespace Storybook {

std::string BookScriptTranslate(const std::string& portuguese, const engine::Component* context) {
  const _Language* language = _Language::_.Get();
  if (!language || portuguese.empty()) return portuguese;
  std::string translated = language->_AtualizarPalavraCriadaAposAtualizacao(portuguese);
  // An empty translation counts as unknown, so the result is empty only when the phrase was.
  if (translated.empty()) {
    engine::Log::Warning("Texto sem tradução no dicionario: " + portuguese, context);
    return portuguese;
  }
  return translated;
}

}  // namespace Storybook
