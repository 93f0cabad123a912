#pragma once
// A designer-made curve mapping time to value, used for easing, fades and any
// tunable that should change smoothly over time.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// One control point; tangents are slopes in value per unit of time.
struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   ///< Slope arriving at this key from the previous one.
  float outTangent = 0;  ///< Slope leaving this key towards the next one.
};

class Curve {
 public:
  /// An empty curve; it evaluates to 0 everywhere.
  Curve() = default;
  /// Takes the keys in any order; they are kept sorted by time (equal times keep their order).
  explicit Curve(std::vector<CurveKey> keys);

  /// Straight line from (t0, v0) to (t1, v1); both tangents equal its slope.
  [[nodiscard]] static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
  /// S-shaped ease from (t0, v0) to (t1, v1): flat at both ends.
  [[nodiscard]] static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
  /// Flat curve at the value over [0, 1] (and, being held, everywhere else).
  [[nodiscard]] static Curve Constant(float value);

  /// Cubic Hermite between the keys around t; holds the first/last value outside
  /// the keys; 0 when empty, the key's value when there is one key.
  [[nodiscard]] float Evaluate(float t) const;

  /// Inserts a key at its place by time (after any keys with the same time).
  void AddKey(const CurveKey& key);
  /// The keys, sorted by time.
  [[nodiscard]] const std::vector<CurveKey>& Keys() const { return keys_; }

  /// Reads a preset name ("linear", "easeInOut", "constant0", "constant1"),
  /// {"preset": name} or {"keys": [...]} where each key is [time, value, in, out]
  /// or {"time", "value", "in", "out"} (in/out optional, default 0). On failure
  /// returns nothing and sets error to what was expected; error is untouched on success.
  [[nodiscard]] static std::optional<Curve> FromJson(const nlohmann::json& json,
                                                     std::string& error);
  /// Writes {"keys": [[time, value, in, out], ...]}; FromJson reads it back exactly.
  [[nodiscard]] nlohmann::json ToJson() const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
