#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "platform/Clock.h"
#include "ui/main/CPeriod.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

// Each analysis kind with "All" against one bare GROUP BY query that computes the same totals.
namespace {

const char* const kJoin = " FROM RoleTime INNER JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID";

std::string BaselineQuery(int kind) {
    switch (kind) {
        case 0:
        case 3:
            return std::string("SELECT RoleTime.Role, SUM(TimeRegister.Duration)") + kJoin +
                   " GROUP BY RoleTime.Role";
        case 1:
        case 4:
            return "SELECT People, SUM(Duration) FROM TimeRegister GROUP BY People";
        case 2:
        case 5:
            return "SELECT Category, Subcategory, SUM(Duration) FROM TimeRegister GROUP BY Category, "
                   "Subcategory";
        case 6:
        case 8:
            return "SELECT Importance, SUM(Duration) FROM TimeRegister GROUP BY Importance";
        case 7:
        case 9:
            return "SELECT Urgency, SUM(Duration) FROM TimeRegister GROUP BY Urgency";
        case 10:
            return std::string(
                       "SELECT RoleTime.Role, SUM(TimeRegister.Duration), "
                       "SUM(TimeRegister.Duration * TimeRegister.Importance), "
                       "SUM(TimeRegister.Duration * TimeRegister.Urgency)") +
                   kJoin + " GROUP BY RoleTime.Role";
        case 11:
            return "SELECT People, SUM(Duration), SUM(Duration * Importance), SUM(Duration * Urgency) "
                   "FROM TimeRegister GROUP BY People";
        case 12:
            return "SELECT Category, Subcategory, SUM(Duration), SUM(Duration * Importance), "
                   "SUM(Duration * Urgency) FROM TimeRegister GROUP BY Category, Subcategory";
        case 13:
            return std::string("SELECT RoleTime.Role, TimeRegister.Status, COUNT(*)") + kJoin +
                   " GROUP BY RoleTime.Role, TimeRegister.Status";
        case 14:
            return "SELECT People, Status, COUNT(*) FROM TimeRegister GROUP BY People, Status";
        default:
            return "SELECT Category, Subcategory, Status, COUNT(*) FROM TimeRegister "
                   "GROUP BY Category, Subcategory, Status";
    }
}

// 100,000 entries; KAIROVA_BENCH_ENTRIES asks for another size (1000000 for the large check).
int Entries() {
    const int entries = qEnvironmentVariableIntValue("KAIROVA_BENCH_ENTRIES");
    return entries > 0 ? entries : 100000;
}

QString Database(benchmark::State& state) {
    static const QString path = BenchData::CachedDatabase(Entries());
    if (path.isEmpty())
        state.SkipWithError("the benchmark database could not be made");
    return path;
}

void BM_Analysis(benchmark::State& state) {
    const QString path = Database(state);
    AppDatabase.SetPath(path);
    CPeriod all;
    all.SetCommand(ID_PERIOD_ALL);
    const int kind = int(state.range(0));
    size_t rows = 0;
    for (auto _ : state) {
        const AnalysisResult result = RunAnalysis(kind, all, Clock::Now());
        rows = result.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}

void BM_GroupByBaseline(benchmark::State& state) {
    const QString path = Database(state);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string sql = BaselineQuery(int(state.range(0)));
    size_t groups = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        groups = 0;
        int64_t check = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) check += sqlite3_column_int64(stmt, i);
            ++groups;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(check);
    }
    sqlite3_close(db);
    state.counters["rows"] = double(groups);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Each kind right beside its baseline, so both see the same machine.
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        benchmark::RegisterBenchmark("BM_Analysis", BM_Analysis)->Arg(kind)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_GroupByBaseline", BM_GroupByBaseline)
            ->Arg(kind)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppDatabase.SetPath(QString());
    return 0;
}
