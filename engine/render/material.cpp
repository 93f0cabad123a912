/*
 * Provides two built-in looks and a loader that turns JSON resources into further ones. Each
 * built-in is made on first use and then shared, so changing a returned Material changes it for
 * every holder.
 */
#include "engine/render/material.h"

#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {

std::shared_ptr<Material> Material::Normal() {
  static const std::shared_ptr<Material> normal = [] {
    auto m = std::make_shared<Material>();
    m->name = "normal";
    return m;
  }();
  return normal;
}

std::shared_ptr<Material> Material::Highlighted() {
  static const std::shared_ptr<Material> highlighted = [] {
    auto m = std::make_shared<Material>();
    m->name = "highlighted";
    // Red and green end up 1.5 times as bright and blue 1.4 times, a slightly warm highlight.
    m->glow = {0.5f, 0.5f, 0.4f, 1};
    return m;
  }();
  return highlighted;
}

std::shared_ptr<Material> Material::BuiltIn(std::string_view name) {
  if (name == "normal" || name == "Normal") return Normal();
  if (name == "highlighted" || name == "Highlighted") return Highlighted();
  return nullptr;
}

void Material::RegisterLoader() {
  Resources::RegisterLoader<Material>(
      {".material.json"},
      [](const std::string& bytes, const std::string& path) -> std::shared_ptr<Material> {
        // Exceptions are turned off, so malformed text yields a discarded value, which is not an
        // object and takes the error path below.
        nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
        if (!json.is_object()) {
          Log::Error("The material '" + path + "' is not a JSON object {\"tint\", \"glow\"}");
          return nullptr;
        }
        auto material = std::make_shared<Material>();
        std::size_t slash = path.find_last_of('/');
        // The name keeps its extension: "looks/gold.material.json" becomes "gold.material.json".
        material->name = slash == std::string::npos ? path : path.substr(slash + 1);
        // An unreadable colour is logged but does not reject the material.
        if (json.contains("tint") && !ParseColor(json["tint"], material->tint))
          Log::Error("The material '" + path + "' has an unreadable \"tint\" colour");
        if (json.contains("glow") && !ParseColor(json["glow"], material->glow))
          Log::Error("The material '" + path + "' has an unreadable \"glow\" colour");
        return material;
      });
}

}  // namespace engine
