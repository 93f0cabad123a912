// The runner's save ("PlayerData") of any bytes: loaded as the runner loads
// it, the leaves are the stored count or the fresh record's 0, never a
// negative count, and the file is left as it was.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/nrbf.h"
#include "game/core/save_load_system_core.h"
#include "game/games/runner/runner_save_shape.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Setup();
  const std::string bytes = fuzzsupport::Input(data, size);
  const std::filesystem::path file = fuzzsupport::ScratchFolder() / "PlayerData.dat";
  { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }
  const Storybook::Runner_PlayerData loaded =
      Storybook::_SaveLoadSystemCore::_Load("PlayerData", Storybook::Runner_PlayerData{});
  if (loaded.Folhas < 0) std::abort();
  const engine::NrbfRead read = engine::ReadSingleInt32Class(bytes, "Runner_PlayerData", "Folhas");
  const bool stored = read.value.has_value() && *read.value >= 0;
  if (loaded.Folhas != (stored ? *read.value : 0)) std::abort();
  if (engine::ReadWholeFile(file) != bytes) std::abort();
  fuzzsupport::ClearScratch();
  engine::Log::Clear();
  return 0;
}
