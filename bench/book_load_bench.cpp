// Loading a book scene up to its first drawn frame, for books of 8, 64 and
// 256 pages with a picture of its own on every page (the real spread
// pictures, each made distinct), at 1280x720 on the headless backend; and
// turning through such a book.
// Reports the time to the built scene and to the first drawn frame, the
// peak of resident memory above what the process held before the load, and
// the bytes of pixels the texture cache holds then.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/content/content_scene_source.h"
#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_service.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/event_system.h"
#include "game/storybook/book.h"

namespace {

using Json = nlohmann::json;

/// The built content with the benchmark's scene and pictures on top.
class BookFiles : public engine::OverlayFileSystem {
 public:
  explicit BookFiles(int pages) : OverlayFileSystem(STORYBOOK_ASSETS_DIR) {
    std::vector<std::string> sources = SpreadPictures();
    Json paginas = Json::array();
    paginas.push_back(
        {{"name", "Fundo"},
         {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
         {"components", {{{"type", "Image"}, {"sprite", "pictures/ui/paper_page"}}}}});
    Json bookPages = Json::array();
    for (int i = 0; i < pages; ++i) {
      std::string name = "Pagina" + std::to_string(i);
      std::string picture = "pictures/bench/page" + std::to_string(i);
      bool left = i % 2 == 0;
      // A mark of the page's own makes every picture a different file.
      std::string svg = sources[static_cast<std::size_t>(i) % sources.size()];
      std::string mark = "<circle cx=\"" + std::to_string(40 + (i * 37) % 920) +
                         "\" cy=\"60\" r=\"24\" fill=\"#" + std::to_string(100000 + i * 7) +
                         "\"/></svg>";
      svg.replace(svg.rfind("</svg>"), 6, mark);
      Set(picture + ".svg", svg);
      paginas.push_back(
          {{"template", "templates/book_page"},
           {"name", name},
           {"overrides",
            {{{"path", "."},
              {"component", "Image"},
              {"sprite", left ? "pictures/ui/paper_page_left" : "pictures/ui/paper_page"}},
             {{"path", "Figura"},
              {"component", "RawImage"},
              {"texture", picture},
              {"uvRect", left ? Json{0, 0, 0.5, 1} : Json{0.5, 0, 0.5, 1}}}}}});
      bookPages.push_back("Paginas/" + name);
    }
    Json scene = {{"objects",
                   {{{"name", "Main Camera"},
                     {"transform", {{"position", {0, 0, -10}}}},
                     {"components", {{{"type", "Camera"}, {"orthographicSize", 5}}}}},
                    {{"name", "Canvas"},
                     {"components",
                      {{{"type", "Canvas"}, {"renderMode", "ScreenSpaceOverlay"}},
                       {{"type", "CanvasScaler"}, {"referenceResolution", {1280, 720}}}}},
                     {"children",
                      {{{"template", "templates/book_rig"},
                        {"name", "Book"},
                        {"overrides",
                         {{{"path", "."},
                           {"component", "Book"},
                           {"bookPages", bookPages},
                           {"background", "Paginas/Fundo"},
                           {"currentPage", 1}}}}}}}},
                    {{"name", "Paginas"}, {"active", false}, {"children", paginas}}}}};
    Set("scenes/build.json", Json{{"scenes", {"Bench_Book"}}}.dump());
    Set("scenes/Bench_Book.json", scene.dump());
  }

 private:
  // The stories' spread pictures, as the book scenes show them.
  static std::vector<std::string> SpreadPictures() {
    std::vector<std::string> out;
    std::filesystem::path root =
        std::filesystem::path(STORYBOOK_ASSETS_DIR) / "pictures" / "storybook";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".svg") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      if (text.str().rfind("</svg>") != std::string::npos) out.push_back(text.str());
    }
    if (out.empty())
      out.push_back(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="700">)"
                    R"(<rect width="1000" height="700" fill="#8fd6f6"/></svg>)");
    return out;
  }
};

// Kibibytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long StatusKiB(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return 0;
}

// Starts a new high-water mark of resident memory at the current size.
void ResetPeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

constexpr double kFrameSeconds = 1.0 / 60;

// The benchmark's book scene loaded on a runtime of its own (one frame run).
struct OpenBook {
  engine::Runtime runtime;
  engine::RenderService* render = nullptr;

