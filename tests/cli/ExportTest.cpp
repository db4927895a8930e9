// `kairova export` through the real program: the rows against an independent query of the same
// period, JSON against CSV, the named lists, and what a bad call is answered with.
#include "tests/cli/CliFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using CliExport = CliFixture;

// The order matters: it is the first record of Expected, and the JSON test uses a column's index
// here to find the CSV cell of the same key.
const QStringList kHeader = {"id",          "date",   "minutes",    "duration", "description",
                             "person",      "roles",  "importance", "urgency",  "category",
                             "subcategory", "status", "note"};

// A row named "~" is written as an empty cell, so the tables' name must be turned before it is
// compared.
QString Shown(const QString& name) {
    return name == QLatin1String("~") ? QString() : name;
}

// The entries of days `from` to `to` (invalid: open) whose description or note holds `text` (empty:
// all), as the format writes them, read straight from the tables.
QList<QStringList> Expected(const TestEnv& env, const QDate& from, const QDate& to, const QString& text = {},
                            bool inDescription = true, bool inNote = false) {
    // Indexed by the Status number, so a stored status must be from 0 to 3.
    static const QStringList statuses = {"N/A", "Completed", "In process", "Failed"};
    QList<QStringList> records{kHeader};
    // These are inner joins: an entry whose person, category or subcategory has no row would drop
    // out. The ID comes last in the order so that entries of equal day and importance have one
    // definite place.
    const auto entries = env.Rows(
        "SELECT T.ID, T.OccurTime, T.Duration, T.Description, P.Name, T.Importance, T.Urgency, C.Name, "
        "S.Name, T.Status, T.Note FROM TimeRegister T, People P, Category C, Subcategory S WHERE "
        "P.ID = T.People AND C.ID = T.Category AND S.ID = T.Subcategory ORDER BY T.OccurTime, "
        "T.Importance, T.ID");
    for (const QStringList& e : entries) {
        const QDate day = QDate::fromString(e[1], Qt::ISODate);
        // Both ends belong to the period: an entry on `from` or on `to` is kept.
        if ((from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        const bool inD = e[3].contains(text, Qt::CaseInsensitive);
        const bool inN = e[10].contains(text, Qt::CaseInsensitive);
        // A field that is not searched counts as passed. With both flags set, both fields must
        // hold the text: an entry with "meet" in its description alone is left out.
        if (!text.isEmpty() && !((!inDescription || inD) && (!inNote || inN)))
            continue;
        QStringList roles;
        // Roles come in the order they were linked to the entry, not by name or priority.
        for (const QStringList& role : env.Rows(
                 "SELECT R.Name FROM RoleTime L, Role R WHERE R.ID = L.Role AND L.TimeRegister = " + e[0] +
                 " ORDER BY L.ID"))
            roles << Shown(role[0]);
        const int minutes = e[2].toInt();
        // The cells follow kHeader's order. The duration pads the minutes but not the hours: 65
        // gives "1:05" and 45 gives "0:45".
        records << QStringList{
            e[0],
            e[1],
            e[2],
            QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar(u'0')),
            e[3],
            Shown(e[4]),
            roles.join(u';'),
            e[5],
            e[6],
            Shown(e[7]),
            Shown(e[8]),
            statuses[e[9].toInt()],
            e[10]};
    }
    return records;
}

}  // namespace

// Each period as the window has it (the week Sunday to Saturday), a range with either end left
// out, and the search in either field or both.
TEST_F(CliExport, RowsEqualAnIndependentQueryOfThePeriod) {
    const QDate today = QDate::currentDate();
    FillSample(today);
    // Qt numbers Monday 1 to Sunday 7, and the remainder makes Sunday 0. A Wednesday (3) goes back
    // three days; a Sunday stays where it is.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const QDate firstOfMonth(today.year(), today.month(), 1);
    const QDate from = today.addDays(-40);
    const QDate to = today.addDays(-2);
    // A month's last day is the day before the next month's first, which suits any length: for
    // February 2026, 1 March less a day is 28 February. "3months" is the current month and the two
    // before it.
    const struct {
        QString period;
        QDate from;
        QDate to;
    } periods[] = {
        {"week", sunday, sunday.addDays(6)},
        {"month", firstOfMonth, firstOfMonth.addMonths(1).addDays(-1)},
        {"3months", firstOfMonth.addMonths(-2), firstOfMonth.addMonths(1).addDays(-1)},
        {"year", QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)},
        {"all", {}, {}},
        {from.toString(Qt::ISODate) + ".." + to.toString(Qt::ISODate), from, to},
        {".." + to.toString(Qt::ISODate), {}, to},
        {from.toString(Qt::ISODate) + "..", from, {}},
    };
    for (const auto& period : periods) {
        SCOPED_TRACE(period.period.toStdString());
        const CliRun run = RunOn({"export", "--period", period.period});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Whole lists are compared, so the heading and the order of the entries are held as well
        // as their cells.
        EXPECT_EQ(CsvRecords(run.out), Expected(m_env, period.from, period.to));
    }
    // Without --period all entries are exported, as with "all".
    EXPECT_EQ(CsvRecords(RunOn({"export"}).out), Expected(m_env, {}, {}));

    const struct {
        QString in;
        bool description;
        bool note;
    } searches[] = {{"description", true, false}, {"note", false, true}, {"description,note", true, true}};
    for (const auto& search : searches) {
        SCOPED_TRACE(search.in.toStdString());
        // The capitals here against "meet" below: Expected ignores letter case, so the program's
        // search must too.
        const CliRun run = RunOn({"export", "--search", "MEET", "--in", search.in});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(CsvRecords(run.out), Expected(m_env, {}, {}, "meet", search.description, search.note));
    }
}

