#pragma once
// Binds a script to the running storybook: the real input, the drawing, the
// labels and the preference store.
#include "engine/platform/headless/script_runner.h"

namespace engine {

class RenderService;

class LiveScriptPorts : public ScriptPorts {
 public:
  LiveScriptPorts(Runtime& runtime, RenderService& render) : runtime_(runtime), render_(render) {}
  void FeedFrame(Vec2 pointer, bool pointerDown) override;
  void FeedKey(const std::string& keyName) override;
  void FeedText(const std::string& text) override;
  [[nodiscard]] std::optional<Vec2> ScreenPointOf(const ObjectName& name) override;
  [[nodiscard]] std::optional<Vec2> ScreenSize() override;
  [[nodiscard]] bool Screenshot(const std::filesystem::path& file) override;
  [[nodiscard]] std::optional<bool> ActiveOf(const ObjectName& name) override;
  [[nodiscard]] std::optional<bool> InteractableOf(const ObjectName& name) override;
  [[nodiscard]] std::optional<std::string> TextOf(const ObjectName& name) override;
  [[nodiscard]] std::optional<int> PreferenceOf(const std::string& key) override;
  [[nodiscard]] std::string ActiveSceneName() override;
  [[nodiscard]] std::string StateHash() override;

 private:
  /// The named object in the loaded scenes (see object_finder.h).
  [[nodiscard]] SceneObject* FindAnyObject(const ObjectName& name) const;

  Runtime& runtime_;
  RenderService& render_;
};

}  // namespace engine
