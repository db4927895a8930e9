/*
 * Converts entries to CSV cells or JSON objects and reads both forms back with one set of checks.
 * EntryCells produces the texts, and EntryObject builds on them, so the two outputs agree. On the
 * way in, ReadEntryCsv and ReadEntryJson each gather an entry's raw texts into Values; AddEntry
 * then has EntryValues check and convert them and appends the result. Fields are found by their
 * position in EntryFormatColumns, which the cells and the Values array must follow. Reading stops
 * at the first error and returns no entries, only the message.
 */
#include "data/EntryFormat.h"

#include "data/CsvReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <functional>

namespace {

constexpr int kMinutesPerHour = 60;
// 1440 minutes, itself still allowed.
constexpr int kMostMinutes = 24 * kMinutesPerHour;
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 5;
constexpr QChar kRoleSeparator = u';';

// The status words, by status code.
const QStringList& StatusWords() {
    // The position is the status code, used both for writing and reading: "In process" is 2.
    // Reordering the words would change the meaning of stored codes.
    static const QStringList words = {QStringLiteral("N/A"), QStringLiteral("Completed"),
                                      QStringLiteral("In process"), QStringLiteral("Failed")};
    return words;
}

// Hours are not padded but minutes are: 65 gives "1:05" and 1440 gives "24:00".
QString DurationText(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / kMinutesPerHour)
        .arg(minutes % kMinutesPerHour, 2, 10, QChar(u'0'));
}

// Must equal the number of names in EntryFormatColumns, since it sizes the arrays indexed by their
// positions.
constexpr int kFieldCount = 13;

// Whether `text` has the shape `shape`, in which each 9 stands for a digit from 0 to 9 and every
// other character for itself.
bool HasShape(QStringView text, const char* shape) {
    qsizetype i = 0;
    for (; shape[i] != 0; ++i) {
        if (i >= text.size())
            return false;
        const bool matches =
            shape[i] == '9' ? text[i] >= u'0' && text[i] <= u'9' : text[i] == QLatin1Char(shape[i]);
        if (!matches)
            return false;
    }
    // Text left over after the shape is a mismatch too, so "2026-12-25x" does not pass for
    // "9999-99-99".
    return i == text.size();
}

// Where `field` stands among EntryFormatColumns().
int FieldAt(QLatin1StringView field) {
    // Gives -1 for a name that is not a column, so a caller that uses the result as an index must
    // pass a known one.
    return int(EntryFormatColumns().indexOf(field));
}

// One entry's values as a file gave them: the texts of the fields in EntryFormatColumns() order
// (empty where the file gave none), and the roles apart.
struct Values {
    std::array<QString, kFieldCount> text;
    QStringList roles;
};

// Turns the values of one entry into `entry`; false with `field` and `why` naming what is wrong.
class EntryValues {
    // Shares its translation context with the translate() calls further down.
    Q_DECLARE_TR_FUNCTIONS(EntryFormat)

public:
    // The plain texts are copied first, then the checked fields are read in turn until one fails,
    // so only the first problem is reported. Fields left empty stay unset in the fresh entry where
    // they are optional. An "id" in the file is not used. The values are held by pointer and must
    // outlive the call.
    bool Read(const Values& values, NamedEntry& entry) {
        m_values = &values;
        entry = NamedEntry();
        entry.description = Text("description");
        entry.person = Text("person");
        entry.roles = values.roles;
        entry.category = Text("category");
        entry.subcategory = Text("subcategory");
        entry.note = Text("note");
        if (!entry.subcategory.isEmpty() && entry.category.isEmpty())
            return Fail("subcategory", tr("a subcategory needs its category."));
        return ReadDay(entry) && ReadMinutes(entry) && ReadLevel("importance", entry.importance) &&
               ReadLevel("urgency", entry.urgency) && ReadStatus(entry);
    }

    QString Field() const { return m_field; }
    QString Why() const { return m_why; }

private:
    QString Text(const char* field) const { return m_values->text[size_t(FieldAt(QLatin1String(field)))]; }

