#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "platform/core/Clock.h"
#include "ui/main/CMainView.h"
#include "ui/main/CTimeEntryRows.h"
#include "ui/main/CWeekStrip.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// The week at a glance's cost when the Time Register of "Current week" is rebuilt, over a
// 100,000-entry database (or KAIROVA_BENCH_ENTRIES): the rebuild and the paint that follows it with
// the strip shown against the same with the strip hidden in Options, and the strip's own work.

namespace {

bool UseDatabase(benchmark::State& state) {
    static const QString path = BenchData::CachedDatabase(BenchData::EntriesToRun());
    if (path.isEmpty()) {
        state.SkipWithError("cannot make the benchmark database");
        return false;
    }
    AppDatabase.SetPath(path);
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Work>
double Ms(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The view painted as the screen would show it after a rebuild.
void Paint(QWidget& widget, QImage& image) {
    QPainter painter(&image);
    widget.render(&painter);
}

// The rebuild and its paint with the strip and without, in turn (each first in every other
// iteration), after one run of each (the first of them is the view's cold first fill); the strip's cost is
// the median of the differences. The strip alone: its days counted from the rows and its paint.
void BM_WeekStripOnRebuild(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    // The first window's size on a common desktop.
    view.resize(640, 760);
    view.show();
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    const auto rebuild = [&](bool strip) {
        AppSettings.weekStrip = strip;
        return Ms([&] {
            view.RefreshList(WorkingMode::TimeRegister);
            Paint(view, image);
        });
    };
    rebuild(true);
    rebuild(false);
    std::vector<double> with, without, costs;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (with.size() % 2) {
            b = rebuild(false);
            a = rebuild(true);
        } else {
            a = rebuild(true);
            b = rebuild(false);
        }
        with.push_back(a);
        without.push_back(b);
        costs.push_back(a - b);
        state.SetIterationTime(a / 1000);
    }
    AppSettings.weekStrip = true;
    view.RefreshList(WorkingMode::TimeRegister);
    CWeekStrip& strip = *view.WeekStrip();
    CTimeEntryRows rows;
    rows.Fill(view.Period().Condition(Clock::Now()), {});
    QImage stripImage(strip.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> alone;
    for (int run = 0; run < 15; ++run) {
        alone.push_back(Ms([&] {
            strip.Show(rows, Clock::Now().date());
            Paint(strip, stripImage);
        }));
    }
    state.counters["week_rows"] = double(view.TimeRows().Count());
    state.counters["with_strip_ms"] = Median(with);
    state.counters["without_strip_ms"] = Median(without);
    state.counters["strip_cost_ms"] = Median(costs);
    state.counters["strip_cost_max_ms"] = *std::max_element(costs.begin(), costs.end());
    state.counters["strip_alone_ms"] = Median(alone);
    if (strip.isHidden() || view.TimeRows().Count() == 0)
        state.SkipWithError("the week shows no entries");
    view.close();
}
BENCHMARK(BM_WeekStripOnRebuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace
