/*
 * Shifts and turns its object once, on creation, by random amounts around the pose it already has.
 */
#include "engine/kit/random_offset.h"

#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace engine {

void RandomOffset::Describe(ComponentType<RandomOffset>& type) {
  type.Name("RandomOffset").Field("range", &RandomOffset::range).Field("spin", &RandomOffset::spin);
}

void RandomOffset::OnCreate() {
  Transform& t = transform();
  Vec3 at = t.localPosition();
  // With x at 5 and range.x at 0.5, the result lies between 4.5 and 5.5.
  at.x += Random::Range(-range.x, range.x);
  at.y += Random::Range(-range.y, range.y);
  t.SetLocalPosition(at);
  // Without spin no third number is drawn, so switching spin on shifts later draws from the same
  // source.
  if (spin > 0) {
    Vec3 angles = t.localEulerAngles();
    angles.z += Random::Range(-spin, spin);
    t.SetLocalEulerAngles(angles);
  }
}

}  // namespace engine
