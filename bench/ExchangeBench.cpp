// Getting entries out and in. Export: `kairova export --period all` of the cached database (100,000
// entries; KAIROVA_BENCH_ENTRIES asks for another size) against the sqlite3 program's own CSV
// output of the same joined query, both as programs of their own writing to a file, with the peak
// memory of each. Import: 100,000 entries of Kairova's CSV read and stored as `kairova import`
// stores them, against a bare loop of prepared inserts of the same rows in one transaction, each
// into a new empty database.
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CRecordWriter.h"
#include "data/EntryExport.h"
#include "data/EntryFormat.h"
#include "data/Identifiers.h"
#include "data/NamedEntryStore.h"
#include "data/Schema.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr int kImportEntries = 100000;

int ExportEntries() {
    const int entries = qEnvironmentVariableIntValue("KAIROVA_BENCH_ENTRIES");
    return entries > 0 ? entries : 100000;
}

// One run of a program with its standard output into `output`: its wall-clock seconds and its
// peak resident memory in kilobytes; false when it did not end well. The peak is what
// /usr/bin/time reads of its child: a program started from this process directly would count
// this process's memory too (Linux keeps the peak across the start of a new program).
bool RunMeasured(std::vector<std::string> arguments, const QString& output, double& seconds, long& peakKb) {
    const QString peakFile = output + QStringLiteral(".peak");
    arguments.insert(arguments.begin(),
                     {"/usr/bin/time", "-f", "%M", "-o", QFile::encodeName(peakFile).toStdString()});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, QFile::encodeName(output).constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid)
        return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QFile peak(peakFile);
    if (!peak.open(QIODevice::ReadOnly))
        return false;
    peakKb = peak.readAll().trimmed().split('\n').last().toLong();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && peakKb > 0;
}

// Both programs in turn in every iteration, so that a change in the machine's load shifts both.
void BM_ExportAllAgainstSqlite3(benchmark::State& state) {
    const QString database = BenchData::CachedDatabase(ExportEntries());
    QTemporaryDir dir;
    if (database.isEmpty() || !dir.isValid()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    const std::string path = QFile::encodeName(database).toStdString();
    const std::string query = ("SELECT * FROM (" + NamedEntriesQuery(QString()) + u')').toStdString();
    double program = 0, baseline = 0;
    long programKb = 0, baselineKb = 0;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (!RunMeasured({KAIROVA_PROGRAM, "export", "--period", "all", "--database", path},
                         dir.filePath("kairova.csv"), a, programKb) ||
            !RunMeasured({SQLITE3_PROGRAM, "-csv", "-header", path, query}, dir.filePath("sqlite3.csv"), b,
                         baselineKb)) {
            state.SkipWithError("a program failed");
            return;
        }
        program += a;
        baseline += b;
        state.SetIterationTime(a + b);
    }
    state.counters["entries"] = ExportEntries();
    state.counters["kairova_s"] = program / double(state.iterations());
    state.counters["sqlite3_s"] = baseline / double(state.iterations());
    state.counters["ratio"] = program / baseline;
    state.counters["kairova_peak_MB"] = double(programKb) / 1024;
    state.counters["sqlite3_peak_MB"] = double(baselineKb) / 1024;
}

// The entries of the cached 100,000-entry database as Kairova's CSV, written once.
QString ImportFile(const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("entries.csv"));
    AppDatabase.SetPath(BenchData::CachedDatabase(kImportEntries));
    QFile out(file);
    CAdoRecordset rs(AppDatabase);
    if (!out.open(QIODevice::WriteOnly))
        return QString();
    CRecordWriter writer(out, FileFormat::Csv, EntryFormatColumns());
    const bool written = ExportEntries(rs, QString(), {}, writer) && writer.Finish();
    rs.Close();
    AppDatabase.Close();
    return written ? file : QString();
}

// A new empty database at `path`, the one before it removed.
bool EmptyDatabase(const QString& path) {
    AppDatabase.SetPath(QString());
    QFile::remove(path);
    return CreateDatabase(path) == DatabaseState::Created;
}

// The import's own path: the file read and its entries stored all or none.
bool ImportProgram(const QString& file, const QString& database) {
    AppDatabase.SetPath(database);
    ResetLastIds();
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    const ImportedEntries read = ReadEntryCsv(in);
    CAdoRecordset rs(AppDatabase);
    StoredEntries stored;
    const bool ok = read.error.isEmpty() && StoreNamedEntries(rs, read.entries, EntryDefaults(), stored) &&
                    stored.ids.size() == size_t(kImportEntries);
    rs.Close();
    AppDatabase.SetPath(QString());
    return ok;
}

