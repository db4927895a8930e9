/*
 * Times two callables as pairs inside one benchmark loop and reduces the collected pairs to
 * counters after it.
 */
#include "bench/InTurn.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// Sorts its own copy, so the caller's order stays; {4, 1, 3, 2} gives 2.5. `values` must not be
// empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

double TimeMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RunInTurn(benchmark::State& state, const TimedRun& program, const TimedRun& baseline) {
    state.counters["first_program_ms"] = program();
    state.counters["first_baseline_ms"] = baseline();
    std::vector<double> programMs, baselineMs, ratios;
    for (auto _ : state) {
        double a = 0;
        double b = 0;
        if (programMs.size() % 2) {
            b = baseline();
            a = program();
        } else {
            a = program();
            b = baseline();
        }
        programMs.push_back(a);
        baselineMs.push_back(b);
        ratios.push_back(a / b);
        // Seconds, and the program's share only; it counts when the benchmark is registered with
        // UseManualTime.
        state.SetIterationTime(a / 1000);
    }
    // Without a completed pair, Median and the dereferenced iterators below would have no element
    // to read.
    if (ratios.empty())
        return;
    state.counters["program_ms"] = Median(programMs);
    state.counters["baseline_ms"] = Median(baselineMs);
    // Taken pair by pair: 10/5, 12/4 and 30/10 give 3, while the medians' quotient is 12/5 = 2.4.
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
