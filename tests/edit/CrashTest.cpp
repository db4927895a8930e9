#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>

// A child process saves, edits and deletes through the program's own paths and is killed at
// random moments (see CrashChild.cpp for its log). After every kill the database must be sound,
// every change the child had reported as committed must be there, the change under way when the
// kill came must be there whole or not at all, and no counter may lie below an issued identifier.
// After each check the test appends to the log what it found of the change under way, so the
// log stays the history of what is stored.

namespace {

struct Entry {
    int minutes = 0;
    QString description;
    QStringList roles;  // names, in link order: the primary first

    bool operator==(const Entry& other) const {
        return minutes == other.minutes && description == other.description && !roles.isEmpty() &&
               roles.size() == other.roles.size() && roles.first() == other.roles.first() &&
               QSet<QString>(roles.begin(), roles.end()) ==
                   QSet<QString>(other.roles.begin(), other.roles.end());
    }
};

// Fields 2.. of an "n" or "e" line: minutes, primary role, roles, description.
Entry EntryOf(const QStringList& fields) {
    QStringList roles = {fields.value(3)};
    for (const QString& name : fields.value(4).split(u',')) {
        if (name != roles.first())
            roles << name;
    }
    return Entry{fields.value(2).toInt(), fields.value(5), roles};
}

struct Figures {
    int kills = 0;
    int inTransaction = 0;      // kills that left a journal behind: a write was under way
    int committed = 0;          // changes the child reported as committed
    QMap<QString, int> byKind;  // ... by the letter of their commit line
    int cutOff = 0;             // changes under way at a kill
    int cutOffStored = 0;       // ... that were found stored whole
};

// What the log says is stored.
struct Model {
    QMap<QString, Entry> entries;
    QSet<QString> gone;                  // deleted entries
    QMap<QString, QString> made;         // "Table:id" of CreateIfMissing -> name
    QSet<QString> deletedOwners;         // "Role:id", "Category:id"
    std::optional<QStringList> pending;  // the change begun and not reported as committed
};

// Replays the log; a message when it contradicts itself (an identifier issued twice, a failure).
QString ReadLog(const QString& path, Model& model, Figures& figures) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    figures.committed = 0;
    figures.byKind.clear();
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split(u'\t');
        const QString kind = f.value(0);
        if (kind == "F")
            return "the child failed: " + f.value(1);
        if (kind == "K") {
            model.pending.reset();
            continue;
        }
        if (kind.isEmpty())
            continue;
        if (kind[0].isLower()) {
            model.pending = f;
            continue;
        }
        if (!model.pending || model.pending->value(0) != kind.toLower())
            return "a commit without its change: " + QString::fromUtf8(raw);
        const QStringList begun = *model.pending;
        model.pending.reset();
        ++figures.committed;
        ++figures.byKind[kind];
        if (kind == "N") {
            if (model.entries.contains(f[2]) || model.gone.contains(f[2]))
                return "entry " + f[2] + " was issued twice";
            model.entries[f[2]] = EntryOf(begun);
        } else if (kind == "E") {
            model.entries[f[1]] = EntryOf(begun);
        } else if (kind == "D") {
            model.entries.remove(f[1]);
            model.gone << f[1];
        } else if (kind == "R" || kind == "C") {
            for (const QString& id : begun.value(2).split(u',', Qt::SkipEmptyParts)) {
                model.entries.remove(id);
                model.gone << id;
            }
            model.deletedOwners << (kind == "R" ? "Role:" : "Category:") + f[1];
        } else if (kind == "M") {
            const QString key = f[1] + u':' + f[2];
            if (model.made.contains(key))
                return key + " was issued twice";
            model.made[key] = f[3];
        }
    }
    return QString();
}

// What is stored.
struct Snapshot {
    QMap<QString, Entry> entries;
    QMap<QString, QString> named;  // "Table:id" -> name
};

class CCheckDb {
public:
    explicit CCheckDb(const QString& path) : m_connection(path), m_rs(m_connection) {}
    // Rows of two columns joined by '|'; `ok` turns false when the query fails.
    QList<QStringList> Rows(const QString& sql, bool& ok) {
        QList<QStringList> rows;
        if (!m_rs.Open(sql)) {
            ok = false;
            return rows;
        }
        for (m_rs.MoveFirst(); !m_rs.IsEOF(); m_rs.MoveNext())
            rows << QStringList{m_rs.GetFieldText(0), m_rs.GetFieldText(1), m_rs.GetFieldText(2)};
        m_rs.Close();
        return rows;
    }

private:
    CAdoConnection m_connection;
    CAdoRecordset m_rs;
};

