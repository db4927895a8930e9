#pragma once

#include "resources/StringTable.h"
#include "tests/support/TestEnv.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class CMainApp;
class CMainView;

// A private home with US dates and the clock at Wednesday 14 January 2004; the database of the
// start-up tests lives where the program looks for it, in the user's data folder.
class ReliabilityFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // KAIROVA_LONG_RUN set: the suites sweep finely (the reliability_long target sets it).
    static bool LongVariant() { return qEnvironmentVariableIsSet("KAIROVA_LONG_RUN"); }

    QString ProgramFolder() const { return m_env.Dir() + QStringLiteral("/bin"); }
    static QString DataFolder();
    static QString DataFolderDatabase() { return DataFolder() + QStringLiteral("/Kairova.cdb"); }

    static QByteArray Bytes(const QString& path);
    static void WriteFile(const QString& path, const QByteArray& bytes);

    // A real database at `path` holding `entries` time entries (IDs 2 on, their counters, one
    // role link each); AppDatabase is left pointing nowhere.
    static void MakeFilledDatabase(const QString& path, int entries);

    // One start-up that shows exactly the message `expected` (with %1 the database's path), or
    // none when it is empty.
    static bool Start(CMainApp& app, const QString& expected = QString());

    // Runs `sql` on the file through a connection of its own; false when it failed.
    static bool ExecOn(const QString& path, const char* sql);
    // The first column of every row of `sql`, joined by ','. Read read-write, as the next program
    // would: a journal a failed write left behind is rolled back first.
    static QString QueryOn(const QString& path, const QString& sql);
    // integrity_check is ok and every counter covers the IDs of its table.
    static void ExpectSound(const QString& path);

    // A message as the commands below report it: "caption: text".
    static QString Said(StringId caption, StringId text);
    // New in `view`, the sheet filled in with `description`, half an hour and `role` when given (a
    // new one: the question is answered Yes, like every message). Returns what the program said;
    // a sheet that opens again after a failed save (showing what was typed) is cancelled and
    // said as Reopened().
    static QStringList NewEntryThrough(CMainView& view, const QString& description,
                                       const QString& role = QString());
    static QString Reopened() { return QStringLiteral("Time Register: opened again"); }
    // Delete on the first listed row, answered Yes. Returns what the program said.
    static QStringList DeleteFirstThrough(CMainView& view);

    TestEnv m_env;
};
