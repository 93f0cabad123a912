// Every scene of the build list on the screen shapes readers hold, from a 4:3
// tablet to a 21:9 phone, in headless frames: nothing the scene needs leaves
// the frame (its buttons, the book, each game's playfield) and nothing is
// stretched (every camera and canvas maps a unit to as many pixels across as
// up).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_layout.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "game/storybook/book.h"
#include "tests/e2e/content_check.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

constexpr double kSeconds = 1.5;
constexpr float kTolerance = 1.0f;  // pixels

struct Shape {
  const char* name;
  Vec2 size;
};
// 720 pixels high: the shape is what matters, and small frames draw fast.
constexpr std::array<Shape, 5> kShapes{{{"4:3", {960, 720}},
                                        {"16:10", {1152, 720}},
                                        {"16:9", {1280, 720}},
                                        {"19.5:9", {1560, 720}},
                                        {"21:9", {1680, 720}}}};

// A part of a game's playfield: a sprite's corners, or else an object's
// position moved by `offset` world units (a rig's back, the run ahead).
struct Needed {
  const char* path;
  Vec2 offset{0, 0};
};
struct Playfield {
  std::string_view scenePrefix;
  std::vector<Needed> parts;
};
const std::vector<Playfield>& Playfields() {
  static const std::vector<Playfield> table = {
      // The shooter (her back and her hand with the ball) and the hoop with its post.
      {"Basquete_Game_", {{"Nina", {-1.2f, 0}}, {"Nina/Mao"}, {"Tabela"}}},
      // The four lanes and their buttons.
      {"Veduvad_Game_",
       {{"BT_Rosa_01/Figura"},
        {"BT_Amarelo_04/Figura"},
        {"Pista_Rosa", {-65, 0}},
        {"Pista_Amarelo", {65, 0}}}},
      // The whole board, and the friends beside it (by day or by night).
      {"Dazodoruz_Game_",
       {{"Tabuleiro"},
        {"Personagens", {-0.8f, 0}},
        {"Personagens", {2.8f, 0}},
        {"PersonagensNoite", {-0.8f, 0}},
        {"PersonagensNoite", {2.8f, 0}}}},
      // Juju and the run nine units ahead of her (the camera trails her a little as she runs).
      {"Runner_Game_", {{"Player/Figura"}, {"Player", {9, 0}}}},
  };
  return table;
}

std::string Text(Vec2 p) {
  std::ostringstream out;
  out << "(" << p.x << ", " << p.y << ")";
  return out.str();
}

// What one frame of one shape shows that it should not.
class ShapeCheck {
 public:
  ShapeCheck(engine::Runtime& runtime, Vec2 screen)
      : render_(*runtime.GetService<engine::RenderService>()), screen_(screen) {}

  void Check(engine::Runtime& runtime, const std::string& scene) {
    CheckNothingIsStretched(runtime);
    for (engine::Button* button : runtime.FindAll<engine::Button>())
      if (button->isActiveAndEnabled() && button->IsInteractable())
        CheckRectInFrame(button->object(), "the button");
    for (Storybook::Book* book : runtime.FindAll<Storybook::Book>())
      if (book->isActiveAndEnabled()) CheckRectInFrame(book->object(), "the book");
    for (const Playfield& field : Playfields())
      if (scene.starts_with(field.scenePrefix)) CheckPlayfield(runtime, field);
  }
  [[nodiscard]] const std::vector<std::string>& problems() const { return problems_; }

 private:
  void CheckNothingIsStretched(engine::Runtime& runtime) {
    for (engine::Camera* camera : runtime.FindAll<engine::Camera>()) {
      if (!camera->isActiveAndEnabled()) continue;
      engine::Placement p = camera->WorldToScreen(screen_);
      float across = std::hypot(p.a, p.b), up = std::hypot(p.c, p.d);
      if (std::fabs(across - up) > 1e-3f * up)
        problems_.push_back("the camera '" + camera->object().name() +
                            "' stretches: " + std::to_string(across) + " pixels a unit across, " +
                            std::to_string(up) + " up");
    }
    for (engine::Canvas* canvas : runtime.FindAll<engine::Canvas>()) {
      if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
      engine::Vec3 scale = canvas->transform().lossyScale();
      if (std::fabs(scale.x - scale.y) > 1e-4f * std::fabs(scale.y))
        problems_.push_back("the canvas '" + canvas->object().name() +
                            "' stretches: " + std::to_string(scale.x) + " across, " +
                            std::to_string(scale.y) + " up");
    }
  }

