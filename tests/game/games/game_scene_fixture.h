#pragma once
// A fresh runtime with every game type registered and a physics world, for
// games built from content in the test: Place builds objects from JSON into
// the scene, Find and Get look one up by path, Idle lets frames pass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/input.h"
#include "tests/support/content_fixture.h"

namespace testsupport {

class GameSceneTest : public ContentTest {
 protected:
  std::string sceneFile = "cena.json";

  void SetUp() override {
    ContentTest::SetUp();
    engine::PhysicsWorld::Install(rt());
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    ContentTest::TearDown();
  }

  // Builds these objects (a JSON list without its brackets) into the scene;
  // sceneFile names them in build messages.
  void Place(const std::string& objects) {
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    ASSERT_TRUE(engine::SceneBuilder::BuildScene(
        nlohmann::json::parse(R"({"objects": [)" + objects + "]}"), sceneFile, roots))
        << (engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().message);
    for (auto& root : roots) rt().Adopt(std::move(root));
  }
  // The live object at a slash-separated path from a root, or null.
  engine::SceneObject* Find(const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    for (const auto& r : rt().activeScene().roots()) {
      if (r->name() != root || r->destroying()) continue;
      if (root == path) return r.get();
      return r->FindChild(path.substr(root.size() + 1));
    }
    return nullptr;
  }
  // The object at a path from a root, switched on or not (a failure and a
  // stand-in when there is none).
  engine::SceneObject& Get(const std::string& path) {
    const std::string root = path.substr(0, path.find('/'));
    for (const auto& r : rt().activeScene().roots()) {
      if (r->name() != root) continue;
      if (root == path) return *r;
      if (engine::SceneObject* o = r->FindChild(path.substr(root.size() + 1))) return *o;
    }
    ADD_FAILURE() << path << " not found";
    return rt().CreateObject("missing");
  }
  void Idle(double seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
      engine::Input::BeginFrame();
      rt().Frame(kFrame);
    }
  }
};

}  // namespace testsupport
