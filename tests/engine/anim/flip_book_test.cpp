// The state animator's flip-books and child tracks: pictures shown at their
// rate, looped or held at the last, a state change by name switching the
// pictures, children animated by path, and faults in content told plainly.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/state_animator.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/content_fixture.h"

using namespace engine;

namespace {

// Builds small scenes from JSON, steps the runtime by hand and reads back which picture an object
// shows, to check how the state animator plays flip-books, moves children and reports faults.
// SetUp writes five pictures and mounts them, Build turns JSON into a live object, Ticks moves
// time on, and Shown turns the sprite on display into a picture number. Faulty content goes
// straight to the scene builder, since Build expects success. Log checks clear the log first where
// earlier messages could blur the result.
class FlipBookTest : public testsupport::ContentTest {
 protected:
  // An eighth of a second is exact in binary, so ticks add up without rounding and land right on
  // the picture changes at 4 and 8 a second.
  static constexpr float kTick = 0.125f;
  void SetUp() override {
    ContentTest::SetUp();
    // Pictures told apart by their width.
    for (int i = 0; i < 5; ++i) {
      // Picture i is 10 + i wide, so f3 is 13 wide and Shown gives back 3.
      int w = 10 + i;
      WriteContent("pictures/f" + std::to_string(i) + ".svg",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
                       "\" height=\"10\"><rect width=\"" + std::to_string(w) +
                       "\" height=\"10\" fill=\"#f47a20\"/></svg>");
    }
    MountContent();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(kTick);
  }
  SceneObject& Build(const std::string& json) {
    std::vector<std::unique_ptr<SceneObject>> roots;
    EXPECT_TRUE(SceneBuilder::BuildScene(nlohmann::json::parse(json), "runner.json", roots));
    // Only the first root is handed to the runtime; others would be destroyed on return, so the
    // JSON should hold a single top-level object.
    return rt().Adopt(std::move(roots[0]));
  }
  // Gives -1 when there is no sprite to measure. A SpriteRenderer decides the answer alone, even
  // when empty; Image is looked at only without one.
  static int Shown(const SceneObject& o) {
    if (auto* sr = o.GetComponent<SpriteRenderer>())
      return sr->sprite() ? static_cast<int>(sr->sprite()->size().x) - 10 : -1;
    auto* image = o.GetComponent<Image>();
    return image && image->sprite() ? static_cast<int>(image->sprite()->size().x) - 10 : -1;
  }
};

TEST_F(FlipBookTest, PlaysPicturesAtTheirRateAndSwitchesThemByStateName) {
  SceneObject& jaguar = Build(R"({"objects": [{"name": "Onca", "components": [
    {"type": "SpriteRenderer"},
    {"type": "StateAnimator", "defaultState": "Onca_Correndo", "states": [
      {"name": "Onca_Correndo", "frames": ["pictures/f0", "pictures/f1", "pictures/f2"],
       "frameRate": 4},
      {"name": "Onca_Pulando", "loop": false, "frames": ["pictures/f3", "pictures/f4"],
       "frameRate": 8}]}]}]})");
  auto* anim = jaguar.GetComponent<StateAnimator>();
  // Three pictures at 4 a second last 3 / 4 = 0.75 s.
  ASSERT_EQ(anim->FindState("Onca_Correndo")->Duration(), 0.75f);
  Ticks(1);  // 0.125 s: still the first picture (a quarter second each)
  EXPECT_EQ(Shown(jaguar), 0);
  Ticks(1);
  EXPECT_EQ(Shown(jaguar), 1);
  Ticks(2);
  EXPECT_EQ(Shown(jaguar), 2);
  Ticks(2);  // 0.75 s: round to the first again
  EXPECT_EQ(Shown(jaguar), 0);

  anim->Play("Onca_Pulando");
  EXPECT_EQ(Shown(jaguar), 3);  // at once
  Ticks(1);
  EXPECT_EQ(Shown(jaguar), 4);
  // Five ticks make 0.625 s, well past the 0.25 s that two pictures at 8 a second last.
  Ticks(4);  // once: holds the last picture
  EXPECT_EQ(Shown(jaguar), 4);
  EXPECT_FALSE(anim->IsPlaying("Onca_Pulando"));

  Log::Clear();
  anim->Play("Onca_Nadando");
  EXPECT_TRUE(Log::Contains("no state named 'Onca_Nadando'"));
  // An unknown name leaves both the state and its picture as they were.
  EXPECT_EQ(anim->currentState(), "Onca_Pulando");
  EXPECT_EQ(Shown(jaguar), 4);
}

TEST_F(FlipBookTest, AnimatesChildrenByPathOnImagesToo) {
  SceneObject& jaguar = Build(R"({"objects": [{"name": "Onca", "components": [
    {"type": "StateAnimator", "defaultState": "Onca_Abaixando", "states": [
      {"name": "Onca_Abaixando", "loop": false, "children": [
        {"path": "Corpo/Cauda", "rotation": [[0, 0], [0.5, 40]], "frames": ["pictures/f1", "pictures/f2"],
         "frameRate": 4},
        {"path": "Orelha", "position": [[0, [0, 0]], [0.5, [0, -1]]]}]}]}],
    "children": [{"name": "Corpo", "children": [{"name": "Cauda", "components": [{"type": "Image"}]}]}]}]})");
  Log::Clear();
  Ticks(2);  // 0.25 s
  SceneObject* tail = jaguar.FindChild("Corpo/Cauda");
  ASSERT_NE(tail, nullptr);
  // Halfway to the key at 0.5 s, the turn is half of 40 degrees.
  EXPECT_NEAR(tail->transform().localEulerAngles().z, 20, 1e-4);
  // At 4 a second, 0.25 s reaches the second picture listed, which is f2.
  EXPECT_EQ(Shown(*tail), 2);
  EXPECT_EQ(jaguar.GetComponent<StateAnimator>()->FindState("Onca_Abaixando")->Duration(), 0.5f);
  // The missing child is told once, not every frame.
  Ticks(4);
  EXPECT_EQ(Log::Count("animates a child 'Orelha' that is not there"), 1);
}

TEST_F(FlipBookTest, FaultsInFlipBooksAreReportedWhereTheyAre) {
  std::vector<std::unique_ptr<SceneObject>> roots;
  // One build must report all three faults, so a bad state doesn't stop the check of those after
  // it.
  EXPECT_FALSE(SceneBuilder::BuildScene(nlohmann::json::parse(R"({"objects": [{"name": "Bad",
    "components": [{"type": "StateAnimator", "states": [
      {"name": "A", "frame": ["pictures/f0"]},
      {"name": "B", "frames": ["pictures/f0"], "frameRate": 0},
      {"name": "C", "children": [{"rotation": []}]}]}]}]})"),
                                        "bad.json", roots));
  EXPECT_TRUE(Log::Contains("states/0/frame: expected a track"));
  EXPECT_TRUE(Log::Contains("states/1/frameRate: expected pictures a second, more than 0"));
  EXPECT_TRUE(Log::Contains("states/2/children/0: expected a child's tracks"));
}

}  // namespace