    bool Fail(const char* field, const QString& why) {
        m_field = QLatin1String(field);
        m_why = why;
        return false;
    }

    bool ReadDay(NamedEntry& entry) {
        const QString text = Text("date");
        // The shape demands all ten characters, and the conversion then refuses days the calendar
        // lacks, such as 2026-02-30. An empty text fails as well, which makes the date compulsory.
        const QDate day = HasShape(text, "9999-99-99") ? QDate::fromString(text, Qt::ISODate) : QDate();
        if (!day.isValid())
            return Fail("date", tr("not a day such as 2026-12-25."));
        entry.day = day;
        return true;
    }

    // Accepts a length as minutes, as H:MM, or as both when they agree: 90 with "1:30" passes, 90
    // with "1:31" does not.
    bool ReadMinutes(NamedEntry& entry) {
        std::optional<int> fromDuration;
        if (const QString text = Text("duration"); !text.isEmpty()) {
            // H:MM or HH:MM, the minutes below 60.
            const qsizetype colon = text.size() - 3;
            // The shapes are tested first: a text shorter than three characters would make the
            // colon position negative, and the index is only used once a shape has matched. In
            // "1:30" the colon is at 1, in "12:05" at 2.
            if ((!HasShape(text, "9:99") && !HasShape(text, "99:99")) || text[colon + 1] > u'5')
                return Fail("duration", tr("not a duration such as 1:30."));
            fromDuration = text.left(colon).toInt() * kMinutesPerHour + text.mid(colon + 1).toInt();
        }
        bool ok = true;
        // Given minutes take precedence. With neither field the value is 0, which the range check
        // below refuses; "25:00" gives 1500 and is refused there too.
        const int minutes = Text("minutes").isEmpty() ? fromDuration.value_or(0) : Text("minutes").toInt(&ok);
        if (!ok || minutes < 1 || minutes > kMostMinutes)
            return Fail(Text("minutes").isEmpty() ? "duration" : "minutes",
                        tr("a duration is from 1 minute to 24 hours."));
        if (fromDuration && *fromDuration != minutes)
            return Fail("duration", tr("the duration is not the minutes'."));
        entry.minutes = minutes;
        return true;
    }

    // An empty text leaves the level unset, so the receiver of the entry can tell "not given" from
    // a number.
    bool ReadLevel(const char* field, std::optional<int>& level) {
        if (Text(field).isEmpty())
            return true;
        bool ok = false;
        const int value = Text(field).toInt(&ok);
        if (!ok || value < kLowestLevel || value > kHighestLevel)
            return Fail(field, tr("a level is a number from 1 to 5."));
        level = value;
        return true;
    }

    bool ReadStatus(NamedEntry& entry) {
        if (Text("status").isEmpty())
            return true;
        // Case is ignored, so "in process" is taken as code 2. The loop's position becomes the
        // stored code.
        for (int code = 0; code < StatusWords().size(); ++code) {
            if (Text("status").compare(StatusWords()[code], Qt::CaseInsensitive) == 0) {
                entry.status = code;
                return true;
            }
        }
        return Fail("status", tr("not N/A, Completed, In process or Failed."));
    }

    const Values* m_values = nullptr;
    QString m_field;
    QString m_why;
};

// Adds the entry of `values`; false with the read's error set, naming the place `where` gives
// (asked for only then) and the field.
bool AddEntry(const Values& values, const std::function<QString()>& where, ImportedEntries& read) {
    EntryValues reader;
    NamedEntry entry;
    if (!reader.Read(values, entry)) {
        // Entries accepted earlier are dropped too, so a caller never gets half a file.
        read.entries.clear();
        read.error = QCoreApplication::translate("EntryFormat", "%1, field \"%2\": %3")
                         .arg(where(), reader.Field(), reader.Why());
        return false;
    }
    read.entries.push_back(std::move(entry));
    return true;
}

