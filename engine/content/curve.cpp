/*
 * Maps time to value by cubic interpolation between keys, and converts curves from and to JSON.
 * The constructor sorts the keys and AddKey inserts at the right place, so they stay in time
 * order, which Evaluate's binary search needs. FromJson sends names to ReadPreset and list entries
 * to ReadKey, both of which report failure through the error text, then lets the constructor sort
 * what was read.
 */
#include "engine/content/curve.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/content/field_codecs.h"

namespace engine {

namespace {

// Compares times alone, so the sort and AddKey both treat keys at one time as equal.
bool EarlierKey(const CurveKey& a, const CurveKey& b) {
  return a.time < b.time;
}

std::optional<Curve> PresetByName(std::string_view name) {
  if (name == "linear") return Curve::Linear();
  if (name == "easeInOut") return Curve::EaseInOut();
  if (name == "constant0") return Curve::Constant(0);
  if (name == "constant1") return Curve::Constant(1);
  return std::nullopt;
}

constexpr const char* kPresetNames = "linear, easeInOut, constant0 or constant1";
constexpr const char* kExpectedCurve = "expected a curve preset name or {\"keys\": [...]}";

// Serves both the bare string and the "preset" member, so both give the same messages.
std::optional<Curve> ReadPreset(const nlohmann::json& name, std::string& error) {
  if (!name.is_string()) {
    error = std::string("\"preset\": expected a preset name (") + kPresetNames + ")";
    return std::nullopt;
  }
  const auto& text = name.get_ref<const std::string&>();
  auto curve = PresetByName(text);
  if (!curve) error = "unknown curve preset \"" + text + "\"; expected " + kPresetNames;
  return curve;
}

// Reads an optional number from a key object; absent means 0.
bool ReadOptional(const nlohmann::json& key, const char* name, float& out) {
  auto it = key.find(name);
  if (it == key.end()) return true;
  // On failure out is untouched and the caller words the error.
  if (!FitsFloat(*it)) return false;
  out = it->get<float>();
  return true;
}

std::optional<CurveKey> ReadKey(const nlohmann::json& json, std::size_t index, std::string& error) {
  // The index counts from 0, so "key 2" is the third entry.
  const std::string where = "key " + std::to_string(index) + ": ";
  CurveKey key;
  if (json.is_object()) {
    auto time = json.find("time");
    auto value = json.find("value");
    // The end checks come first, as the iterators may only be dereferenced once both members are
    // known to exist.
    if (time == json.end() || value == json.end() || !FitsFloat(*time) || !FitsFloat(*value) ||
        !ReadOptional(json, "in", key.inTangent) || !ReadOptional(json, "out", key.outTangent)) {
      error = where +
              "expected {\"time\": number, \"value\": number, \"in\": number, \"out\": number} "
              "(in and out optional)";
      return std::nullopt;
    }
    key.time = time->get<float>();
    key.value = value->get<float>();
    return key;
  }
  // Array form: [time, value] or [time, value, in, out].
  const bool shaped =
      json.is_array() && (json.size() == 2 || json.size() == 4) &&
      std::all_of(json.begin(), json.end(), [](const nlohmann::json& n) { return FitsFloat(n); });
  // A single tangent is refused: [0, 1, 2] has three numbers and fails.
  if (!shaped) {
    error = where + "expected [time, value, in, out]";
    return std::nullopt;
  }
  key.time = json[0].get<float>();
  key.value = json[1].get<float>();
  if (json.size() == 4) {
    key.inTangent = json[2].get<float>();
    key.outTangent = json[3].get<float>();
  }
  return key;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // Stability lets two keys at one time form a jump: with inner keys (1, 0) and (1, 5), the curve
  // nears 0 before time 1 and is 5 at it.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  // A zero-length span has no slope; keep it flat rather than infinite.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  // With both tangents equal to the slope, the cubic reduces to the straight line. From (0, 2) to
  // (4, 10) the slope is 2.
  return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
  // Zero tangents leave 3s² - 2s³ of the rise: a quarter of the way along, the default curve is at
  // 0.15625.
  return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) {
  return Curve({{0, value, 0, 0}, {1, value, 0, 0}});
}

void Curve::AddKey(const CurveKey& key) {
  keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey), key);
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  // Written as negations so a NaN time holds the first value instead of
  // falling through to the segment search.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (!(t < keys_.back().time)) return keys_.back().value;

  // First key strictly after t; its predecessor is at or before t, so the
  // segment has positive length even when keys share a time.
  auto right = std::upper_bound(keys_.begin(), keys_.end(), t,
                                [](float time, const CurveKey& k) { return time < k.time; });
  // The two early returns leave t strictly between the first and last times, so right is neither
  // begin nor end and both keys exist.
  const CurveKey& a = *(right - 1);
  const CurveKey& b = *right;
  const float dt = b.time - a.time;
  const float s = (t - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite weights: h00 and h01 blend the two values and sum to 1, while h10 and h11 weigh the
  // tangents and vanish at both ends.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time but s runs 0 to 1, hence the factor dt. From (0, 0) with out
  // tangent 4 to (2, 10) with in tangent 0, t = 1 gives 5 from the values plus 0.125 * 2 * 4 = 1,
  // so 6.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

std::optional<Curve> Curve::FromJson(const nlohmann::json& json, std::string& error) {
  if (json.is_string()) return ReadPreset(json, error);
  if (!json.is_object()) {
    error = kExpectedCurve;
    return std::nullopt;
  }
  const auto preset = json.find("preset");
  const auto keys = json.find("keys");
  // Refused rather than letting one silently win.
  if (preset != json.end() && keys != json.end()) {
    error = "expected either \"preset\" or \"keys\", not both";
    return std::nullopt;
  }
  if (preset != json.end()) return ReadPreset(*preset, error);
  if (keys == json.end()) {
    error = kExpectedCurve;
    return std::nullopt;
  }
  if (!keys->is_array()) {
    error = "\"keys\": expected an array of [time, value, in, out]";
    return std::nullopt;
  }
  std::vector<CurveKey> read;
  read.reserve(keys->size());
  for (std::size_t i = 0; i < keys->size(); ++i) {
    auto key = ReadKey((*keys)[i], i, error);
    // One bad key rejects the whole curve, and error already names it.
    if (!key) return std::nullopt;
    read.push_back(*key);
  }
  return Curve(std::move(read));
}

nlohmann::json Curve::ToJson() const {
  auto keys = nlohmann::json::array();
  // A curve made from a preset is written as its keys too, since the name is not stored.
  for (const CurveKey& k : keys_) keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return {{"keys", std::move(keys)}};
}

}  // namespace engine