// The sound-store rules that hold whatever the log says; each query counts the rows breaking one.
const char* const kBrokenRules[][2] = {
    {"an entry without links",
     "SELECT COUNT(*) FROM TimeRegister WHERE ID NOT IN (SELECT TimeRegister FROM RoleTime)"},
    {"a link without its entry",
     "SELECT COUNT(*) FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister)"},
    {"a link to a missing role", "SELECT COUNT(*) FROM RoleTime WHERE Role NOT IN (SELECT ID FROM Role)"},
    {"an entry of a missing category",
     "SELECT COUNT(*) FROM TimeRegister WHERE Category NOT IN (SELECT ID FROM Category)"},
    {"an entry of a missing person",
     "SELECT COUNT(*) FROM TimeRegister WHERE People NOT IN (SELECT ID FROM People)"},
};

void CheckStore(CCheckDb& db, QStringList& faults) {
    bool ok = true;
    if (db.Rows("PRAGMA integrity_check", ok).value(0).value(0) != "ok")
        faults << "integrity_check is not ok";
    for (const auto& rule : kBrokenRules) {
        if (db.Rows(QLatin1String(rule[1]), ok).value(0).value(0) != "0")
            faults << QLatin1String(rule[0]);
    }
    // A counter below a stored identifier would issue that identifier again.
    for (const char* table : {"TimeRegister", "RoleTime", "Role", "People", "Category", "Subcategory"}) {
        const QString sql = QStringLiteral(
                                "SELECT COUNT(*), IFNULL((SELECT MAX(ID) FROM %1), 0) <= MAX(LastID) FROM "
                                "Autonumber WHERE TableName = '%1'")
                                .arg(table);
        const QStringList row = db.Rows(sql, ok).value(0);
        if (row.value(0) != "1" || row.value(1) != "1")
            faults << QStringLiteral("the counter of %1 is behind its identifiers").arg(table);
    }
    if (!ok)
        faults << "a check query failed";
}

Snapshot ReadStore(CCheckDb& db) {
    Snapshot snapshot;
    bool ok = true;
    for (const QStringList& row : db.Rows("SELECT ID, Description, Duration FROM TimeRegister", ok))
        snapshot.entries[row[0]] = Entry{row[2].toInt(), row[1], {}};
    for (const QStringList& row :
         db.Rows("SELECT RoleTime.TimeRegister, Role.Name FROM RoleTime JOIN Role ON "
                 "Role.ID = RoleTime.Role ORDER BY RoleTime.ID",
                 ok)) {
        if (snapshot.entries.contains(row[0]))
            snapshot.entries[row[0]].roles << row[1];
    }
    for (const char* table : {"Role", "People", "Category"}) {
        for (const QStringList& row : db.Rows(QStringLiteral("SELECT ID, Name FROM %1").arg(table), ok))
            snapshot.named[QLatin1String(table) + u':' + row[0]] = row[1];
    }
    return snapshot;
}

