/*
 * Prepares texts for statements and reads numbers back out of them. The two number readers share
 * one parser and always give a value, whereas IsDecimalId is the strict test that decides whether
 * a text is an identifier at all.
 */
#include "data/SqlHelpers.h"

#include "platform/core/DebugOutput.h"

#include <algorithm>
#include <cstdint>
#include <sqlite3.h>

QString SqlText(const QString& text) {
    QString result = text.trimmed();
    result.replace(QChar(39), QChar(96));
    return result;
}

int TextToInt(const QString& text) {
    return static_cast<int>(std::clamp<qint64>(TextToInt64(text), INT32_MIN, INT32_MAX));
}

qint64 TextToInt64(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto low = [&text](qsizetype at) { return static_cast<unsigned char>(text[at].unicode() & 0xFF); };
    while (i < n && (low(i) == ' ' || (low(i) >= '\t' && low(i) <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (low(i) == '+' || low(i) == '-')) {
        negative = low(i) == '-';
        ++i;
    }
    // Out of range saturates, as strtoll does, rather than wrapping into some other valid ID.
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    uint64_t value = 0;
    // The bound is tested before multiplying, so the unsigned arithmetic cannot wrap. Once `value`
    // has reached `limit`, further digits leave it there.
    for (; i < n && low(i) >= '0' && low(i) <= '9'; ++i) {
        const uint64_t digit = low(i) - '0';
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    // Negating while still unsigned lets the magnitude of INT64_MIN, one more than INT64_MAX, come
    // out right.
    return negative ? qint64(0 - value) : qint64(value);
}

bool IsDecimalId(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // The conversion rejects what the digit loop lets through: an empty text and numbers above
    // INT64_MAX.
    bool inRange = false;
    text.toLongLong(&inRange);
    return inRange;
}

void TraceComError(long code) {
    DebugOutput(QStringLiteral("_com_issue_error(%1) %2")
                    .arg(code)
                    .arg(QString::fromUtf8(sqlite3_errstr(int(code)))));
}
