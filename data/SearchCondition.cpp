#include "data/SearchCondition.h"

#include <utility>

void SearchCondition(const QString& text, bool inDescription, bool inNote, QString& condition,
                     QStringList& params) {
    QStringList parts;
    params.clear();
    // The connection's ContainsText folds letter case in every script and takes the text
    // literally, where LIKE folds A to Z only and reads % and _ as wildcards.
    for (const auto& [chosen, column] :
         {std::pair{inDescription, "Description"}, std::pair{inNote, "Note"}}) {
        if (!chosen)
            continue;
        parts << QStringLiteral("ContainsText(TimeRegister.%1, ?)").arg(QLatin1String(column));
        params << text;
    }
    condition = parts.size() > 1 ? u'(' + parts.join(QStringLiteral(" AND ")) + u')' : parts.value(0);
}

QString NarrowedCondition(const QString& condition, const QString& search) {
    if (search.isEmpty())
        return condition;
    return condition + (condition.isEmpty() ? QStringLiteral(" WHERE (") : QStringLiteral(" AND (")) +
           search + u')';
}