// Judges the change under way: nothing of it stored (empty result), all of it (the commit line
// to append to the log), or a part (a fault).
QString JudgePending(const QStringList& begun, const Model& model, const Snapshot& stored,
                     QStringList& faults) {
    const QString kind = begun[0];
    if (kind == "n") {
        const Entry expected = EntryOf(begun);
        QStringList unknown;
        for (auto it = stored.entries.cbegin(); it != stored.entries.cend(); ++it) {
            if (!model.entries.contains(it.key()))
                unknown << it.key();
        }
        if (unknown.isEmpty())
            return QString();
        if (unknown.size() == 1 && stored.entries[unknown[0]] == expected)
            return "N\t" + begun[1] + u'\t' + unknown[0];
        faults << "a new entry stored in part or more than once: " + unknown.join(u',');
    } else if (kind == "e" || kind == "d") {
        const QString id = begun[1];
        if (!stored.entries.contains(id)) {
            if (kind == "d")
                return "D\t" + id;
            faults << "the edited entry " + id + " is gone";
        } else if (stored.entries[id] == model.entries.value(id)) {
            return QString();
        } else if (kind == "e" && stored.entries[id] == EntryOf(begun)) {
            return "E\t" + id;
        } else {
            faults << "entry " + id + " is changed in part";
        }
    } else if (kind == "r" || kind == "c") {
        const QString owner = (kind == "r" ? "Role:" : "Category:") + begun[1];
        int kept = 0, takenAway = 0;
        for (const QString& id : begun.value(2).split(u',', Qt::SkipEmptyParts)) {
            if (!stored.entries.contains(id))
                ++takenAway;
            else if (stored.entries[id] == model.entries.value(id))
                ++kept;
        }
        const int count = int(begun.value(2).split(u',', Qt::SkipEmptyParts).size());
        if (stored.named.contains(owner) && kept == count)
            return QString();
        if (!stored.named.contains(owner) && takenAway == count)
            return kind.toUpper() + u'\t' + begun[1];
        faults << owner + " is deleted in part";
    } else if (kind == "m") {
        QStringList found;
        for (auto it = stored.named.cbegin(); it != stored.named.cend(); ++it) {
            if (it.key().startsWith(begun[1] + u':') && it.value() == begun[2])
                found << it.key().section(u':', 1);
        }
        if (found.size() == 1)
            return "M\t" + begun[1] + u'\t' + found[0] + u'\t' + begun[2];
        if (!found.isEmpty())
            faults << begun[2] + " was made twice";
    }
    return QString();
}

// The entries the change under way may have changed.
QStringList Affected(const std::optional<QStringList>& pending) {
    const QString kind = pending ? pending->value(0) : QString();
    if (kind == "e" || kind == "d")
        return {pending->value(1)};
    if (kind == "r" || kind == "c")
        return pending->value(2).split(u',', Qt::SkipEmptyParts);
    return {};
}

// Every fault of the store after a kill; appends the judgement of the change under way to the log.
QStringList CheckAfterKill(const QString& dbPath, const QString& logPath, Figures& figures) {
    Model model;
    QStringList faults;
    const QString logFault = ReadLog(logPath, model, figures);
    if (!logFault.isEmpty())
        return {logFault};
    CCheckDb db(dbPath);
    CheckStore(db, faults);
    const Snapshot stored = ReadStore(db);
    const QStringList affected = Affected(model.pending);
    for (auto it = model.entries.cbegin(); it != model.entries.cend(); ++it) {
        if (affected.contains(it.key()))
            continue;
        if (!stored.entries.contains(it.key()))
            faults << "the committed entry " + it.key() + " is gone";
        else if (!(stored.entries[it.key()] == it.value()))
            faults << "the committed entry " + it.key() + " differs from what was saved";
    }
    for (const QString& id : model.gone) {
        if (stored.entries.contains(id))
            faults << "the deleted entry " + id + " is back";
    }
    // A made role or category the cut-off change was deleting is judged with that change.
    const QString kind = model.pending ? model.pending->value(0) : QString();
    const QString pendingOwner = kind == "r" || kind == "c"
                                     ? (kind == "r" ? "Role:" : "Category:") + model.pending->value(1)
                                     : QString();
    for (auto it = model.made.cbegin(); it != model.made.cend(); ++it) {
        if (it.key() != pendingOwner && !model.deletedOwners.contains(it.key()) &&
            stored.named.value(it.key()) != it.value())
            faults << "the made item " + it.key() + " is gone";
    }
    QString resolution;
    if (model.pending) {
        ++figures.cutOff;
        resolution = JudgePending(*model.pending, model, stored, faults);
    } else {
        for (auto it = stored.entries.cbegin(); it != stored.entries.cend(); ++it) {
            if (!model.entries.contains(it.key()))
                faults << "entry " + it.key() + " is stored but was never saved";
        }
    }
    figures.cutOffStored += !resolution.isEmpty();
    QFile log(logPath);
    if (log.open(QIODevice::Append))
        log.write((resolution.isEmpty() ? QString() : resolution + u'\n').toUtf8() + "K\n");
    return faults;
}