  OpenBook() {
    runtime.AddService(std::make_unique<engine::EventSystem>());
    render = &runtime.AddService(engine::RenderService::CreateOffscreen(1280, 720));
    runtime.SetSceneSource(std::make_unique<engine::ContentSceneSource>());
    runtime.LoadScene("Bench_Book");
    runtime.ApplyPendingLoad();
    runtime.Frame(kFrameSeconds);
  }
};

// The content of a book of `pages` mounted for one benchmark.
struct MountedBook {
  explicit MountedBook(int pages) {
    engine::Log::SetEcho(false);
    engine::Resources::Mount(std::make_shared<BookFiles>(pages));
  }
  ~MountedBook() {
    engine::Resources::ClearCache();
    engine::Resources::Mount(nullptr);
  }
};

void BM_LoadBook(benchmark::State& state) {
  MountedBook mounted(static_cast<int>(state.range(0)));
  double loadMs = 0, firstFrameMs = 0, peakMiB = 0, texturesMiB = 0;
  for (auto _ : state) {
    engine::Resources::ClearCache();
    malloc_trim(0);
    ResetPeakMemory();
    long before = StatusKiB("VmRSS");
    auto start = std::chrono::steady_clock::now();
    {
      OpenBook book;
      double load = MillisecondsSince(start);
      book.render->RenderFrame();
      double firstFrame = MillisecondsSince(start);
      // A few frames more, as a reader would see before the first turn.
      for (int i = 0; i < 10; ++i) book.runtime.Frame(kFrameSeconds);
      state.SetIterationTime(firstFrame / 1000.0);
      loadMs += load;
      firstFrameMs += firstFrame;
      peakMiB += static_cast<double>(StatusKiB("VmHWM") - before) / 1024.0;
      texturesMiB += static_cast<double>(book.render->textures().bytes()) / (1024.0 * 1024.0);
    }
  }
  auto iterations = static_cast<double>(state.iterations());
  state.counters["load_ms"] = loadMs / iterations;
  state.counters["first_frame_ms"] = firstFrameMs / iterations;
  state.counters["peak_MiB"] = peakMiB / iterations;
  state.counters["textures_MiB"] = texturesMiB / iterations;
}
BENCHMARK(BM_LoadBook)
    ->Arg(8)
    ->Arg(64)
    ->Arg(256)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Turning through the whole book, each spread drawn mid-turn and at rest:
// the texture cache stays under its bound however many pictures go by, and
// the pictures prepared ahead leave few to rasterise while drawing.
void BM_TurnThroughBook(benchmark::State& state) {
  MountedBook mounted(static_cast<int>(state.range(0)));
  double peakMiB = 0, texturesMiB = 0, rasterisedWhileDrawing = 0;
  for (auto _ : state) {
    engine::Resources::ClearCache();
    malloc_trim(0);
    ResetPeakMemory();
    long before = StatusKiB("VmRSS");
    OpenBook book;
    Storybook::Book* pages = Storybook::Book::_.Get();
    if (!pages) {
      state.SkipWithError("the book did not load");
      return;
    }
    book.render->RenderFrame();
    while (pages->currentPage < pages->TotalPageCount()) {
      // A quick reader's rest on the spread (a sixth of a second, in real
      // time too, as the worker rasterises in real time), then a turn.
      for (int i = 0; i < 10; ++i) {
        book.runtime.Frame(kFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      }
      pages->DragRightPageToPoint({400, -300, 0});
      pages->ReleasePage();
      for (int i = 0; i < 8; ++i) book.runtime.Frame(kFrameSeconds);
      book.render->RenderFrame();
      for (int i = 0; i < 60 && pages->turning(); ++i) book.runtime.Frame(kFrameSeconds);
      book.render->RenderFrame();
    }
    engine::TextureCache& textures = book.render->textures();
    peakMiB += static_cast<double>(StatusKiB("VmHWM") - before) / 1024.0;
    texturesMiB += static_cast<double>(textures.bytes()) / (1024.0 * 1024.0);
    rasterisedWhileDrawing += static_cast<double>(textures.rasterisedWhileDrawing());
  }
  auto iterations = static_cast<double>(state.iterations());
  state.counters["peak_MiB"] = peakMiB / iterations;
  state.counters["textures_MiB"] = texturesMiB / iterations;
  state.counters["bound_MiB"] =
      static_cast<double>(engine::TextureCache::kDefaultMemoryBound >> 20);
  state.counters["rasterised_while_drawing"] = rasterisedWhileDrawing / iterations;
}
BENCHMARK(BM_TurnThroughBook)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
