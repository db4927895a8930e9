#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "bench/Generator.h"
#include "data/AnalysisStatements.h"
#include "data/CAdoConnection.h"
#include "data/model/CPeriod.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

// Each trend kind over "All" against the fairest bare loop: the same SELECT the trend reads (the
// kept totals of the whole months), walked with the bare SQLite API, summed by item and month in a
// standard hash map and written with snprintf into the same rows (checked once). The weekly kinds
// once more over the last 104 weeks, where the SELECT reads the entries' days. The program keeps
// the minutes it read while the file stays the same, so its runs after the first read nothing; the
// cold run opens the file anew before each run, as the first trend after a start or a change does.
namespace {

// 100,000 entries; KAIROVA_BENCH_ENTRIES asks for another size (1000000 for the large check).
QString Database(benchmark::State& state) {
    static const QString path = BenchData::CachedDatabase(BenchData::EntriesToRun());
    if (path.isEmpty())
        state.SkipWithError("the benchmark database could not be made");
    return path;
}

// Argument 1 of a benchmark: 0 "All", 1 the 104 weeks up to today.
CPeriod PeriodOf(int which) {
    CPeriod period;
    const QDateTime now = Clock::Now();
    if (which == 0)
        period.SetCommand(ID_PERIOD_ALL);
    else
        period.SetRange(true, now.addDays(-(now.date().dayOfWeek() % 7) - 7 * 103), true, now);
    return period;
}

// What the program lists: per line its name, the figure of each step and the total.
std::vector<std::string> ProgramLines(const AnalysisResult& result) {
    std::vector<std::string> lines;
    for (const AnalysisRow& row : result.rows)
        lines.push_back((row.name + u'|' + row.steps.join(u' ') + u'|' + row.figure).toStdString());
    return lines;
}

int64_t Digits(const unsigned char* text, int from, int count) {
    int64_t value = 0;
    for (int i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// 'YYYY-MM-DD' as year * 12 + month.
int64_t MonthNumber(const unsigned char* text) {
    return Digits(text, 0, 4) * 12 + Digits(text, 5, 2);
}

// The days of 'YYYY-MM-DD' counted as the calendar does, from 1 March of year 0.
int64_t DayNumber(const unsigned char* text) {
    int64_t year = Digits(text, 0, 4);
    const int64_t month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    year -= month <= 2;
    const int64_t shifted = (month + 9) % 12;
    return year * 365 + year / 4 - year / 100 + year / 400 + (153 * shifted + 2) / 5 + day - 1;
}

std::string Figure(int64_t minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%2lld", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return text;
}

// The bare trend of `kind` over `period`: the program's statement summed in a hash map by item and
// step, the steps from the first one shown to the last, the lines in the items' order.
std::vector<std::string> BareTrend(sqlite3* db, int kind, const CPeriod& period,
                                   const AnalysisResult& shape) {
    const bool months = AnalysisKindOf(shape.shownKind).step == TrendStep::Month;
    const CountedItems items = CountedItemsOf(AnalysisKindOf(kind).subject);
    const BoundQuery query =
        EntryFiguresQuery(items, EntryFigures::DayMinutes, period.Days(Clock::Now()), months);
    const QByteArray sql = query.sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    std::vector<QByteArray> params;
    for (const QString& param : query.params) params.push_back(param.toUtf8());
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, int(i) + 1, params[i].constData(), -1, SQLITE_STATIC);
    std::unordered_map<int64_t, std::map<int64_t, int64_t>> sums;  // by item, then step
    int64_t firstStep = INT64_MAX, lastStep = INT64_MIN;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* day = sqlite3_column_text(stmt, 2);
        if (sqlite3_column_bytes(stmt, 2) != 10)
            continue;
        // Weeks from Sunday: day 0 of the count is a Wednesday.
        const int64_t step = months ? MonthNumber(day) : (DayNumber(day) + 3) / 7;
        sums[sqlite3_column_int64(stmt, 0)][step] += sqlite3_column_int64(stmt, 3);
        firstStep = std::min(firstStep, step);
        lastStep = std::max(lastStep, step);
    }
    sqlite3_finalize(stmt);
    // The steps the program shows end where it ends them; they begin where the entries begin.
    lastStep = std::max(lastStep, firstStep + int64_t(shape.stepHeadings.size()) - 1);
    firstStep = lastStep - int64_t(shape.stepHeadings.size()) + 1;
    std::vector<std::string> lines;
    const QByteArray itemsSql = CountedItemsQuery(items, EntryFigures::Minutes).toUtf8();
    sqlite3_prepare_v2(db, itemsSql.constData(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto found = sums.find(sqlite3_column_int64(stmt, 0));
        if (found == sums.end())
            continue;
        std::string line(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        if (line == "~")
            line.clear();
        line += '|';
        int64_t total = 0;
        for (int64_t step = firstStep; step <= lastStep; ++step) {
            const auto minutes = found->second.find(step);
            const int64_t m = minutes == found->second.end() ? 0 : minutes->second;
            line += (step == firstStep ? "" : " ") + Figure(m);
            total += m;
        }
        lines.push_back(line + '|' + Figure(total));
    }
    sqlite3_finalize(stmt);
    return lines;
}

void BM_Trend(benchmark::State& state) {
    AppDatabase.SetPath(Database(state));
    const int kind = int(state.range(0));
    const CPeriod period = PeriodOf(int(state.range(1)));
    size_t rows = RunAnalysis(kind, period, Clock::Now()).rows.size();  // a start's first run reads the file
    for (auto _ : state) {
        rows = RunAnalysis(kind, period, Clock::Now()).rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_TrendCold(benchmark::State& state) {
    const QString path = Database(state);
    const int kind = int(state.range(0));
    const CPeriod period = PeriodOf(int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        AppDatabase.SetPath(QString());
        AppDatabase.SetPath(path);
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunAnalysis(kind, period, Clock::Now()).rows.size());
    }
}

void BM_TrendBareLoop(benchmark::State& state) {
    const QString path = Database(state);
    AppDatabase.SetPath(path);
    const int kind = int(state.range(0));
    const CPeriod period = PeriodOf(int(state.range(1)));
    const AnalysisResult program = RunAnalysis(kind, period, Clock::Now());
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (BareTrend(db, kind, period, program) != ProgramLines(program))
        state.SkipWithError("the bare loop's lines are not the program's");
    size_t lines = 0;
    for (auto _ : state) {
        lines = BareTrend(db, kind, period, program).size();
        benchmark::DoNotOptimize(lines);
    }
    sqlite3_close(db);
    state.counters["rows"] = double(lines);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Each kind and period right beside its baseline, so both see the same machine; five runs of
    // each for the spread.
    for (const int which : {0, 1}) {
        for (const int kind : KindsOfGroup(AnalysisGroup::Trends)) {
            if (!AnalysisKindOf(kind).IsTrend() ||
                (which == 1 && AnalysisKindOf(kind).step != TrendStep::Week))
                continue;
            using Function = void (*)(benchmark::State&);
            for (const auto& [name, function] : {std::pair<const char*, Function>{"BM_Trend", BM_Trend},
                                                 {"BM_TrendCold", BM_TrendCold},
                                                 {"BM_TrendBareLoop", BM_TrendBareLoop}})
                benchmark::RegisterBenchmark(name, function)
                    ->Args({kind, which})
                    ->Unit(benchmark::kMillisecond)
                    ->Repetitions(5);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppDatabase.SetPath(QString());
    return 0;
}
