#pragma once
// The floating score number of the tapping games: shows a gain in green or a
// loss in red, then rises and fades out over its duration.
#include <cstdint>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Storybook {

// Green for a gain (1 and up), red for nothing or a loss.
[[nodiscard]] engine::Color NumberUpColor(int value);

class Veduvad_Sc_NumberUp : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_Sc_NumberUp>& type);

  // Seconds of the rise and of the fade.
  float TimeDuration = 2.5f;
  // World units risen.
  float _UpTo = 20;

  // Shows the value ("-5", "20") in its colour; call before the number starts.
  void _SetValue(int value);

  void OnStart() override;
};

}  // namespace Storybook
