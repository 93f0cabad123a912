#pragma once
// Each story's progress, kept in the data folder: the last book part or game
// level the reader reached and that story's own decision total when it was
// reached, and whether the story's ending was ever read. The stage list offers
// to resume from it; the decision total of one story never changes another's.
//
// The file is small JSON written atomically. A damaged or oversized file
// counts as no progress (with one message) and is replaced by the next save;
// a save that fails keeps its value for the rest of the run.
#include <optional>
#include <string>

#include "engine/core/runtime.h"

namespace Storybook {

// Where a reader stands in one story.
struct StoryPlace {
  // The scene reached ("Basquete_Game_2"); empty once the ending was read.
  std::string scene;
  // The story's decision total when that scene was reached.
  int decisions = 0;
  // The ending was read at least once.
  bool finished = false;
};

class StoryProgress {
 public:
  /// The file's name inside the data folder.
  static constexpr const char* kFileName = "StoryProgress.json";
  /// Files larger than this are not read.
  static constexpr std::size_t kMaxBytes = 16 * 1024;
  /// At most this many stories are kept (names are bounded too).
  static constexpr std::size_t kMaxStories = 64;

  /// The story a scene belongs to: the text before "_Book_" or "_Game_"
  /// ("Basquete" for "Basquete_Book_4A"); empty for any other scene.
  [[nodiscard]] static std::string StoryOf(const std::string& sceneName);
  /// The story's place, when anything was kept for it.
  [[nodiscard]] static std::optional<StoryPlace> Of(const std::string& story);
  /// The reader reached this scene of its story with this decision total.
  static void Reached(const std::string& sceneName, int decisions);
  /// The story's ending was read: it starts afresh next time.
  static void Finished(const std::string& story);
};

// Writes the progress each time a story's scene has loaded.
class StoryProgressKeeper : public engine::RuntimeService {
 public:
  /// Adds the service to the runtime once (a second call finds the first).
  static StoryProgressKeeper& Install(engine::Runtime& runtime);

  void OnSceneLoaded(engine::Scene& scene) override;
};

}  // namespace Storybook
