#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>
#include <sqlite3.h>
#include <vector>

// The Time Register over "All" of a 100,000-entry database (or KAIROVA_BENCH_ENTRIES): the view's rebuild
// against a bare sqlite3 walk of the same statement, the memory the listed rows take, and the cost of
// scrolling through them.

namespace {

// 100,000 entries; KAIROVA_BENCH_ENTRIES asks for another size (1000000 for the large check).
int Entries() {
    const int entries = qEnvironmentVariableIntValue("KAIROVA_BENCH_ENTRIES");
    return entries > 0 ? entries : 100000;
}
const char kQuery[] =
    "SELECT ID,OccurTime,Description,Duration,Status FROM TimeRegister ORDER BY OccurTime,Importance,ID";

bool UseDatabase(benchmark::State& state) {
    static const QString path = BenchData::CachedDatabase(Entries());
    if (path.isEmpty()) {
        state.SkipWithError("cannot make the benchmark database");
        return false;
    }
    AppDatabase.SetPath(path);
    return true;
}

// Heap bytes in use (small blocks and mapped ones): freed memory the allocator keeps for reuse
// would hide what a list takes from a plain resident-size reading.
long HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return long(info.uordblks + info.hblkhd);
}

// Resident bytes of the process; meaningful per row when this benchmark runs alone
// (--benchmark_filter=RefreshList), before any other has left free memory behind.
long ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

// The statement walked in plain C: the numbers read as numbers, the two texts touched in place.
double BareWalkMs(sqlite3* db, long& rows) {
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
    long long sum = 0;
    rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int column = 0; column < 5; ++column) {
            if (column == 1 || column == 2) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, column));
                sum += sqlite3_column_bytes(stmt, column);
            } else {
                sum += sqlite3_column_int64(stmt, column);
            }
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double RefreshMs(CMainView& view) {
    const auto start = std::chrono::steady_clock::now();
    view.RefreshList(WorkingMode::TimeRegister);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The view's rebuild of "All" against the bare walk. Each side runs once before the iterations,
// on a connection of its own (the program's first fill is also where its memory is measured, and
// both first runs are reported as the cold ones); then every iteration runs both in turn, each
// first in every other one. The figures are medians, the ratio's spread its smallest and largest.
void BM_RefreshListAgainstBareWalk(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    const long before = HeapInUse();
    const long residentBefore = ResidentBytes();
    const double firstProgram = RefreshMs(view);
    const long after = HeapInUse();
    const long residentAfter = ResidentBytes();
    const double rows = double(view.TimeRows().Count());
    sqlite3* db = nullptr;
    sqlite3_open_v2(AppDatabase.Path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    long bareRows = 0;
    const double firstBare = BareWalkMs(db, bareRows);
    std::vector<double> program, bare, ratios;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (program.size() % 2) {
            b = BareWalkMs(db, bareRows);
            a = RefreshMs(view);
        } else {
            a = RefreshMs(view);
            b = BareWalkMs(db, bareRows);
        }
        program.push_back(a);
        bare.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime(a / 1000);
    }
    sqlite3_close(db);
    state.counters["rows"] = rows;
    state.counters["program_ms"] = Median(program);
    state.counters["bare_walk_ms"] = Median(bare);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["first_program_ms"] = firstProgram;
    state.counters["first_bare_walk_ms"] = firstBare;
    state.counters["heap_bytes_per_row"] = rows > 0 ? double(after - before) / rows : 0;
    state.counters["resident_bytes_per_row"] = rows > 0 ? double(residentAfter - residentBefore) / rows : 0;
    if (view.CountLabel()->text() != CountLabelText(Entries()) || bareRows != long(rows))
        state.SkipWithError("the list does not hold every entry");
}
BENCHMARK(BM_RefreshListAgainstBareWalk)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// One page down through the full list and its repaint, as a user holding Page Down sees it.
void BM_ScrollPage(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    view.show();
    view.RefreshList(WorkingMode::TimeRegister);
    QScrollBar* bar = view.List()->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        benchmark::DoNotOptimize(view.List()->viewport()->grab());
    }
    state.counters["page_rows"] = double(bar->pageStep());
    state.counters["rows"] = double(view.Model()->rowCount());
    view.close();
}
BENCHMARK(BM_ScrollPage)->Unit(benchmark::kMicrosecond);

}  // namespace
