#pragma once
// Marks the text label on the same object as translated: every language
// change rewrites it, and a label filled in at run time is translated from
// Portuguese each time it is switched on.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace engine {
class TextGraphic;
}  // namespace engine

namespace Storybook {

class Sc_MultiLanguageTMP : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_MultiLanguageTMP>& type);

  // The label's text is set at run time (or the label is made then) and is
  // always authored in Portuguese.
  bool TMPInstanciadoInRunTime = false;

  // Rewrites the label from the scene dictionary; a text the dictionary does
  // not hold stays as it is.
  void _AtualizarLinguagem();
  // The text label on this object, or nothing after "Não existe um TMP aqui".
  engine::TextGraphic* GetTMPHERE();

  void OnSwitchOn() override;
};

}  // namespace Storybook
