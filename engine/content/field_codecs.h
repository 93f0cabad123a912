#pragma once
// How each kind of reflected field is read from content and copied with its
// object. One specialisation per kind; lists and references compose.
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/copy_context.h"
#include "engine/content/curve.h"
#include "engine/content/enum_table.h"
#include "engine/content/event_list.h"
#include "engine/content/load_context.h"
#include "engine/content/resources.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"

namespace engine {

/// Reads a persistent call list (shared by every EventList field).
void LoadEventList(const nlohmann::json& json, EventList& out, LoadContext& context);
void CopyEventList(const EventList& source, EventList& copy, const CopyContext& context);

template <class F, class = void>
struct FieldCodec {
  static_assert(sizeof(F) == 0, "this field type has no content codec");
};

/// Plain values copied as they are.
template <class F>
struct PlainCopy {
  static void Copy(const F& source, F& copy, const CopyContext&) { copy = source; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
  static void Load(const nlohmann::json& j, bool& out, LoadContext& c) {
    if (!j.is_boolean()) return c.Error("expected true or false");
    out = j.get<bool>();
  }
};

/// True when the JSON whole number fits F (a conversion would wrap it otherwise).
template <class F>
[[nodiscard]] bool FitsInteger(const nlohmann::json& j) {
  if (j.is_number_unsigned())
    return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<F>::max());
  if (!j.is_number_integer()) return false;
  auto v = j.get<std::int64_t>();
  return v >= static_cast<std::int64_t>(std::numeric_limits<F>::min()) &&
         (v < 0 || static_cast<std::uint64_t>(v) <=
                       static_cast<std::uint64_t>(std::numeric_limits<F>::max()));
}
/// True when the JSON number is finite as a float (1e39 would read as infinity).
[[nodiscard]] bool FitsFloat(const nlohmann::json& j);
/// What a number beyond float range is told.
inline constexpr const char* kBeyondFloat = "expected a number within float range (about 3.4e38)";

template <class F>
std::string WholeNumberRange() {
  return "expected a whole number from " + std::to_string(std::numeric_limits<F>::min()) + " to " +
         std::to_string(std::numeric_limits<F>::max());
}

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_integral_v<F> && !std::is_same_v<F, bool>>>
    : PlainCopy<F> {
  static void Load(const nlohmann::json& j, F& out, LoadContext& c) {
    if (!j.is_number_integer()) return c.Error("expected a whole number");
    if (!FitsInteger<F>(j)) return c.Error(WholeNumberRange<F>() + ", got " + j.dump());
    out = j.get<F>();
  }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> : PlainCopy<F> {
  static void Load(const nlohmann::json& j, F& out, LoadContext& c) {
    if (!j.is_number()) return c.Error("expected a number");
    if (!FitsFloat(j)) return c.Error(std::string(kBeyondFloat) + ", got " + j.dump());
    out = j.get<F>();
  }
};

/// The natural range of a whole-number field, declared with it:
///   .Field("_Tentativas", &Canvas::_Tentativas, engine::FieldRange<int32_t>{1, 99})
/// A value read from content outside it is clamped in, with a message.
template <class F>
struct FieldRange {
  F low, high;
  void Clamp(F& value, LoadContext& c) const {
    if (value >= low && value <= high) return;
    F kept = value < low ? low : high;
    c.Warning("expected a value from " + std::to_string(low) + " to " + std::to_string(high) +
              ", got " + std::to_string(value) + "; " + std::to_string(kept) + " is used");
    value = kept;
  }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
  static void Load(const nlohmann::json& j, std::string& out, LoadContext& c) {
    if (!j.is_string()) return c.Error("expected a text");
    out = j.get<std::string>();
  }
};

/// Reads [x, y] / [x, y, z] / [r, g, b(, a)] number arrays.
bool ReadNumbers(const nlohmann::json& j, float* out, std::size_t minCount, std::size_t maxCount);

template <>
struct FieldCodec<Vec2> : PlainCopy<Vec2> {
  static void Load(const nlohmann::json& j, Vec2& out, LoadContext& c) {
    float v[2] = {out.x, out.y};
    if (!ReadNumbers(j, v, 2, 2)) return c.Error("expected [x, y] (numbers within float range)");
    out = {v[0], v[1]};
  }
};

template <>
struct FieldCodec<Vec3> : PlainCopy<Vec3> {
  static void Load(const nlohmann::json& j, Vec3& out, LoadContext& c) {
    float v[3] = {out.x, out.y, out.z};
    if (!ReadNumbers(j, v, 2, 3))
      return c.Error("expected [x, y] or [x, y, z] (numbers within float range)");
    out = {v[0], v[1], v[2]};
  }
};

/// Colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
bool ParseColor(const nlohmann::json& j, Color& out);

template <>
struct FieldCodec<Color> : PlainCopy<Color> {
  static void Load(const nlohmann::json& j, Color& out, LoadContext& c) {
    if (!ParseColor(j, out)) return c.Error("expected a colour \"#RRGGBB(AA)\" or [r, g, b, a]");
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy<E> {
  static void Load(const nlohmann::json& j, E& out, LoadContext& c) {
    if (j.is_number_integer()) {
      if (!FitsInteger<int>(j)) return c.Error(WholeNumberRange<int>() + ", got " + j.dump());
      out = static_cast<E>(j.get<int>());
      return;
    }
    const EnumTable* table = FindEnumTable(typeid(E));
    if (!j.is_string() || !table) return c.Error("expected the name of an enumeration value");
    std::optional<int> value = table->ValueOf(j.get<std::string>());
    if (!value)
      return c.Error("expected a value of " + table->name + ", got '" + j.get<std::string>() + "'");
    out = static_cast<E>(*value);
  }
};

template <>
struct FieldCodec<Curve> : PlainCopy<Curve> {
  static void Load(const nlohmann::json& j, Curve& out, LoadContext& c) {
    std::string error;
    std::optional<Curve> curve = Curve::FromJson(j, error);
    if (!curve) return c.Error(error);
    out = *curve;
  }
};

/// Object references: a scene path (or a path inside the template being read).
template <>
struct FieldCodec<Ref<SceneObject>> {
  static void Load(const nlohmann::json& j, Ref<SceneObject>& out, LoadContext& c) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return c.Error("expected an object path or null");
    c.DeferReference(j.get<std::string>(), [&out](SceneObject* o) { out = o; });
  }
  static void Copy(const Ref<SceneObject>& s, Ref<SceneObject>& d, const CopyContext& c) {
    d = c.Remap(s);
  }
};

/// Component references: the path of the object that carries the component,
/// or {"path": ..., "index": n} for the n-th component of that type there.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Load(const nlohmann::json& j, Ref<T>& out, LoadContext& c) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    std::string path;
    int index = 0;
    if (j.is_string()) {
      path = j.get<std::string>();
    } else if (j.is_object() && j.contains("path") && j["path"].is_string()) {
      path = j["path"].get<std::string>();
      if (j.contains("index") && j["index"].is_number_integer()) index = j["index"].get<int>();
    } else {
      return c.Error("expected the path of an object carrying a " + TypeNameOf<T>());
    }
    std::string pointer = c.Pointer();
    c.DeferReference(path, [&out, &c, index, path, pointer](SceneObject* o) {
      std::vector<T*> found = o->GetComponents<T>();
      if (index < 0 || index >= static_cast<int>(found.size())) {
        LoadContext::Scope at(c, pointer.substr(1));
        c.Error("expected a " + TypeNameOf<T>() + " on '" + path + "'");
        return;
      }
      out = found[static_cast<std::size_t>(index)];
    });
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& c) { d = c.Remap(s); }
};

/// Resources (pictures, sounds, records, templates) by resource path.
template <class T>
struct FieldCodec<std::shared_ptr<T>> : PlainCopy<std::shared_ptr<T>> {
  static void Load(const nlohmann::json& j, std::shared_ptr<T>& out, LoadContext& c) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return c.Error("expected a resource path or null");
    // A missing resource is not malformed content: it is logged by the
    // resource loader and the field keeps its safe default (nothing).
    out = Resources::Load<T>(j.get<std::string>());
  }
};

template <class F>
struct FieldCodec<std::vector<F>> {
  static void Load(const nlohmann::json& j, std::vector<F>& out, LoadContext& c) {
    if (!j.is_array()) return c.Error("expected a list");
    // Sized first: deferred references point into the elements, which must not move.
    out.clear();
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope at(c, std::to_string(i));
      FieldCodec<F>::Load(j[i], out[i], c);
    }
  }
  static void Copy(const std::vector<F>& s, std::vector<F>& d, const CopyContext& c) {
    d.clear();
    d.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<F>::Copy(s[i], d[i], c);
  }
};

template <>
struct FieldCodec<EventList> {
  static void Load(const nlohmann::json& j, EventList& out, LoadContext& c) {
    LoadEventList(j, out, c);
  }
  static void Copy(const EventList& s, EventList& d, const CopyContext& c) {
    CopyEventList(s, d, c);
  }
};

}  // namespace engine