// The columns a file must have: the others may be left out.
bool HasNeededColumns(const QHash<QString, int>& at, QString& missing) {
    for (const char* column : {"date", "description"}) {
        if (!at.contains(QLatin1String(column))) {
            missing = QLatin1String(column);
            return false;
        }
    }
    // Either column can supply the length; when both are absent the message names "minutes".
    if (!at.contains(QStringLiteral("minutes")) && !at.contains(QStringLiteral("duration"))) {
        missing = QStringLiteral("minutes");
        return false;
    }
    return true;
}

// A JSON value as the text a CSV cell would hold; false for a value that is no text or number,
// and for a text holding a NUL, which no CSV file can.
bool JsonText(const QJsonValue& value, QString& text) {
    // A null counts as a field left out: toString() gives an empty text for it.
    if (value.isString() || value.isUndefined() || value.isNull()) {
        text = value.toString();
        return !text.contains(QChar(0));
    }
    // toInteger() falls back to 0 for a number with a fraction, so the comparison lets whole
    // numbers through only: 90 becomes "90", while 1.5 is refused.
    if (value.isDouble() && value.toDouble() == double(value.toInteger())) {
        text = QString::number(value.toInteger());
        return true;
    }
    return false;
}

// The values of one JSON entry; false with `field` naming the one that is no text or number.
bool JsonValues(const QJsonObject& object, Values& values, QString& field) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Set before the value is checked, so that on failure it already names the right field.
        field = it.key();
        // Roles are a list in JSON, so a name may contain a semicolon here, whereas in a CSV cell
        // it would split the name.
        if (it.key() == QLatin1String("roles")) {
            if (!it.value().isArray())
                return false;
            for (const QJsonValue& role : it.value().toArray()) {
                QString name;
                // The string test is needed besides JsonText, which would also take a number or a
                // null as a role.
                if (!role.isString() || !JsonText(role, name))
                    return false;
                values.roles << name;
            }
        } else {
            // A field Kairova does not know is ignored, but must still be a text or a number.
            QString unknown;
            // Keys must match exactly, unlike CSV headings, which are trimmed and lower-cased
            // first.
            const int at = int(EntryFormatColumns().indexOf(it.key()));
            if (!JsonText(it.value(), at >= 0 ? values.text[size_t(at)] : unknown))
                return false;
        }
    }
    return true;
}

}  // namespace

const QStringList& EntryFormatColumns() {
    // This order is also the order of the cells in EntryCells and of the texts in Values. A new
    // column has to be added in both this list and EntryCells, and counted in kFieldCount.
    static const QStringList columns = {
        QStringLiteral("id"),       QStringLiteral("date"),        QStringLiteral("minutes"),
        QStringLiteral("duration"), QStringLiteral("description"), QStringLiteral("person"),
        QStringLiteral("roles"),    QStringLiteral("importance"),  QStringLiteral("urgency"),
        QStringLiteral("category"), QStringLiteral("subcategory"), QStringLiteral("status"),
        QStringLiteral("note")};
    return columns;
}

// The day, minutes, importance, urgency and status must be set, because they are dereferenced
// without a test. A status code outside the known words gives an empty cell.
QStringList EntryCells(qint64 id, const NamedEntry& entry) {
    return {QString::number(id),
            entry.day->toString(Qt::ISODate),
            QString::number(*entry.minutes),
            DurationText(*entry.minutes),
            entry.description,
            entry.person,
            entry.roles.join(kRoleSeparator),
            QString::number(*entry.importance),
            QString::number(*entry.urgency),
            entry.category,
            entry.subcategory,
            StatusWords().value(*entry.status),
            entry.note};
}

