#include "tests/e2e/content_check.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/anim/tween_service.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preferences.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_layout.h"
#include "engine/render/render_service.h"
#include "engine/render/text_graphic.h"
#include "engine/render/text_utf8.h"
#include "engine/ui/event_system.h"
#include "game/games/basketball/basquete_load_scene_info.h"
#include "game/games/basketball/so_basquete_level_config.h"
#include "game/games/runner/runner_save_shape.h"
#include "game/localisation/language.h"
#include "game/localisation/language_dictionary.h"
#include "game/localisation/language_save_shape.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/book_script_option_base.h"
#include "game/storybook/stage_select.h"

namespace contentcheck {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The services in the order the app installs them; the screen draws only when asked.
void InstallServices(engine::Runtime& runtime, engine::Vec2 screen = {1280, 720}) {
  engine::PhysicsWorld::Install(runtime);
  runtime.AddService(std::make_unique<engine::EventSystem>());
  engine::TweenService::Install(runtime);
  runtime.AddService(
      std::make_unique<engine::AudioService>(std::make_unique<engine::NullAudioDevice>()));
  runtime.AddService(engine::RenderService::CreateOffscreen(static_cast<int>(screen.x),
                                                            static_cast<int>(screen.y)));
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

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.name();
  for (const engine::SceneObject* o = object.parent(); o; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

std::u32string Decoded(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) out.push_back(engine::utf8::Next(text, at));
  return out;
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\n' || c == U'\t';
}

// What is wrong with the label's text as laid out at the reference size, or nothing.
std::string Misfit(const engine::TextGraphic& label) {
  const engine::TextLayout& layout = label.LayoutAt(1);
  engine::Rect box = engine::GetLocalRect(label.object().transform());
  constexpr float kSlack = 0.5f;  // rounding of glyph metrics
  // Lines are filled word by word but drawn as whole runs, whose kerned width
  // can be a few pixels more: an overhang of that much is no cut text.
  const float widthSlack = std::max(kSlack, 0.015f * box.width);
  if (layout.height > box.height + kSlack || layout.width > box.width + widthSlack)
    return "needs " + std::to_string(static_cast<int>(std::ceil(layout.width))) + "x" +
           std::to_string(static_cast<int>(std::ceil(layout.height))) + " in a " +
           std::to_string(static_cast<int>(box.width)) + "x" +
           std::to_string(static_cast<int>(box.height)) + " box";
  // A word cut between letters: a line ends and the next begins inside it.
  for (std::size_t i = 1; i < layout.runs.size(); ++i) {
    const engine::LaidRun& before = layout.runs[i - 1];
    const engine::LaidRun& next = layout.runs[i];
    if (next.line == before.line || before.text.empty() || next.text.empty()) continue;
    std::u32string end = Decoded(before.text), start = Decoded(next.text);
    if (end.empty() || start.empty()) continue;
    bool adjacent = next.firstCharacter == before.firstCharacter + static_cast<int>(end.size());
    if (adjacent && !IsBlank(end.back()) && !IsBlank(start.front()))
      return "cuts a word at \"" + before.text + "|" + next.text + "\"";
  }
  return {};
}

using Models = std::set<const engine::SceneObject*>;

bool InSizedModel(const engine::SceneObject& object, const Models& models) {
  for (const engine::SceneObject* o = &object; o; o = o->parent())
    if (models.count(o)) return true;
  return false;
}

const engine::SceneObject* FindNamed(const engine::SceneObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (const auto& child : root.children())
    if (const engine::SceneObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

// Models kept off every canvas, as a book keeps its page templates, have no
// size of their own: they all take the size of the first copy of one of them
// that stands on a canvas, so every page's text is laid out in the box it is
// shown in, not only the pages shown at the moment.
Models SizeModelsLikeTheirCopies(const engine::Scene& scene) {
  Models sized;
  for (const auto& root : scene.roots()) {
    if (root->transform().isRect()) continue;
    std::optional<engine::Vec2> size;
    for (const auto& model : root->children())
      for (const auto& canvas : scene.roots())
        if (canvas->GetComponent<engine::Canvas>() && !size)
          if (const engine::SceneObject* copy = FindNamed(*canvas, model->name() + "(Clone)"))
            size = copy->transform().rectSize();
    if (!size) continue;
    for (const auto& model : root->children()) {
      if (!model->transform().isRect()) continue;
      model->transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, *size, {0, 0}});
      sized.insert(model.get());
    }
  }
  return sized;
}

// Each label of the tree in each language: the Portuguese text a dictionary
// holds is shown in its translation, any other as it stands.
void CheckLabels(const engine::SceneObject& root, const Models& models,
                 std::vector<std::string>& out) {
  using Storybook::_eLanguage;
  const _eLanguage languages[] = {_eLanguage::Portugues, _eLanguage::English, _eLanguage::Español};
  std::vector<std::vector<std::string>> lines;
  for (_eLanguage language : languages)
    lines.push_back(Storybook::LoadDictionaryText("Languages/", language).lines);
  for (engine::TextGraphic* label : root.GetComponentsInChildren<engine::TextGraphic>(true)) {
    // Off every canvas only the models laid out like their copies count.
    if (!label->object().GetComponentInParent<engine::Canvas>() &&
        !InSizedModel(label->object(), models))
      continue;
    const std::string authored = label->text();
    for (std::size_t l = 0; l < lines.size(); ++l) {
      std::string shown = authored;
      for (std::size_t i = 0; i < lines[0].size() && i < lines[l].size(); ++i)
        if (lines[0][i] == authored) shown = lines[l][i];
      label->SetText(shown);
      if (std::string misfit = Misfit(*label); !misfit.empty())
        out.push_back(PathOf(label->object()) + " [" + Storybook::LanguageName(languages[l]) +
                      "] \"" + shown + "\" " + misfit);
    }
    label->SetText(authored);
  }
}

// A runtime with every service and the content's scenes, for a reader who has
// run before, with an empty log.
std::unique_ptr<engine::Runtime> ReturningReadersRuntime(engine::Vec2 screen = {1280, 720}) {
  ChooseLanguage();
  engine::Log::Clear();
  auto runtime = std::make_unique<engine::Runtime>();
  InstallServices(*runtime, screen);
  runtime->SetSceneSource(std::make_unique<engine::ContentSceneSource>());
  return runtime;
}

// Fields and operations whose text is the name of a scene to load.
bool NamesAScene(const std::string& fieldOrOperation) {
  static const char* const kNames[] = {"SceneToCall", "CenaParaComeçar", "_LoadScene",
                                       "_SetSceneName"};
  return std::any_of(std::begin(kNames), std::end(kNames),
                     [&](const char* name) { return fieldOrOperation == name; });
}

// The scene names a content file gives in fields and call arguments.
void CollectSceneNames(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items())
      if (NamesAScene(key) && value.is_string()) out.push_back(value.get<std::string>());
    if (j.contains("call") && j["call"].is_string() && NamesAScene(j["call"].get<std::string>()) &&
        j.contains("arg") && j["arg"].is_string())
      out.push_back(j["arg"].get<std::string>());
  }
  if (j.is_structured())
    for (const auto& child : j) CollectSceneNames(child, out);
}

}  // namespace

