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
#include <random>
#include <sys/wait.h>

// A child process saves and edits entries through the real sheet and save sequence and is
// killed at random moments. After every kill the database must be sound, every entry whose save
// had committed must be there whole, and no identifier may have been issued twice.

namespace {

const QStringList kRoleNames = {"Author", "Editor", "Coach"};  // IDs 2, 3, 4

struct LoggedEntry {
    int minutes = 0;
    QString primary;
    QSet<QString> roles;  // names, the primary among them
    QString description;  // as last committed
    QString pending;      // an edit begun but not logged as committed
};

struct Figures {
    int kills = 0;
    int inTransaction = 0;  // kills that left a journal behind: a write was under way
    int entries = 0;
    int edits = 0;
    int interruptedEdits = 0;
};

class CheckDb {
public:
    explicit CheckDb(const QString& path) : m_connection(path), m_rs(m_connection) {}
    QStringList Rows(const QString& sql) {
        QStringList rows;
        EXPECT_TRUE(m_rs.Open(sql)) << sql.toStdString();
        for (m_rs.MoveFirst(); !m_rs.IsEOF(); m_rs.MoveNext())
            rows << m_rs.GetFieldText(0) + (sql.contains(u',') ? u'|' + m_rs.GetFieldText(1) : QString());
        m_rs.Close();
        return rows;
    }
    QString Value(const QString& sql) { return Rows(sql).value(0); }

private:
    CAdoConnection m_connection;
    CAdoRecordset m_rs;
};

// Reads the child's log; false when an identifier was logged as issued twice.
bool ReadLog(const QString& path, QMap<QString, LoggedEntry>& entries, Figures& figures) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> lines = file.readAll().split('\n');
    figures.entries = figures.edits = figures.interruptedEdits = 0;
    for (const QByteArray& raw : lines) {
        const QStringList parts = QString::fromUtf8(raw).split(u' ');
        if (parts.size() < 3)
            continue;
        const QString id = parts[1];
        if (parts[0] == "N") {
            if (entries.contains(id)) {
                ADD_FAILURE() << "entry " << id.toStdString() << " was issued twice";
                return false;
            }
            LoggedEntry& entry = entries[id];
            entry.minutes = parts[2].toInt();
            entry.primary = QString(parts[3]).replace(u'_', u' ');
            entry.roles = {entry.primary};
            if (parts[4] != "-") {
                for (const QString& roleId : parts[4].split(u','))
                    entry.roles << kRoleNames[roleId.toInt() - 2];
            }
            entry.description = parts.mid(5).join(u' ');
            ++figures.entries;
        } else if (!entries.contains(id)) {
            continue;  // an entry whose own line the kill cut off: the checks of every row cover it
        } else if (parts[0] == "B") {
            entries[id].pending = parts.mid(2).join(u' ');
        } else if (parts[0] == "E") {
            entries[id].description = parts.mid(2).join(u' ');
            entries[id].pending.clear();
            ++figures.edits;
        }
    }
    for (const LoggedEntry& entry : entries) figures.interruptedEdits += !entry.pending.isEmpty();
    return true;
}

