#pragma once

#include "analysis/AnalysisResult.h"
#include "data/model/CPeriod.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <vector>

// Entries for analysis tests, written straight into the test database that AppDatabase points to.
namespace AnalysisFixture {

// One time entry with its roles; the reserved "none" rows (1) unless said otherwise.
struct Entry {
    QDate date = {};
    qint64 duration = 60;
    std::vector<int> roles = {};
    int people = 1;
    int category = 1;
    int subcategory = 1;
    int status = 0;
    int importance = 1;
    int urgency = 1;
};

// A fresh database and the US English locale, for the analyses run straight.
class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override;
    TestEnv m_env;
};

// The period "All".
CPeriod AllPeriod();

// The entry under the next free ID, with its RoleTime links; returns the ID.
int AddTimeEntry(const Entry& entry);

// The table as "name=figure" lines, and as full "id|name|type|figure|priority|urgent" lines.
QStringList NameFigures(const AnalysisResult& result);
QStringList FullLines(const AnalysisResult& result);

}  // namespace AnalysisFixture
