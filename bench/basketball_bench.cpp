// A basketball game frame on the real level scene: the physics step with a
// ball in flight, the shooter's frame, and drawing the whole court (the
// headless backend's software drawing at 1280x720), next to an empty frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/anim/tween_service.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/file_system.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_service.h"
#include "engine/ui/event_system.h"
#include "game/games/basketball/basquete_shot_ball.h"

namespace {

struct Court {
  engine::Runtime runtime;
  engine::RenderService* render = nullptr;

  explicit Court(const char* scene) {
    engine::Log::SetEcho(false);
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(STORYBOOK_ASSETS_DIR));
    engine::PhysicsWorld::Install(runtime);
    runtime.AddService(std::make_unique<engine::EventSystem>());
    engine::TweenService::Install(runtime);
    runtime.AddService(
        std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioDevice>()));
    render = &runtime.AddService(engine::RenderService::CreateOffscreen(1280, 720));
    runtime.SetSceneSource(std::make_unique<engine::ContentSceneSource>());
    if (scene) {
      runtime.LoadScene(scene);
      runtime.ApplyPendingLoad();
    }
    for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60);
  }
  ~Court() { engine::Resources::Mount(nullptr); }
  // A ball thrown high, so it stays in flight while the frames are measured.
  void ThrowBall() {
    for (auto* shooter : runtime.FindAll<Storybook::Basquete_ShotBall>()) {
      engine::SceneObject* ball = shooter->Go_Ball.Get();
      if (!ball) continue;
      engine::SceneObject* copy = engine::Instantiate(*ball);
      copy->transform().SetPosition({0, 0, 0});
      copy->GetComponent<engine::Rigidbody2D>()->SetVelocity({0.5f, 9});
    }
  }
};

void BM_EmptyFrame(benchmark::State& state) {
  Court court(nullptr);
  for (auto _ : state) {
    court.runtime.Frame(1.0 / 60);
    court.render->RenderFrame();
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

void BM_BasketballFrame(benchmark::State& state) {
  Court court("Basquete_Game_1");
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 90 == 0) court.ThrowBall();
    court.runtime.Frame(1.0 / 60);
    court.render->RenderFrame();
  }
}
BENCHMARK(BM_BasketballFrame)->Unit(benchmark::kMillisecond);

// The same frames without drawing: the physics step, the shooter and the rig.
void BM_BasketballFrameNoDrawing(benchmark::State& state) {
  Court court("Basquete_Game_1");
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 90 == 0) court.ThrowBall();
    court.runtime.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_BasketballFrameNoDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
