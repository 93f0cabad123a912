#pragma once
// A label that shows its text as it is written: a "<" is a letter here.
#include "engine/render/text_graphic.h"

namespace engine {

/// Plain text: every character of the text is shown.
class TextLabel : public TextGraphic {
 public:
  static void Describe(ComponentType<TextLabel>& type);
};

}  // namespace engine
