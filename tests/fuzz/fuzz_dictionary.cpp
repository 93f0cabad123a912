// A dictionary text of any bytes: cut into lines and each line put through
// the rich-text parser a label uses.
#include <cstdint>

#include "engine/render/rich_text_parser.h"
#include "game/localisation/language_dictionary.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = fuzzsupport::Input(data, size);
  for (const std::string& line : Storybook::SplitDictionaryLines(text))
    (void)engine::ParseText(line, engine::TextStyle{}, true);
  return 0;
}
