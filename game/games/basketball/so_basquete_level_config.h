#pragma once
// One basketball level: where the shooter stands, how many tries the reader
// has, how many baskets win, and the book scene that follows a win.
#include <cstdint>
#include <string>
#include "engine/content/type_description.h"

#include "engine/content/record.h"
#include "engine/core/math.h"

namespace Storybook {

class SO_BasqueteLevelConfig : public engine::Record {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::RecordType<SO_BasqueteLevelConfig>& type);

  int32_t _Level = 0;
  engine::Vec3 _PositionPlayer;
  int32_t _Tentativas = 3;
  int32_t _AcertosNecessários = 3;
  std::string _NameSceneToCall;
};

}  // namespace Storybook
