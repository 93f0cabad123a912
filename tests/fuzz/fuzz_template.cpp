// A template file of any bytes, loaded through the resource loader and
// built into one copy, or refused with a message.
#include <cstdint>
#include <memory>

#include "engine/content/object_template.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/scene_object.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::OverlayFiles& files = fuzzsupport::StartWithGameTypes("templates/Fuzz.json");
  files.Set(fuzzsupport::Input(data, size));
  engine::Resources::ClearCache();
  if (auto loaded = engine::Resources::Load<engine::ObjectTemplate>("templates/Fuzz"))
    (void)engine::SceneBuilder::BuildTemplate(*loaded);
  engine::Log::Clear();
  return 0;
}
