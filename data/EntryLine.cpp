/*
 * Turns a typed line into a time entry, writes an entry back as such a line, and finds the name
 * under the cursor for completion. All three rest on SplitWords, which cuts the line at spaces
 * outside quotes and notes where each word stood. ParseEntryLine feeds the words in order to one
 * LineReader, which picks a Take... method by the first character and stops at the first word
 * refused. EntryLineText runs each description word through ParseEntryLine to decide on quotes, so
 * a change to what the reader accepts also changes what the writer quotes.
 */
#include "data/EntryLine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <vector>

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMostMinutes = 24 * kMinutesPerHour;  // an entry is at most one day
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 5;
constexpr QChar kQuote = u'"';

// One word of the line: where it stands, as typed, and with its quotes taken out. `slash` is the
// position in `text` of the first slash outside quotes, or -1.
struct Word {
    // Start and length count characters of the line with its quotes, for marking an error. The
    // text has no quotes, so its positions differ from the line's.
    int start = 0;
    int length = 0;
    QString text;
    int slash = -1;
    bool quotedWhole = false;  // the word starts with a quote: it is description text
};

// Splits `line` into words at spaces outside quotes. False, with `error` set, on a quote that
// is not closed.
bool SplitWords(const QString& line, std::vector<Word>& words, EntryLineError& error) {
    // One pass over the line: the outer loop skips spaces, the inner one collects a word. A quote
    // only switches the quoted state and is not copied, so @"Team lead" becomes the one word @Team
    // lead.
    int i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Word word;
        word.start = i;
        word.quotedWhole = line[i] == kQuote;
        bool quoted = false;
        int quoteAt = 0;
        for (; i < line.size() && (quoted || !line[i].isSpace()); ++i) {
            if (line[i] == kQuote) {
                quoted = !quoted;
                quoteAt = i;
            } else {
                // Only the first slash outside quotes counts. For #Work/Docs that is 5, and in
                // #"A/B"/C the slash inside the quotes stays part of the category.
                if (line[i] == u'/' && !quoted && word.slash < 0)
                    word.slash = int(word.text.size());
                word.text += line[i];
            }
        }
        if (quoted) {
            // The error runs from the quote left open to the end of the line, as everything after
            // it was taken as quoted.
            error = {quoteAt, int(line.size()) - quoteAt,
                     QCoreApplication::translate("EntryLine", "A quote is not closed.")};
            return false;
        }
        word.length = i - word.start;
        words.push_back(word);
    }
    return true;
}

// Minutes of a duration word (H:MM, 90m, 1.5h or 1,5h, 1h30m), or nothing when it is no duration.
std::optional<int> DurationMinutes(const QString& text) {
    // The patterns are anchored at both ends, so a word that merely contains a duration stays
    // description. Minutes after a colon stop at 59, but 1h90m is taken and gives 150.
    static const QRegularExpression clock(QStringLiteral("^(\\d{1,2}):([0-5]\\d)$"));
    static const QRegularExpression minutes(QStringLiteral("^(\\d{1,4})m$"));
    static const QRegularExpression hours(QStringLiteral("^(\\d{1,2}(?:[.,]\\d{1,3})?)h$"));
    static const QRegularExpression both(QStringLiteral("^(\\d{1,2})h(\\d{1,4})m$"));
    QRegularExpressionMatch m;
    if ((m = clock.match(text)).hasMatch() || (m = both.match(text)).hasMatch())
        return m.captured(1).toInt() * kMinutesPerHour + m.captured(2).toInt();
    if ((m = minutes.match(text)).hasMatch())
        return m.captured(1).toInt();
    if ((m = hours.match(text)).hasMatch())
        return int(std::lround(m.captured(1).replace(u',', u'.').toDouble() * kMinutesPerHour));
    return std::nullopt;
}

// The last day on or before `today` that falls on `weekday` (1 Monday to 7 Sunday).
QDate LastWeekday(const QDate& today, int weekday) {
    // Adding 7 keeps the value before % from going negative. On a Wednesday (3), Monday (1) gives
    // 2 days back, Friday (5) gives 5, and Wednesday itself 0, which is today.
    return today.addDays(-((today.dayOfWeek() - weekday + 7) % 7));
}

// The weekday (1 to 7) a word names, in English or in the user's language, long or short; 0 for none.
int WeekdayNamed(const QString& text) {
    static const QLocale english(QLocale::English);
    const QLocale local;
    // Compares whole names without regard to case, so "Mon" is a day but "Months" is not. The
    // first day that matches in either language wins.
    for (int day = 1; day <= 7; ++day) {
        for (const QLocale& locale : {english, local}) {
            if (text.compare(locale.dayName(day, QLocale::LongFormat), Qt::CaseInsensitive) == 0 ||
                text.compare(locale.dayName(day, QLocale::ShortFormat), Qt::CaseInsensitive) == 0)
                return day;
        }
    }
    return 0;
}

