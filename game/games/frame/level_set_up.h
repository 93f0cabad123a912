#pragma once
// The level set-up every game shares. At start it reads the stored level (0
// when none was stored) and sets the level up from the game's table, eased
// after lost tries in gentle play; its continue action leaves for the book
// part after the level. A game's thin named set-up (Veduvad_SetLevelConfigGame,
// ...) says what a row changes in its scene.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "game/presentation/level_ease.h"

namespace Storybook {

// The level stored under a game's key, 0 when none is.
[[nodiscard]] int StoredLevel(const std::string& levelKey);
// The book part after a level: "<story>_Book_<level + 1>".
[[nodiscard]] std::string BookSceneAfter(const std::string& story, int level);
// Leaves a game for a book part; every tween stops first, so none runs on
// into the book.
void ContinueStory(const std::string& scene);

// Where a game's rows come from: its designed table and its gentle rows after
// a number of lost tries (at most easeFloor).
template <class Row>
struct LevelRows {
  std::optional<Row> (*designed)(int level);
  std::optional<Row> (*gentle)(int level, int steps);
  int easeFloor;
};

// The row a level plays by the grown-ups' choice: gentle or as designed.
template <class Row>
[[nodiscard]] std::optional<Row> RowToPlay(const LevelRows<Row>& rows, const std::string& levelKey,
                                           int level) {
  if (!LevelEase::Gentle()) return rows.designed(level);
  return rows.gentle(level, LevelEase::Steps(levelKey, rows.easeFloor));
}

template <class Row>
class LevelSetUp : public engine::Component {
 public:
  // The level read at start.
  int32_t _LevelHere = 0;

  void OnStart() override {
    _LevelHere = StoredLevel(levelKey_);
    Apply(RowToPlay(rows_, levelKey_, _LevelHere));
  }
  // Sets the designed row of a level.
  void SetLevel(int Level) { Apply(rows_.designed(Level)); }
  void _ContinueHistory() { ContinueStory(BookSceneAfter(story_, _LevelHere)); }

 protected:
  LevelSetUp(std::string levelKey, std::string story, LevelRows<Row> rows)
      : levelKey_(std::move(levelKey)), story_(std::move(story)), rows_(rows) {}
  // Sets the scene up for a row, or for a level without one.
  virtual void Apply(const std::optional<Row>& row) = 0;

  // The set-up's operations in content, after a game's own fields.
  template <class Self>
  static void DescribeOperations(engine::ComponentType<Self>& type) {
    type.Operation("SetLevel", &LevelSetUp::SetLevel)
        .Operation("_ContinueHistory", &LevelSetUp::_ContinueHistory);
  }

 private:
  std::string levelKey_;
  std::string story_;
  LevelRows<Row> rows_;
};

}  // namespace Storybook
