#pragma once

#include "tests/support/QtPrinters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private home for one test: settings, data and home folders inside a temporary directory, and a
// fresh database made from the schema that AppDatabase points to. Restores nothing global but
// closes the connection when it goes.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString Dir() const { return m_dir.path(); }
    QString DatabasePath() const { return m_dir.path() + QStringLiteral("/Kairova.cdb"); }

    // Makes the database at DatabasePath(), points AppDatabase at it and resets the counters.
    void MakeDatabase();

    // Runs one statement straight through SQLite on a second connection; returns the first
    // column of every row joined with '|' per row and '\n' between rows.
    QString Query(const QString& sql) const;
    // The same statement's rows, each the texts of its columns.
    QList<QStringList> Rows(const QString& sql) const;

    // Every row of the entries, their role links and the four lists, in ID order, as Query gives
    // them: what a change must leave as it was.
    QString ListRows() const;
    // ListRows() and the counters.
    QString AllRows() const;

private:
    QTemporaryDir m_dir;
};
