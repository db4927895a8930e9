#include "data/DateText.h"

#include <QLocale>

namespace {

const QString kUnknown = QStringLiteral("???");

// "%d" for one letter, "%02d" for two.
QString Number(int value, int length) {
    QString text = QString::number(value);
    if (length == 2 && text.size() < 2)
        text.prepend(u'0');
    return text;
}

}  // namespace

bool DateText::IsPictureLetter(QChar c) {
    switch (c.unicode()) {
        case 'd':
        case 'M':
        case 'y':
        case 'w':
        case 'q':
        case 'g':
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 't':
            return true;
        default:
            return false;
    }
}

void DateText::SetDate(const QDateTime& value) {
    m_hasDate = value.isValid();
    if (m_hasDate) {
        m_date = value.date();
        m_time = value.time();
    }
}

void DateText::SetDate(const QDate& value) {
    m_hasDate = value.isValid();
    if (m_hasDate) {
        m_date = value;
        m_time = QTime(0, 0);
    }
}

QString DateText::Format(const QString& picture) {
    const QLocale locale;
    QString out;
    out.reserve(picture.size() + 16);
    QString literal;
    QChar runLetter;
    int runLength = 0;
    bool quoted = false;
    auto flush = [&] {
        out += literal;
        literal.clear();
        out += RunText(locale, runLetter, runLength);
        runLength = 0;
    };
    for (const QChar c : picture) {
        if (runLength > 0 && c != runLetter)
            flush();
        if (quoted) {
            if (c == u'\'') {
                out += literal;
                literal.clear();
                quoted = false;
            } else {
                literal += c;
            }
        } else if (c == u'\'') {
            quoted = true;
        } else if (IsPictureLetter(c)) {
            runLetter = c;
            ++runLength;
        } else {
            literal += c;
        }
    }
    if (runLength > 0)
        flush();
    // Literal text after the last field (a picture ending with a dot) is kept.
    out += literal;
    return out;
}

QString DateText::RunText(const QLocale& locale, QChar letter, int length) const {
    const QDate& date = m_date;
    const QTime& time = m_time;
    if (length < 1 || length > 4)
        return kUnknown;
    switch (letter.unicode()) {
        case 'd':
            if (length <= 2)
                return Number(date.day(), length);
            return locale.dayName(date.dayOfWeek(), length == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'M':
            if (length <= 2)
                return Number(date.month(), length);
            return locale.monthName(date.month(), length == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
        case 'y':
            if (length == 1)
                return QString::number(date.year());
            if (length == 2)
                return Number(((date.year() % 100) + 100) % 100, 2);
            if (length == 4)
                return QStringLiteral("%1").arg(date.year(), 4, 10, QChar('0'));
            return kUnknown;
        case 'w':
            return length <= 2 ? Number(date.weekNumber(), length) : kUnknown;
        case 'q':
            return length == 1 ? QString::number((date.month() - 1) / 3 + 1) : kUnknown;
        case 'g':
            return QString();
        case 'h':
            return length <= 2 ? Number(time.hour() > 12 ? time.hour() - 12 : time.hour(), length) : kUnknown;
        case 'H':
            return length <= 2 ? Number(time.hour(), length) : kUnknown;
        case 'm':
            return length <= 2 ? Number(time.minute(), length) : kUnknown;
        case 's':
            return length <= 2 ? Number(time.second(), length) : kUnknown;
        case 't': {
            if (length > 2)
                return kUnknown;
            const QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
            return length == 1 ? designator.left(1) : designator;
        }
    }
    return kUnknown;
}
