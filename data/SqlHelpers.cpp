#include "data/SqlHelpers.h"

#include "platform/DebugOutput.h"

#include <algorithm>
#include <cstdint>
#include <sqlite3.h>

QString SqlText(const QString& text) {
    QString result = text.trimmed();
    result.replace(QChar(39), QChar(96));
    return result;
}

int TextToInt(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto low = [&text](qsizetype at) { return static_cast<unsigned char>(text[at].unicode() & 0xFF); };
    while (i < n && (low(i) == ' ' || (low(i) >= '\t' && low(i) <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (low(i) == '+' || low(i) == '-')) {
        negative = low(i) == '-';
        ++i;
    }
    // Out of range saturates, as strtol does, rather than wrapping into some other valid ID.
    const int64_t limit = negative ? -int64_t(INT32_MIN) : INT32_MAX;
    int64_t value = 0;
    for (; i < n && low(i) >= '0' && low(i) <= '9'; ++i) value = std::min(limit, value * 10 + (low(i) - '0'));
    return static_cast<int>(negative ? -value : value);
}

void TraceComError(long code) {
    DebugOutput(QStringLiteral("_com_issue_error(%1) %2")
                    .arg(code)
                    .arg(QString::fromUtf8(sqlite3_errstr(int(code)))));
}
