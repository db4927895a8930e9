// The search: the main view's OnSearch with its dialog answered by a script ("meet" in
// Description, period "All"), to the list's first page and its labels, against the bare sqlite3
// LIKE statements that give the same page and count, over the generated databases of 10,000,
// 100,000 and 1,000,000 entries. Each iteration runs the program
// and the baseline one after the other, so a change in the machine's load shifts both alike;
// the program's time is the benchmark's time, the baseline's and the ratio are counters.
#include "app/settings/AppState.h"
#include "bench/CBenchPrompts.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "platform/Prompts.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

namespace {

// The least a bare program needs for the list's first page: the page, and the count and total of
// every entry found (LIKE, A to Z only).
const char kBarePage[] =
    "SELECT ID,OccurTime,Description,Duration,Status,Importance FROM TimeRegister WHERE Description LIKE "
    "'%meet%' ORDER BY OccurTime,Importance,ID LIMIT 128";
const char kBareCount[] =
    "SELECT count(*), SUM(CAST(Duration AS INTEGER)) FROM TimeRegister WHERE Description LIKE '%meet%'";

// The bare statements walked with every column read, as the list reads them; the rows counted.
long BareSearch(sqlite3* db) {
    long found = 0;
    long long sum = 0;
    for (const char* sql : {kBareCount, kBarePage}) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(stmt); ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(stmt, column));
                sum += sqlite3_column_bytes(stmt, column);
            }
            if (sql == kBareCount)
                found = long(sqlite3_column_int64(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    benchmark::DoNotOptimize(sum);
    return found;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_Search(benchmark::State& state) {
    const QString path = BenchData::CachedDatabase(int(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("cannot make the benchmark database");
        return;
    }
    AppDatabase.SetPath(path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    ResetStartupState();
    CBenchPrompts prompts;
    prompts.m_answer = AnswerOk;
    prompts.m_script = [](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("meet"));
        dialog.findChild<QCheckBox*>(QStringLiteral("inDescription"))->setChecked(true);
        dialog.findChild<QCheckBox*>(QStringLiteral("inNote"))->setChecked(false);
        dialog.findChild<QPushButton*>(QStringLiteral("search"))->click();
    };
    Prompts::SetHandler(&prompts);
    CMainView view;
    view.SetPeriod(ID_PERIOD_ALL);
    double program = 0, baseline = 0;
    long found = 0, bareFound = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        view.OnSearch();
        const double programSeconds = Seconds(start);
        start = std::chrono::steady_clock::now();
        bareFound = BareSearch(db);
        const double baselineSeconds = Seconds(start);
        state.SetIterationTime(programSeconds);
        program += programSeconds;
        baseline += baselineSeconds;
        found = long(view.TimeRows().Count());
    }
    Prompts::SetHandler(nullptr);
    AppDatabase.SetPath(QString());
    sqlite3_close(db);
    if (found != bareFound || found == 0)
        state.SkipWithError("the search did not list the rows the bare query finds");
    state.counters["rows"] = double(found);
    state.counters["baseline_ms"] = benchmark::Counter(baseline * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = baseline > 0 ? program / baseline : 0;
}
BENCHMARK(BM_Search)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