QJsonObject EntryObject(qint64 id, const NamedEntry& entry) {
    const QStringList cells = EntryCells(id, entry);
    QJsonObject object;
    for (int i = 0; i < cells.size(); ++i) object.insert(EntryFormatColumns()[i], cells[i]);
    // The cells are all texts, so the numeric ones are replaced by real numbers, and the joined
    // roles by an array below.
    for (const char* number : {"id", "minutes", "importance", "urgency"})
        object.insert(QLatin1String(number), object.value(QLatin1String(number)).toString().toLongLong());
    object.insert(QStringLiteral("roles"), QJsonArray::fromStringList(entry.roles));
    return object;
}

ImportedEntries ReadEntryCsv(QIODevice& in) {
    CsvReader csv(in);
    ImportedEntries read;
    QStringList header;
    if (csv.Next(header) == CsvReader::Error) {
        read.error = csv.ErrorText();
        return read;
    }
    QHash<QString, int> at;
    // " Date " is found as "date". When a heading occurs twice, the later column replaces the
    // earlier one.
    for (int i = 0; i < header.size(); ++i) at.insert(header[i].trimmed().toLower(), i);
    QString missing;
    if (!HasNeededColumns(at, missing)) {
        read.error =
            QCoreApplication::translate("EntryFormat", "Line 1: the column \"%1\" is missing.").arg(missing);
        return read;
    }
    // The file's column of each field, -1 where it has none.
    std::array<int, kFieldCount> column;
    // Turns the lookup by name into one by position, so the rows need no further name searches and
    // the file may order its columns freely.
    for (int i = 0; i < kFieldCount; ++i) column[size_t(i)] = at.value(EntryFormatColumns()[i], -1);
    const int roles = FieldAt(QLatin1String("roles"));
    QStringList fields;
    for (CsvReader::Result r; (r = csv.Next(fields)) != CsvReader::End;) {
        if (r == CsvReader::Error) {
            read.entries.clear();
            read.error = csv.ErrorText();
            return read;
        }
        if (fields.size() == 1 && fields[0].isEmpty())
            continue;  // a blank line
        Values values;
        // value() gives an empty text for a row shorter than the heading, so missing trailing
        // cells count as not given. Cells beyond the known columns are ignored.
        for (int i = 0; i < kFieldCount; ++i) {
            if (column[size_t(i)] >= 0)
                values.text[size_t(i)] = fields.value(column[size_t(i)]);
        }
        // Splitting an empty text would give one role with an empty name, so the roles stay empty
        // instead. "Parent;Driver" gives two.
        if (!values.text[size_t(roles)].isEmpty())
            values.roles = values.text[size_t(roles)].split(kRoleSeparator);
        // Runs before the next record is read, so the line is the one where the faulty record
        // starts, even if its quoted text spans several.
        const auto where = [&csv] {
            return QCoreApplication::translate("EntryFormat", "Line %1").arg(csv.Line());
        };
        if (!AddEntry(values, where, read))
            return read;
    }
    return read;
}

ImportedEntries ReadEntryJson(const QByteArray& json) {
    ImportedEntries read;
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isArray()) {
        read.error = QCoreApplication::translate("EntryFormat", "Line %1: this is no JSON list of entries.")
                         .arg(json.left(parse.offset).count('\n') + 1);
        return read;
    }
    const QJsonArray entries = document.array();
    // Parsed JSON keeps no line positions, so messages name an entry by its place in the list,
    // from 1.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString where = QCoreApplication::translate("EntryFormat", "Entry %1").arg(i + 1);
        // Made anew for each entry, so a field that one object leaves out cannot keep the text of
        // the object before it.
        Values values;
        QString field;
        if (!entries[i].isObject()) {
            read.entries.clear();
            read.error = QCoreApplication::translate("EntryFormat", "%1: this is no entry.").arg(where);
            return read;
        }
        if (!JsonValues(entries[i].toObject(), values, field)) {
            read.entries.clear();
            read.error = QCoreApplication::translate("EntryFormat", "%1, field \"%2\": not a text or number.")
                             .arg(where, field);
            return read;
        }
        if (!AddEntry(
                values, [&where] { return where; }, read))
            return read;
    }
    return read;
}
