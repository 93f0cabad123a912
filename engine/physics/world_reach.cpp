/*
 * Limits one number to a range and warns the first time that changes it.
 */
#include "engine/physics/world_reach.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

float WorldReach::Clamp(float v, float low, float high, float otherwise, const char* what) {
  float kept = std::isnan(v) ? otherwise : std::clamp(v, low, high);
  // Not-a-number equals nothing, so it always goes on to the warning; an infinite velocity becomes
  // 1,000,000.
  if (kept == v) return v;
  if (!warned_) {
    warned_ = true;
    Log::Warning(owner_.TypeName() + ": " + what + " " + std::to_string(v) +
                     " is beyond what the physics world takes; " + std::to_string(kept) +
                     " is used",
                 &owner_);
  }
  return kept;
}

}  // namespace engine