// The rows of the file as the import stores them, the names already given their IDs: the
// entries, their role links and the names.
struct BareRows {
    std::vector<std::vector<std::string>> entries;           // ID, Description, OccurTime, ..., Urgency
    std::vector<std::array<qint64, 3>> links;                // ID, Role, TimeRegister
    std::vector<std::pair<std::string, std::string>> names;  // table, name
};

BareRows RowsOf(const QString& file) {
    BareRows rows;
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QHash<QString, qint64> ids[4];
    const char* tables[4] = {"Role", "People", "Category", "Subcategory"};
    const auto id = [&](int table, const QString& name) -> qint64 {
        if (name.isEmpty())
            return 1;
        qint64& known = ids[table][name];
        if (known == 0) {
            known = ids[table].size() + 1;
            rows.names.push_back({tables[table], name.toStdString()});
        }
        return known;
    };
    for (const NamedEntry& e : ReadEntryCsv(in).entries) {
        const qint64 entry = qint64(rows.entries.size()) + 1;
        rows.entries.push_back(
            {std::to_string(entry), e.description.toStdString(), e.day->toString(Qt::ISODate).toStdString(),
             std::to_string(*e.minutes), std::to_string(id(1, e.person)), std::to_string(id(2, e.category)),
             std::to_string(id(3, e.category + u'/' + e.subcategory)), std::to_string(e.status.value_or(0)),
             e.note.toStdString(), std::to_string(*e.importance), std::to_string(*e.urgency)});
        for (const QString& role : e.roles)
            rows.links.push_back({qint64(rows.links.size()) + 1, id(0, role), entry});
    }
    return rows;
}

// The same rows through bare prepared inserts in one transaction, the names given their IDs
// beforehand.
void ImportBaseline(const BareRows& rows, const QString& database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [table, name] : rows.names) {
        const std::string insert = "INSERT INTO " + table + "(Name) VALUES(?)";
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, name.c_str(), int(name.size()), SQLITE_STATIC);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
    }
    sqlite3_stmt* entry = nullptr;
    sqlite3_stmt* link = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,"
                       "Subcategory,Status,Note,Importance,Urgency) VALUES(?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &entry, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO RoleTime(ID,Role,TimeRegister) VALUES(?,?,?)", -1, &link, nullptr);
    // Each entry and then its links, as the import stores them.
    size_t next = 0;
    for (size_t e = 0; e < rows.entries.size(); ++e) {
        const auto& row = rows.entries[e];
        for (int i = 0; i < int(row.size()); ++i)
            sqlite3_bind_text(entry, i + 1, row[size_t(i)].c_str(), int(row[size_t(i)].size()),
                              SQLITE_STATIC);
        sqlite3_step(entry);
        sqlite3_reset(entry);
        for (; next < rows.links.size() && rows.links[next][2] == qint64(e) + 1; ++next) {
            for (int i = 0; i < 3; ++i) sqlite3_bind_int64(link, i + 1, rows.links[next][size_t(i)]);
            sqlite3_step(link);
            sqlite3_reset(link);
        }
    }
    sqlite3_finalize(entry);
    sqlite3_finalize(link);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Run>
double Seconds(const Run& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both in turn in every iteration, each into a new empty database; the figures are medians.
void BM_ImportCsvAgainstPreparedInserts(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = ImportFile(dir);
    const QString database = dir.filePath(QStringLiteral("Kairova.cdb"));
    if (file.isEmpty()) {
        state.SkipWithError("no file to import");
        return;
    }
    const BareRows rows = RowsOf(file);
    std::vector<double> program, baseline, ratios;
    for (auto _ : state) {
        bool imported = EmptyDatabase(database);
        const double a = Seconds([&] { imported = imported && ImportProgram(file, database); });
        const bool emptied = EmptyDatabase(database);
        const double b = Seconds([&] { ImportBaseline(rows, database); });
        if (!imported || !emptied) {
            state.SkipWithError("the import failed");
            return;
        }
        program.push_back(a);
        baseline.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime(a + b);
    }
    state.counters["entries"] = kImportEntries;
    state.counters["kairova_s"] = Median(program);
    state.counters["prepared_inserts_s"] = Median(baseline);
    state.counters["ratio"] = Median(ratios);
}

}  // namespace

BENCHMARK(BM_ExportAllAgainstSqlite3)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ImportCsvAgainstPreparedInserts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
