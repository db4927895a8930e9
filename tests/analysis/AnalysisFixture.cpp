/*
 * Writes time entries into the test database behind AppDatabase and turns analysis results into
 * text lines that tests can compare. SetUp fixes the locale and makes the database, which has to
 * exist before AddTimeEntry looks for a free ID in it. NameFigures and FullLines keep the row
 * order of the result, so comparing their lists checks the sorting too.
 */
#include "tests/analysis/AnalysisFixture.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"

#include <QLocale>

namespace AnalysisFixture {

namespace {

// An empty table gives 1 through COALESCE, and so does a query that fails to open.
int NextId(const QString& table) {
    CAdoRecordset rs(AppDatabase);
    if (!rs.Open(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM %1").arg(table)))
        return 1;
    return rs.GetFieldInt(0);
}

}  // namespace

void AnalysisTest::SetUp() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_env.MakeDatabase();
}

CPeriod AllPeriod() {
    CPeriod period;
    period.SetCommand(ID_PERIOD_ALL);
    return period;
}

int AddTimeEntry(const Entry& entry) {
    const int id = NextId(QStringLiteral("TimeRegister"));
    AddEntry({.id = id,
              .date = entry.date.toString(Qt::ISODate),
              .minutes = entry.duration,
              .description = QStringLiteral("entry"),
              .status = entry.status,
              .importance = entry.importance,
              .urgency = entry.urgency,
              .people = entry.people,
              .category = entry.category,
              .subcategory = entry.subcategory});
    // The ID is looked up again for each link, because the link before it has raised the maximum.
    for (const int role : entry.roles) AddRoleLink(NextId(QStringLiteral("RoleTime")), role, id);
    return id;
}

QStringList NameFigures(const AnalysisResult& result) {
    QStringList lines;
    for (const AnalysisRow& row : result.rows) lines << row.name + u'=' + row.figure;
    return lines;
}

QStringList FullLines(const AnalysisResult& result) {
    QStringList lines;
    for (const AnalysisRow& row : result.rows)
        lines << QStringList{row.id, row.name, row.type, row.figure, row.priority, row.urgent}.join(u'|');
    return lines;
}

}  // namespace AnalysisFixture
