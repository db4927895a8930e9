// `kairova import` through the real program: a round trip through each format, the other
// trackers' exports, a trial run, and files refused with nothing stored.
#include "tests/cli/CliFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CliImport : public CliFixture {
protected:
    // A new, empty database beside the fixture's, made before the fixture's is filled.
    QString EmptyDatabase(const QString& name) const {
        const QString path = m_env.Dir() + u'/' + name;
        EXPECT_TRUE(QFile::copy(m_env.DatabasePath(), path));
        return path;
    }

    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = m_env.Dir() + u'/' + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QByteArray Export(const QString& database, const char* format) const {
        const CliRun run = Run({"export", "--format", format, "--database", database});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return run.out;
    }

    // What export writes but for the ids.
    static QList<QStringList> CsvButIds(const QByteArray& csv) {
        QList<QStringList> records = CsvRecords(csv);
        for (QStringList& record : records) record.removeFirst();
        return records;
    }
    static QJsonArray JsonButIds(const QByteArray& json) {
        QJsonArray entries = QJsonDocument::fromJson(json).array();
        for (QJsonValueRef entry : entries) {
            QJsonObject object = entry.toObject();
            object.remove("id");
            entry = object;
        }
        return entries;
    }

    // The lines that tell the names an import of the CSV `exported` makes into an empty database:
    // each list's names in the order they first come.
    static QByteArray NamesMade(const QByteArray& csv) {
        QStringList lists[4];
        for (const QStringList& e : CsvRecords(csv).mid(1)) {
            const QStringList names[4] = {
                e[6].split(u';'), {e[5]}, {e[9]}, {e[10].isEmpty() ? "" : e[9] + u'/' + e[10]}};
            for (int list = 0; list < 4; ++list) {
                for (const QString& name : names[list]) {
                    if (!name.isEmpty() && !lists[list].contains(name))
                        lists[list] << name;
                }
            }
        }
        QByteArray told;
        const char* labels[4] = {"New roles: ", "New people: ", "New categories: ", "New subcategories: "};
        for (int list = 0; list < 4; ++list) {
            if (!lists[list].isEmpty())
                told += labels[list] + lists[list].join(", ").toUtf8() + '\n';
        }
        return told;
    }

    // Each entry of a database as "date|minutes|description|person|roles|category|subcategory|note".
    QStringList Entries(const QString& database) const {
        QStringList entries;
        for (const QStringList& e : CsvRecords(Export(database, "csv")).mid(1))
            entries << QStringList{e[1], e[2], e[4], e[5], e[6], e[9], e[10], e[12]}.join(u'|');
        return entries;
    }
};

}  // namespace

// Export, import into an empty database, export again: the same file but for the ids, in CSV and
// in JSON; and the names the import made.
TEST_F(CliImport, AnExportImportedIntoAnEmptyDatabaseExportsTheSame) {
    const QString csvCopy = EmptyDatabase("csv.cdb");
    const QString jsonCopy = EmptyDatabase("json.cdb");
    FillSample(QDate::currentDate());
    for (const auto& [format, copy] : {std::pair{"csv", csvCopy}, std::pair{"json", jsonCopy}}) {
        SCOPED_TRACE(format);
        const QByteArray exported = Export(m_env.DatabasePath(), format);
        const QString file = Write(QStringLiteral("entries.") + format, exported);
        const CliRun run = Run({"import", file, "--database", copy});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out,
                  "Entries stored: 12, IDs 1 to 12.\n" + NamesMade(Export(m_env.DatabasePath(), "csv")));
        const QByteArray again = Export(copy, format);
        if (QByteArrayView(format) == "csv")
            EXPECT_EQ(CsvButIds(again), CsvButIds(exported));
        else
            EXPECT_EQ(JsonButIds(again), JsonButIds(exported));
    }
    // Imported once more, the names are found, in any letter case, and none is made.
    QByteArray csv = Export(m_env.DatabasePath(), "csv");
    csv.replace("Developer", "DEVELOPER");
    const CliRun second = Run({"import", Write("again.csv", csv), "--database", csvCopy});
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(second.out, "Entries stored: 12, IDs 13 to 24.\n");
}

// Written after Timewarrior's documented `timew export`: an interval over midnight, one over more
// than a day (one entry a day), one with an annotation, one still running.
const char kTimewarrior[] = R"([
{"id":4,"start":"20260305T090000Z","tags":["Running"]},
{"id":3,"start":"20260303T220000Z","end":"20260305T010000Z","tags":["Trip"]},
{"id":2,"start":"20260302T233000Z","end":"20260303T003000Z","tags":["Call","Anna"]},
{"id":1,"start":"20260302T080000Z","end":"20260302T093000Z","tags":["Writing","Project A"],"annotation":"Draft, first"}
])";

// Written after Hamster's documented TSV export.
const char kHamster[] =
    "activity\tstart time\tend time\tduration minutes\tcategory\tdescription\ttags\r\n"
    "Writing\t2026-03-02 08:00:00\t2026-03-02 09:30:00\t90\tWork\tFirst draft\tProject A, writing\r\n"
    "Gym\t2026-03-03 18:00\t2026-03-03 19:00\t60\tHealth\t\t\r\n"
    "Reading\t2026-03-05 09:00:00\t\t\tHome\t\t\r\n";

