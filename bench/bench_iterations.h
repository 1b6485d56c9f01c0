#pragma once

// The test command runs every benchmark once, briefly, only to catch one that no longer works
// (VR70M_BENCH_SMOKE set); a benchmark with a fixed count of iterations then runs one.

#include <benchmark/benchmark.h>

#include <cstdlib>

inline benchmark::IterationCount BenchIterations(benchmark::IterationCount measured) {
    return std::getenv("VR70M_BENCH_SMOKE") != nullptr ? 1 : measured;
}
