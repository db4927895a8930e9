/*
 * Turns a date picture into text by splitting it into runs of one letter and replacing each run
 * with a number or a name. Format walks the picture and copies literal text itself, and AppendRun
 * writes each run from the day and time that SetDate stored. Name fills a table of locale names on
 * demand, which later calls share until Format sees another default locale and empties it. Format
 * does not look at HasDate: without a valid date it writes the one held before, at first 30
 * December 1899.
 */
#include "data/DateText.h"

namespace {

const QString kUnknown = QStringLiteral("???");

// `value` in decimal with at least `minDigits` digits (zeros in front), without a temporary text.
void AppendNumber(QString& out, int value, int minDigits) {
    // The digit loop works for zero and above only, since the remainder of a negative number is
    // negative. Such values are written without padding.
    if (value < 0) {
        out += QString::number(value);
        return;
    }
    char digits[12];
    int count = 0;
    // The digits come out lowest first and are copied backwards below. The body runs at least
    // once, so 0 still gives one digit; 7 with minDigits 2 gives one digit and one zero in front,
    // "07".
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int pad = count; pad < minDigits; ++pad) out += u'0';
    while (count > 0) out += QLatin1Char(digits[--count]);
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
    // Emptied names are null again, which makes Name look them up in the new locale.
    if (locale != m_namesLocale) {
        m_namesLocale = locale;
        m_names = {};
    }
    QString out;
    out.reserve(picture.size() + 16);
    QChar runLetter;
    int runLength = 0;
    bool quoted = false;
    for (const QChar c : picture) {
        // A run ends at the first different character, whatever it is, so it must be written
        // before that character is handled. In "ddMM" the first M writes "dd". An opening
        // apostrophe also ends the run, so none is pending inside quoted text.
        if (runLength > 0 && c != runLetter) {
            AppendRun(out, runLetter, runLength);
            runLength = 0;
        }
        if (quoted) {
            if (c == u'\'')
                quoted = false;
            else
                out += c;
        } else if (c == u'\'') {
            // Two apostrophes in a row open and close an empty text and write nothing; one that is
            // never closed makes the rest of the picture literal.
            quoted = true;
        } else if (IsPictureLetter(c)) {
            runLetter = c;
            ++runLength;
        } else {
            out += c;  // literal text, after the last field too (a picture ending with a dot)
        }
    }
    if (runLength > 0)
        AppendRun(out, runLetter, runLength);
    return out;
}

const QString& DateText::Name(bool month, int index, bool longForm) {
    // Short names fill slots 0 to 18 and long ones 19 to 37, months before days: short January is
    // 0, short Monday 12, long January 19 and long Sunday 37.
    QString& name = m_names[size_t((longForm ? 19 : 0) + (month ? index - 1 : 12 + index - 1))];
    if (name.isNull()) {
        const QLocale::FormatType format = longForm ? QLocale::LongFormat : QLocale::ShortFormat;
        name = month ? m_namesLocale.monthName(index, format) : m_namesLocale.dayName(index, format);
    }
    return name;
}

void DateText::AppendRun(QString& out, QChar letter, int length) {
    const QDate& date = m_date;
    const QTime& time = m_time;
    if (length < 1 || length > 4) {
        out += kUnknown;
        return;
    }
    // Matters for numeric fields only: "d" writes 5 and "dd" writes 05.
    const int digits = length == 2 ? 2 : 1;
    switch (letter.unicode()) {
        case 'd':
            if (length <= 2)
                AppendNumber(out, date.day(), digits);
            else
                out += Name(false, date.dayOfWeek(), length == 4);
            return;
        case 'M':
            if (length <= 2)
                AppendNumber(out, date.month(), digits);
            else
                out += Name(true, date.month(), length == 4);
            return;
        // The two-digit form adds 100 before the second remainder to stay positive for years
        // before 1: -5 gives 95, while 2026 gives 26. A negative year in "yyyy" bypasses
        // AppendNumber, which would not pad it.
        case 'y':
            if (length == 1)
                AppendNumber(out, date.year(), 1);
            else if (length == 2)
                AppendNumber(out, ((date.year() % 100) + 100) % 100, 2);
            else if (length == 4 && date.year() >= 0)
                AppendNumber(out, date.year(), 4);
            else if (length == 4)
                out += QStringLiteral("%1").arg(date.year(), 4, 10, QChar('0'));
            else
                out += kUnknown;
            return;
        // ISO weeks belong to the year of their Thursday, so the first days of January can show
        // the last week of the year before: 1 January 2027 gives 53.
        case 'w':
            if (length <= 2)
                AppendNumber(out, date.weekNumber(), digits);
            else
                out += kUnknown;
            return;
        // Whole division groups the months in threes: May is (5 - 1) / 3 + 1 = 2.
        case 'q':
            if (length == 1)
                AppendNumber(out, (date.month() - 1) / 3 + 1, 1);
            else
                out += kUnknown;
            return;
        // A run of one to four g is accepted but adds nothing to the text.
        case 'g':
            return;
        case 'h':
        case 'H':
        case 'm':
        case 's': {
            // For h only, 13 to 23 become 1 to 11; midnight stays 0 and noon stays 12.
            const int hour = letter == u'h' && time.hour() > 12 ? time.hour() - 12 : time.hour();
            const int value = letter == u'm' ? time.minute() : letter == u's' ? time.second() : hour;
            if (length <= 2)
                AppendNumber(out, value, digits);
            else
                out += kUnknown;
            return;
        }
        case 't': {
            if (length > 2) {
                out += kUnknown;
                return;
            }
            const QString designator = time.hour() < 12 ? m_namesLocale.amText() : m_namesLocale.pmText();
            out += length == 1 ? designator.left(1) : designator;
            return;
        }
    }
    out += kUnknown;
}
