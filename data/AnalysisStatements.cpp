#include "data/AnalysisStatements.h"

namespace {

// By CountedItems: the kind of the kept totals, the items' columns of the entries and where the
// entries' figures are read.
struct ItemsRow {
    int kind;
    const char* columns;
    const char* source;
};
const ItemsRow kItems[4] = {
    {0, "Item, Sub", "LinkContributions"},
    {1, "People, 0", "EntryFigures"},
    {2, "Category, Subcategory", "EntryFigures"},
    {3, "Importance, Urgency", "EntryFigures"},
};

// By EntryFigures: the columns of the entries' rows and those of the kept totals.
const char* const kFigureColumns[4][2] = {
    {"Minutes", "Minutes"},
    {"Minutes, ImportanceMinutes, UrgencyMinutes", "Minutes, ImportanceMinutes, UrgencyMinutes"},
    {"Entries, Status0, Status1, Status2, Status3", "Entries, Status0, Status1, Status2, Status3"},
    {"OccurTime, Minutes", "Month || '-01', Minutes"},
};

// The month of a stored day as the kept totals name it: 'YYYY-MM'.
QString MonthOf(const QString& day) {
    return day.left(7);
}

// The first month text after every day of `month`: its last character one up. Text order, not
// the calendar's: it also orders texts that are no dates, as the stored days are compared.
QString NextMonthText(const QString& month) {
    QString next = month;
    next[next.size() - 1] = QChar(next.back().unicode() + 1);
    return next;
}

class CQueryBuilder {
public:
    CQueryBuilder(CountedItems items, EntryFigures figures)
        : m_items(kItems[int(items)]),
          m_figures(QLatin1String(kFigureColumns[int(figures)][0])),
          m_keptFigures(QLatin1String(kFigureColumns[int(figures)][1])) {}

    // The entries' own rows from the day `from` on and before or up to `to` (`upper` "<" or
    // "<="); an empty text leaves that side open.
    void AddEntries(const QString& from, const QString& upper, const QString& to) {
        QStringList where;
        if (!from.isEmpty())
            Bound(where, QStringLiteral("OccurTime >="), from);
        if (!to.isEmpty())
            Bound(where, QStringLiteral("OccurTime ") + upper, to);
        AddEntriesWhere(where);
    }
    // The kept totals of the months from `first` to before `end` (either empty: no bound).
    void AddKeptMonths(const QString& first, const QString& end) {
        QStringList where{QStringLiteral("Kind = %1").arg(m_items.kind)};
        if (!first.isEmpty())
            Bound(where, QStringLiteral("Month >="), first);
        if (!end.isEmpty())
            Bound(where, QStringLiteral("Month <"), end);
        Add(QStringLiteral("SELECT Item, Sub, %1 FROM EntryTotals").arg(m_keptFigures), where);
    }
    // The entries' own rows that pass `condition`.
    void AddEntriesWhere(const QStringList& condition) {
        Add(QStringLiteral("SELECT %1, %2 FROM %3")
                .arg(QLatin1String(m_items.columns), m_figures, QLatin1String(m_items.source)),
            condition);
    }
    BoundQuery Query() const { return {m_parts.join(QStringLiteral(" UNION ALL ")), m_params}; }

private:
    void Bound(QStringList& where, const QString& test, const QString& value) {
        where << test + QStringLiteral(" ?");
        m_params << value;
    }
    void Add(const QString& select, const QStringList& where) {
        m_parts << (where.isEmpty()
                        ? select
                        : select + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")));
    }

    ItemsRow m_items;
    QString m_figures;
    QString m_keptFigures;
    QStringList m_parts;
    QStringList m_params;
};

}  // namespace

BoundQuery EntryFiguresQuery(CountedItems items, EntryFigures figures, const EntryDays& days, bool kept) {
    const QString from = days.from.isValid() ? days.from.toString(Qt::ISODate) : QString();
    const QString to = days.to.isValid() ? days.to.toString(Qt::ISODate) : QString();
    const QString upper = QLatin1String(days.toIncluded ? "<=" : "<");
    // The whole months of the period: from the first month text after the first day's month to
    // before the last day's. Every stored day whose text lies between them is in one of them.
    const QString firstMonth = from.isEmpty() ? QString() : NextMonthText(MonthOf(from));
    const QString endMonth = MonthOf(to);
    const bool months = kept && (firstMonth.isEmpty() || endMonth.isEmpty() || firstMonth < endMonth);
    CQueryBuilder query(items, figures);
    if (!months) {
        query.AddEntries(from, upper, to);
        return query.Query();
    }
    query.AddKeptMonths(firstMonth, endMonth);
    // The days before the first whole month and after the last; a side left open takes the stored
    // days that are no text and so in no month: numbers sort before every text, blobs after it.
    if (from.isEmpty())
        query.AddEntriesWhere({QStringLiteral("OccurTime < ''")});
    else
        query.AddEntries(from, QStringLiteral("<"), firstMonth);
    if (to.isEmpty())
        query.AddEntriesWhere({QStringLiteral("OccurTime >= x''")});
    else
        query.AddEntries(endMonth, upper, to);
    return query.Query();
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

QString SubcategoriesQuery() {
    return QStringLiteral(
        "SELECT ID, Name, Priority, Parent FROM Subcategory ORDER BY Parent, Priority, Name");
}

QString EntryDaysQuery() {
    return QStringLiteral("SELECT OccurTime FROM TimeRegister ORDER BY OccurTime ASC");
}

BoundQuery EntryDayQuery(const EntryDays& days, bool latest) {
    // Text from '' on and before the blobs: numbers sort before every text, blobs after it.
    QString sql =
        QStringLiteral("SELECT OccurTime FROM TimeRegister WHERE OccurTime >= '' AND OccurTime < x''");
    QStringList params;
    if (days.from.isValid()) {
        sql += QStringLiteral(" AND OccurTime >= ?");
        params << days.from.toString(Qt::ISODate);
    }
    if (days.to.isValid()) {
        sql += QLatin1String(days.toIncluded ? " AND OccurTime <= ?" : " AND OccurTime < ?");
        params << days.to.toString(Qt::ISODate);
    }
    sql += QLatin1String(latest ? " ORDER BY OccurTime DESC LIMIT 1" : " ORDER BY OccurTime LIMIT 1");
    return {sql, params};
}
