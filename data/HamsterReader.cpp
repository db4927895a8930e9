/*
 * Reads a tab-separated export of facts into entries, all or nothing. ReadHamster takes the header
 * line, notes at which position each known column stands and refuses the file when a needed one is
 * missing. FactReader then goes on with the same CsvReader, so the header must have been read
 * first and line numbers in errors count from the top of the file. Each fact is checked field by
 * field before it becomes entries, and the first bad one drops those already read.
 */
#include "data/HamsterReader.h"

#include "data/CsvReader.h"

#include <QCoreApplication>

#include <array>

namespace {

// The values index kHeaders and the position array, so their order must match the names there. The
// needed columns must stay first, since the checks run over the first kNeededColumns, and the
// count must stay last.
enum Column { Activity, Start, End, Category, Description, Tags, kColumnCount };

// The header's names, as Hamster writes them.
const std::array<const char*, kColumnCount> kHeaders = {"activity", "start time",  "end time",
                                                        "category", "description", "tags"};
constexpr int kNeededColumns = 3;  // activity, start time and end time

QDateTime LocalTime(const QString& text) {
    // Tries the form with seconds first, then the one without. The text must match a form as a
    // whole, and the result is invalid when neither fits.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime time = QDateTime::fromString(text.trimmed(), QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return QDateTime();
}

// The tags of a fact once each, in their order.
QStringList SplitTags(const QString& text) {
    QStringList tags;
    for (const QString& tag : text.split(u',')) {
        const QString name = tag.trimmed();
        // "work, Work,,home" gives work and home: empty parts are dropped, and of tags differing
        // only in case the first stays.
        if (!name.isEmpty() && !tags.contains(name, Qt::CaseInsensitive))
            tags << name;
    }
    return tags;
}

// Reads the facts after the header, knowing each column's position (-1: not in the file).
class FactReader {
public:
    FactReader(CsvReader& csv, const std::array<int, kColumnCount>& at) : m_csv(csv), m_at(at) {}

    ImportedEntries Read() {
        QStringList fields;
        for (CsvReader::Result r; (r = m_csv.Next(fields)) != CsvReader::End;) {
            if (r == CsvReader::Error)
                return Fail(m_csv.ErrorText());
            if (fields.size() == 1 && fields[0].isEmpty())
                continue;  // a blank line
            // TakeFact has already put its error into m_read by the time it returns false, so the
            // result goes out as it is.
            if (!TakeFact(fields))
                return m_read;
        }
        return m_read;
    }

private:
    QString Field(const QStringList& fields, Column column) const {
        // Gives an empty string both for a column the file lacks and for a line that ends early,
        // so the optional fields need no check of their own.
        return m_at[column] >= 0 ? fields.value(m_at[column]) : QString();
    }

    ImportedEntries Fail(const QString& error) {
        // A refused file gives no entries, so a caller cannot take over half of it.
        m_read.entries.clear();
        m_read.error = error;
        return m_read;
    }

    bool FailField(Column column, const char* why) {
        // The reason arrives untranslated, only marked by QT_TRANSLATE_NOOP where it is written,
        // and is translated here. The column keeps the name it has in the file.
        Fail(QCoreApplication::translate("HamsterReader", "Line %1, field \"%2\": %3")
                 .arg(m_csv.Line())
                 .arg(QLatin1String(kHeaders[column]), QCoreApplication::translate("HamsterReader", why)));
        return false;
    }

    bool TakeFact(const QStringList& fields) {
        for (int column = 0; column < kNeededColumns; ++column) {
            // ReadHamster has made sure that the needed columns have a position, so only a line
            // too short for them is left to catch.
            if (m_at[column] >= fields.size())
                return FailField(Column(column),
                                 QT_TRANSLATE_NOOP("HamsterReader", "the line ends before it."));
        }
        const QDateTime start = LocalTime(Field(fields, Start));
        if (!start.isValid())
            return FailField(Start,
                             QT_TRANSLATE_NOOP("HamsterReader", "not a time such as 2026-12-25 08:30:00."));
        // A running fact counts as read, so true lets the loop go on. Its start has been checked
        // by now, and a bad one refuses the file even here.
        if (Field(fields, End).trimmed().isEmpty()) {
            ++m_read.openIntervals;
            return true;
        }
        const QDateTime end = LocalTime(Field(fields, End));
        if (!end.isValid())
            return FailField(End,
                             QT_TRANSLATE_NOOP("HamsterReader", "not a time such as 2026-12-25 08:30:00."));
        // Equal times are refused too, so a fact from 08:30 to 08:30 does not pass.
        if (end <= start)
            return FailField(End, QT_TRANSLATE_NOOP("HamsterReader", "the fact ends before it starts."));
        // Has to come before EntriesOfInterval, which makes more entries the longer the fact is.
        if (IsTooLong(start, end))
            return FailField(End, QT_TRANSLATE_NOOP("HamsterReader", "the fact is longer than a year."));
        NamedEntry what;
        what.description = Field(fields, Activity);
        if (what.description.trimmed().isEmpty())
            return FailField(Activity, QT_TRANSLATE_NOOP("HamsterReader", "the activity is empty."));
        what.category = Field(fields, Category);
        what.note = Field(fields, Description);
        what.roles = SplitTags(Field(fields, Tags));
        // One fact can give several entries, each built from the same names and texts in what. The
        // list is a temporary of this loop, so its entries can be moved out.
        for (NamedEntry& entry : EntriesOfInterval(what, start, end))
            m_read.entries.push_back(std::move(entry));
        return true;
    }

    CsvReader& m_csv;
    std::array<int, kColumnCount> m_at;
    ImportedEntries m_read;
};

}  // namespace

ImportedEntries ReadHamster(QIODevice& in) {
    CsvReader csv(in, u'\t');
    QStringList header;
    ImportedEntries read;
    // Only a read error ends here. An empty file leaves the header empty and is refused below for
    // its missing first column.
    if (csv.Next(header) == CsvReader::Error) {
        read.error = csv.ErrorText();
        return read;
    }
    std::array<int, kColumnCount> at;
    at.fill(-1);
    for (int i = 0; i < header.size(); ++i) {
        for (int column = 0; column < kColumnCount; ++column) {
            // Spaces around a name and its case do not matter, and a column with an unknown name
            // is skipped. When a name stands twice, the later position replaces the earlier.
            if (header[i].trimmed().compare(QLatin1String(kHeaders[column]), Qt::CaseInsensitive) == 0)
                at[column] = i;
        }
    }
    for (int column = 0; column < kNeededColumns; ++column) {
        if (at[column] < 0) {
            read.error =
                QCoreApplication::translate(
                    "HamsterReader", "Line 1: a Hamster export names the column \"%1\" in its first line.")
                    .arg(QLatin1String(kHeaders[column]));
            return read;
        }
    }
    return FactReader(csv, at).Read();
}
