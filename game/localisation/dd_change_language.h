#pragma once
// A language dropdown: it always offers exactly the three languages, and a
// pick switches the scene to the language picked.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace Storybook {

class DD_ChangeLanguage : public engine::Component {
 public:
  static void Describe(engine::ComponentType<DD_ChangeLanguage>& type);

  // The dropdown on this object, taken when the component starts.
  engine::Ref<engine::Dropdown> DD_here;

  // Applies the picked option: position p is the language of value p + 1.
  // Serves the dropdown's value-changed event list.
  void _Atualizar();

  // Replaces whatever options the dropdown had by the three language names.
  void OnStart() override;
};

}  // namespace Storybook
