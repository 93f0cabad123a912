/*
 * Keeps, per story, the scene reached, the decision total and whether the ending was read, in one
 * JSON file in the data folder. The file is read at first need into a map held for the run;
 * lookups copy from that map, and changes go into it and are then written out whole. The keeper
 * service feeds it at each scene load, and the story's end marks it finished. Names are checked
 * both on reading and on recording.
 */
#include "game/storybook/story_progress.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/run_reset.h"
#include "engine/core/scene.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/bounded_read.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "game/storybook/book_script_click_options.h"

namespace Storybook {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxNameLength = 64;

// What this run knows, for the data folder it was read from.
struct Kept {
  std::filesystem::path folder;
  bool loaded = false;
  std::map<std::string, StoryPlace> stories;
};

// Built at first use, so it is ready even when called during static initialisation.
Kept& kept() {
  static Kept k;
  return k;
}

void Forget() {
  kept() = Kept{};
}
// The initialiser is there for its side effect: it registers Forget, after which the next access
// reads the file again.
const bool kResetWithEachRun = (engine::RunReset::Add(&Forget), true);

bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // The cast matters: isalnum is undefined for negative char values, which bytes outside ASCII can
  // be.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::filesystem::path File(const std::filesystem::path& folder) {
  return folder / StoryProgress::kFileName;
}

void Damaged(const std::filesystem::path& file, const std::string& why) {
  engine::Log::Warning("Progresso das histórias danificado (" + why +
                       "); começando sem progresso: " + file.string());
}

// Reads every story whose entry is well formed; a damaged file gives none.
std::map<std::string, StoryPlace> Read(const std::filesystem::path& file) {
  std::map<std::string, StoryPlace> stories;
  std::error_code error;
  // No file is the normal first run, so it gives no warning.
  if (!std::filesystem::exists(file, error)) return stories;
  engine::BoundedRead read = engine::ReadFileUpTo(file, StoryProgress::kMaxBytes);
  if (!read.bytes) {
    Damaged(file, read.tooLarge ? "grande demais" : "ilegível");
    return stories;
  }
  // Parsing with exceptions off turns bad JSON into a discarded value, which fails the is_object
  // check below.
  json root = json::parse(*read.bytes, nullptr, false);
  if (!root.is_object() || !root.contains("stories") || !root["stories"].is_object()) {
    Damaged(file, "formato");
    return stories;
  }
  for (const auto& [story, entry] : root["stories"].items()) {
    if (stories.size() >= StoryProgress::kMaxStories) break;
    // The order matters: value() throws on anything but an object. A missing key yields null,
    // which fails its type test just as a wrong type does.
    const bool wellFormed = IsPlainName(story) && entry.is_object() &&
                            entry.value("scene", json()).is_string() &&
                            entry.value("decisions", json()).is_number_integer() &&
                            entry.value("finished", json()).is_boolean();
    if (!wellFormed) {
      Damaged(file, "história " + story.substr(0, kMaxNameLength));
      // One malformed entry drops the stories already read as well, so progress is never taken
      // from part of a damaged file.
      return {};
    }
    StoryPlace place;
    place.scene = entry["scene"].get<std::string>();
    // Taken as 64 bits so the range is tested before narrowing to int. An empty scene passes,
    // since Finished stores one.
    const auto decisions = entry["decisions"].get<int64_t>();
    if ((!place.scene.empty() && !IsPlainName(place.scene)) || decisions < -1000000 ||
        decisions > 1000000) {
      Damaged(file, "valores de " + story);
      return {};
    }
    place.decisions = static_cast<int>(decisions);
    place.finished = entry["finished"].get<bool>();
    stories[story] = place;
  }
  return stories;
}

std::map<std::string, StoryPlace>& Stories() {
  Kept& k = kept();
  std::filesystem::path folder = engine::DataFolder::Path();
  // A changed data folder counts as not loaded, so one folder's progress is never served for
  // another.
  if (!k.loaded || k.folder != folder) {
    k.folder = folder;
    k.stories = Read(File(folder));
    k.loaded = true;
  }
  return k.stories;
}

void Save() {
  json stories = json::object();
  for (const auto& [story, place] : Stories())
    stories[story] = {
        {"scene", place.scene}, {"decisions", place.decisions}, {"finished", place.finished}};
  // The Stories() call above has already brought this folder up to date, so the file goes where
  // the map was read from.
  const std::filesystem::path file = File(kept().folder);
  // What this run holds stays its truth even when the disk refuses it.
  if (!engine::WriteFileAtomically(file, json{{"stories", stories}}.dump(1) + "\n"))
    engine::Log::Error("Não foi possível salvar o progresso das histórias em " + file.string());
}

}  // namespace

std::string StoryProgress::StoryOf(const std::string& sceneName) {
  // "_Book_" is tried first over the whole name, and a marker at the very start is skipped for
  // want of a prefix. "Forest_Game_3" gives "Forest"; "_Book_1" gives an empty string.
  for (const char* part : {"_Book_", "_Game_"}) {
    const std::size_t at = sceneName.find(part);
    if (at == std::string::npos || at == 0) continue;
    std::string story = sceneName.substr(0, at);
    return IsPlainName(story) ? story : std::string();
  }
  return {};
}

std::optional<StoryPlace> StoryProgress::Of(const std::string& story) {
  const auto& stories = Stories();
  auto found = stories.find(story);
  if (found == stories.end()) return std::nullopt;
  return found->second;
}

void StoryProgress::Reached(const std::string& sceneName, int decisions) {
  const std::string story = StoryOf(sceneName);
  if (story.empty() || !IsPlainName(sceneName)) return;
  auto& stories = Stories();
  // The limit stops only new stories; those already held can still be updated.
  if (!stories.contains(story) && stories.size() >= kMaxStories) return;
  StoryPlace& place = stories[story];
  // Loading the same scene with the same total again costs no disk write.
  if (place.scene == sceneName && place.decisions == decisions) return;
  // The finished flag is left alone, so a story read to its end keeps its mark while it is read
  // again.
  place.scene = sceneName;
  place.decisions = decisions;
  Save();
}

void StoryProgress::Finished(const std::string& story) {
  if (!IsPlainName(story)) return;
  auto& stories = Stories();
  if (!stories.contains(story) && stories.size() >= kMaxStories) return;
  StoryPlace& place = stories[story];
  if (place.finished && place.scene.empty()) return;
  // Without a scene there is nothing to resume, so the entry next opens the first part without
  // asking.
  place.scene.clear();
  place.finished = true;
  Save();
}

StoryProgressKeeper& StoryProgressKeeper::Install(engine::Runtime& runtime) {
  // A second call returns the keeper already there, so each scene load is recorded once.
  if (auto* existing = runtime.GetService<StoryProgressKeeper>()) return *existing;
  return runtime.AddService(std::make_unique<StoryProgressKeeper>());
}

void StoryProgressKeeper::OnSceneLoaded(engine::Scene& scene) {
  // A story's first part starts its total afresh when it starts; any other
  // part carries the total the reader came with.
  StoryProgress::Reached(scene.name(),
                         engine::Preferences::GetInt(BookScript_ClickOptions::_NameOfDecisions, 0));
}

}  // namespace Storybook
