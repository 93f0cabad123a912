#pragma once
// Plain records and save names shared across the storybook's scenes.
#include <cstdint>
#include <string>

namespace Storybook {

// Save names of the scene-independent saves.
class Model_PathSaves {
 public:
  Model_PathSaves() = delete;
  static inline const std::string _BG = "BG";
  static inline const std::string _Stage = "Stage";
};

struct Model_PlayerData {
  int32_t Level = 0;
};

struct Model_PlayerConfig {
  int32_t Level = 0;
};

}  // namespace Storybook