// A store with three roles, two people and one category, and its counters.
void SeedStore(TestEnv& env) {
    env.MakeDatabase();
    CAdoRecordset rs(AppDatabase);
    for (const char* sql :
         {"INSERT INTO Role VALUES(2,'Author',1,'')", "INSERT INTO Role VALUES(3,'Editor',1,'')",
          "INSERT INTO Role VALUES(4,'Coach',1,'')", "INSERT INTO People VALUES(2,'Ann',1,'')",
          "INSERT INTO People VALUES(3,'Bob',1,'')", "INSERT INTO Category VALUES(2,'Work',1,'')",
          "INSERT INTO Autonumber VALUES('Role',4)", "INSERT INTO Autonumber VALUES('People',3)",
          "INSERT INTO Autonumber VALUES('Category',2)", "INSERT INTO Autonumber VALUES('Subcategory',1)",
          "INSERT INTO Autonumber VALUES('TimeRegister',0)", "INSERT INTO Autonumber VALUES('RoleTime',0)"})
        ASSERT_TRUE(rs.Open(QLatin1String(sql)));
    rs.Close();
    AppDatabase.SetPath(QString());
}

struct Outcome {
    Figures figures;
    QStringList faults;  // of the first kill that found any
};

// Starts and kills the child up to `kills` times, checking the store after each kill; stops at
// the first kill that finds a fault.
Outcome KillRepeatedly(int kills, bool transactions) {
    TestEnv env;
    SeedStore(env);
    const QString db = env.DatabasePath();
    const QString log = env.Dir() + "/changes.log";
    std::mt19937 dice(20240314);
    Outcome outcome;
    QStringList arguments = {db, log, QString()};
    if (!transactions)
        arguments << "--no-transactions";
    for (int run = 0; run < kills && outcome.faults.isEmpty(); ++run) {
        QProcess child;
        arguments[2] = QString::number(run);
        const qint64 logged = QFileInfo(log).size();
        child.start(QStringLiteral(KAIROVA_CRASH_CHILD), arguments);
        if (!child.waitForStarted())
            return {outcome.figures, {"the child did not start"}};
        // The kill falls at a random moment after the child began its first change of this run,
        // however slowly a busy machine starts it.
        for (int waited = 0; QFileInfo(log).size() == logged && waited < 60000; waited += 5)
            QThread::msleep(5);
        QThread::msleep(dice() % 260);
        child.kill();
        child.waitForFinished();
        if (child.exitStatus() != QProcess::CrashExit) {
            outcome.faults << QStringLiteral("the child ended by itself, code %1: %2")
                                  .arg(child.exitCode())
                                  .arg(QString::fromLocal8Bit(child.readAllStandardError()));
        }
        ++outcome.figures.kills;
        outcome.figures.inTransaction += QFile(db + "-journal").size() > 0;
        outcome.faults += CheckAfterKill(db, log, outcome.figures);
    }
    return outcome;
}

void Report(const char* what, const Outcome& outcome) {
    const Figures& f = outcome.figures;
    std::cout << what << ": " << f.kills << " kills, " << f.inTransaction << " inside a write transaction, "
              << f.committed << " changes committed (N " << f.byKind.value("N") << ", E "
              << f.byKind.value("E") << ", D " << f.byKind.value("D") << ", R " << f.byKind.value("R")
              << ", C " << f.byKind.value("C") << ", M " << f.byKind.value("M") << "), " << f.cutOff
              << " cut off (" << f.cutOffStored << " of them stored whole), faults: " << outcome.faults.size()
              << std::endl;
    for (const QString& fault : outcome.faults) std::cout << "  " << fault.toStdString() << std::endl;
}

int KillCount() {
    const int configured = qEnvironmentVariableIntValue("KAIROVA_CRASH_KILLS");
    return configured > 0 ? configured : 20;
}

}  // namespace

TEST(CrashTest, KilledChangesAreStoredWholeOrNotAtAll) {
    const Outcome outcome = KillRepeatedly(KillCount(), true);
    Report("crash test", outcome);
    EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(u'\n').toStdString();
    EXPECT_EQ(outcome.figures.kills, KillCount());
    EXPECT_GT(outcome.figures.committed, outcome.figures.kills);
    EXPECT_GT(outcome.figures.inTransaction, 0);
}

// The control: the same harness with transactions switched off must find lost or half-made
// changes, or it could not find them with transactions on either.
TEST(CrashTest, HarnessFindsHalfChangesWithoutTransactions) {
    const Outcome outcome = KillRepeatedly(60, false);
    Report("control without transactions", outcome);
    EXPECT_FALSE(outcome.faults.isEmpty());
}