void CheckAfterKill(const QString& db, const QString& log, Figures& figures) {
    CheckDb check(db);
    ASSERT_EQ(check.Value("PRAGMA integrity_check"), "ok");
    QMap<QString, LoggedEntry> entries;
    ASSERT_TRUE(ReadLog(log, entries, figures));
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const LoggedEntry& entry = it.value();
        SCOPED_TRACE("entry " + it.key().toStdString());
        const QString row =
            check.Value("SELECT Description, Duration FROM TimeRegister WHERE ID = " + it.key());
        ASSERT_FALSE(row.isEmpty()) << "a committed entry is gone";
        const QString description = row.section(u'|', 0, 0);
        EXPECT_TRUE(description == entry.description ||
                    (!entry.pending.isEmpty() && description == entry.pending))
            << description.toStdString();
        EXPECT_EQ(row.section(u'|', 1).toInt(), entry.minutes);
        const QStringList links = check.Rows(
            "SELECT Role.Name FROM RoleTime JOIN Role ON Role.ID = RoleTime.Role WHERE RoleTime.TimeRegister "
            "= " +
            it.key() + " ORDER BY RoleTime.ID");
        ASSERT_FALSE(links.isEmpty()) << "an entry without its links";
        EXPECT_EQ(links.first(), entry.primary) << "the primary link is not the lowest";
        EXPECT_EQ(QSet<QString>(links.begin(), links.end()), entry.roles);
        EXPECT_EQ(links.size(), entry.roles.size());
    }
    // Also the entries whose log line the kill cut off: whole, and no link without its entry.
    EXPECT_EQ(
        check.Value("SELECT COUNT(*) FROM TimeRegister WHERE ID NOT IN (SELECT TimeRegister FROM RoleTime)"),
        "0");
    EXPECT_EQ(
        check.Value("SELECT COUNT(*) FROM RoleTime WHERE TimeRegister NOT IN (SELECT ID FROM TimeRegister)"),
        "0");
    // A counter below a stored identifier would issue that identifier again.
    for (const char* table : {"TimeRegister", "RoleTime", "Role", "People", "Category", "Subcategory"}) {
        SCOPED_TRACE(table);
        const QString sql =
            QStringLiteral(
                "SELECT COUNT(*), IFNULL((SELECT MAX(ID) FROM %1), 0) <= MAX(LastID) FROM Autonumber WHERE "
                "TableName = '%1'")
                .arg(table);
        EXPECT_EQ(check.Rows(sql).value(0), "1|1");
    }
}

int KillCount() {
    const int configured = qEnvironmentVariableIntValue("KAIROVA_CRASH_KILLS");
    return configured > 0 ? configured : 120;
}

}  // namespace

TEST(CrashTest, KilledSavesLeaveWholeEntriesAndUniqueIdentifiers) {
    TestEnv env;
    env.MakeDatabase();
    {
        CAdoRecordset rs(AppDatabase);
        for (const char* sql :
             {"INSERT INTO Role VALUES(2,'Author',1,'')", "INSERT INTO Role VALUES(3,'Editor',1,'')",
              "INSERT INTO Role VALUES(4,'Coach',1,'')", "INSERT INTO People VALUES(2,'Ann',1,'')",
              "INSERT INTO People VALUES(3,'Bob',1,'')", "INSERT INTO Category VALUES(2,'Work',1,'')",
              "INSERT INTO Autonumber VALUES('Role',4)", "INSERT INTO Autonumber VALUES('People',3)",
              "INSERT INTO Autonumber VALUES('Category',2)", "INSERT INTO Autonumber VALUES('Subcategory',1)",
              "INSERT INTO Autonumber VALUES('TimeRegister',0)",
              "INSERT INTO Autonumber VALUES('RoleTime',0)"})
            ASSERT_TRUE(rs.Open(QLatin1String(sql)));
    }
    AppDatabase.SetPath(QString());
    const QString db = env.DatabasePath();
    const QString log = env.Dir() + "/saves.log";
    std::mt19937 dice(20240314);
    Figures figures;
    for (int run = 0; run < KillCount(); ++run) {
        QProcess child;
        const qint64 logged = QFileInfo(log).size();
        child.start(QStringLiteral(KAIROVA_CRASH_CHILD), {db, log, QString::number(run)});
        ASSERT_TRUE(child.waitForStarted());
        // The kill falls at a random moment after the child's first commit of this run, however
        // slowly a busy machine starts it.
        for (int waited = 0; QFileInfo(log).size() == logged && waited < 60000; waited += 5)
            QThread::msleep(5);
        QThread::msleep(dice() % 260);
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit)
            << "the child ended by itself, code " << child.exitCode() << ": "
            << child.readAllStandardError().toStdString();
        ++figures.kills;
        figures.inTransaction += QFile(db + "-journal").size() > 0;
        CheckAfterKill(db, log, figures);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure())
            break;
    }
    EXPECT_GT(figures.entries, figures.kills);
    EXPECT_GT(figures.inTransaction, 0);
    std::cout << "crash test: " << figures.kills << " kills, " << figures.inTransaction
              << " inside a write transaction; " << figures.entries << " entries and " << figures.edits
              << " edits committed, " << figures.interruptedEdits << " edits cut off" << std::endl;
}
