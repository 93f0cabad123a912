// The typewriter over a text of any bytes: it types out in a bounded number
// of steps, raises its end once, and then shows the whole text.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/content/object_template.h"
#include "engine/content/scene_builder.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_types.h"
#include "engine/render/text_utf8.h"
#include "game/storybook/register_writing_types.h"
#include "game/storybook/sc_writing_tp.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool registered = [] {
    fuzzsupport::Setup();
    engine::RegisterTextTypes();
    Storybook::RegisterWritingTypes();
    return true;
  }();
  (void)registered;
  if (size > 4096) return -1;  // the steps grow with the text; long texts add nothing
  std::string text = fuzzsupport::Input(data, size);

  engine::Runtime runtime;
  nlohmann::json entry = {
      {"name", "Pagina"},
      {"components",
       nlohmann::json::array(
           {{{"type", "RichTextLabel"}, {"text", engine::utf8::Sanitize(text)}},
            {{"type", "Sc_WritingTP"}, {"StartOnInit", true}, {"_LetterTime", 0.25}}})}};
  auto tree = engine::SceneBuilder::BuildTemplate(engine::ObjectTemplate("templates/Fuzz", entry));
  if (!tree) std::abort();
  engine::SceneObject& page = runtime.Adopt(std::move(tree));
  auto* writer = page.GetComponent<Storybook::Sc_WritingTP>();
  auto* label = page.GetComponent<engine::RichTextLabel>();
  // The label is given the raw bytes, as a dictionary line would give them.
  label->SetText(text);
  int ends = 0;
  writer->_Next.AddListener([&] { ++ends; });
  // One step per character and a few for the start check and the end.
  const int limit = static_cast<int>(size) * 2 + 64;
  for (int frame = 0; frame < limit && ends == 0; ++frame) runtime.Frame(0.25);
  for (int frame = 0; frame < 4; ++frame) runtime.Frame(0.25);
  if (ends != 1 || writer->IsWriting()) std::abort();
  if (label->text() != writer->TextToWrite()) std::abort();
  engine::Log::Clear();
  return 0;
}
