/*
 * Runs scenes and templates inside the test process and hands back the warnings and errors they
 * log, one string each; an empty list means none were logged. The two listing functions give the
 * names to try. PlayScene and BuildTemplate each register the types, clear the log, build a fresh
 * runtime with its services and read the log only after that runtime is shut down and destroyed,
 * so complaints made while closing count too. The log is shared by the whole process, so checks
 * must run one after another.
 */
#include "tests/e2e/content_check.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/tween_service.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_service.h"
#include "engine/ui/event_system.h"
#include "game/core/save_load_system_core.h"
#include "game/localisation/language.h"
#include "game/register_game_types.h"

namespace contentcheck {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The services in the order the app installs them; the screen draws only when asked.
void InstallServices(engine::Runtime& runtime) {
  engine::PhysicsWorld::Install(runtime);
  runtime.AddService(std::make_unique<engine::EventSystem>());
  engine::TweenService::Install(runtime);
  runtime.AddService(
      std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioDevice>()));
  runtime.AddService(engine::RenderService::CreateOffscreen(1280, 720));
}

std::vector<std::string> Problems() {
  std::vector<std::string> out;
  for (const engine::LogEntry& entry : engine::Log::Entries()) {
    if (entry.level == engine::LogLevel::Info) continue;
    std::string line = entry.level == engine::LogLevel::Error ? "[error] " : "[warning] ";
    line += entry.message;
    if (!entry.context.empty()) line += " (at " + entry.context + ")";
    out.push_back(std::move(line));
  }
  return out;
}

void RunAndDraw(engine::Runtime& runtime, double seconds) {
  // Rounds up, so a positive time runs at least one frame: 0.02 seconds is 1.2 frames and runs 2.
  // Zero runs none, and only the drawing below happens.
  const int frames = static_cast<int>(std::ceil(seconds / kFrame));
  for (int i = 0; i < frames; ++i) runtime.Frame(kFrame);
  // One drawing after the last frame brings out problems that appear only on drawing; the captured
  // surface has to be freed here.
  if (engine::RenderService* screen = engine::RenderService::Current())
    SDL_FreeSurface(screen->CaptureSurface());
}

// A reader who has chosen a language and run before: the first-launch
// messages about the missing saves belong to the first launch only.
void ChooseLanguage() {
  Storybook::_SaveLoadSystemCore::_Save(Storybook::_eLanguage::Portugues,
                                        Storybook::_Language::_CAMINHO);
  Storybook::_SaveLoadSystemCore::_Save(Storybook::Runner_PlayerData{}, "PlayerData");
}

}  // namespace

std::vector<std::string> BuildListOf(const std::filesystem::path& assets) {
  std::ifstream in(assets / "scenes" / "build.json");
  // With exceptions off a missing or broken file gives a discarded value, which is no object, so
  // the list comes back empty.
  nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  if (list.is_object() && list.contains("scenes") && list["scenes"].is_array())
    for (const auto& name : list["scenes"])
      if (name.is_string()) names.push_back(name.get<std::string>());
  return names;
}

std::vector<std::string> TemplatesOf(const std::filesystem::path& assets) {
  std::vector<std::string> paths;
  // With ec a missing folder gives an empty range instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(assets / "templates", ec))
    if (entry.path().extension() == ".json")
      paths.push_back("templates/" + entry.path().stem().string());
  // Directory order is unspecified; sorting keeps the order of the checks the same on each
  // machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::vector<std::string> PlayScene(const std::string& scene, double seconds) {
  Storybook::RegisterGameTypes();
  // Comes before the log is cleared, so that anything logged while saving is not counted against
  // the scene.
  ChooseLanguage();
  engine::Log::Clear();
  auto runtime = std::make_unique<engine::Runtime>();
  InstallServices(*runtime);
  runtime->SetSceneSource(std::make_unique<engine::ContentSceneSource>());
  // The load is applied here and not left to the first frame, so a scene that fails is reported
  // and not run.
  if (!runtime->LoadScene(scene) || !runtime->ApplyPendingLoad())
    engine::Log::Error("the scene '" + scene + "' did not load");
  else
    RunAndDraw(*runtime, seconds);
  runtime->Shutdown();
  runtime.reset();
  return Problems();
}

std::vector<std::string> BuildTemplate(const std::string& path) {
  Storybook::RegisterGameTypes();
  engine::Log::Clear();
  auto runtime = std::make_unique<engine::Runtime>();
  InstallServices(*runtime);
  if (engine::TemplateRef found = engine::Resources::Load<engine::ObjectTemplate>(path))
    if (!engine::SceneBuilder::BuildTemplate(*found))
      engine::Log::Error("the template '" + path + "' was not built");
  runtime->Shutdown();
  runtime.reset();
  return Problems();
}

}  // namespace contentcheck