std::string TestNameOf(const std::string& name) {
  std::string out;
  for (char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

std::vector<std::string> UnknownSceneNames(const std::filesystem::path& assets) {
  const std::vector<std::string> known = BuildListOf(assets);
  std::vector<std::string> unknown;
  auto check = [&](const std::string& file, const std::string& name) {
    // An empty name means "this scene again" or is set by code.
    if (!name.empty() && std::find(known.begin(), known.end(), name) == known.end())
      unknown.push_back(file + ": " + name);
  };
  for (const char* folder : {"scenes", "templates", "ScriptableObjects"}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder, ec)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::vector<std::string> names;
      CollectSceneNames(nlohmann::json::parse(in, nullptr, false), names);
      for (const std::string& name : names)
        check(std::filesystem::relative(entry.path(), assets).string(), name);
    }
  }
  for (const auto& stage :
       engine::Resources::LoadAll<Storybook::SO_StageSelect>("ScriptableObjects/Fases"))
    check("ScriptableObjects/Fases/" + stage->name, Storybook::StageBookSceneName(*stage));
  // A level's next scene may hang on the decisions: both roads are checked.
  for (const auto& level : engine::Resources::LoadAll<Storybook::SO_BasqueteLevelConfig>(
           "ScriptableObjects/BasketLevelConfig")) {
    for (int decisions : {1, 0}) {
      engine::Preferences::SetInt(Storybook::BookScript_ClickOptions::_NameOfDecisions, decisions);
      check("ScriptableObjects/BasketLevelConfig/" + level->name,
            Storybook::BasqueteNextScene(level->_NameSceneToCall));
    }
  }
  engine::Preferences::DeleteKey(Storybook::BookScript_ClickOptions::_NameOfDecisions);
  std::sort(unknown.begin(), unknown.end());
  unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
  return unknown;
}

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
  return PlaySceneOn(scene, seconds, {1280, 720}, nullptr);
}

std::vector<std::string> PlaySceneOn(const std::string& scene, double seconds,
                                     engine::Vec2 screenSize,
                                     const std::function<void(engine::Runtime&)>& look) {
  std::unique_ptr<engine::Runtime> runtime = ReturningReadersRuntime(screenSize);
  if (!runtime->LoadScene(scene) || !runtime->ApplyPendingLoad()) {
    engine::Log::Error("the scene '" + scene + "' did not load");
  } else {
    RunAndDraw(*runtime, seconds);
    if (look) look(*runtime);
  }
  runtime->Shutdown();
  runtime.reset();
  return Problems();
}

std::vector<std::string> BuildTemplate(const std::string& path) {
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

std::vector<std::string> LabelsOutOfTheirBoxes(const std::string& sceneOrTemplate) {
  std::unique_ptr<engine::Runtime> runtime = ReturningReadersRuntime();
  std::vector<std::string> out;
  if (sceneOrTemplate.rfind("templates/", 0) == 0) {
    // A template stands on a screen-filling canvas, as the scenes hold them.
    engine::SceneObject& canvasObject = runtime->CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.UpdateLayout({1280, 720});
    if (engine::TemplateRef found =
            engine::Resources::Load<engine::ObjectTemplate>(sceneOrTemplate))
      if (engine::SceneObject* copy = engine::Instantiate(*found, &canvasObject))
        CheckLabels(*copy, {}, out);
  } else if (runtime->LoadScene(sceneOrTemplate) && runtime->ApplyPendingLoad()) {
    RunAndDraw(*runtime, 0.5);
    // A decision's answer cards get their titles when they are shown: show them.
    for (Storybook::BookScript_OptionBase* decision :
         runtime->FindAll<Storybook::BookScript_OptionBase>())
      decision->_ActiveAnswer();
    Models models = SizeModelsLikeTheirCopies(runtime->activeScene());
    for (const auto& root : runtime->activeScene().roots()) CheckLabels(*root, models, out);
  } else {
    out.push_back("the scene '" + sceneOrTemplate + "' did not load");
  }
  runtime->Shutdown();
  runtime.reset();
  return out;
}

}  // namespace contentcheck
