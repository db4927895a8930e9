#pragma once

#include <QString>
#include <QStringList>

// A statement and the texts bound to its `?` marks in order.
struct BoundQuery {
    BoundQuery(QString text, QStringList values = {}) : sql(std::move(text)), params(std::move(values)) {}
    QString sql;
    QStringList params;
};

// Trims white space at both ends and puts a grave accent (`) in place of every apostrophe.
// Every user-typed name, description and note passes through it before it is looked up or stored.
QString SqlText(const QString& text);

// The C library's atol on the text's low bytes: leading blanks, a sign, digits up to the first
// other character; 0 when there are none. Values beyond 32 bits give INT32_MAX or INT32_MIN.
// Counts, levels and priorities are read this way.
int TextToInt(const QString& text);

// The same reading in 64 bits, saturating at INT64_MAX and INT64_MIN. Identifiers and durations
// are read this way: a file merged or edited elsewhere may hold any 64-bit value in them.
qint64 TextToInt64(const QString& text);

// Identifiers travel as decimal texts; only such texts (digits alone, within 64 bits) are ever
// written into a statement.
bool IsDecimalId(const QString& text);

// Writes "_com_issue_error(<code>)" and the store's generic text for that code to the debug
// output. Never user data: the statement and its values are not written.
void TraceComError(long code);
