#pragma once
// The hidden developer console: Enter shows its one-line input field, ready
// for typing; the next Enter hands the typed line to Sc_Codes and hides the
// field again. A scene carries at most one (a scene singleton).
#include "engine/content/registry.h"
#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "game/core/singletons.h"

namespace Storybook {

void RegisterConsoleTypes(engine::Registry& registry);

class QZ_CheatController : public _Instance<QZ_CheatController> {
 public:
  static void Describe(engine::ComponentType<QZ_CheatController>& type);

  void OnFrame() override;

 private:
  // Set in the scene; normally hidden at start.
  engine::Ref<engine::InputField> IP_Cheat;
};

}  // namespace Storybook
