// The one entry point of the benchmark executable (every bench/*.cpp joins it).
#include <benchmark/benchmark.h>

#include "game/register_game_types.h"

int main(int argc, char** argv) {
  // Every type once, as the app registers them, before any benchmark builds a scene.
  Storybook::RegisterGameTypes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
