/*
 * Turns the default locale's short date format into a picture, writes dates through that picture
 * and reads typed text back with it. Writing hands the picture to DateText, while reading splits
 * it into fields and consumes the text field by field from a shared position. The picture is built
 * afresh on each call, so a change of the default locale takes effect at once, and a text must be
 * read under the same picture that wrote it.
 */
#include "data/ShortDate.h"

#include "data/DateText.h"

#include <QLocale>

namespace {

// Appends `text` so that DateText copies it as it stands.
void AppendLiteral(QString& picture, const QString& text) {
    // Each picture letter gets its own pair of quotes, so a literal d becomes 'd' and is not taken
    // for the day. Apostrophes are dropped because the mark is the picture's own quote.
    for (const QChar c : text) {
        if (DateText::IsPictureLetter(c))
            picture += u'\'' + QString(c) + u'\'';
        else if (c != u'\'')
            picture += c;
    }
}

// Qt's date format syntax into the picture syntax: runs of d, M and y are kept (a two-letter year
// widened), quoted text and any other letter become literal text.
QString PictureFromQtFormat(const QString& format) {
    QString picture;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            const qsizetype end = format.indexOf(u'\'', i + 1);
            // A quote that is never closed takes the rest of the format as literal text.
            const qsizetype stop = end < 0 ? format.size() : end;
            AppendLiteral(picture, stop == i + 1 ? QStringLiteral("'") : format.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        // Runs are cut at four letters, the longest form kept here. For example, "dd/MM/yy"
        // becomes "dd/MM/yyyy".
        if (c == u'd' || c == u'M')
            picture += QString(run > 4 ? 4 : run, c);
        else if (c == u'y')
            picture += run == 2 || run == 3 ? QStringLiteral("yyyy") : QString(run > 4 ? 4 : run, c);
        else
            AppendLiteral(picture, QString(run, c));
        i += run;
    }
    return picture;
}

struct Field {
    QChar letter;  // d, M or y; null for literal text
    // Length of the letter's run; from 3 on, a day or month is a name instead of a number. It
    // stays 0 for literal text.
    int length = 0;
    QString literal;
};

// Splits a picture into runs of one letter and the literal text between them: "dd/MM/yyyy" gives d
// of length 2, "/", M of length 2, "/" and y of length 4. Neighbouring literal characters, quoted
// or not, are gathered into one field.
QList<Field> PictureFields(const QString& picture) {
    QList<Field> fields;
    auto addLiteral = [&fields](QChar c) {
        if (fields.isEmpty() || !fields.last().letter.isNull())
            fields.append(Field{});
        fields.last().literal += c;
    };
    bool quoted = false;
    for (const QChar c : picture) {
        if (quoted) {
            if (c == u'\'')
                quoted = false;
            else
                addLiteral(c);
        } else if (c == u'\'') {
            quoted = true;
        } else if (DateText::IsPictureLetter(c)) {
            if (!fields.isEmpty() && fields.last().letter == c)
                ++fields.last().length;
            else
                fields.append(Field{c, 1, {}});
        } else {
            addLiteral(c);
        }
    }
    return fields;
}

// Reads up to `maxDigits` digits at `pos`; -1 when there are none.
int ReadNumber(const QString& text, qsizetype& pos, int maxDigits) {
    // The digit limit lets fields stand side by side without a separator: under "yyyyMMdd",
    // "20240115" is read as 2024, 01 and 15. Fewer digits are accepted too, so "6" fits "dd".
    int value = 0;
    int digits = 0;
    while (pos < text.size() && digits < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - '0');
        ++pos;
        ++digits;
    }
    return digits ? value : -1;
}

// Matches one of the locale's names at `pos` (longest first); the 1-based index or -1.
int ReadName(const QString& text, qsizetype& pos, bool month, QLocale::FormatType format) {
    const QLocale locale;
    int best = -1;
    qsizetype bestLength = 0;
    for (int i = 1; i <= (month ? 12 : 7); ++i) {
        const QString name = month ? locale.monthName(i, format) : locale.dayName(i, format);
        // Requiring a longer match than the best so far lets the fuller name win where one name
        // begins another, and keeps an empty name from matching. Without a match, `pos` does not
        // move.
        if (name.size() > bestLength && text.mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            best = i;
            bestLength = name.size();
        }
    }
    pos += bestLength;
    return best;
}

