/*
 * Turns the JSON saved state of a script into writes to the data folder, all or nothing.
 * WriteSavedState hands each part to its reader, which checks it and queues closures that will do
 * the saving; only when every part has passed does it run the queue. The readers share that queue
 * and the same result: no value for success, or a message saying what the part should look like. A
 * reader must therefore never save directly, or a later malformed part would leave the folder half
 * written.
 */
#include "app/saved_state.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game/games/runner/runner_player_data.h"
#include "game/games/runner/runner_save_shape.h"
#include "game/localisation/e_language.h"
#include "game/localisation/language.h"
#include "game/localisation/language_save_shape.h"
#include "game/storybook/story_progress.h"

namespace app {
namespace {

using nlohmann::json;
using Write = std::function<void()>;

// Reads through 64 bits so that the range can be compared before narrowing: 3000000000 is refused,
// not cut down to another number. 1.0 is refused too, as JSON holds it as a floating-point value.
bool IsInt32(const json& value) {
  if (!value.is_number_integer()) return false;
  const auto n = value.get<std::int64_t>();
  return n >= std::numeric_limits<std::int32_t>::min() &&
         n <= std::numeric_limits<std::int32_t>::max();
}

std::optional<std::string> Language(const json& name, std::vector<Write>& writes) {
  using Storybook::_eLanguage;
  static const std::pair<const char*, _eLanguage> kNames[] = {{"Portugues", _eLanguage::Portugues},
                                                              {"English", _eLanguage::English},
                                                              {"Español", _eLanguage::Español}};
  // The spelling must match exactly, so "english" ends in the message below.
  for (const auto& [text, language] : kNames)
    if (name.is_string() && name.get<std::string>() == text) {
      // (Copied by name: the web's compiler cannot capture a structured binding.)
      writes.emplace_back([chosen = language] {
        Storybook::_SaveLoadSystemCore::_Save(chosen, Storybook::_Language::_CAMINHO);
      });
      return std::nullopt;
    }
  return "\"language\" is Portugues, English or Español";
}

std::optional<std::string> Preferences(const json& values, std::vector<Write>& writes) {
  if (!values.is_object()) return "\"preferences\" is an object of whole numbers";
  for (const auto& [key, value] : values.items()) {
    if (key.empty() || !IsInt32(value))
      return "preference \"" + key + "\" is a 32-bit whole number";
    writes.emplace_back(
        [preference = key, n = value.get<int>()] { engine::Preferences::SetInt(preference, n); });
  }
  return std::nullopt;
}

// Saves a fresh player record with only the leaf count set; its other fields keep their defaults.
std::optional<std::string> Leaves(const json& count, std::vector<Write>& writes) {
  if (!IsInt32(count) || count.get<int>() < 0) return "\"leaves\" is a count of 0 or more";
  writes.emplace_back([n = count.get<int>()] {
    Storybook::Runner_PlayerData data;
    data.Folhas = n;
    Storybook::_SaveLoadSystemCore::_Save(data, "PlayerData");
  });
  return std::nullopt;
}

std::optional<std::string> Stories(const json& stories, std::vector<Write>& writes) {
  if (!stories.is_object()) return "\"stories\" is an object of stories";
  for (const auto& [story, place] : stories.items()) {
    // A missing field reads as a null value and fails its type check. The is_object test must come
    // first, because value() throws on anything else.
    const bool wellFormed = place.is_object() && place.value("scene", json()).is_string() &&
                            IsInt32(place.value("decisions", json())) &&
                            place.value("finished", json()).is_boolean();
    const std::string scene = wellFormed ? place["scene"].get<std::string>() : std::string();
    // An empty scene is allowed and means no place in the story; a named one must belong to the
    // story it is listed under.
    if (!wellFormed || (!scene.empty() && Storybook::StoryProgress::StoryOf(scene) != story))
      return "story \"" + story +
             "\" is {\"scene\": one of its scenes or \"\", \"decisions\": N, \"finished\": B}";
    writes.emplace_back([name = story, scene, decisions = place["decisions"].get<int>(),
                         finished = place["finished"].get<bool>()] {
      // A story with an empty scene that is not finished passes the check but saves nothing.
      if (finished) Storybook::StoryProgress::Finished(name);
      if (!scene.empty()) Storybook::StoryProgress::Reached(scene, decisions);
    });
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteSavedState(const json& saved) {
  using Part = std::optional<std::string> (*)(const json&, std::vector<Write>&);
  static const std::pair<const char*, Part> kParts[] = {{"language", &Language},
                                                        {"preferences", &Preferences},
                                                        {"leaves", &Leaves},
                                                        {"stories", &Stories}};
  // Everything is checked before anything is written.
  std::vector<Write> writes;
  // An unknown part is refused, not skipped, so a misspelt key such as "leafs" stops the script.
  for (const auto& [key, value] : saved.items()) {
    Part part = nullptr;
    for (const auto& [name, reader] : kParts)
      if (key == name) part = reader;
    if (!part) return "\"saved\" has no part \"" + key + "\"";
    if (auto error = part(value, writes)) return "\"saved\": " + *error;
  }
  for (const Write& write : writes) write();
  return std::nullopt;
}

}  // namespace app
