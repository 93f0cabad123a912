// The console's line decoder over any line: a command word and, only for a
// whole 32-bit number, an argument; then the line is run (no commands known).
#include <cstdint>
#include <cstdlib>

#include "game/console/sc_codes.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line = fuzzsupport::Input(data, size);
  int value = 12345;
  std::string command = Storybook::Sc_Codes::DecodeCMD(line, value);
  if (command.size() > line.size()) std::abort();
  Storybook::Sc_Codes::_Run(line);
  return 0;
}
