#include "game/console/qz_cheat_controller.h"

#include <string>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/input.h"
#include "game/console/sc_codes.h"

namespace Storybook {

void QZ_CheatController::OnFrame() {
  // Both Enter keys in one frame still flip the console once.
  if (!engine::Input::GetKeyDown(engine::Key::Return) &&
      !engine::Input::GetKeyDown(engine::Key::KeypadEnter))
    return;
  engine::InputField* field = IP_Cheat.Get();
  if (!field) {
    engine::Log::Warning("QZ_CheatController: IP_Cheat não definido", this);
    return;
  }
  engine::SceneObject& fieldObject = field->object();
  if (fieldObject.activeSelf()) {
    // A copy: a command may change the field while it runs.
    const std::string line = field->text();
    Sc_Codes::_Run(line);
    field->SetText({});
  }
  fieldObject.SetActive(!fieldObject.activeSelf());
  if (fieldObject.activeSelf()) {
    field->Select();
    field->ActivateInputField();
  }
}

void QZ_CheatController::Describe(engine::ComponentType<QZ_CheatController>& type) {
  type.Name("QZ_CheatController").Field("IP_Cheat", &QZ_CheatController::IP_Cheat);
}

}  // namespace Storybook
