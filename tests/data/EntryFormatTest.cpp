/*
 * Checks that entries written as CSV or JSON read back unchanged, that the written form stays as
 * fixed here, and that a bad file is refused with a message saying where it fails. Entries go out
 * through EntryCells and CsvRecord or through EntryObject, and come back through ReadEntryCsv or
 * ReadEntryJson as a list plus an error text. The error is empty on success; on a refusal the list
 * is empty. Entries are compared as flat texts, one per entry.
 */
#include "data/CsvWriter.h"
#include "data/EntryFormat.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The note holds a line break, a comma and quote marks, so each entry made here needs CSV quoting
// and JSON escapes.
NamedEntry Entry(int day, int minutes, const char* description, QStringList roles, int status = 0) {
    NamedEntry e;
    e.day = QDate(2026, 12, day);
    e.minutes = minutes;
    e.description = QString::fromUtf8(description);
    e.person = QStringLiteral("Anna Berg");
    e.roles = std::move(roles);
    e.importance = 4;
    e.urgency = 2;
    e.category = QStringLiteral("Work");
    e.subcategory = QStringLiteral("Docs");
    e.status = status;
    e.note = QStringLiteral("first line\nsecond, \"quoted\" line");
    return e;
}

// Every field of an entry in one text, unset ones as "-".
QString Fields(const NamedEntry& e) {
    const auto number = [](const std::optional<int>& v) {
        return v ? QString::number(*v) : QStringLiteral("-");
    };
    // Unset numbers show as "-" and so differ from 0, while empty texts stay empty. Roles {"",
    // "Writer"} give "|Writer", which keeps the empty first name visible.
    return QStringList{e.day ? e.day->toString(Qt::ISODate) : QStringLiteral("-"),
                       number(e.minutes),
                       e.description,
                       e.person,
                       e.roles.join(u'|'),
                       number(e.importance),
                       number(e.urgency),
                       e.category,
                       e.subcategory,
                       number(e.status),
                       e.note}
        .join(u'#');
}

QStringList AllFields(const std::vector<NamedEntry>& entries) {
    QStringList all;
    for (const NamedEntry& e : entries) all << Fields(e);
    return all;
}

// Tests pick entries from here by index, so new ones belong at the end. The durations include both
// limits, 1 minute and 1440 (24 hours).
const std::vector<NamedEntry> kEntries = {
    Entry(21, 90, "Write report", {QStringLiteral("Developer"), QStringLiteral("Writer")}),
    Entry(22, 5, "Call; then \"mail\"", {QString(), QStringLiteral("Writer")},
          1),  // the reserved primary role
    Entry(23, 1440, "Café ß 東京", {}, 2),
    Entry(24, 1, "", {QStringLiteral("Reader")}, 3),
};

ImportedEntries Csv(const QByteArray& bytes) {
    QBuffer in;
    // QBuffer takes new data only while it is closed, so this comes before open.
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return ReadEntryCsv(in);
}

// One header record, then the entries numbered from 1; that number is not among the fields
// compared after reading back.
QByteArray CsvFile(const std::vector<NamedEntry>& entries) {
    QString text = CsvRecord(EntryFormatColumns());
    for (qsizetype i = 0; i < qsizetype(entries.size()); ++i)
        text += CsvRecord(EntryCells(i + 1, entries[i]));
    return text.toUtf8();
}

TEST(EntryFormat, EntriesWrittenAsCsvOrJsonReadBackFieldForField) {
    const ImportedEntries csv = Csv(CsvFile(kEntries));
    EXPECT_EQ(csv.error, QString());
    EXPECT_EQ(AllFields(csv.entries), AllFields(kEntries));

    QJsonArray array;
    for (qsizetype i = 0; i < qsizetype(kEntries.size()); ++i) array.append(EntryObject(i + 1, kEntries[i]));
    const ImportedEntries json = ReadEntryJson(QJsonDocument(array).toJson());
    EXPECT_EQ(json.error, QString());
    EXPECT_EQ(AllFields(json.entries), AllFields(kEntries));
}

TEST(EntryFormat, WritesTheDocumentedFields) {
    // The 5 minutes appear twice, as 5 and as 0:05. The empty first role leaves ";Writer", inner
    // quote marks are doubled, and the record ends in CRLF while the break inside the note stays a
    // plain LF.
    EXPECT_EQ(CsvRecord(EntryCells(7, kEntries[1])),
              QStringLiteral(
                  "7,2026-12-22,5,0:05,\"Call; then \"\"mail\"\"\",Anna Berg,;Writer,4,2,Work,Docs,Completed,"
                  "\"first line\nsecond, \"\"quoted\"\" line\"\r\n"));
    // QJsonObject keeps its keys sorted, hence the alphabetical order. The id, minutes and levels
    // are numbers; duration and status are texts.
    const QJsonObject object = EntryObject(7, kEntries[0]);
    EXPECT_EQ(
        QJsonDocument(object).toJson(QJsonDocument::Compact),
        QByteArray("{\"category\":\"Work\",\"date\":\"2026-12-21\",\"description\":\"Write report\","
                   "\"duration\":\"1:30\",\"id\":7,\"importance\":4,\"minutes\":90,\"note\":\"first "
                   "line\\nsecond, \\\"quoted\\\" line\",\"person\":\"Anna Berg\",\"roles\":[\"Developer\","
                   "\"Writer\"],\"status\":\"N/A\",\"subcategory\":\"Docs\",\"urgency\":2}"));
}

