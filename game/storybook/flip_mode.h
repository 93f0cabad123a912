#pragma once
// The direction of a page turn.
#include <cstdint>

namespace Storybook {

enum class FlipMode : int32_t {
  RightToLeft = 0,  // forward: the right page moves to the left
  LeftToRight = 1,  // backward: the left page moves to the right
};

}  // namespace Storybook