// Reads one line into an entry. Each Take... function returns false after setting the error.
class LineReader {
    // Gives tr() the context "EntryLine" without a QObject, the same context SplitWords names by
    // hand.
    Q_DECLARE_TR_FUNCTIONS(EntryLine)

public:
    explicit LineReader(const QDate& today) : m_today(today) {}

    // Reads one word into the entry and returns false once it is refused. The word is kept first
    // because Fail takes the error's position from it.
    bool Take(const Word& word) {
        m_word = word;
        // Must come before the look at the mark: the quotes are already gone from the text, so
        // "@home" in quotes would otherwise read as a role.
        if (word.quotedWhole) {
            AddDescription(word.text);
            return true;
        }
        const QChar mark = word.text.isEmpty() ? QChar() : word.text[0];
        const QString rest = word.text.mid(1);
        switch (mark.unicode()) {
            case '@':
                return TakeRole(rest);
            case '+':
                return TakePerson(rest);
            case '#':
                // The slash was counted in the text with its mark, and the mark is cut off here,
                // hence one less. A word without a slash passes -2, which still counts as none.
                return TakeCategory(rest, word.slash - 1);
            case '!':
                return TakeLevel(rest, m_parse.entry.importance, tr("Importance is a number from 1 to 5."),
                                 tr("The importance is given twice."));
            case '^':
                return TakeLevel(rest, m_parse.entry.urgency, tr("Urgency is a number from 1 to 5."),
                                 tr("The urgency is given twice."));
            default:
                return TakeDurationOrDay(word.text);
        }
    }

    EntryLineParse& Parse() { return m_parse; }

    // Returns false so that a Take... method can refuse a word in one statement. What earlier
    // words gave stays in the entry beside the error.
    bool Fail(const QString& message) {
        m_parse.error = EntryLineError{m_word.start, m_word.length, message};
        return false;
    }

private:
    void AddDescription(const QString& text) {
        NamedEntry& entry = m_parse.entry;
        entry.description += (entry.description.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }

    bool TakeRole(const QString& name) {
        if (name.isEmpty())
            return Fail(tr("A role needs a name after @."));
        // Case is ignored, so @Dev and @dev on one line are refused as the same role.
        if (m_parse.entry.roles.contains(name, Qt::CaseInsensitive))
            return Fail(tr("The role is given twice."));
        m_parse.entry.roles << name;
        return true;
    }

    bool TakePerson(const QString& name) {
        if (name.isEmpty())
            return Fail(tr("A key person needs a name after +."));
        if (!m_parse.entry.person.isEmpty())
            return Fail(tr("Only one key person can be given."));
        m_parse.entry.person = name;
        return true;
    }

    bool TakeCategory(const QString& names, int slash) {
        NamedEntry& entry = m_parse.entry;
        if (!entry.category.isEmpty())
            return Fail(tr("Only one category can be given."));
        // For Work/Docs the slash is at 4, which gives Work and Docs. Only the first slash splits,
        // so later ones stay in the subcategory.
        entry.category = slash < 0 ? names : names.left(slash);
        entry.subcategory = slash < 0 ? QString() : names.mid(slash + 1);
        if (entry.category.isEmpty())
            return Fail(tr("A category needs a name after #."));
        if (slash >= 0 && entry.subcategory.isEmpty())
            return Fail(tr("A subcategory needs a name after the slash."));
        return true;
    }

    // Shared by importance and urgency; the caller passes the field to fill and the two messages.
    bool TakeLevel(const QString& digits, std::optional<int>& level, const QString& range,
                   const QString& twice) {
        // A level already set is looked at first, so a second mark is told as given twice even
        // when its number is bad too.
        if (level)
            return Fail(twice);
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (!ok || value < kLowestLevel || value > kHighestLevel)
            return Fail(range);
        level = value;
        return true;
    }

    bool TakeDurationOrDay(const QString& text) {
        // Tests whether there is a value, not whether it is nonzero: 0m goes on to TakeDuration
        // and is refused there instead of becoming description.
        if (const std::optional<int> minutes = DurationMinutes(text))
            return TakeDuration(*minutes);
        static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        // A word shaped like a date is never description unless quoted: 2026-02-30 has the shape
        // but names no day, so it is refused.
        if (isoDay.match(text).hasMatch()) {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            return day.isValid() ? TakeDay(day) : Fail(tr("There is no such day."));
        }
        if (text.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0)
            return TakeDay(m_today);
        if (text.compare(QLatin1String("yesterday"), Qt::CaseInsensitive) == 0)
            return TakeDay(m_today.addDays(-1));
        if (const int weekday = WeekdayNamed(text))
            return TakeDay(LastWeekday(m_today, weekday));
        // The last resort: a word that none of the tests above took is plain description.
        AddDescription(text);
        return true;
    }

    bool TakeDuration(int minutes) {
        if (m_parse.entry.minutes)
            return Fail(
                tr("The duration is given twice. Put a time that belongs to the description in quotes."));
        if (minutes < 1)
            return Fail(tr("A duration is at least one minute."));
        // The patterns let through larger values, such as 99:00 with its 5940 minutes, so the
        // limit of one day is kept here.
        if (minutes > kMostMinutes)
            return Fail(tr("A duration is at most 24:00."));
        m_parse.entry.minutes = minutes;
        return true;
    }

    bool TakeDay(const QDate& day) {
        if (m_parse.entry.day)
            return Fail(tr("The day is given twice. Put a day that belongs to the description in quotes."));
        m_parse.entry.day = day;
        return true;
    }

    QDate m_today;
    Word m_word;
    EntryLineParse m_parse;
};

}  // namespace