  void CheckRectInFrame(const engine::SceneObject& object, const std::string& what) {
    const engine::Canvas* canvas = CanvasOf(object);
    if (!canvas || !object.transform().isRect()) return;
    engine::Placement toScreen = render_.CanvasToScreen(*canvas);
    for (Vec2 corner : engine::GetWorldCorners(object.transform()))
      CheckInFrame(toScreen.Apply(corner), what + " '" + object.name() + "'");
  }

  void CheckPlayfield(engine::Runtime& runtime, const Playfield& field) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
      problems_.push_back("no camera shows the playfield");
      return;
    }
    engine::Placement toScreen = camera->WorldToScreen(screen_);
    int seen = 0;
    for (const Needed& part : field.parts) {
      engine::SceneObject* object = runtime.FindObject(part.path);
      if (!object || !object->activeInHierarchy()) continue;
      ++seen;
      std::string what = std::string("the playfield's '") + part.path + "'";
      if (auto* sprite = object->GetComponent<engine::SpriteRenderer>();
          sprite && part.offset == Vec2{0, 0}) {
        for (Vec2 corner : sprite->WorldCorners()) CheckInFrame(toScreen.Apply(corner), what);
      } else if (object->transform().isRect() && part.offset == Vec2{0, 0}) {
        CheckRectInFrame(*object, what);
      } else {
        Vec2 at = object->transform().position().xy();
        CheckInFrame(toScreen.Apply({at.x + part.offset.x, at.y + part.offset.y}), what);
      }
    }
    if (seen == 0) problems_.push_back("none of the playfield's parts is there");
  }

  static const engine::Canvas* CanvasOf(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = &object; o; o = o->parent())
      if (const auto* canvas = o->GetComponent<engine::Canvas>(); canvas && canvas->enabled())
        return &const_cast<engine::Canvas*>(canvas)->rootCanvas();
    return nullptr;
  }

  void CheckInFrame(Vec2 point, const std::string& what) {
    bool inside = point.x >= -kTolerance && point.y >= -kTolerance &&
                  point.x <= screen_.x + kTolerance && point.y <= screen_.y + kTolerance;
    if (!inside) problems_.push_back(what + " leaves the frame at " + Text(point));
  }

  engine::RenderService& render_;
  Vec2 screen_;
  std::vector<std::string> problems_;
};

class EverySceneOnEveryShape : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-shapes");
    engine::DataFolder::SetPath(data_);
    engine::Log::SetEcho(false);
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(STORYBOOK_ASSETS_DIR));
  }
  void TearDown() override {
    engine::Resources::Mount(nullptr);
    engine::Log::SetEcho(true);
    engine::Preferences::Close();
    fs::remove_all(data_);
  }
  fs::path data_;
};

TEST_P(EverySceneOnEveryShape, KeepsWhatItNeedsInTheFrameUnstretched) {
  const std::string& scene = GetParam();
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(scene + " at " + shape.name);
    std::vector<std::string> problems;
    std::vector<std::string> logged =
        contentcheck::PlaySceneOn(scene, kSeconds, shape.size, [&](engine::Runtime& runtime) {
          ShapeCheck check(runtime, shape.size);
          check.Check(runtime, scene);
          problems = check.problems();
        });
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    if (problems.empty() && !logged.empty()) ADD_FAILURE() << logged.front();
  }
}

std::string Readable(const testing::TestParamInfo<std::string>& info) {
  return contentcheck::TestNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Content, EverySceneOnEveryShape,
                         testing::ValuesIn(contentcheck::BuildListOf(STORYBOOK_ASSETS_DIR)),
                         Readable);

}  // namespace
