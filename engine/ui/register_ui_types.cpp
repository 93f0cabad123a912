#include "engine/ui/register_ui_types.h"

#include "engine/content/registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"
#include "engine/render/register_render_types.h"
#include "engine/render/text_graphic.h"
#include "engine/render/text_types.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_event_trigger.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace engine {

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterRenderTypes();
  RegisterTextTypes();
  RegisterPhysicsTypes();
  Registry& reg = Registry::Instance();

  reg.Enum<Selectable::Transition>(
      "Transition",
      {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});
  reg.Enum<TrackDirection>("TrackDirection", {{"LeftToRight", TrackDirection::LeftToRight},
                                              {"RightToLeft", TrackDirection::RightToLeft},
                                              {"BottomToTop", TrackDirection::BottomToTop},
                                              {"TopToBottom", TrackDirection::TopToBottom}});

  reg.Component<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Operation("SetInteractable", &Selectable::SetInteractable)
      .Operation("Select", &Selectable::Select);
  reg.Component<Button>("Button")
      .Inherits<Selectable>()
      .Field("onClick", &Button::onClick)
      .Operation("Press", &Button::Press);
  reg.Component<Slider>("Slider")
      .Inherits<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue)
      .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
  reg.Component<Scrollbar>("Scrollbar")
      .Inherits<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Operation("SetValue", &Scrollbar::SetValue)
      .Operation("SetSize", &Scrollbar::SetSize);
  reg.Component<Dropdown>("Dropdown")
      .Inherits<Selectable>()
      // "template" as in content; a keyword in C++.
      .Field("template", &Dropdown::listTemplate)
      .Field("captionText", &Dropdown::captionText)
      .Field("captionImage", &Dropdown::captionImage)
      .Field("itemText", &Dropdown::itemText)
      .Field("itemImage", &Dropdown::itemImage)
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Operation("SetValue", &Dropdown::SetValue)
      .Operation("RefreshShownValue", &Dropdown::RefreshShownValue)
      .Operation("ClearOptions", &Dropdown::ClearOptions)
      .Operation("Show", &Dropdown::Show)
      .Operation("Hide", &Dropdown::Hide);
  reg.Component<DropdownItem>("DropdownItem")
      .Field("dropdown", &DropdownItem::dropdown)
      .Field("index", &DropdownItem::index);
  reg.Component<DropdownBlocker>("DropdownBlocker").Field("dropdown", &DropdownBlocker::dropdown);
  reg.Component<InputField>("InputField")
      .Inherits<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("text", &InputField::text_)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onSubmit", &InputField::onSubmit)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Operation("SetText", &InputField::SetText)
      .Operation("ActivateInputField", &InputField::ActivateInputField)
      .Operation("DeactivateInputField", &InputField::DeactivateInputField);
  reg.Component<LayoutElement>("LayoutElement").Field("ignoreLayout", &LayoutElement::ignoreLayout);
  reg.Component<LayoutGroup>("LayoutGroup").Field("padding", &LayoutGroup::padding);
  reg.Component<PointerEventTrigger>("PointerEventTrigger")
      .Field("onPointerDown", &PointerEventTrigger::onPointerDown)
      .Field("onPointerUp", &PointerEventTrigger::onPointerUp)
      .Field("onPointerClick", &PointerEventTrigger::onPointerClick)
      .Field("onPointerEnter", &PointerEventTrigger::onPointerEnter)
      .Field("onPointerExit", &PointerEventTrigger::onPointerExit)
      .Field("onBeginDrag", &PointerEventTrigger::onBeginDrag)
      .Field("onDrag", &PointerEventTrigger::onDrag)
      .Field("onEndDrag", &PointerEventTrigger::onEndDrag);
}

}  // namespace engine