TEST_F(CliImport, OtherTrackersExportsAndALineEachRefuses) {
    const struct {
        const char* format;
        QByteArray file;
        QByteArray refused;  // the file with one line that must be refused
        QString error;
        QStringList entries;
    } cases[] = {
        {"timewarrior",
         kTimewarrior,
         QByteArray(kTimewarrior).replace("20260302T093000Z", "20260230T093000Z"),
         "Interval 4, field \"end\": not a time such as 20261225T083000Z.",
         {"2026-03-02|60|Call Anna||Call;Anna|||", "2026-03-02|90|Draft, first||Writing;Project A|||",
          "2026-03-03|120|Trip||Trip|||", "2026-03-04|1440|Trip||Trip|||", "2026-03-05|60|Trip||Trip|||"}},
        {"hamster",
         kHamster,
         QByteArray(kHamster).replace("2026-03-03 19:00", "2026-03-03 25:00"),
         "Line 3, field \"end time\": not a time such as 2026-12-25 08:30:00.",
         {"2026-03-02|90|Writing||Project A;writing|Work||First draft", "2026-03-03|60|Gym|||Health||"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const QString before = m_env.AllRows();
        const QString refused = Write("refused", c.refused);
        const CliRun bad = RunOn({"import", refused, "--format", c.format});
        EXPECT_EQ(bad.exitCode, 1);
        EXPECT_EQ(bad.err, "kairova: " + refused + ": " + c.error + "\n");
        EXPECT_EQ(m_env.AllRows(), before);

        const QString database = EmptyDatabase(QStringLiteral("%1.cdb").arg(c.format));
        const CliRun run =
            Run({"import", Write("export", c.file), "--format", c.format, "--database", database});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("Intervals left out, still running: 1.\n")) << run.out.toStdString();
        EXPECT_EQ(Entries(database), c.entries);
    }
}

// A trial run tells what would be stored and made, and leaves the file as it was.
TEST_F(CliImport, ATrialRunChangesNothing) {
    const QString file = Write("entries.csv",
                               "date,minutes,description,roles,person,category,subcategory\n"
                               "2026-03-02,30,Call,Lead;Writer,Anna,Work,Docs\n2026-03-03,45,Mail,Lead,,,\n");
    const QString before = m_env.AllRows();
    const CliRun trial = RunOn({"import", file, "--dry-run"});
    ASSERT_EQ(trial.exitCode, 0) << trial.err.toStdString();
    EXPECT_EQ(trial.out,
              "Would store 2 entries; nothing was changed.\nNew roles: Lead, Writer\nNew people: Anna\n"
              "New categories: Work\nNew subcategories: Work/Docs\n");
    EXPECT_EQ(m_env.AllRows(), before);
    const CliRun run = RunOn({"import", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              "Entries stored: 2, IDs 1 to 2.\nNew roles: Lead, Writer\nNew people: Anna\n"
              "New categories: Work\nNew subcategories: Work/Docs\n");
}

// A file with a bad line is refused naming the line and the field, and nothing of it is stored.
TEST_F(CliImport, ABadFileIsRefusedWithItsLineAndFieldAndNothingStored) {
    const QByteArray header = "date,minutes,description\n";
    const QByteArray good = "2026-03-02,30,Call\n";
    const struct {
        const char* name;
        QByteArray file;
        QString error;
    } cases[] = {
        {"missing.csv", "minutes,description\n30,Call\n", "Line 1: the column \"date\" is missing."},
        {"date.csv", header + good + "2026-02-30,30,Call\n",
         "Line 3, field \"date\": not a day such as 2026-12-25."},
        {"none.csv", header + good + "2026-03-02,0,Call\n",
         "Line 3, field \"minutes\": a duration is from 1 minute to 24 hours."},
        {"long.csv", header + good + "2026-03-02,1441,Call\n",
         "Line 3, field \"minutes\": a duration is from 1 minute to 24 hours."},
        {"quote.csv", header + good + "2026-03-02,30,\"Call\n", "Line 3, field 3: a quote is not closed."},
        {"binary.csv", header + good + QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "Line 3, field 1: the file is not UTF-8 text."},
        {"huge.csv", header + good + "2026-03-02,30," + QByteArray(17 * 1024 * 1024, 'x') + "\n",
         "Line 3, field 3: the record is too long."},
        {"date.json", R"([{"date":"2026-03-02","minutes":30,"description":"Call"},
{"date":"2026-02-30","minutes":30,"description":"Call"}])",
         "Entry 2, field \"date\": not a day such as 2026-12-25."},
    };
    const QString before = m_env.AllRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = Write(c.name, c.file);
        const CliRun run = RunOn({"import", file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "kairova: " + file + ": " + c.error + "\n");
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(m_env.AllRows(), before);
    }
}
