// The storybook executable: reads the command line, mounts the content,
// opens the data folder, picks the window or the headless backend, loads the
// first scene and runs the frames.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/app_options.h"
#include "app/app_services.h"
#include "app/child/child_session.h"
#include "app/saved_state.h"
#include "app/window_trace.h"
#include "engine/audio/mixdown_audio_device.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/content/type_listing.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless/headless_clock.h"
#include "engine/platform/headless/live_script_ports.h"
#include "engine/platform/headless/script_runner.h"
#include "engine/platform/headless/state_hash.h"
#include "engine/platform/sdl/display.h"
#include "engine/platform/sdl/full_screen_key.h"
#include "engine/platform/sdl/program_folder.h"
#include "engine/platform/sdl/sdl_main_loop.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/platform/sdl/user_folder.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "game/presentation/back_key.h"
#include "game/presentation/press_gate.h"
#include "game/register_game_types.h"
#include "game/storybook/story_progress.h"

namespace {

// Used when the command line gives no frame count: at a sixtieth of a second a frame, 600 frames
// would be ten seconds of virtual time.
constexpr int kDefaultHeadlessFrames = 600;

// The content: the one named on the command line or in the environment, else
// the one installed beside the program, else the build's own.
std::filesystem::path AssetsFolder(const app::AppOptions& options) {
  if (options.assetsDir) return *options.assetsDir;
  if (const char* env = std::getenv("STORYBOOK_ASSETS")) return env;
  if (std::optional<std::filesystem::path> program = engine::ProgramFolder()) {
    // The macro is a path relative to the program's folder; lexically_normal folds away any ".."
    // in the text alone, without touching the disk.
    std::filesystem::path installed = (*program / STORYBOOK_ASSETS_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    // The scene list is what marks a folder as content. With the error code passed in, a missing
    // or unreadable path just gives false instead of throwing, and the build's own folder is used.
    if (std::filesystem::is_regular_file(installed / "scenes" / "build.json", error))
      return installed;
  }
  return STORYBOOK_ASSETS_DIR;
}

// Loading takes two steps: LoadScene accepts or refuses the request, and ApplyPendingLoad carries
// it out here, so the scene stands before the first frame runs. Without a name it takes index 0 of
// the build list, which exists because Run has already turned down an empty list.
bool LoadFirstScene(engine::Runtime& runtime, const std::optional<std::string>& scene) {
  bool accepted = scene ? runtime.LoadScene(*scene) : runtime.LoadScene(0);
  if (accepted && runtime.ApplyPendingLoad()) return true;
  std::string name = scene.value_or(runtime.sceneSource()->NameAt(0));
  std::cerr << "storybook: the scene '" << name << "' cannot be loaded; see the messages above\n";
  return false;
}

// The plain and the scripted headless runs call this after their last frame, while the runtime
// still holds the final state; Run shuts it down only later.
void PrintHash(engine::Runtime& runtime, const app::AppOptions& options) {
  if (options.hash) std::cout << "storybook: state hash " << engine::StateHashText(runtime) << "\n";
}

engine::SdlWindow::Options WindowOptions(const app::AppOptions& options) {
  engine::SdlWindow::Options window;
  app::FrameSize size = options.size.value_or(app::FrameSize{});
  window.width = size.width;
  window.height = size.height;
  window.fullscreen = options.fullscreen || engine::FullScreenChosen();
  return window;
}

// Writes what the run played when --audio-out asks for it; false when that fails.
bool WriteAudioOut(const engine::MixdownAudioDevice* mixdown, const app::AppOptions& options) {
  // Nothing to write counts as success, so a run without --audio-out keeps its own exit status.
  if (!mixdown || !options.audioOut) return true;
  if (mixdown->WriteWav(*options.audioOut)) return true;
  std::cerr << "storybook: the sound cannot be written to " << options.audioOut->string() << "\n";
  return false;
}

// Declared ahead because RunHeadless does the setup and hands over to it. `screen` may be null,
// when no offscreen renderer could be made.
int RunHeadlessWith(engine::Runtime& runtime, const app::AppOptions& options,
                    engine::RenderService* screen);

// Sets up the services, lets RunHeadlessWith play, then writes the sound. The services must be in
// place before the first scene loads, and the sound is written before Run shuts the runtime down,
// as `mixdown` points to a device whose ownership was passed to InstallServices.
int RunHeadless(engine::Runtime& runtime, const app::AppOptions& options) {
  app::FrameSize size = options.size.value_or(app::FrameSize{});
  auto render = engine::RenderService::CreateOffscreen(size.width, size.height);
  // Taken now because `render` is moved away below and would then be null; `mixdown` is taken
  // early for the same reason.
  engine::RenderService* screen = render.get();
  std::unique_ptr<engine::MixdownAudioDevice> audio;
  if (options.audioOut)
    audio = std::make_unique<engine::MixdownAudioDevice>([] {
      // The sound is timed by the runtime's clock, not the machine's, so it follows the virtual
      // frames however fast they are computed. Without a current runtime the time is 0.
      return engine::Runtime::Exists() ? engine::Runtime::Current().time().realTime() : 0.0;
    });
  const engine::MixdownAudioDevice* mixdown = audio.get();
  Storybook::PressGate::Install(runtime);
  app::InstallServices(runtime, std::move(render), std::move(audio));
  Storybook::BackKey::Install(runtime);
  Storybook::StoryProgressKeeper::Install(runtime);
  int status = RunHeadlessWith(runtime, options, screen);
  // The sound is written even after a failed run, but its status 4 never hides an earlier failure:
  // a script error with an unwritable file still ends with 3.
  if (!WriteAudioOut(mixdown, options) && status == 0) status = 4;
  return status;
}

// The modelled child plays the start scene; the gestures count as shown, as
// for a child who has met each game before, unless the data folder says.
int RunChild(engine::Runtime& runtime, const app::AppOptions& options,
             engine::RenderService& screen) {
  // Each game has its own key, such as "GestoMostradoBasquete". A value already stored is left
  // alone, even 0, and the keys are set before the scene loads so that its code finds them there.
  for (const char* game : {"Basquete", "Veduvad", "Dazodoruz", "Runner"}) {
    const std::string shown = std::string("GestoMostrado") + game;
    if (!engine::Preferences::HasKey(shown)) engine::Preferences::SetInt(shown, 1);
  }
  if (!LoadFirstScene(runtime, options.scene)) return 1;
  engine::LiveScriptPorts ports(runtime, screen);
  // The caller has checked that `childTries` is set. Without a seed on the command line the child
  // gets 1, a fixed number, not one that changes from run to run.
  const child::ChildOutcome outcome =
      child::PlayAsChild(runtime, screen, ports, options.seed.value_or(1), *options.childTries,
                         options.frameSeconds, options.screenshots);
  // Zero tries means the child had no game to play in the loaded scene, which is an error of use;
  // playing and not winning is a result, and ends with 0 below.
  if (outcome.tries == 0) {
    std::cerr << "storybook: the modelled child plays only the game levels, not "
              << runtime.activeScene().name() << "\n";
    return 2;
  }
  if (outcome.won)
    std::cout << "storybook: the child won on try " << outcome.tries << "\n";
  else
    std::cout << "storybook: the child did not win in " << outcome.tries << " tries\n";
  return 0;
}

// Chooses between three runs: the modelled child, a script, or plain frames. The child comes
// first, so with a screen at hand a script given as well is not read.
int RunHeadlessWith(engine::Runtime& runtime, const app::AppOptions& options,
                    engine::RenderService* screen) {
  if (options.childTries && screen) return RunChild(runtime, options, *screen);
  if (!options.script) {
    if (!LoadFirstScene(runtime, options.scene)) return 1;
    engine::HeadlessClock clock(options.frameSeconds);
    // Only a negative count falls back to the default; 0 is passed on as it stands.
    clock.Run(runtime, options.frames >= 0 ? options.frames : kDefaultHeadlessFrames);
    PrintHash(runtime, options);
    return 0;
  }
  if (!screen) {
    std::cerr << "storybook: no offscreen renderer for the script's screenshots\n";
    return 2;
  }
  engine::LiveScriptPorts ports(runtime, *screen);
  engine::ScriptRunner runner(runtime, ports, options.frameSeconds,
                              options.screenshots.value_or("screenshots"));
  // The script is read before any scene loads, since it may name the seed, the saved state and the
  // scene to start from.
  if (!runner.LoadFile(*options.script)) {
    std::cerr << "storybook: " << runner.error() << "\n";
    return 3;
  }
  // The script's own start scene and seed, unless the command line names them.
  if (!options.seed && runner.start().seed) engine::Random::Seed(*runner.start().seed);
  // Written before the first scene loads, so that scene starts from the saved state. A malformed
  // part ends the run with 3, with nothing written.
  if (runner.start().saved) {
    if (auto error = app::WriteSavedState(*runner.start().saved)) {
      std::cerr << "storybook: " << options.script->string() << ": " << *error << "\n";
      return 3;
    }
  }
  // The command line's scene wins over the script's; when neither names one, LoadFirstScene takes
  // the first of the build list.
  if (!LoadFirstScene(runtime, options.scene ? options.scene : runner.start().scene)) return 1;
  if (!runner.Run()) {
    std::cerr << "storybook: " << runner.error() << "\n";
    return 3;
  }
  std::cout << "storybook: the script ran " << runner.framesRun() << " frames and wrote "
            << runner.screenshots().size() << " screenshots\n";
  PrintHash(runtime, options);
  return 0;
}

// Installs in the same order as RunHeadless: the press gate, the services, then the back key and
// the story keeper. Keep the two in step when adding a service.
int RunInWindow(engine::Runtime& runtime, const app::AppOptions& options,
                engine::SdlWindow& window) {
  auto audio = engine::MixerAudioDevice::Open();
  Storybook::PressGate::Install(runtime);
  app::InstallServices(runtime, window.CreateRenderService(), std::move(audio));
  Storybook::BackKey::Install(runtime);
  Storybook::StoryProgressKeeper::Install(runtime);
  // Held here for the whole loop, since dropping it ends the record. On return it disconnects from
  // the render service before Run shuts the runtime down.
  std::shared_ptr<void> trace;
  if (auto* render = runtime.GetService<engine::RenderService>())
    trace = app::StartWindowTrace(runtime, *render);
  if (!LoadFirstScene(runtime, options.scene)) return 1;
  // The count goes on unchanged, negative included; the default of 600 is for headless runs only.
  engine::RunWindowLoop(runtime, window, options.frames);
  return 0;
}

// Prepares what both backends share, then plays in the window or headless. Content is mounted
// before the scene source is made, as that is given no path, and the types are registered before a
// scene can need them. Status 0 is success, 1 a scene that cannot load, 2 wrong use or missing
// setup, 3 a script error, 4 unwritten sound.
int Run(const app::AppOptions& options) {
  if (options.dumpTypes) {
    // Before any content or data folder: the listing depends on the code alone.
    Storybook::RegisterGameTypes();
    std::cout << engine::ListTypes(engine::Registry::Instance()).dump(2) << "\n";
    return 0;
  }
  std::filesystem::path content = AssetsFolder(options);
  engine::Log::Info("Content from " + content.string());
  engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(content));
  // An unusable folder is reported once; the run goes on with its choices
  // kept until it ends.
  engine::DataFolder::SetPath(engine::DataFolder::Resolve(options.dataDir, [] {
    return engine::PerUserFolder(engine::DataFolder::kOrganisation,
                                 engine::DataFolder::kApplication);
  }));
  // Seeded before any scene exists. A seed given here also keeps the script's own from being used
  // later.
  if (options.seed) engine::Random::Seed(*options.seed);
  Storybook::RegisterGameTypes();

  // On the heap: in a browser page the frames go on after this function has
  // handed them to the page, and its stack is used again.
  auto ownedRuntime = std::make_unique<engine::Runtime>();
  engine::Runtime& runtime = *ownedRuntime;
  auto source = std::make_unique<engine::ContentSceneSource>();
  // Checked while `source` is still ours, before the move below; LoadFirstScene counts on there
  // being an index 0.
  if (source->names().empty()) {
    std::cerr << "storybook: no scenes in the build list (scenes/build.json)\n";
    return 2;
  }
  runtime.SetSceneSource(std::move(source));

  // Stays null when headless was asked for, when there is no display or when opening fails; this
  // pointer alone then picks the backend. Only the last two cases give a warning.
  std::unique_ptr<engine::SdlWindow> window;
  if (!options.headless) {
    if (engine::DisplayAvailable()) window = engine::SdlWindow::Open(WindowOptions(options));
    if (!window)
      engine::Log::Warning("No display for a window: running headless on the virtual clock");
  }
  int status = window ? RunInWindow(runtime, options, *window) : RunHeadless(runtime, options);
  // Shut down while `window` still exists, because the services include a render service the
  // window created.
  runtime.Shutdown();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  app::AppOptions options;
  // A wrong command line prints the usage to the error stream and ends with 2; asked for with
  // help, the same text goes to standard output and ends with 0.
  if (auto error = app::ParseOptions(argc, argv, options)) {
    std::cerr << "storybook: " << *error << "\n" << app::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  return Run(options);
}