// A file written by hand may leave out what it does not know; a level or status left empty takes
// the new-entry default when saved.
TEST(EntryFormat, TakesAFileWithOnlyTheColumnsItNeeds) {
    // Header names match in another case and order, the unknown column is passed over, and
    // duration alone stands in for minutes: 1:15 becomes 75.
    const ImportedEntries read = Csv("Description,DATE,duration,extra\nRead,2026-12-25,1:15,x\n");
    EXPECT_EQ(read.error, QString());
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(Fields(read.entries[0]), QStringLiteral("2026-12-25#75#Read###-#-###-#"));
}

TEST(EntryFormat, RefusesABadFileNamingTheLineAndTheField) {
    const QByteArray header =
        "date,minutes,duration,description,importance,urgency,category,subcategory,status\n";
    const QByteArray good = "2026-12-24,30,0:30,Fine,3,3,Work,Docs,N/A\n";
    // Minutes and duration may both be given but must agree: 30 against 0:45 is refused. If both
    // are empty the message names duration; if neither column exists it names minutes. The last
    // case states its length because its bytes include zeros, where a C string would end.
    const struct {
        QByteArray csv;
        const char* error;
    } cases[] = {
        {header + good + "2026-02-30,30,,x,,,,,\n", "Line 3, field \"date\": not a day such as 2026-12-25."},
        {header + "25.12.2026,30,,x,,,,,\n", "Line 2, field \"date\": not a day such as 2026-12-25."},
        {header + "2026-12-25,0,,x,,,,,\n",
         "Line 2, field \"minutes\": a duration is from 1 minute to 24 hours."},
        {header + "2026-12-25,1441,,x,,,,,\n",
         "Line 2, field \"minutes\": a duration is from 1 minute to 24 hours."},
        {header + "2026-12-25,,,x,,,,,\n",
         "Line 2, field \"duration\": a duration is from 1 minute to 24 hours."},
        {header + "2026-12-25,,1h,x,,,,,\n", "Line 2, field \"duration\": not a duration such as 1:30."},
        {header + "2026-12-25,30,0:45,x,,,,,\n",
         "Line 2, field \"duration\": the duration is not the minutes'."},
        {header + "2026-12-25,30,,x,6,,,,\n",
         "Line 2, field \"importance\": a level is a number from 1 to 5."},
        {header + "2026-12-25,30,,x,,high,,,\n",
         "Line 2, field \"urgency\": a level is a number from 1 to 5."},
        {header + "2026-12-25,30,,x,,,,Docs,\n",
         "Line 2, field \"subcategory\": a subcategory needs its category."},
        {header + "2026-12-25,30,,x,,,,,Done\n",
         "Line 2, field \"status\": not N/A, Completed, In process or Failed."},
        {header + "2026-12-25,30,,\"x,,,,,\n", "Line 2, field 4: a quote is not closed."},
        {"date,description\n2026-12-25,x\n", "Line 1: the column \"minutes\" is missing."},
        {"minutes,description\n30,x\n", "Line 1: the column \"date\" is missing."},
        {QByteArray("\x89PNG\r\n\x1A\n\0\0", 10), "Line 1, field 1: the file is not UTF-8 text."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const ImportedEntries read = Csv(c.csv);
        EXPECT_EQ(read.error, QString::fromUtf8(c.error));
        EXPECT_TRUE(read.entries.empty());
    }
}

TEST(EntryFormat, RefusesABadJsonFileNamingTheEntryAndTheField) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([{"date":"2026-12-25","minutes":30},{"date":"2026-12-25","minutes":30,"roles":"Writer"}])",
         "Entry 2, field \"roles\": not a text or number."},
        {R"([{"date":"2026-12-25","minutes":30,"importance":"x"}])",
         "Entry 1, field \"importance\": a level is a number from 1 to 5."},
        {R"([{"date":"2026-12-25","minutes":1.5}])", "Entry 1, field \"minutes\": not a text or number."},
        {R"([{"minutes":30}])", "Entry 1, field \"date\": not a day such as 2026-12-25."},
        {R"([{"date":"2026-12-25","minutes":30,"note":"a\u0000b"}])",
         "Entry 1, field \"note\": not a text or number."},
        {R"([[]])", "Entry 1: this is no entry."},
        {R"({"date":"2026-12-25"})", "Line 1: this is no JSON list of entries."},
        {"[\n{\"date\":", "Line 2: this is no JSON list of entries."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const ImportedEntries read = ReadEntryJson(c.json);
        EXPECT_EQ(read.error, QString::fromUtf8(c.error));
        EXPECT_TRUE(read.entries.empty());
    }
}

}  // namespace
