/*
 * Describes the two text labels to the reflection registry through one shared list of fields, so
 * content sees the same names on the plain and the rich-text label. RegisterTextTypes brings in
 * the render types the labels build on, then names the alignment values, and only then adds the
 * labels and the sprite sheet.
 */
#include "engine/render/text_types.h"

#include "engine/content/registry.h"
#include "engine/render/register_render_types.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_label.h"

namespace engine {
namespace {

// The text member comes as a pointer because TextGraphic keeps it protected: only the labels' own
// Describe methods may name it, and this free function may not. The other fields are public and
// are reached through T.
template <class T>
void AddTextFields(TypeBuilder<T, Component>& type, std::string TextGraphic::*text) {
  type.template Inherits<Graphic>()
      .Field("text", text)
      .Field("fontSize", &T::fontSize)
      .Field("alignment", &T::alignment)
      .Field("lineSpacing", &T::lineSpacing)
      .Field("wordWrap", &T::wordWrap)
      .Field("bold", &T::bold)
      .Field("italic", &T::italic)
      .Field("maxVisibleCharacters", &T::maxVisibleCharacters)
      .Operation("SetText", &T::SetText);
}

}  // namespace

void TextLabel::Describe(ComponentType<TextLabel>& type) {
  type.Name("TextLabel");
  AddTextFields(type, &TextLabel::text_);
}

void RichTextLabel::Describe(ComponentType<RichTextLabel>& type) {
  type.Name("RichTextLabel");
  AddTextFields(type, &RichTextLabel::text_);
}

void RegisterTextTypes() {
  RegisterRenderTypes();
  Registry& reg = Registry::Instance();
  reg.Enum<TextAlignment>("TextAlignment", {{"TopLeft", TextAlignment::TopLeft},
                                            {"TopCenter", TextAlignment::TopCenter},
                                            {"TopRight", TextAlignment::TopRight},
                                            {"MiddleLeft", TextAlignment::MiddleLeft},
                                            {"MiddleCenter", TextAlignment::MiddleCenter},
                                            {"MiddleRight", TextAlignment::MiddleRight},
                                            {"BottomLeft", TextAlignment::BottomLeft},
                                            {"BottomCenter", TextAlignment::BottomCenter},
                                            {"BottomRight", TextAlignment::BottomRight}});
  reg.Add<TextLabel, RichTextLabel, SpriteSheet>();
}

}  // namespace engine
