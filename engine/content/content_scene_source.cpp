/*
 * Reads the list of scene names once, at construction, and afterwards answers index and name
 * lookups from that copy. Building a scene is separate: it reads and parses the scene's own file
 * each time and passes the document to SceneBuilder. Problems are reported through a LoadContext
 * named after the file, and no content mounted counts as a missing file.
 */
#include "engine/content/content_scene_source.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/bounded_json.h"
#include "engine/content/load_context.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"

namespace engine {
ContentSceneSource::ContentSceneSource() {
  const std::string file = "scenes/build.json";
  std::optional<std::string> bytes =
      Resources::files() ? Resources::files()->Read(file) : std::nullopt;
  LoadContext context(file);
  if (!bytes) {
    context.Error("expected the build list of scenes (file missing)");
    return;
  }
  std::string parseError;
  // A syntax error becomes a null document, which then fails the same shape test as a document of
  // the wrong form.
  nlohmann::json json = ParseJsonSafely(*bytes, parseError).value_or(nlohmann::json());
  if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
    context.Error("expected {\"scenes\": [scene names]}");
    return;
  }
  LoadContext::Scope at(context, "scenes");
  for (std::size_t i = 0; i < json["scenes"].size(); ++i) {
    const nlohmann::json& name = json["scenes"][i];
    LoadContext::Scope item(context, std::to_string(i));
    if (!name.is_string())
      context.Error("expected a scene name");
    else
      names_.push_back(name.get<std::string>());
  }
}

int ContentSceneSource::IndexOf(const std::string& name) const {
  // The first match wins, so a name listed twice answers with its lower index.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string ContentSceneSource::NameAt(int index) const {
  return index >= 0 && index < static_cast<int>(names_.size())
             ? names_[static_cast<std::size_t>(index)]
             : std::string();
}

bool ContentSceneSource::Build(const std::string& name,
                               std::vector<std::unique_ptr<SceneObject>>& roots) {
  // The build list is not consulted, so a scene missing from it can still be built by name.
  const std::string file = "scenes/" + name + ".json";
  std::optional<std::string> bytes =
      Resources::files() ? Resources::files()->Read(file) : std::nullopt;
  if (!bytes) {
    LoadContext(file).Error("expected the scene file (missing)");
    return false;
  }
  std::string syntaxError;
  std::optional<nlohmann::json> json = ParseJsonSafely(*bytes, syntaxError);
  if (!json) {
    LoadContext(file).Error("expected valid JSON, found a " + syntaxError);
    return false;
  }
  return SceneBuilder::BuildScene(*json, file, roots);
}

}  // namespace engine
