#pragma once
// Small pieces the presentation components share.
#include <memory>
#include <optional>

#include "engine/content/curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioClip;
class Camera;
}  // namespace engine

namespace Storybook {

// The host the helpers of a component run their routines on: the first
// component of its object (the component itself when it is the only one).
[[nodiscard]] engine::Component& FirstComponentOf(engine::Component& component);
// Plays a clip on the effects channel's default emitter; nothing when the
// channel has not been made (no audio manager has started in this run).
void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip);
// The curve a designer-set curve starts with: straight from (0, 0) to (1, 1).
[[nodiscard]] engine::Curve DefaultCurve();
// Where a press that began this frame lands in the world, seen by the camera
// (the screen point without one); nothing when there is no such press or it
// lands on the interface (an open panel, a button), which takes it itself.
[[nodiscard]] std::optional<engine::Vec2> PlayfieldPressThisFrame(const engine::Camera* camera);

}  // namespace Storybook
