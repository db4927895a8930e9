#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "bench/BareAnalysis.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/model/CPeriod.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

// Each analysis kind with "All" against two bare baselines that give the same rows, names and
// order: the fair loop runs the program's own statements and sums their rows in a standard hash
// map; the GROUP BY sums the entries themselves, served by the indexes that suit it best (made in
// a copy of the database). Every iteration runs the three in turn, so that the machine's load
// shifts them alike; the figures are medians, the ratios' spread their smallest and largest.
namespace {

// 100,000 entries; KAIROVA_BENCH_ENTRIES asks for another size (1000000 for the large check).
// The benchmark database, and beside it a copy with the GROUP BY's indexes.
struct Databases {
    QString plain;
    QString indexed;
};

const Databases& Files() {
    static const Databases files = [] {
        Databases made{BenchData::CachedDatabase(BenchData::EntriesToRun()), QString()};
        if (made.plain.isEmpty())
            return made;
        const QString indexed = made.plain.chopped(4) + QStringLiteral("-indexed.cdb");
        QFile::remove(indexed);
        sqlite3* db = nullptr;
        if (QFile::copy(made.plain, indexed) &&
            sqlite3_open(QFile::encodeName(indexed).constData(), &db) == SQLITE_OK &&
            sqlite3_exec(db, BareAnalysis::GroupByIndexes(), nullptr, nullptr, nullptr) == SQLITE_OK)
            made.indexed = indexed;
        sqlite3_close(db);
        return made;
    }();
    return files;
}

sqlite3* OpenReadOnly(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

std::vector<BareAnalysis::Row> ProgramRows(const AnalysisResult& result) {
    std::vector<BareAnalysis::Row> rows;
    for (const AnalysisRow& row : result.rows)
        rows.push_back({row.id.toStdString(), row.name.toStdString(), row.type.toStdString(),
                        row.figure.toStdString(), row.priority.toStdString(), row.urgent.toStdString()});
    return rows;
}

void ReportFirstDifference(const std::vector<BareAnalysis::Row>& rows,
                           const std::vector<BareAnalysis::Row>& other) {
    auto text = [](const BareAnalysis::Row& row) {
        return row.id + "|" + row.name + "|" + row.type + "|" + row.figure + "|" + row.priority + "|" +
               row.urgent;
    };
    for (size_t i = 0; i < std::max(rows.size(), other.size()); ++i) {
        const std::string a = i < rows.size() ? text(rows[i]) : "(none)";
        const std::string b = i < other.size() ? text(other[i]) : "(none)";
        if (a != b) {
            std::fprintf(stderr, "row %zu: program %s, baseline %s\n", i, a.c_str(), b.c_str());
            return;
        }
    }
}

template <typename F>
double Milliseconds(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void SetRatioCounters(benchmark::State& state, const char* name, const std::vector<double>& ratios) {
    state.counters[name] = Median(ratios);
    state.counters[std::string(name) + "_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters[std::string(name) + "_max"] = *std::max_element(ratios.begin(), ratios.end());
}

void BM_AnalysisAgainstBareLoops(benchmark::State& state) {
    const Databases& files = Files();
    if (files.indexed.isEmpty()) {
        state.SkipWithError("the benchmark databases could not be made");
        return;
    }
    const int kind = int(state.range(0));
    const QDateTime now = Clock::Now();
    CPeriod all;
    all.SetCommand(ID_PERIOD_ALL);
    // Every side starts on a connection of its own, with nothing of the file in its cache yet.
    AppDatabase.SetPath(QString());
    AppDatabase.SetPath(files.plain);
    sqlite3* fair = OpenReadOnly(files.plain);
    sqlite3* grouped = OpenReadOnly(files.indexed);
    AnalysisResult result;
    std::vector<BareAnalysis::Row> fairRows, groupedRows;
    std::vector<double> program, loop, groupBy, fairRatios, groupByRatios;
    for (auto _ : state) {
        double times[3] = {};
        // The three in turn, each first in one iteration of three.
        for (int i = 0; i < 3; ++i) {
            switch ((i + program.size()) % 3) {
                case 0:
                    times[0] = Milliseconds([&] { result = RunAnalysis(kind, all, now); });
                    break;
                case 1:
                    times[1] = Milliseconds([&] {
                        fairRows =
                            BareAnalysis::Run(fair, kind, BareAnalysis::Source::ProgramStatement, now.date());
                    });
                    break;
                default:
                    times[2] = Milliseconds([&] {
                        groupedRows =
                            BareAnalysis::Run(grouped, kind, BareAnalysis::Source::GroupBy, now.date());
                    });
                    break;
            }
        }
        if (program.empty()) {
            state.counters["first_program_ms"] = times[0];
            state.counters["first_fair_loop_ms"] = times[1];
            state.counters["first_group_by_ms"] = times[2];
        }
        program.push_back(times[0]);
        loop.push_back(times[1]);
        groupBy.push_back(times[2]);
        fairRatios.push_back(times[0] / times[1]);
        groupByRatios.push_back(times[0] / times[2]);
        state.SetIterationTime(times[0] / 1000);
    }
    sqlite3_close(fair);
    sqlite3_close(grouped);
    const std::vector<BareAnalysis::Row> rows = ProgramRows(result);
    if (rows != fairRows || rows != groupedRows) {
        ReportFirstDifference(rows, rows != fairRows ? fairRows : groupedRows);
        state.SkipWithError(rows != fairRows ? "the fair loop gave other rows than the program"
                                             : "the GROUP BY gave other rows than the program");
        return;
    }
    state.counters["rows"] = double(rows.size());
    state.counters["program_ms"] = Median(program);
    state.counters["fair_loop_ms"] = Median(loop);
    state.counters["group_by_ms"] = Median(groupBy);
    SetRatioCounters(state, "fair_ratio", fairRatios);
    SetRatioCounters(state, "group_by_ratio", groupByRatios);
}

// The program alone over long periods: the current year, and a range of seven years and a half
// that starts and ends inside a month (kept totals for the whole months, the entries around them).
void BM_AnalysisOfLongPeriod(benchmark::State& state) {
    if (Files().plain.isEmpty()) {
        state.SkipWithError("the benchmark database could not be made");
        return;
    }
    AppDatabase.SetPath(Files().plain);
    const QDateTime now = Clock::Now();
    CPeriod period;
    if (state.range(1) == 0)
        period.SetCommand(ID_PERIOD_YEAR);
    else
        period.SetRange(true, now.addMonths(-92).addDays(-13), true, now.addMonths(-2).addDays(9));
    size_t rows = 0;
    for (auto _ : state) {
        const AnalysisResult result = RunAnalysis(int(state.range(0)), period, now);
        rows = result.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (int kind = 0; kind < kBasicKindCount + kAdvancedKindCount; ++kind)
        benchmark::RegisterBenchmark("BM_AnalysisAgainstBareLoops", BM_AnalysisAgainstBareLoops)
            ->Arg(kind)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(15);
    for (int kind = 0; kind < kAnalysisKindCount; ++kind)
        benchmark::RegisterBenchmark("BM_AnalysisOfLongPeriod", BM_AnalysisOfLongPeriod)
            ->Args({kind, 0})
            ->Args({kind, 1})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppDatabase.SetPath(QString());
    return 0;
}
