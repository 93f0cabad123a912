// The one entry point of the benchmark executable (every bench/*.cpp joins it).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
