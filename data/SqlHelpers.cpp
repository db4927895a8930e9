#include "data/SqlHelpers.h"

#include "platform/DebugOutput.h"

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
    uint32_t value = 0;  // wraps like the handheld's 32-bit long
    for (; i < n && low(i) >= '0' && low(i) <= '9'; ++i) value = value * 10u + uint32_t(low(i) - '0');
    return static_cast<int>(negative ? 0u - value : value);
}

void TraceComError(long code) {
    DebugOutput(QStringLiteral("_com_issue_error(%1) %2")
                    .arg(code)
                    .arg(QString::fromUtf8(sqlite3_errstr(int(code)))));
}
