#pragma once
// The start-up check of the first scene: with a language saved it goes on to
// the next scene at once; on a first run it uncovers the language buttons, and
// so it does when the next scene cannot be loaded.
#include <cstdint>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}  // namespace engine

namespace Storybook {

class Sc_CheckLanguage : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_CheckLanguage>& type);

  // The object that marks the language-choice screen; without it the check never skips.
  static inline const std::string NomeDaTelaDeIdioma = "CV_IdiomaPickScript";

  // The black cover hiding the language buttons until the check has run.
  engine::Ref<engine::Image> BlackScreenInitialize;
  // Build index of the scene loaded when a language is already saved.
  int32_t StageToInit = 1;

  void OnStart() override;

 private:
  // A frame after asking for the load: still here means the load failed.
  engine::Routine UncoverWhenNotLeft();
  void Uncover();
};

}  // namespace Storybook
