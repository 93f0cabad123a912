// Skeletal player cost: one frame of a 20-bone rig (every bone keyed on
// rotation and position with cubic curves, one picture per bone), posed and
// placed; and the same frame drawn offscreen, where the pictures come from
// the texture cache after the first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/anim/rig.h"
#include "engine/anim/rig_player.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace {

using namespace engine;

constexpr int kBones = 20;

std::shared_ptr<Picture> Limb() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 120, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 198, 134, 79, 255));
  return Picture::FromSurface(s, "limb");
}

// A spine of five bones with three-bone limbs hanging from four of them.
std::shared_ptr<Rig> TwentyBoneRig() {
  auto rig = std::make_shared<Rig>();
  rig->name = "bench";
  std::shared_ptr<Picture> picture = Limb();
  RigAnimation wave;
  wave.name = "wave";
  wave.duration = 2;
  for (int i = 0; i < kBones; ++i) {
    RigBone bone;
    bone.name = "b" + std::to_string(i);
    bone.parent = i == 0 ? -1 : i < 5 ? i - 1 : (i - 5) % 3 == 0 ? (i - 5) / 3 : i - 1;
    bone.y = 60;
    rig->bones.push_back(bone);
    RigSlot slot;
    slot.name = bone.name;
    slot.bone = i;
    slot.attachment = 0;
    RigAttachment att;
    att.name = bone.name;
    att.sprite = std::make_shared<Sprite>(picture, Rect{0, 0, 40, 120}, Vec2{0.5f, 0}, 100.0f);
    slot.attachments.push_back(att);
    rig->slots.push_back(slot);
    RigBoneTimeline line;
    line.bone = i;
    KeyCurve ease{KeyCurve::Kind::Bezier, 0.42f, 0, 0.58f, 1};
    line.rotate = {{0, {0, 0, 0, 0}, ease}, {1, {20.0f + i, 0, 0, 0}, ease}, {2, {0, 0, 0, 0}, {}}};
    line.translate = {{0, {0, 0, 0, 0}, ease}, {1, {4, 6, 0, 0}, ease}, {2, {0, 0, 0, 0}, {}}};
    wave.bones.push_back(line);
  }
  rig->animations.push_back(wave);
  return rig;
}

struct Stage {
  Runtime runtime;
  RenderService* service = nullptr;
  RigPlayer* player = nullptr;

  explicit Stage(bool draw) {
    Log::SetEcho(false);
    if (draw) {
      service = &runtime.AddService(RenderService::CreateOffscreen(1280, 720));
      SceneObject& camera = runtime.CreateObject("Main Camera");
      camera.transform().SetPosition({0, 0, -10});
      camera.AddComponent<Camera>().orthographicSize = 5;
    }
    SceneObject& o = runtime.CreateObject("Rig");
    player = &o.AddComponent<RigPlayer>();
    player->SetRig(TwentyBoneRig());
    player->state().SetAnimation(0, "wave", true);
  }
};

void BM_RigFrame20Bones(benchmark::State& state) {
  Stage stage(false);
  for (auto _ : state) stage.player->Advance(1.0f / 60);
  state.SetLabel(std::to_string(kBones) + " bones, posed and placed");
}
BENCHMARK(BM_RigFrame20Bones)->Unit(benchmark::kMicrosecond);

void BM_RigFrame20BonesDrawn(benchmark::State& state) {
  Stage stage(true);
  stage.player->Advance(0);
  stage.service->RenderFrame();  // the pictures' textures are made here, once
  for (auto _ : state) {
    stage.player->Advance(1.0f / 60);
    stage.service->RenderFrame();
  }
  state.counters["textures"] = static_cast<double>(stage.service->textures().size());
}
BENCHMARK(BM_RigFrame20BonesDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
