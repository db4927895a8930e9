#pragma once

#include "tests/support/TestEnv.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// What one run of the real program as a command gave.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// A fresh database and a private home; the program is run as a command in English and in UTC,
// with no display and no Qt platform named, as from a terminal without a desktop.
class CliFixture : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    // The program with `arguments`, `input` on its standard input.
    CliRun Run(const QStringList& arguments, const QByteArray& input = QByteArray()) const;
    // The same on the fixture's database (--database).
    CliRun RunOn(QStringList arguments, const QByteArray& input = QByteArray()) const;

    // Roles, people, categories with subcategories and entries around `today`, with texts that
    // need quoting (commas, quotes, line breaks, blanks at the ends), the reserved primary role
    // before a further role, and a day's entries out of ID order, as the window stores them.
    static void FillSample(const QDate& today);

    // The records of a CSV text, the header first.
    static QList<QStringList> CsvRecords(const QByteArray& csv);

    TestEnv m_env;
};
