// A seeded soak ("monkey") run of the storybook: random taps (anywhere, or
// on something that takes presses), drags, swipes, keys and rests over
// every scene of the build list in turn, on the virtual clock, for a long
// stretch of time. After each visit the input rests and the run checks that
// no error was logged, no text is still typing, the book takes the reader's
// hand again unless a decision waits, and every open panel takes presses;
// over the whole run the resident memory must not keep growing.
//   storybook_soak [--seconds S] [--seed N] [--assets DIR] [--known TEXT]...
// Exit status 0 when every check held; each finding is printed once with
// the number of visits it came up in. An error message containing a --known
// text is listed as known and does not fail the run.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/app_services.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/platform/headless/live_script_ports.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/render_service.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "game/presentation/panel_size.h"
#include "game/register_game_types.h"
#include "game/storybook/book.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/sc_writing_tp.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 60.0;
// Rest after a visit before the checks: texts end, panels settle, fades end.
constexpr double kRestSeconds = 40;
// Growth of resident memory a run may show past its measuring point.
constexpr long kMemoryMarginKilobytes = 32 * 1024;
const char* const kKeys[] = {"Return", "Escape", "Backspace", "Space",
                             "Left",   "Right",  "Up",        "Down"};

struct Options {
  double seconds = 120;
  unsigned seed = 1;
  std::filesystem::path assets = STORYBOOK_ASSETS_DIR;
  std::vector<std::string> known;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    std::string value = argv[i + 1];
    if (name == "--seconds")
      options.seconds = std::strtod(value.c_str(), nullptr);
    else if (name == "--seed")
      options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
    else if (name == "--assets")
      options.assets = value;
    else if (name == "--known")
      options.known.push_back(value);
    else
      return false;
  }
  return argc % 2 == 1 && options.seconds > 0;
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Monkey {
 public:
  Monkey(engine::Runtime& runtime, engine::RenderService& screen, unsigned seed)
      : runtime_(runtime), screen_(screen), ports_(runtime, screen), random_(seed) {}

  // Random input for `seconds` of virtual time.
  void Play(double seconds) {
    double until = runtime_.time().realTime() + seconds;
    while (runtime_.time().realTime() < until && !runtime_.quitRequested()) {
      switch (Pick(10)) {
        case 0:
        case 1:
        case 2:
          Tap(RandomPoint());
          break;
        case 3:
        case 4:
        case 5:
          Tap(PressablePoint());
          break;
        case 6:
          Drag(RandomPoint(), RandomPoint(), 0.1 + Uniform(0, 0.8));
          break;
        case 7: {
          engine::Vec2 from = PressablePoint();
          engine::Vec2 by{static_cast<float>(Uniform(-400, 400)),
                          static_cast<float>(Uniform(-100, 100))};
          Drag(from, {from.x + by.x, from.y + by.y}, 0.15);
          break;
        }
        case 8:
          Key(kKeys[Pick(std::size(kKeys))]);
          break;
        default:
          Rest(Uniform(0.1, 3));
          break;
      }
    }
  }

  void Rest(double seconds) {
    for (double t = 0; t < seconds && !runtime_.quitRequested(); t += kFrame)
      Frame(pointer_, false);
  }

 private:
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  engine::Vec2 RandomPoint() {
    return {static_cast<float>(Uniform(0, kWidth)), static_cast<float>(Uniform(0, kHeight))};
  }
  // The on-screen centre of something switched on that takes presses.
  engine::Vec2 PressablePoint() {
    std::vector<engine::Selectable*> all = runtime_.FindAll<engine::Selectable>();
    std::vector<engine::Vec2> points;
    for (engine::Selectable* s : all)
      if (s->isActiveAndEnabled())
        if (auto point = screen_.ScreenPointOf(s->object())) points.push_back(*point);
    return points.empty() ? RandomPoint() : points[Pick(points.size())];
  }

  void Frame(engine::Vec2 pointer, bool down) {
    pointer_ = pointer;
    ports_.FeedFrame(pointer, down);
    runtime_.Frame(kFrame);
  }
  void Tap(engine::Vec2 at) {
    Frame(at, true);
    Frame(at, false);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    int steps = std::max(1, static_cast<int>(seconds / kFrame));
    Frame(from, true);
    for (int i = 1; i <= steps; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(steps);
      Frame({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
    }
    Frame(to, false);
  }
  void Key(const char* name) {
    ports_.FeedFrame(pointer_, false);
    ports_.FeedKey(name);
    runtime_.Frame(kFrame);
  }

  engine::Runtime& runtime_;
  engine::RenderService& screen_;
  engine::LiveScriptPorts ports_;
  std::mt19937 random_;
  engine::Vec2 pointer_{0, 0};
};

// What is stuck after the rest, one line each.
std::vector<std::string> Locks(engine::Runtime& runtime) {
  std::vector<std::string> found;
  for (Storybook::Sc_WritingTP* writer : runtime.FindAll<Storybook::Sc_WritingTP>())
    if (writer->IsWriting())
      found.push_back("a text is still typing at " + writer->object().Path());
  bool decisionWaits = false;
  for (auto* options : runtime.FindAll<Storybook::BookScript_ClickOptions>())
    decisionWaits = decisionWaits || options->isActiveAndEnabled();
  for (Storybook::Book* book : runtime.FindAll<Storybook::Book>())
    if (book->isActiveAndEnabled() && !book->interactable && !decisionWaits && !book->turning())
      found.push_back("the book at " + book->object().Path() + " stays locked");
  for (Storybook::_PanelSize* panel : runtime.FindAll<Storybook::_PanelSize>()) {
    if (!panel->isActiveAndEnabled() || !panel->IsPanelOpen) continue;
    for (const auto& button : panel->ButtonsActive)
      if (button && button->isActiveAndEnabled() && !button->IsInteractable())
        found.push_back("the open panel " + panel->object().Path() + " keeps " +
                        button->object().Path() + " locked");
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::cerr << "usage: storybook_soak [--seconds S] [--seed N] [--assets DIR]\n";
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Log::SetEcho(false);
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("storybook-soak-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(options.assets));
  engine::DataFolder::SetPath(data);
  engine::Random::Seed(options.seed);
  Storybook::RegisterGameTypes();

  // Finding -> visits it came up in; known errors apart.
  std::map<std::string, int> findings, knownErrors;
  {
    engine::Runtime runtime;
    auto source = std::make_unique<engine::ContentSceneSource>();
    std::vector<std::string> scenes = source->names();
    runtime.SetSceneSource(std::move(source));
    auto render = engine::RenderService::CreateOffscreen(kWidth, kHeight);
    engine::RenderService* screen = render.get();
    app::InstallServices(runtime, std::move(render), nullptr);
    if (scenes.empty() || !screen) {
      std::cerr << "soak: no scenes or no offscreen renderer\n";
      return 2;
    }
    Monkey monkey(runtime, *screen, options.seed);
    const double perVisit = 30;
    std::vector<long> memory;
    double played = 0;
    int visits = 0;
    for (std::size_t i = 0; played < options.seconds; ++i, ++visits) {
      const std::string& name = scenes[i % scenes.size()];
      engine::Log::Clear();
      if (!runtime.LoadScene(name) || !runtime.ApplyPendingLoad()) {
        std::string why;
        for (const engine::LogEntry& entry : engine::Log::Entries())
          if (entry.level == engine::LogLevel::Error) why = ": " + entry.message;
        ++findings["the scene " + name + " does not load" + why];
        continue;
      }
      double before = runtime.time().realTime();
      monkey.Play(perVisit);
      monkey.Rest(kRestSeconds);
      played += runtime.time().realTime() - before;
      std::map<std::string, int> visit, visitKnown;
      for (const engine::LogEntry& entry : engine::Log::Entries()) {
        if (entry.level != engine::LogLevel::Error) continue;
        bool isKnown = false;
        for (const std::string& text : options.known)
          isKnown = isKnown || entry.message.find(text) != std::string::npos;
        (isKnown ? visitKnown : visit)["error logged: " + entry.message] = 1;
      }
      for (const std::string& lock : Locks(runtime))
        visit["in " + runtime.activeScene().name() + ": " + lock] = 1;
      for (const auto& [finding, one] : visit) findings[finding] += one;
      for (const auto& [error, one] : visitKnown) knownErrors[error] += one;
      if (runtime.quitRequested()) break;
      memory.push_back(ResidentKilobytes());
    }
    // Checked whenever a run ends: caches fill during the first round of
    // scenes, so a run past it is measured from there, a shorter one from its
    // first visit; either way the resident size must stay within a margin (a
    // leak per visit grows it round after round).
    const std::size_t round = scenes.size();
    if (memory.size() >= 2) {
      const bool pastFirstRound = memory.size() > round;
      const long settled = pastFirstRound ? memory[round - 1] : memory.front();
      const long last = memory.back();
      if (last > settled + kMemoryMarginKilobytes)
        ++findings["memory grew from " + std::to_string(settled / 1024) + " MB to " +
                   std::to_string(last / 1024) + " MB " +
                   (pastFirstRound ? "after the first round of scenes" : "since the first visit")];
    }
    std::cout << "soak: seed " << options.seed << ", " << visits << " visits over " << scenes.size()
              << " scenes, " << static_cast<long>(played) << " s of virtual time, resident memory "
              << (memory.empty() ? 0 : memory.front() / 1024) << " MB after the first visit and "
              << (memory.empty() ? 0 : memory.back() / 1024) << " MB at the end, "
              << findings.size() << " findings\n";
    for (const auto& [finding, count] : findings)
      std::cerr << "soak: " << finding << " (" << count << " visits)\n";
    for (const auto& [error, count] : knownErrors)
      std::cout << "soak: known, not counted: " << error << " (" << count << " visits)\n";
    runtime.Shutdown();
  }
  engine::Preferences::Close();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  return findings.empty() ? 0 : 1;
}