// The JSON file holds the CSV file's entries: the same keys, numbers as numbers, roles as an array.
TEST_F(CliExport, JsonHoldsTheCsvEntries) {
    FillSample(QDate::currentDate());
    const QList<QStringList> csv = CsvRecords(RunOn({"export"}).out);
    const QString file = m_env.Dir() + "/entries.json";
    // No --format is given: the file name's ending alone must choose JSON.
    const CliRun run = RunOn({"export", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    QFile json(file);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonArray entries = QJsonDocument::fromJson(json.readAll(), &error).array();
    // An unreadable document would give an empty array, so the parse error is checked before the
    // entries are counted.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // The CSV has one record more, its heading; hence also the i + 1 below.
    ASSERT_EQ(entries.size(), csv.size() - 1);
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries[i].toObject();
        // A missing key reads as an empty string and would match an empty cell further down; the
        // count of keys catches it.
        EXPECT_EQ(entry.keys().size(), kHeader.size());
        for (int column = 0; column < kHeader.size(); ++column) {
            const QJsonValue value = entry.value(kHeader[column]);
            const QString& cell = csv[i + 1][column];
            if (kHeader[column] == "roles") {
                ASSERT_TRUE(value.isArray());
                EXPECT_EQ(value.toVariant().toStringList().join(u';'), cell);
            } else if (QStringList{"id", "minutes", "importance", "urgency"}.contains(kHeader[column])) {
                // QJsonValue calls every number a double, whole ones too. A number written as a
                // string fails here, though its text would equal the cell.
                ASSERT_TRUE(value.isDouble()) << kHeader[column].toStdString();
                EXPECT_EQ(QString::number(value.toInteger()), cell);
            } else {
                EXPECT_EQ(value.toString(), cell) << kHeader[column].toStdString();
            }
        }
    }
    for (const QJsonValue& entry : entries) {
        if (entry["id"] == 2) {
            // Joined text cannot tell one role "a;b" from the two roles "a" and "b", so one
            // entry's array is checked by its elements: the empty role keeps its place, and a
            // comma does not split a name.
            EXPECT_EQ(entry["roles"].toVariant().toStringList(), QStringList({"", "Writer, editor"}));
        }
    }
}

// In the window's order, by priority and name, each category's subcategories after it; the
// reserved rows left out.
TEST_F(CliExport, NamedLists) {
    FillSample(QDate::currentDate());
    // The IDs come as 3, 2, 4 because the priorities are 1, 2, 3. A cell with a comma or a quote
    // is quoted, and a quote within it doubled.
    EXPECT_EQ(RunOn({"export", "--list", "roles"}).out,
              "id,name,priority,note\r\n3,\"Writer, editor\",1,\"writes, edits\"\r\n2,Developer,2,\r\n"
              "4,\"Team \"\"lead\"\"\",3,\r\n");
    EXPECT_EQ(RunOn({"export", "--list", "people"}).out,
              "id,name,priority,note\r\n3,Émile Ünal,1,\r\n2,Anna,2,\r\n");
    // Categories and subcategories are numbered apart, so 2 and 3 each come twice; the parent
    // column tells a subcategory from a category.
    EXPECT_EQ(
        RunOn({"export", "--list", "categories"}).out,
        "id,name,parent,priority,note\r\n2,Work,,1,\r\n3,Code,Work,1,\r\n2,Docs,Work,2,\r\n3,Home,,2,\r\n");
    // The second element is the first subcategory. Its ID and priority must be numbers, and the
    // empty note is still written.
    EXPECT_EQ(QJsonDocument::fromJson(RunOn({"export", "--list", "categories", "--format", "json"}).out)
                  .array()
                  .at(1)
                  .toObject(),
              QJsonObject({{"id", 3}, {"name", "Code"}, {"parent", "Work"}, {"priority", 1}, {"note", ""}}));
}