EntryLineParse ParseEntryLine(const QString& line, const QDate& today) {
    LineReader reader(today);
    std::vector<Word> words;
    EntryLineError error;
    // With an open quote no word is read at all, so the entry stays empty and only the error is
    // set.
    if (!SplitWords(line, words, error)) {
        reader.Parse().error = error;
        return reader.Parse();
    }
    for (const Word& word : words) {
        if (!reader.Take(word))
            break;
    }
    return reader.Parse();
}

namespace {

// A name as a mark word carries it: quoted where a space, or a slash in a category, would end it.
QString LineName(QString name) {
    // A line has no way to write a quote mark inside a name, and one left in would open or close a
    // quoted part.
    name.remove(kQuote);
    if (name.contains(u' ') || name.contains(u'/'))
        return kQuote + name + kQuote;
    return name;
}

// A description word as it reads back as description: quoted where it would read as more.
QString LineDescriptionWord(const QString& word) {
    // Tries the word by reading it as a line of its own. 90m comes back as a duration with no
    // description, and a lone ! as an error, so both get quotes. The date passed in does not
    // matter, as the day is not looked at.
    const EntryLineParse alone = ParseEntryLine(word, QDate(2000, 1, 1));
    return !alone.error && alone.entry.description == word ? word : kQuote + word + kQuote;
}

}  // namespace

QString EntryLineText(const NamedEntry& entry) {
    QStringList words;
    for (const QString& word : QString(entry.description).remove(kQuote).split(u' ', Qt::SkipEmptyParts))
        words << LineDescriptionWord(word);
    for (const QString& role : entry.roles) words << u'@' + LineName(role);
    if (!entry.person.isEmpty())
        words << u'+' + LineName(entry.person);
    if (!entry.category.isEmpty()) {
        // Category and subcategory are quoted each by itself, so the slash between them stays
        // outside quotes and still splits them.
        words << u'#' + LineName(entry.category) +
                     (entry.subcategory.isEmpty() ? QString() : u'/' + LineName(entry.subcategory));
    }
    if (entry.importance)
        words << u'!' + QString::number(*entry.importance);
    if (entry.urgency)
        words << u'^' + QString::number(*entry.urgency);
    // The minutes are padded to two digits, as the H:MM pattern needs them: 65 is written as 1:05.
    if (entry.minutes)
        words << QStringLiteral("%1:%2")
                     .arg(*entry.minutes / kMinutesPerHour)
                     .arg(*entry.minutes % kMinutesPerHour, 2, 10, QChar(u'0'));
    if (entry.day)
        words << entry.day->toString(Qt::ISODate);
    return words.join(u' ');
}

EntryLineWord EntryLineWordAt(const QString& line, int cursor) {
    std::vector<Word> words;
    // Only the text before the cursor is split, so what follows it has no part in the completion.
    EntryLineError error;
    // A word still being typed may hold an open quote: close it for the look-up.
    if (!SplitWords(line.left(cursor), words, error))
        SplitWords(line.left(cursor) + kQuote, words, error);
    EntryLineWord found;
    // A last word that ends before the cursor means a space was typed after it. Leaving out words
    // that start with a quote also ensures the text has a first character to look at below.
    if (words.empty() || words.back().start + words.back().length < cursor || words.back().quotedWhole)
        return found;
    const Word& word = words.back();
    const QString names = word.text.mid(1);
    switch (word.text[0].unicode()) {
        case '@':
            found.kind = EntryLineName::Role;
            break;
        case '+':
            found.kind = EntryLineName::Person;
            break;
        case '#':
            found.kind = word.slash < 0 ? EntryLineName::Category : EntryLineName::Subcategory;
            break;
        default:
            return found;
    }
    // For #Work/Do the slash is at 5 in the text but at 4 in names, so mid(5) gives Do and left(4)
    // gives Work.
    found.typed = found.kind == EntryLineName::Subcategory ? names.mid(word.slash) : names;
    found.category = found.kind == EntryLineName::Subcategory ? names.left(word.slash - 1) : QString();
    // Counts back from the cursor by what is typed: in @"Team le with the cursor at 9, the 7
    // characters put the start at 2, just after the quote.
    found.nameStart = cursor - int(found.typed.size());
    return found;
}
