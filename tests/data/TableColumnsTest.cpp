/*
 * Compares the column positions that the code uses as constants with the column order in the
 * schema's own SQL. SchemaColumns cuts the names out of a CREATE TABLE statement, Named turns the
 * constants into a list of the same shape, and the test compares the two lists for each table. A
 * column that is added, moved or renamed on one side alone makes them differ.
 */
#include "data/Schema.h"
#include "data/TableColumns.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The column names of `table` in the order its CREATE TABLE statement in the schema gives them.
QStringList SchemaColumns(const QString& table) {
    // The lazy group ends at the first ");" so it does not run on into the next table, and the dot
    // has to match line breaks because a statement may span several lines.
    const QRegularExpression create(QStringLiteral("CREATE TABLE %1 \\((.*?)\\);").arg(table),
                                    QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = create.match(SchemaSql());
    QStringList names;
    if (!match.hasMatch())
        return names;
    // The first word of each part is the name. This relies on column definitions without commas of
    // their own: a type such as DECIMAL(4,2) would be split in two.
    for (const QString& column : match.captured(1).split(u',', Qt::SkipEmptyParts))
        names << column.trimmed().section(u' ', 0, 0);
    return names;
}

// The header's positions, written out as the list of names they stand for.
QStringList Named(const std::vector<std::pair<const char*, int>>& columns) {
    // The list starts with one empty string per column. A position out of range or used twice
    // leaves a gap, which then fails the comparison.
    QStringList names(qsizetype(columns.size()));
    for (const auto& [name, position] : columns) {
        if (position >= 0 && position < names.size())
            names[position] = QLatin1String(name);
    }
    return names;
}

TEST(TableColumns, EveryPositionIsTheSchemasColumnOrder) {
    using namespace NamedItemColumn;
    const std::vector<std::pair<const char*, int>> named = {
        {"ID", ID}, {"Name", Name}, {"Priority", Priority}, {"Note", Note}};
    const struct {
        const char* table;
        std::vector<std::pair<const char*, int>> columns;
    } kTables[] = {
        {"Role", named},
        {"People", named},
        {"Category", named},
        {"Subcategory",
         {{"ID", SubcategoryColumn::ID},
          {"Name", SubcategoryColumn::Name},
          {"Priority", SubcategoryColumn::Priority},
          {"Parent", SubcategoryColumn::Parent},
          {"Note", SubcategoryColumn::Note}}},
        {"TimeRegister",
         {{"ID", TimeRegisterColumn::ID},
          {"Description", TimeRegisterColumn::Description},
          {"OccurTime", TimeRegisterColumn::OccurTime},
          {"Duration", TimeRegisterColumn::Duration},
          {"People", TimeRegisterColumn::People},
          {"Category", TimeRegisterColumn::Category},
          {"Subcategory", TimeRegisterColumn::Subcategory},
          {"Status", TimeRegisterColumn::Status},
          {"Note", TimeRegisterColumn::Note},
          {"Importance", TimeRegisterColumn::Importance},
          {"Urgency", TimeRegisterColumn::Urgency}}},
        {"RoleTime",
         {{"ID", RoleTimeColumn::ID},
          {"Role", RoleTimeColumn::Role},
          {"TimeRegister", RoleTimeColumn::TimeRegister}}},
        {"Autonumber", {{"TableName", AutonumberColumn::TableName}, {"LastID", AutonumberColumn::LastID}}},
    };
    for (const auto& t : kTables) {
        const QStringList schema = SchemaColumns(QLatin1String(t.table));
        // An empty list means that the statement was not found, which is reported apart from a
        // wrong order.
        EXPECT_FALSE(schema.isEmpty()) << t.table;
        EXPECT_EQ(Named(t.columns), schema) << t.table;
    }
}

}  // namespace
