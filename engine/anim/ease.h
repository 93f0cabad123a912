#pragma once
// Easing curves: map the fraction of a tween's time (0..1) to the fraction of
// its change. Names for content are lower camel case ("outQuad", "inOutBack").
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The eased fraction for a time fraction t (clamped to 0..1). Back and
/// elastic curves overshoot between the ends; every curve gives 0 at 0 and 1 at 1.
[[nodiscard]] float Evaluate(Ease ease, float t);
/// The curve named like "outQuad" (case does not matter), nothing for an unknown name.
[[nodiscard]] std::optional<Ease> EaseFromName(std::string_view name);
/// The lower-camel-case name of a curve.
[[nodiscard]] const char* NameOf(Ease ease);

}  // namespace engine
