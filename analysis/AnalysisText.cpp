/*
 * Turns signed minute counts into the texts of lists and labels, and reads such a text back into
 * minutes. MinutesFigure and MinutesTotal share one digit writer and differ only in padding, while
 * HoursAndMinutes formats its own zero-padded form. Each of them splits the magnitude and adds the
 * sign last, so that -8 keeps its minus although its hours are 0.
 */
#include "analysis/AnalysisText.h"

#include "data/SqlHelpers.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The hours, a colon and the minutes of the magnitude ("%llu:%2llu" when `padded`, else
// "%llu:%llu"), after a sign when negative. Written by hand: a trend writes thousands of them.
QString SignedHoursAndMinutes(qint64 minutes, bool padded) {
    // Negated as unsigned, because the magnitude of INT64_MIN does not fit a signed 64-bit number.
    const quint64 magnitude = minutes < 0 ? 0 - quint64(minutes) : quint64(minutes);
    char text[32];
    char* const end = text + sizeof text;
    // Filled from the end backwards, since the digits come out last first; the longest text takes
    // 22 of the 32 characters.
    char* p = end;
    const unsigned rest = unsigned(magnitude % 60);
    *--p = char('0' + rest % 10);
    if (rest >= 10)
        *--p = char('0' + rest / 10);
    else if (padded)
        *--p = ' ';
    *--p = ':';
    // The test follows the write, so zero hours still give a "0".
    for (quint64 hours = magnitude / 60;; hours /= 10) {
        *--p = char('0' + hours % 10);
        if (hours < 10)
            break;
    }
    if (minutes < 0)
        *--p = '-';
    return QString::fromLatin1(p, end - p);
}

}  // namespace

QString MinutesFigure(qint64 minutes) {
    return SignedHoursAndMinutes(minutes, true);
}

QString MinutesTotal(qint64 minutes) {
    return SignedHoursAndMinutes(minutes, false);
}

QString HoursAndMinutes(qint64 minutes, bool withSign) {
    const quint64 magnitude = minutes < 0 ? 0 - quint64(minutes) : quint64(minutes);
    const QString text = QString::asprintf("%llu:%02llu", magnitude / 60, magnitude % 60);
    if (minutes < 0)
        return u'-' + text;
    return withSign ? u'+' + text : text;
}

QString DisplayName(const QString& name) {
    return name == QLatin1String("~") ? QString() : name;
}

QString SubcategoryLineName(const QString& name) {
    return QStringLiteral("  - ") + DisplayName(name);
}

QString CountLabelText(int count, bool categories) {
    const bool plural = count >= 2;
    const char* text = categories ? (plural ? QT_TRANSLATE_NOOP("Kairova", "Total: %1 Categories")
                                            : QT_TRANSLATE_NOOP("Kairova", "Total: %1 Category"))
                                  : (plural ? QT_TRANSLATE_NOOP("Kairova", "Total: %1 Items")
                                            : QT_TRANSLATE_NOOP("Kairova", "Total: %1 Item"));
    return QCoreApplication::translate("Kairova", text).arg(count);
}

qint64 DurationTextMinutes(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return 0;
    const QString hoursText = text.left(colon).trimmed();
    // The sign is read from the text, as "-0" would lose it as a number: "-0: 8" gives -8.
    const bool negative = hoursText.startsWith(u'-');
    const qint64 hours = TextToInt64(negative ? hoursText.mid(1) : hoursText);
    qint64 minutes = 0;
    if (__builtin_mul_overflow(hours, qint64(60), &minutes))
        minutes = hours < 0 ? -INT64_MAX : INT64_MAX;
    // Kept within ±INT64_MAX, so that the callers may take a duration away from a total.
    minutes =
        std::clamp<qint64>(AddMinutes(minutes, TextToInt64(text.mid(colon + 1))), -INT64_MAX, INT64_MAX);
    return negative ? -minutes : minutes;
}
