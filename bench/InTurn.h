#pragma once

#include <benchmark/benchmark.h>
#include <functional>

// One side of a comparison: does its untimed preparation, times its own work and returns the
// milliseconds it took.
using TimedRun = std::function<double()>;

// Runs `program` and `baseline` once each (the cold runs, reported as first_program_ms and
// first_baseline_ms), then once each per iteration, in turn, each first in every other
// iteration, so that both run as warm. Reports the medians (program_ms, baseline_ms), the median
// ratio and its smallest and largest.
void RunInTurn(benchmark::State& state, const TimedRun& program, const TimedRun& baseline);

// The milliseconds `work` takes.
double TimeMs(const std::function<void()>& work);
