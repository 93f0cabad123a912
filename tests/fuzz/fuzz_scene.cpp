// A scene file of any bytes, loaded the way the app loads a scene: parsed
// with bounded nesting and built into objects over the real templates, or
// refused with a message.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/content_scene_source.h"
#include "engine/core/scene_object.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::OverlayFiles& files = fuzzsupport::StartWithGameTypes("scenes/Fuzz.json");
  files.Set(fuzzsupport::Input(data, size));
  engine::ContentSceneSource scenes;
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  (void)scenes.Build("Fuzz", roots);
  engine::Log::Clear();
  return 0;
}
