#pragma once
// Playing content in-process on the headless runtime, with every service the
// app installs, and collecting what it logs at warning level or above.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Runtime;
}

namespace contentcheck {

/// A scene or template name as a test's name ("templates/book_page" -> "templates_book_page").
[[nodiscard]] std::string TestNameOf(const std::string& name);

/// Scene names of the folder's scenes/build.json, in build order.
[[nodiscard]] std::vector<std::string> BuildListOf(const std::filesystem::path& assets);
/// Resource paths ("templates/book_page") of every template in the folder, sorted.
[[nodiscard]] std::vector<std::string> TemplatesOf(const std::filesystem::path& assets);

/// Every scene named in the folder's content that is not in its build list,
/// as "file: name": scene calls and fades in scenes and templates (their
/// fields and the arguments of their calls), and the scenes stage records
/// and basketball level records lead to, named by the game's own rules.
[[nodiscard]] std::vector<std::string> UnknownSceneNames(const std::filesystem::path& assets);

/// Loads the scene from the mounted content as a returning reader (a language
/// already chosen), runs it for `seconds` of virtual time and draws one frame;
/// the warnings and errors logged on the way, as "[level] message".
[[nodiscard]] std::vector<std::string> PlayScene(const std::string& scene, double seconds);
/// As PlayScene on a screen of `screenSize` pixels; `look` sees the running
/// scene after the frame is drawn, before it ends.
[[nodiscard]] std::vector<std::string> PlaySceneOn(
    const std::string& scene, double seconds, engine::Vec2 screenSize,
    const std::function<void(engine::Runtime&)>& look);
/// Builds the template's tree as a copy is built, without switching it on
/// (every field and resource is read); what it logged, as PlayScene gives it.
/// Its surroundings come from the scenes using it, which PlayScene plays.
[[nodiscard]] std::vector<std::string> BuildTemplate(const std::string& path);

/// Every label of a scene (loaded as PlayScene loads it and run for a moment)
/// or of a template (built under a canvas of the reference size), shown in
/// each language of the dictionaries: one line per text that needs more room
/// than its rectangle gives, or whose word is cut between two lines.
[[nodiscard]] std::vector<std::string> LabelsOutOfTheirBoxes(const std::string& sceneOrTemplate);

}  // namespace contentcheck
