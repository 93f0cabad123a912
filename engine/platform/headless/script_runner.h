#pragma once
// Plays a scripted session on the virtual clock: waits, taps, drags, keys,
// typed text, screenshots and expectations, one JSON step after another.
// The end-to-end tests and the headless demo are written as such scripts.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless/object_name.h"
#include "engine/platform/headless/script_start.h"

namespace engine {

/// What a script can touch; the app binds it to the real input, drawing and
/// preference store, tests may bind it to fakes.
class ScriptPorts {
 public:
  virtual ~ScriptPorts() = default;
  /// Begins each scripted frame with the pointer's state for that frame; the
  /// frame's keys and text follow.
  virtual void FeedFrame(Vec2 pointer, bool pointerDown) = 0;
  virtual void FeedKey(const std::string& keyName) = 0;
  virtual void FeedText(const std::string& text) = 0;
  /// On-screen centre of the named object (a hierarchy path or a
  /// description, object_name.h), when it is drawn.
  [[nodiscard]] virtual std::optional<Vec2> ScreenPointOf(const ObjectName& name) = 0;
  /// The screen's size in pixels, when known: a path whose centre lies off it
  /// is no target, as a reader could not touch it.
  [[nodiscard]] virtual std::optional<Vec2> ScreenSize() { return std::nullopt; }
  [[nodiscard]] virtual bool Screenshot(const std::filesystem::path& file) = 0;
  /// Effective active state of the named object; absent when no such object.
  [[nodiscard]] virtual std::optional<bool> ActiveOf(const ObjectName& name) = 0;
  /// Whether the interface control on the named object takes presses now
  /// (shown, switched on, interactable); absent when there is no control.
  [[nodiscard]] virtual std::optional<bool> InteractableOf(const ObjectName& /*name*/) {
    return std::nullopt;
  }
  /// Text of the label on the named object; absent when it has none.
  [[nodiscard]] virtual std::optional<std::string> TextOf(const ObjectName& name) = 0;
  [[nodiscard]] virtual std::optional<int> PreferenceOf(const std::string& key) = 0;
  [[nodiscard]] virtual std::string ActiveSceneName() = 0;
  /// The state hash of the running scene (see state_hash.h); empty when not known.
  [[nodiscard]] virtual std::string StateHash() { return {}; }
};

class ScriptRunner {
 public:
  ScriptRunner(Runtime& runtime, ScriptPorts& ports, double frameSeconds,
               std::filesystem::path screenshotFolder);

  /// Reads a script file: a list of steps, or {"steps": [...]}. False (with a
  /// message in error()) when the file is missing or malformed.
  bool LoadFile(const std::filesystem::path& file);
  bool LoadJson(const nlohmann::json& script, const std::string& origin = "script");
  /// Reads a script from its bytes, as LoadFile does; `shownAs` names it in
  /// the message when it is not valid JSON.
  bool LoadText(std::string_view bytes, const std::string& origin = "script",
                const std::string& shownAs = "script");

  /// Runs every step; true when all ran and every expectation held.
  bool Run();

  [[nodiscard]] const std::string& error() const { return error_; }
  /// The start scene and seed the loaded script names, if any.
  [[nodiscard]] const ScriptStart& start() const { return start_; }
  [[nodiscard]] int framesRun() const { return framesRun_; }
  [[nodiscard]] const std::vector<std::filesystem::path>& screenshots() const {
    return screenshots_;
  }

 private:
  struct Target {
    std::optional<Vec2> point;
    std::string path;
  };

  bool RunStep(const nlohmann::json& step);
  void Frame();
  void RunFrames(int count);
  void RunSeconds(double seconds);
  bool Resolve(const nlohmann::json& value, Vec2& out);
  bool Tap(const nlohmann::json& target);
  bool Press(const nlohmann::json& target, bool down);
  bool Drag(const nlohmann::json& args, bool isSwipe);
  bool Expect(const nlohmann::json& args);
  bool WaitUntil(const nlohmann::json& args);
  /// Checks one expectation; an empty text when it holds, otherwise what differs.
  std::string Check(const nlohmann::json& args);
  bool Fail(const std::string& message);

  Runtime& runtime_;
  ScriptPorts& ports_;
  double frameSeconds_;
  std::filesystem::path screenshotFolder_;
  nlohmann::json steps_ = nlohmann::json::array();
  std::string origin_;
  ScriptStart start_;
  std::size_t stepIndex_ = 0;
  std::string error_;
  Vec2 pointer_{0, 0};
  bool pointerDown_ = false;
  std::vector<std::string> pendingKeys_;
  std::string pendingText_;
  int framesRun_ = 0;
  std::vector<std::filesystem::path> screenshots_;
};

}  // namespace engine
