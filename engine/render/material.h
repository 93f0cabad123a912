#pragma once
// A named look for sprite renderers. The renderer has no shaders, so a look
// is a tint that multiplies the picture and a glow added on top of it
// (a second, additive pass of the picture tinted by the glow, so a picture
// brightens by 1 + glow): enough for a normal and a highlighted look.
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/field_codecs.h"
#include "engine/core/math.h"

namespace engine {

class Material {
 public:
  std::string name;
  /// Multiplies the picture's colour.
  Color tint{1, 1, 1, 1};
  /// The picture tinted by this is added over itself; none when a = 0.
  Color glow{0, 0, 0, 0};

  /// The plain look (shared instance).
  [[nodiscard]] static std::shared_ptr<Material> Normal();
  /// The highlighted look: the picture brightened (shared instance).
  [[nodiscard]] static std::shared_ptr<Material> Highlighted();
  /// A built-in look by name ("normal", "highlighted"), or null.
  [[nodiscard]] static std::shared_ptr<Material> BuiltIn(std::string_view name);
  /// Makes Resources read looks from JSON files {"tint": colour, "glow": colour}.
  static void RegisterLoader();
};

/// Looks in content: a built-in name ("normal", "highlighted") or a resource path.
template <>
struct FieldCodec<std::shared_ptr<Material>> : PlainCopy<std::shared_ptr<Material>> {
  static void Load(const nlohmann::json& j, std::shared_ptr<Material>& out, LoadContext& c) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) return c.Error("expected a material name or resource path");
    std::string name = j.get<std::string>();
    if (auto builtIn = Material::BuiltIn(name)) {
      out = builtIn;
      return;
    }
    out = Resources::Load<Material>(name);
  }
};

}  // namespace engine
