/*
 * Fills the one shared registry with the interface's enumerations and component types, once the
 * render, text and physics registrations have run.
 */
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
  // These three run again on every call, so repeating this function relies on each of them
  // tolerating repetition too.
  RegisterRenderTypes();
  RegisterTextTypes();
  RegisterPhysicsTypes();
  Registry& reg = Registry::Instance();

  reg.Enum<Selectable::Transition>(
      "Transition",
      {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});
  // Names pair with enumerators by hand, so a new direction needs its own entry; "TopToBottom"
  // gives the one with TrackAxis 1 and TrackReversed true.
  reg.Enum<TrackDirection>("TrackDirection", {{"LeftToRight", TrackDirection::LeftToRight},
                                              {"RightToLeft", TrackDirection::RightToLeft},
                                              {"BottomToTop", TrackDirection::BottomToTop},
                                              {"TopToBottom", TrackDirection::TopToBottom}});

  // Components only: Padding and ColorBlock are plain field values, loaded through their
  // FieldCodec specialisations instead.
  reg.Add<Selectable, Button, Slider, Scrollbar, Dropdown, DropdownItem, DropdownBlocker,
          DropdownScroll, InputField, LayoutElement, LayoutGroup, PointerEventTrigger>();
}

}  // namespace engine
