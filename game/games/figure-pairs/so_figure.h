#pragma once
// One figure of the pairs board: its picture and its number; two cells match
// when their numbers are equal.
#include <cstdint>
#include <memory>

#include "engine/content/record.h"
#include "engine/content/type_description.h"
#include "engine/render/sprite.h"

namespace Storybook {

class SO_Figure : public engine::Record {
 public:
  // Its content name and fields.
  static void Describe(engine::RecordType<SO_Figure>& type);

  std::shared_ptr<engine::Sprite> _Icon;
  int32_t _ID = 0;
};

}  // namespace Storybook
