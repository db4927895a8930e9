#include "analysis/AnalysisText.h"
#include "app/AppSettings.h"
#include "app/AppState.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/CRecordListCtrl.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScrollBar>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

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
// (--benchmark_filter=RefreshListAll), before any other has left free memory behind.
long ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4096 : 0;
}

// The statement walked in plain C: the numbers read as numbers, the two texts touched in place
// (argument 0), or every column read as text, the way the list's recordset hands them out (1).
void BM_BareSqliteWalk(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    const bool allText = state.range(0) == 1;
    sqlite3* db = nullptr;
    sqlite3_open_v2(AppDatabase.Path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    long rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, kQuery, -1, &stmt, nullptr);
        long long sum = 0;
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int column = 0; column < 5; ++column) {
                if (allText || column == 1 || column == 2) {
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
    }
    sqlite3_close(db);
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_BareSqliteWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RefreshListAll(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    const long before = HeapInUse();
    const long residentBefore = ResidentBytes();
    view.RefreshList(WorkingMode::TimeRegister);
    const long after = HeapInUse();
    const long residentAfter = ResidentBytes();
    const double rows = double(view.TimeRows().size());
    for (auto _ : state) view.RefreshList(WorkingMode::TimeRegister);
    state.counters["rows"] = rows;
    state.counters["heap_bytes_per_row"] = rows > 0 ? double(after - before) / rows : 0;
    state.counters["resident_bytes_per_row"] = rows > 0 ? double(residentAfter - residentBefore) / rows : 0;
    if (view.CountLabel()->text() != CountLabelText(Entries()))
        state.SkipWithError("the list does not hold every entry");
}
BENCHMARK(BM_RefreshListAll)->Unit(benchmark::kMillisecond);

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
