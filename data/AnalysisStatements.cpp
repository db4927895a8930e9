#include "data/AnalysisStatements.h"

namespace {

// The columns of the entry queries, by items and then by figures.
const char* const kEntryColumns[3][3] = {
    {"SELECT RoleTime.Role, TimeRegister.Duration ",
     "SELECT RoleTime.Role, TimeRegister.Duration, TimeRegister.Importance, TimeRegister.Urgency ",
     "SELECT RoleTime.Role, TimeRegister.Status, TimeRegister.ID "},
    {"SELECT People, Duration FROM TimeRegister ",
     "SELECT People, Duration, Importance, Urgency FROM TimeRegister ",
     "SELECT People,Status FROM TimeRegister "},
    {"SELECT Category, Subcategory, Duration FROM TimeRegister ",
     "SELECT Category, Subcategory, Duration, Importance, Urgency FROM TimeRegister ",
     "SELECT Category, Subcategory, Status FROM TimeRegister "},
};

// The roles of the entries are their links.
const char kRoleTimeJoin[] =
    "FROM RoleTime INNER JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID ";

}  // namespace

QString EntryFiguresQuery(CountedItems items, EntryFigures figures, const QString& condition) {
    QString sql = QLatin1String(kEntryColumns[int(items)][int(figures)]);
    if (items == CountedItems::Roles)
        sql += QLatin1String(kRoleTimeJoin);
    return sql + condition;
}

QString LevelMinutesQuery(bool importance, const QString& condition) {
    return (importance ? QStringLiteral("SELECT Duration, Importance FROM TimeRegister")
                       : QStringLiteral("SELECT Duration, Urgency FROM TimeRegister")) +
           condition;
}

QString CountedItemsQuery(CountedItems items, EntryFigures figures) {
    // The priority comparisons of roles and of people read whole rows; the minutes of people name
    // their columns without blanks.
    const bool wholeRows = figures == EntryFigures::Levels && items != CountedItems::Categories;
    const char* columns = wholeRows ? "*"
                          : figures == EntryFigures::Minutes && items == CountedItems::People
                              ? "ID,Name,Priority"
                              : "ID, Name, Priority";
    const char* table = items == CountedItems::Roles    ? "Role"
                        : items == CountedItems::People ? "People"
                                                        : "Category";
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY Priority, Name")
        .arg(QLatin1String(columns), QLatin1String(table));
}

QString SubcategoriesQuery(qint64 categoryId) {
    return QStringLiteral(
               "SELECT ID, Name, Priority, Parent FROM Subcategory WHERE Parent = %1"
               " ORDER BY Priority, Name")
        .arg(categoryId);
}

QString EntryDaysQuery() {
    return QStringLiteral("SELECT OccurTime FROM TimeRegister ORDER BY OccurTime ASC");
}
