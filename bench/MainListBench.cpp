#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/model/CPeriod.h"
#include "platform/core/Clock.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <vector>

// The Time Register of a 100,000-entry database (or KAIROVA_BENCH_ENTRIES): from the command "All"
// to its painted first page and back to the week, and the list scrolled to its last row, each
// against the least a bare program needs for the same page: the page read with the bare SQLite API
// and the count; and the cost of scrolling through the list a page at a time.

namespace {

// 100,000 entries; KAIROVA_BENCH_ENTRIES asks for another size (1000000 for the large check).
// The list's page as the program reads it, the first or the last one, and the count.
const char kFirstPage[] =
    "SELECT ID,OccurTime,Description,Duration,Status,Importance FROM TimeRegister%1 ORDER BY "
    "OccurTime,Importance,ID LIMIT 128";
const char kLastPage[] =
    "SELECT ID,OccurTime,Description,Duration,Status,Importance FROM TimeRegister%1 ORDER BY OccurTime "
    "DESC,Importance DESC,ID DESC LIMIT 128";
const char kCount[] = "SELECT count(*) FROM TimeRegister%1";

bool UseDatabase(benchmark::State& state) {
    static const QString path = BenchData::CachedDatabase(BenchData::EntriesToRun());
    if (path.isEmpty()) {
        state.SkipWithError("cannot make the benchmark database");
        return false;
    }
    AppDatabase.SetPath(path);
    return true;
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Walks `sql` in plain C, the numbers read as numbers and the texts touched in place; its rows.
long BareRows(sqlite3* db, const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    long long sum = 0;
    long rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
            if (sqlite3_column_type(stmt, column) == SQLITE_TEXT) {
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
    return rows;
}

// The bare program's page of the entries that pass `where` (" WHERE ..." or empty), with their count.
double BarePageMs(sqlite3* db, const char* page, const QString& where) {
    const auto start = std::chrono::steady_clock::now();
    BareRows(db, QString::fromLatin1(kCount).arg(where));
    BareRows(db, QString::fromLatin1(page).arg(where));
    return MsSince(start);
}

// The list painted as it stands, as the window's next paint would.
void Paint(CMainView& view) {
    benchmark::DoNotOptimize(view.List()->viewport()->grab());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The program's and the bare program's times of one case, the two run in turn (each first in every
// other iteration) after one cold run of each, which is kept apart.
class CTimes {
public:
    void Add(double program, double bare) {
        if (m_firstProgram < 0) {
            m_firstProgram = program;
            m_firstBare = bare;
            return;
        }
        m_program.push_back(program);
        m_bare.push_back(bare);
        m_ratios.push_back(program / bare);
    }
    bool ProgramFirst() const { return m_program.size() % 2 == 0; }
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name + "_ms"] = Median(m_program);
        state.counters[name + "_bare_ms"] = Median(m_bare);
        state.counters[name + "_ratio"] = Median(m_ratios);
        state.counters[name + "_ratio_min"] = *std::min_element(m_ratios.begin(), m_ratios.end());
        state.counters[name + "_ratio_max"] = *std::max_element(m_ratios.begin(), m_ratios.end());
        state.counters[name + "_first_ms"] = m_firstProgram;
        state.counters[name + "_first_bare_ms"] = m_firstBare;
    }

private:
    std::vector<double> m_program, m_bare, m_ratios;
    double m_firstProgram = -1, m_firstBare = -1;
};

// One case of the program against its bare counterpart, in turn.
template <typename Program, typename Bare>
void RunInTurn(CTimes& times, Program program, Bare bare) {
    double a = 0, b = 0;
    if (times.ProgramFirst()) {
        a = program();
        b = bare();
    } else {
        b = bare();
        a = program();
    }
    times.Add(a, b);
}

// From the command "All" to the painted first page, and from "All" back to the painted week, on
// a window that shows the week; the bare program reads the same pages and counts. The first run of
// each is the cold one. Peak memory: run this alone (--benchmark_filter=AllAndBack) under
// /usr/bin/time -f %M.
void BM_AllAndBackToTheWeek(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    view.show();
    view.SetPeriod(ID_PERIOD_WEEK);
    Paint(view);
    sqlite3* db = nullptr;
    sqlite3_open_v2(AppDatabase.Path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const EntryDays days = CPeriod().Days(Clock::Now());
    const QString week = QStringLiteral(" WHERE OccurTime >= '%1' AND OccurTime %2 '%3'")
                             .arg(days.from.toString(Qt::ISODate), days.toIncluded ? "<=" : "<",
                                  days.to.toString(Qt::ISODate));
    CTimes all, back;
    for (auto _ : state) {
        double allMs = 0;
        RunInTurn(
            all,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                view.SetPeriod(ID_PERIOD_ALL);
                Paint(view);
                return allMs = MsSince(start);
            },
            [&] { return BarePageMs(db, kFirstPage, QString()); });
        RunInTurn(
            back,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                view.SetPeriod(ID_PERIOD_WEEK);
                Paint(view);
                return MsSince(start);
            },
            [&] { return BarePageMs(db, kFirstPage, week); });
        state.SetIterationTime(allMs / 1000);
    }
    sqlite3_close(db);
    all.Report(state, "all");
    back.Report(state, "week");
    view.SetPeriod(ID_PERIOD_ALL);
    state.counters["rows"] = double(view.Model()->rowCount());
    state.counters["kept_rows"] = double(view.TimeRows().KeptRows());
    if (view.CountLabel()->text() != CountLabelText(BenchData::EntriesToRun()))
        state.SkipWithError("the list does not count every entry");
    view.close();
}
BENCHMARK(BM_AllAndBackToTheWeek)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

// "All" scrolled from its top to its last row and painted, the last page not read before; the bare
// program reads the last page backwards.
void BM_ScrollToTheLastRow(benchmark::State& state) {
    if (!UseDatabase(state))
        return;
    ResetStartupState();
    CMainView view;
    view.Period().SetCommand(ID_PERIOD_ALL);
    view.show();
    sqlite3* db = nullptr;
    sqlite3_open_v2(AppDatabase.Path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QScrollBar* bar = view.List()->verticalScrollBar();
    CTimes times;
    QString last;
    for (auto _ : state) {
        state.PauseTiming();
        view.RefreshList(WorkingMode::TimeRegister);
        Paint(view);
        state.ResumeTiming();
        double ms = 0;
        RunInTurn(
            times,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                bar->setValue(bar->maximum());
                Paint(view);
                return ms = MsSince(start);
            },
            [&] {
                const auto start = std::chrono::steady_clock::now();
                BareRows(db, QString::fromLatin1(kLastPage).arg(QString()));
                return MsSince(start);
            });
        state.SetIterationTime(ms / 1000);
        last = view.List()->CellText(view.Model()->rowCount() - 1, 0);
    }
    sqlite3_close(db);
    times.Report(state, "last_row");
    if (last.isEmpty())
        state.SkipWithError("the last row was not read");
    view.close();
}
BENCHMARK(BM_ScrollToTheLastRow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(16);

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
