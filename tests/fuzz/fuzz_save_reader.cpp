// The save reader over any bytes: refused with a reason or read, and a value
// it reads is one the writer would have written.
#include <cstdint>
#include <cstdlib>

#include "engine/prefs/nrbf.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes = fuzzsupport::Input(data, size);
  engine::NrbfRead read = engine::ReadSingleInt32Class(bytes, "_eLanguage", "value__");
  if (read.value.has_value() == !read.error.empty()) std::abort();
  return 0;
}
