// A script of any bytes: read as the app reads --script, then played against
// stand-in ports with a frame budget, so that every step either runs or fails
// with a message.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/headless/script_runner.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Answers for one object, one label and one preference; ends the app once
// the frame budget is spent so that no step plays for long.
struct Ports : engine::ScriptPorts {
  engine::Runtime* runtime = nullptr;
  int frames = 0;
  void FeedFrame(engine::Vec2, bool) override {
    if (++frames > 200) runtime->Quit();
  }
  void FeedKey(const std::string&) override {}
  void FeedText(const std::string&) override {}
  std::optional<engine::Vec2> ScreenPointOf(const engine::ObjectName& name) override {
    return name.path == "Canvas/Botao" ? std::optional(engine::Vec2{10, 20}) : std::nullopt;
  }
  bool Screenshot(const std::filesystem::path&) override { return true; }
  std::optional<bool> ActiveOf(const engine::ObjectName& name) override {
    return name.path == "Canvas/Botao" ? std::optional(true) : std::nullopt;
  }
  std::optional<std::string> TextOf(const engine::ObjectName& name) override {
    return name.path == "Canvas/Botao" ? std::optional<std::string>("Ol\xc3\xa1 \xe2\xe2")
                                       : std::nullopt;
  }
  std::optional<int> PreferenceOf(const std::string& key) override {
    return key == "Musica" ? std::optional(50) : std::nullopt;
  }
  std::string ActiveSceneName() override { return "Fuzz"; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Setup();
  engine::Runtime runtime;
  Ports ports;
  ports.runtime = &runtime;
  // Long frames: a wait of a few seconds is a handful of frames.
  engine::ScriptRunner runner(runtime, ports, 1.0, fuzzsupport::ScratchFolder() / "shots");
  if (runner.LoadText(fuzzsupport::Input(data, size), "fuzz.json")) (void)runner.Run();
  engine::Log::Clear();
  return 0;
}
