#pragma once
// A label that reads the rich-text tags the game writes: <b> <i>
// <color=#RRGGBB(AA)> or a colour name, <size=N>, <br> and inline sprites
// <sprite="SHEET" name="NAME"> from sprite_sheets/SHEET. A tag it does not
// know, or one cut short at the end of the text, shows as written.
#include "engine/render/text_graphic.h"

namespace engine {

/// Rich text: tags style the letters they enclose.
class RichTextLabel : public TextGraphic {
 public:
  static void Describe(ComponentType<RichTextLabel>& type);

 protected:
  [[nodiscard]] bool readsTags() const override { return true; }
};

}  // namespace engine
