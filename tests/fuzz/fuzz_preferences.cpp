// The preference store opening a file of any bytes: it starts (with the
// values or empty), never throws, and can still store and read a value.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/prefs/preferences.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Setup();
  fuzzsupport::ClearScratch();
  std::filesystem::path file = fuzzsupport::ScratchFolder() / "preferences.json";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  engine::PreferenceStore store(file);
  store.SetIntLater("Musica", 7);
  if (store.GetInt("Musica") != 7) std::abort();
  store.Flush();
  engine::PreferenceStore again(file);
  if (again.GetInt("Musica") != 7) std::abort();
  engine::Log::Clear();
  return 0;
}
