/*
 * Registers the engine's services on a runtime, taking over the renderer and audio device it is
 * given. A null renderer is skipped, and the runtime then gets no render service from here. A
 * caller that needs the renderer later must note its address before the call or ask the runtime
 * for it.
 */
#include "app/app_services.h"

#include "engine/anim/tween_service.h"
#include "engine/audio/audio_service.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/event_system.h"

namespace app {

void InstallServices(engine::Runtime& runtime, std::unique_ptr<engine::RenderService> render,
                     std::unique_ptr<engine::AudioDevice> audio) {
  engine::PhysicsWorld::Install(runtime);
  runtime.AddService(std::make_unique<engine::EventSystem>());
  engine::TweenService::Install(runtime);
  runtime.AddService(std::make_unique<engine::AudioService>(std::move(audio)));
  if (render) runtime.AddService(std::move(render));
}

}  // namespace app
