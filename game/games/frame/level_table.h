#pragma once
// A game's level table: the row each level plays, written out as a table in
// the code or made from the level records the designers keep in content.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Storybook {

template <class Row>
class LevelTable {
 public:
  LevelTable() = default;
  LevelTable(std::initializer_list<std::pair<const int, Row>> rows) : rows_(rows) {}

  // The row of a level; none for a level the table lacks.
  [[nodiscard]] std::optional<Row> Find(int level) const {
    const auto row = rows_.find(level);
    if (row == rows_.end()) return std::nullopt;
    return row->second;
  }
  // Sets a level's row; a later row of the same level replaces the earlier.
  void Put(int level, Row row) { rows_.insert_or_assign(level, std::move(row)); }

 private:
  std::map<int, Row> rows_;
};

// The table of loaded records, each under its own level field: of several
// records of one level the last loaded wins.
template <class Record>
[[nodiscard]] LevelTable<std::shared_ptr<Record>> LevelTableOf(
    const std::vector<std::shared_ptr<Record>>& records, int32_t Record::*level) {
  LevelTable<std::shared_ptr<Record>> table;
  for (const std::shared_ptr<Record>& record : records)
    if (record) table.Put((*record).*level, record);
  return table;
}

}  // namespace Storybook
