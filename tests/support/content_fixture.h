#pragma once
// A fresh runtime whose content comes from a temporary folder the test writes
// (made on first use, removed at the end) or from a folder it names, with the
// log kept quiet. Scenes can be built in code.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

namespace testsupport {

class ContentTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::Log::SetEcho(false);
  }
  void TearDown() override {
    engine::Resources::Mount(nullptr);
    RuntimeTest::TearDown();
    if (!content_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(content_, ignored);
    }
    engine::Log::SetEcho(true);
  }

  /// The test's content folder, made on first use.
  const std::filesystem::path& ContentFolder() {
    if (content_.empty()) content_ = MakeTempFolder("storybook-content");
    return content_;
  }
  /// Writes a file of the content folder (bytes as given) and forgets cached resources.
  void WriteContent(const std::string& path, const std::string& bytes) {
    std::filesystem::path file = ContentFolder() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    engine::Resources::ClearCache();
  }
  /// Mounts the test's content folder as the content.
  void MountContent() { MountContent(ContentFolder()); }
  /// Mounts another folder (the real assets, say) as the content.
  static void MountContent(const std::filesystem::path& folder) {
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(folder));
  }
  /// Makes scenes built in code the runtime's scene source.
  CodeSceneSource& UseCodeScenes() {
    auto source = std::make_unique<CodeSceneSource>();
    CodeSceneSource& scenes = *source;
    rt().SetSceneSource(std::move(source));
    return scenes;
  }

  std::filesystem::path content_;  ///< Empty until made.
};

}  // namespace testsupport
