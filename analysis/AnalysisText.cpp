#include "analysis/AnalysisText.h"

#include "data/SqlHelpers.h"

#include <QCoreApplication>

#include <algorithm>

QString MinutesFigure(uint32_t minutes) {
    return QString::asprintf("%u:%2u", minutes / 60, minutes % 60);
}

QString MinutesTotal(uint32_t minutes) {
    return QString::asprintf("%d:%d", int(minutes / 60), int(minutes % 60));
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

int DurationTextMinutes(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return 0;
    // In 64 bits: a typed or stored text may hold any number of hours.
    const qint64 minutes =
        qint64(TextToInt(text.left(colon).trimmed())) * 60 + TextToInt(text.mid(colon + 1));
    return int(std::clamp<qint64>(minutes, INT32_MIN, INT32_MAX));
}
