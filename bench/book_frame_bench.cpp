// The frame of a real book spread (the first basketball part, on the app's
// own services, drawn in software at 1280x720): a resting spread redrawn in
// full, a page held still under the finger, and a text typing one letter per
// frame. Held and typing frames draw only what changed, so they should cost
// about what a resting frame costs, or less.
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/render/render_service.h"
#include "tests/support/book_spread.h"

namespace {

using testsupport::BookSpread;

constexpr const char* kScene = "Basquete_Book_1";
// The book's time per letter: every frame types one.
constexpr double kLetterSeconds = 0.045;

// A frame as the window draws it: only when something changed.
void DrawLikeTheWindow(engine::RenderService& render) {
  render.DrawChanges();
}

void BM_BookRestingSpreadFullRedraw(benchmark::State& state) {
  BookSpread spread(kScene, kLetterSeconds);
  if (!spread.ok() || !spread.RunUntilTurnable(4000)) {
    state.SkipWithError("the book scene did not come to rest");
    return;
  }
  for (auto _ : state) {
    spread.Frame();
    spread.render().RenderFrame();
  }
  state.counters["polygons"] = spread.render().lastFrameCost().polygons;
}
BENCHMARK(BM_BookRestingSpreadFullRedraw)->Unit(benchmark::kMillisecond);

void BM_BookPageHeldStill(benchmark::State& state) {
  BookSpread spread(kScene, kLetterSeconds);
  if (!spread.ok() || !spread.RunUntilTurnable(4000)) {
    state.SkipWithError("the book scene did not come to rest");
    return;
  }
  spread.TakePage(10);
  // The corner catches up with the finger, then everything stands still.
  for (int i = 0; i < 120; ++i) {
    spread.Frame(true);
    DrawLikeTheWindow(spread.render());
  }
  uint64_t drawn = spread.render().framesDrawn();
  for (auto _ : state) {
    spread.Frame(true);
    DrawLikeTheWindow(spread.render());
  }
  state.counters["framesDrawn"] = static_cast<double>(spread.render().framesDrawn() - drawn) /
                                  static_cast<double>(state.iterations());
}
BENCHMARK(BM_BookPageHeldStill)->Unit(benchmark::kMillisecond);

void BM_BookTextTyping(benchmark::State& state) {
  std::optional<BookSpread> spread;
  auto start = [&] {
    spread.reset();
    spread.emplace(kScene, kLetterSeconds);
    bool typing = spread->ok() && spread->RunUntilTyping(600);
    if (typing) spread->render().RenderFrame();
    return typing;
  };
  if (!start()) {
    state.SkipWithError("no text typed in the book scene");
    return;
  }
  std::size_t letters = 0;
  for (auto _ : state) {
    if (!spread->Typing()) {
      // The spread's texts are all shown: the book is loaded afresh.
      state.PauseTiming();
      if (!start()) state.SkipWithError("no text typed in the book scene");
      state.ResumeTiming();
    }
    std::size_t before = spread->LettersShown();
    spread->Frame();
    DrawLikeTheWindow(spread->render());
    letters += spread->LettersShown() - before;
  }
  state.counters["letters"] =
      static_cast<double>(letters) / static_cast<double>(state.iterations());
  state.counters["polygons"] = spread->render().lastFrameCost().polygons;
}
BENCHMARK(BM_BookTextTyping)->Unit(benchmark::kMillisecond);

}  // namespace
