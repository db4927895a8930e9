#pragma once

#include <QString>
#include <QStringList>

// One line of an analysis table, as the Analysis list shows it. Fields a kind does not use stay empty.
struct AnalysisRow {
    QString id;
    QString name;
    QString type;       // "0" item, "1" subcategory, "2" status line (only where a kind uses it)
    QString figure;     // time "%u:%2u", mean importance "%#.2f" or a count "%u"
    QString priority;   // kinds 10 to 12
    QString urgent;     // kinds 10 to 12: mean urgency
    QStringList steps;  // trends: the minutes of each week or month ("%u:%2u"), the oldest first
    // Targets: the target ("30 h/week"), figure the minutes done (H:MM), the balance ("+1:05",
    // "-2:30") and the share done ("75%"); the row's colour, 4 done and 3 behind as the status
    // colours go (0 without the AlterColor option).
    QString target;
    QString balance;
    QString share;
    int status = 0;
    qint64 targetMinutes = 0;  // the target for the chart
};
