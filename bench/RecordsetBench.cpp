#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

// The main list's Time Register query read through the recordset, against the same query stepped
// with the bare SQLite API on the same file in the same run.
namespace {

constexpr int kEntries = 100000;
const char* const kListQuery =
    "SELECT ID,OccurTime,Description,Duration,Status FROM TimeRegister ORDER BY OccurTime,Importance,ID";
constexpr int kColumns = 5;

// Every row of the list query through the program's recordset, every column as text.
int64_t ReadThroughRecordset() {
    CAdoRecordset rs(AppDatabase);
    if (!rs.Open(QString::fromLatin1(kListQuery)))
        return -1;
    int64_t rows = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (int i = 0; i < kColumns; ++i) {
            QString text = rs.GetFieldText(i);
            benchmark::DoNotOptimize(text);
        }
        ++rows;
    }
    return rows;
}

// The same with the bare API: every column with sqlite3_column_text.
int64_t ReadThroughBareApi(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, kListQuery, -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    int64_t rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int i = 0; i < kColumns; ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            benchmark::DoNotOptimize(text);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

// The cached database for the recordset (AppDatabase) and a second, bare connection opened with
// the same flags, so only the layer itself differs.
class CBothConnections {
public:
    CBothConnections() {
        const QString path = BenchData::CachedDatabase(kEntries);
        AppDatabase.SetPath(path);
        if (path.isEmpty() || sqlite3_open_v2(QFile::encodeName(path).constData(), &m_bare,
                                              CAdoConnection::kOpenFlags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_bare);
            m_bare = nullptr;
        }
    }
    ~CBothConnections() {
        sqlite3_close(m_bare);
        AppDatabase.SetPath(QString());
    }
    CBothConnections(const CBothConnections&) = delete;
    CBothConnections& operator=(const CBothConnections&) = delete;

    sqlite3* Bare() const { return m_bare; }

private:
    sqlite3* m_bare = nullptr;
};

void Finish(benchmark::State& state, int64_t rows) {
    if (rows < 0)
        state.SkipWithError("the query did not run");
    else
        state.SetItemsProcessed(rows);
}

void RecordsetTimeRegister(benchmark::State& state) {
    CBothConnections connections;
    int64_t rows = 0;
    for (auto _ : state) rows += ReadThroughRecordset();
    Finish(state, rows);
}

void BareTimeRegister(benchmark::State& state) {
    CBothConnections connections;
    int64_t rows = 0;
    for (auto _ : state) rows += ReadThroughBareApi(connections.Bare());
    Finish(state, rows);
}

// Both in turn in every iteration, so a machine that gets busier or quieter during the run
// shifts both figures alike; the counters give both times and their ratio.
void RecordsetToBareRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    CBothConnections connections;
    std::chrono::duration<double> recordset{}, bare{};
    int64_t rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        rows += ReadThroughRecordset();
        const auto middle = Clock::now();
        rows += ReadThroughBareApi(connections.Bare());
        const auto end = Clock::now();
        recordset += middle - start;
        bare += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double iterations = double(state.iterations());
    state.counters["recordset_ms"] = 1000 * recordset.count() / iterations;
    state.counters["bare_ms"] = 1000 * bare.count() / iterations;
    state.counters["ratio"] = recordset.count() / bare.count();
    Finish(state, rows);
}

}  // namespace

BENCHMARK(RecordsetTimeRegister)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK(BareTimeRegister)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.5);
BENCHMARK(RecordsetToBareRatio)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->UseManualTime()
    ->MinTime(3);
