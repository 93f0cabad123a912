// Rich text of any bytes: parsed, with and without tags, into spans of
// well-formed UTF-8.
#include <cstdint>
#include <cstdlib>

#include "engine/render/rich_text_parser.h"
#include "engine/render/text_utf8.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

void CheckWellFormed(const std::string& text) {
  if (engine::utf8::Sanitize(text) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = fuzzsupport::Input(data, size);
  for (bool tags : {true, false}) {
    engine::ParsedText parsed = engine::ParseText(text, engine::TextStyle{}, tags);
    CheckWellFormed(parsed.plainText);
    for (const engine::TextSpan& span : parsed.spans)
      if (span.kind == engine::TextSpan::Kind::Text) CheckWellFormed(span.text);
  }
  return 0;
}
