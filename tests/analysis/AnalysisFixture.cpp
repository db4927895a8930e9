#include "tests/analysis/AnalysisFixture.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"

#include <gtest/gtest.h>

namespace AnalysisFixture {

void Exec(const QString& sql, const QStringList& params) {
    CAdoRecordset rs(AppDatabase);
    EXPECT_TRUE(rs.Open(sql, params)) << sql.toStdString();
}

void AddItem(const QString& table, int id, const QString& name, int priority, int parent) {
    if (table == QLatin1String("Subcategory"))
        Exec(QStringLiteral("INSERT INTO Subcategory (ID, Name, Priority, Parent) VALUES (%1, ?, %2, %3)")
                 .arg(id)
                 .arg(priority)
                 .arg(parent),
             {name});
    else
        Exec(QStringLiteral("INSERT INTO %1 (ID, Name, Priority) VALUES (%2, ?, %3)")
                 .arg(table)
                 .arg(id)
                 .arg(priority),
             {name});
}

int AddEntry(const Entry& entry) {
    CAdoRecordset rs(AppDatabase);
    int id = 1;
    if (rs.Open(QStringLiteral("SELECT COALESCE(MAX(ID), 0) + 1 FROM TimeRegister")))
        id = rs.GetFieldText(0).toInt();
    rs.Close();
    Exec(QStringLiteral(
             "INSERT INTO TimeRegister (ID, Description, OccurTime, Duration, People, Category, "
             "Subcategory, Status, Importance, Urgency) VALUES (%1, 'entry', '%2', %3, %4, %5, %6, %7, "
             "%8, %9)")
             .arg(id)
             .arg(entry.date.toString(Qt::ISODate))
             .arg(entry.duration)
             .arg(entry.people)
             .arg(entry.category)
             .arg(entry.subcategory)
             .arg(entry.status)
             .arg(entry.importance)
             .arg(entry.urgency));
    for (const int role : entry.roles)
        Exec(QStringLiteral("INSERT INTO RoleTime (Role, TimeRegister) VALUES (%1, %2)").arg(role).arg(id));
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
