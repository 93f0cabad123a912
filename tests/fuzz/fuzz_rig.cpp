// A rig of any bytes: refused with a reason or read; a rig that is read plays
// each of its animations, looped, in frames and in steps of any length, and
// no step fires more events than a bounded number of loops can hold.
#include <cstdint>
#include <cstdlib>

#include "engine/anim/rig.h"
#include "engine/anim/rig_animation_state.h"
#include "engine/content/load_context.h"
#include "engine/render/register_render_types.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Setup();
  engine::RegisterRenderTypes();  // attachments load their pictures
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::LoadContext context("rigs/fuzz.rig.json");
  std::shared_ptr<engine::Rig> rig =
      engine::Rig::Parse(fuzzsupport::Input(data, size), "rigs/fuzz", context);
  if (rig && context.failed()) std::abort();
  if (rig) {
    for (const engine::RigAnimation& animation : rig->animations) {
      if (animation.duration > 0 && animation.duration < engine::kShortestRigAnimation)
        std::abort();
      engine::RigAnimationState state(rig);
      std::size_t heard = 0;
      state.onEvent = [&heard](int, const std::string&) { ++heard; };
      state.onComplete = [&heard](int, const std::string&) { ++heard; };
      state.SetAnimation(0, animation.name, true);
      engine::RigPose pose;
      for (float step : {1.0f / 60, 1.0f / 60, 0.5f, 3600.0f, 1e30f}) {
        heard = 0;
        state.Update(step);
        // Sixteen loops of every event and a completion each, at most.
        if (heard > 16 * (animation.events.size() + 1)) std::abort();
        state.Apply(pose);
      }
    }
  }
  engine::Log::Clear();
  return 0;
}
