/*
 * Feeds a script's input to Input and answers its questions about the running program. Names are
 * looked up afresh on each call, so no object pointer is kept between calls. An empty optional
 * means there is nothing to answer about, which callers must keep apart from false, 0 or an empty
 * text. The runtime and render service are held by reference and must outlive this object.
 */
#include "engine/platform/headless/live_script_ports.h"

#include "engine/platform/headless/object_finder.h"
#include "engine/platform/headless/state_hash.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_service.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/input.h"
#include "engine/ui/selectable.h"

namespace engine {

// Only this call opens an input frame; FeedKey and FeedText add to the one opened last.
void LiveScriptPorts::FeedFrame(Vec2 pointer, bool pointerDown) {
  Input::BeginFrame();
  Input::FeedPointer(pointer, pointerDown);
}

void LiveScriptPorts::FeedKey(const std::string& keyName) {
  Input::FeedKeyDown(Input::KeyFromName(keyName));
}

void LiveScriptPorts::FeedText(const std::string& text) {
  Input::FeedText(text);
}

SceneObject* LiveScriptPorts::FindAnyObject(const ObjectName& name) const {
  return FindNamedObject(runtime_, render_, name);
}

std::optional<Vec2> LiveScriptPorts::ScreenPointOf(const ObjectName& name) {
  SceneObject* object = FindAnyObject(name);
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  return render_.ScreenPointOf(*object);
}

std::optional<Vec2> LiveScriptPorts::ScreenSize() {
  return render_.screenSize();
}

bool LiveScriptPorts::Screenshot(const std::filesystem::path& file) {
  return render_.SaveScreenshot(file.string());
}

// A description matches only objects active in the hierarchy, so a hidden one gives nullopt here;
// false can come only from a path.
std::optional<bool> LiveScriptPorts::ActiveOf(const ObjectName& name) {
  SceneObject* object = FindAnyObject(name);
  if (!object) return std::nullopt;
  return object->activeInHierarchy();
}

std::optional<bool> LiveScriptPorts::InteractableOf(const ObjectName& name) {
  SceneObject* object = FindAnyObject(name);
  if (!object) return std::nullopt;
  auto* control = object->GetComponent<Selectable>();
  if (!control) return std::nullopt;
  // A Selectable that is hidden, disabled or not interactable gives false, not nullopt.
  return object->activeInHierarchy() && control->isActiveAndEnabled() && control->IsInteractable();
}

std::optional<std::string> LiveScriptPorts::TextOf(const ObjectName& name) {
  SceneObject* object = FindAnyObject(name);
  if (!object) return std::nullopt;
  auto* label = object->GetComponent<TextGraphic>();
  if (!label) return std::nullopt;
  return label->text();
}

std::optional<int> LiveScriptPorts::PreferenceOf(const std::string& key) {
  // Checked first because the fallback 0 would look like a stored 0.
  if (!Preferences::HasKey(key)) return std::nullopt;
  return Preferences::GetInt(key, 0);
}

std::string LiveScriptPorts::ActiveSceneName() {
  return runtime_.activeScene().name();
}

std::string LiveScriptPorts::StateHash() {
  return StateHashText(runtime_);
}

}  // namespace engine