bool MatchLiteral(const QString& text, qsizetype& pos, const QString& literal) {
    for (const QChar c : literal) {
        // White space in the picture matches any amount in the text, even none, so "6.9.2024" fits
        // a picture written with blanks after the full stops.
        if (c.isSpace()) {
            while (pos < text.size() && text[pos].isSpace()) ++pos;
            continue;
        }
        if (pos >= text.size() || text[pos] != c)
            return false;
        ++pos;
    }
    return true;
}

}  // namespace

QString ShortDatePicture() {
    return PictureFromQtFormat(QLocale().dateFormat(QLocale::ShortFormat));
}

QString ShortDateText(const QDate& date) {
    DateText text;
    text.SetDate(date);
    return text.Format(ShortDatePicture());
}

// Walks the picture's fields and the text together; the first literal that does not match ends the
// reading. Numbers that are missing stay at -1 and are caught by the single check at the end.
QDate ParseDateText(const QString& text, const QString& picture) {
    int year = -1, month = -1, day = -1;
    qsizetype pos = 0;
    for (const Field& field : PictureFields(picture)) {
        if (field.letter.isNull()) {
            if (!MatchLiteral(text, pos, field.literal))
                return QDate();
            continue;
        }
        const QLocale::FormatType format = field.length == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
        switch (field.letter.unicode()) {
            case 'd':
                if (field.length >= 3) {
                    // The weekday name must be there, but it is only skipped: it is not compared
                    // with the date that results.
                    if (ReadName(text, pos, false, format) < 0)
                        return QDate();
                } else {
                    day = ReadNumber(text, pos, 2);
                }
                break;
            case 'M':
                month = field.length >= 3 ? ReadName(text, pos, true, format) : ReadNumber(text, pos, 2);
                break;
            case 'y': {
                const int value = ReadNumber(text, pos, field.length == 2 ? 2 : 4);
                // A two-digit year (a picture not made by ShortDatePicture) takes 1930 to 2029.
                year = field.length == 2 && value >= 0 ? (value < 30 ? 2000 + value : 1900 + value) : value;
                break;
            }
            default:
                return QDate();  // time and other fields have no place in a date text
        }
    }
    while (pos < text.size() && text[pos].isSpace()) ++pos;
    // Text left over after the last field makes the whole text invalid, as does a picture lacking
    // a day, month or year. Impossible dates such as 31 February pass this check and come out
    // invalid from QDate itself.
    if (pos != text.size() || year < 0 || month < 1 || day < 1)
        return QDate();
    return QDate(year, month, day);
}

QDate ParseShortDate(const QString& text) {
    return ParseDateText(text, ShortDatePicture());
}

// Works on the fields of the picture instead of the finished text, so separators and order follow
// the locale. Removing the year from "dd/MM/yyyy" leaves a trailing "/", which goes as well,
// giving "dd/MM"; "yyyy-MM-dd" loses its leading "-" and gives "MM-dd".
QString ShortDayMonthText(const QDate& date) {
    QList<Field> fields = PictureFields(ShortDatePicture());
    fields.removeIf([](const Field& field) { return field.letter == u'y'; });
    if (!fields.isEmpty() && fields.first().letter.isNull())
        fields.removeFirst();
    if (!fields.isEmpty() && fields.last().letter.isNull() && fields.last().literal.trimmed() != u'.')
        fields.removeLast();
    // The literals lost their quotes when the picture was split, so they are quoted again here;
    // otherwise their letters would be formatted as date fields.
    QString picture;
    for (const Field& field : fields) {
        if (field.letter.isNull())
            AppendLiteral(picture, field.literal);
        else
            picture += QString(field.length, field.letter);
    }
    DateText text;
    text.SetDate(date);
    return text.Format(picture);
}
