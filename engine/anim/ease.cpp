/*
 * Turns a time fraction into an eased fraction and converts curves to and from their content
 * names. Evaluate settles the two ends itself and then picks one formula for what lies between.
 * The curve families are written once as an "in" curve on 0..1, from which Out and InOut derive
 * the other two; bounce runs the other way and starts from OutBounce.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float OutBounce(float t) {
  // n is d squared, so the first arc reaches 1 exactly at t = 1/d. The later arcs are the same
  // parabola, centred on 1.5/d, 2.25/d and 2.625/d and raised to meet 1 at their edges: at t = 2/d
  // the second gives 0.25 + 0.75 = 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, out and in-out from one "in" curve.
template <class F>
float Out(F in, float t) {
  // Mirrors the curve in both time and value: quad at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
  // The halves join at 0.5 because in(1) is 1: quad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Indexed by the enumerator's value, so the order must match Ease exactly.
constexpr std::array<const char*, 31> kNames = {
    "linear",    "inQuad",    "outQuad",    "inOutQuad", "inCubic",   "outCubic",   "inOutCubic",
    "inQuart",   "outQuart",  "inOutQuart", "inQuint",   "outQuint",  "inOutQuint", "inSine",
    "outSine",   "inOutSine", "inExpo",     "outExpo",   "inOutExpo", "inCirc",     "outCirc",
    "inOutCirc", "inBack",    "outBack",    "inOutBack", "inElastic", "outElastic", "inOutElastic",
    "inBounce",  "outBounce", "inOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  // The formula alone gives 2^-10, about 0.001, at x = 0, so the start has its own case.
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  // Dips below 0 before it rises: at x = 0.5 the result is about -0.088.
  auto back = [](float x) {
    constexpr float c1 = 1.70158f;
    return (c1 + 1) * x * x * x - c1 * x * x;
  };
  auto elastic = [](float x) {
    if (x <= 0) return 0.0f;
    if (x >= 1) return 1.0f;
    // At x = 1 the sine is -1, so the swing ends on 1.
    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
  };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return power(2)(t);
    case Ease::OutQuad:
      return Out(power(2), t);
    case Ease::InOutQuad:
      return InOut(power(2), t);
    case Ease::InCubic:
      return power(3)(t);
    case Ease::OutCubic:
      return Out(power(3), t);
    case Ease::InOutCubic:
      return InOut(power(3), t);
    case Ease::InQuart:
      return power(4)(t);
    case Ease::OutQuart:
      return Out(power(4), t);
    case Ease::InOutQuart:
      return InOut(power(4), t);
    case Ease::InQuint:
      return power(5)(t);
    case Ease::OutQuint:
      return Out(power(5), t);
    case Ease::InOutQuint:
      return InOut(power(5), t);
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(sine, t);
    case Ease::InOutSine:
      return InOut(sine, t);
    case Ease::InExpo:
      return expo(t);
    case Ease::OutExpo:
      return Out(expo, t);
    case Ease::InOutExpo:
      return InOut(expo, t);
    case Ease::InCirc:
      return circ(t);
    case Ease::OutCirc:
      return Out(circ, t);
    case Ease::InOutCirc:
      return InOut(circ, t);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(back, t);
    case Ease::InOutBack:
      return InOut(back, t);
    case Ease::InElastic:
      return elastic(t);
    case Ease::OutElastic:
      return Out(elastic, t);
    case Ease::InOutElastic:
      return InOut(elastic, t);
    case Ease::InBounce:
      return bounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(bounce, t);
  }
  // Reached only by a value that is no enumerator, which is treated as linear.
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) !=
          std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  };
  // The position of the match is the enumerator's value.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (same(name, kNames[i])) return static_cast<Ease>(i);
  return std::nullopt;
}

const char* NameOf(Ease ease) {
  // A negative value turns into a huge size_t, so one comparison covers both ends of the range.
  auto i = static_cast<std::size_t>(ease);
  return i < kNames.size() ? kNames[i] : "linear";
}

}  // namespace engine
