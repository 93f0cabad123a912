/*
 * Reduces the running state to one number by feeding it, value by value, through a single Hasher.
 * StateHash visits the active scene, then the persistent one, then the stored preferences, and
 * HashObject descends depth first through each root. The hasher carries its value from one call to
 * the next, so the order of the calls is part of the result: moving, adding or dropping a fed
 * value changes the hashes.
 */
#include "engine/platform/headless/state_hash.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"

namespace engine {
namespace {

// 64-bit FNV-1a over a stream of typed values.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 1099511628211ull;
    }
  }
  // The length goes in first so that neighbouring texts cannot run together: "ab" then "c" hashes
  // differently from "a" then "bc".
  void Text(std::string_view text) {
    Int(static_cast<std::int64_t>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Int(std::int64_t v) { Bytes(&v, sizeof v); }
  // 1.23456 becomes 12345.6 and is hashed as the integer 12346. NaN and both infinities share
  // INT64_MIN, as llround has no defined result for them.
  void Number(double v) {
    // Rounded to a fixed step: the same state read twice gives the same bits.
    Int(std::isfinite(v) ? std::llround(v * 10000.0) : INT64_MIN);
  }
  void Vec(Vec3 v) {
    Number(v.x);
    Number(v.y);
    Number(v.z);
  }
  void Vec(Vec2 v) {
    Number(v.x);
    Number(v.y);
  }
  [[nodiscard]] std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

void HashObject(Hasher& h, const SceneObject& object) {
  h.Text(object.name());
  h.Int(object.activeSelf());
  h.Int(object.activeInHierarchy());
  const Transform& t = object.transform();
  h.Vec(t.localPosition());
  h.Vec(t.localEulerAngles());
  h.Vec(t.localScale());
  h.Vec(t.anchoredPosition());
  h.Vec(t.sizeDelta());
  h.Int(static_cast<std::int64_t>(object.components().size()));
  for (const auto& component : object.components()) {
    h.Text(TypeNames::Of(DynamicType(*component)));
    h.Int(component->enabled());
    if (const auto* body = dynamic_cast<const Rigidbody2D*>(component.get())) {
      h.Vec(body->velocity());
      h.Number(body->angularVelocity());
    }
  }
  // The count marks where a child list ends. Without it, a child of this object and a sibling
  // after it could feed the same values.
  h.Int(static_cast<std::int64_t>(object.children().size()));
  for (const auto& child : object.children()) HashObject(h, *child);
}

void HashScene(Hasher& h, const Scene& scene) {
  h.Text(scene.name());
  h.Int(static_cast<std::int64_t>(scene.roots().size()));
  for (const auto& root : scene.roots()) HashObject(h, *root);
}

// The store as it stands on disk (every write reaches it at once), key by key.
void HashPreferences(Hasher& h) {
  std::ifstream in(DataFolder::Path() / Preferences::kFileName, std::ios::binary);
  // With exceptions turned off, broken JSON gives a discarded value, which is no object. A missing
  // file, a malformed one and a non-object therefore share the marker text below.
  nlohmann::json stored = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  if (!stored.is_object()) {
    h.Text("no preferences");
    return;
  }
  // nlohmann::json keeps object keys sorted and dump() writes compactly, so key order and spacing
  // in the file do not affect the hash.
  for (const auto& [key, value] : stored.items()) {
    h.Text(key);
    h.Text(value.dump());
  }
}

}  // namespace

std::uint64_t StateHash(Runtime& runtime) {
  Hasher h;
  HashScene(h, runtime.activeScene());
  HashScene(h, runtime.persistentScene());
  HashPreferences(h);
  return h.value();
}

std::string StateHashText(Runtime& runtime) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(StateHash(runtime)));
  return text;
}

}  // namespace engine
