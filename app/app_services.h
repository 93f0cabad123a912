#pragma once
// The engine's services, installed once for the whole run in the order the
// frame expects them.
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/core/runtime.h"
#include "engine/render/render_service.h"

namespace app {

/// Physics, input dispatch, tweens, sound and drawing. A null audio device
/// records what plays instead of sounding.
void InstallServices(engine::Runtime& runtime, std::unique_ptr<engine::RenderService> render,
                     std::unique_ptr<engine::AudioDevice> audio);

}  // namespace app
