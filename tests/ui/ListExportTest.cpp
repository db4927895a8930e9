// Export in the Report menu: the file holds what the list of each working mode shows, as CSV or
// JSON by the name chosen in the save dialog.
#include "data/SearchCondition.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/list/Commands.h"

#include <QFile>

namespace {

// Gives each mode something to export and also something to leave out: entry 3 falls before the
// current week, and entry 2 does not match the search.
class ListExport : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        AddNamedItem("Role", 2, "Developer", 2);
        AddNamedItem("People", 2, "Anna");
        AddNamedItem("Category", 2, "Work");
        AddNamedItem("Subcategory", 2, "Docs", 1, 2);
        // The week of Wednesday 14 January 2004 runs from Sunday the 11th; the 10th is outside.
        AddEntry({.id = 1,
                  .date = "2004-01-14",
                  .minutes = 90,
                  .description = "Write report",
                  .people = 2,
                  .category = 2,
                  .subcategory = 2,
                  .note = "first, draft"});
        AddEntry({.id = 2, .date = "2004-01-12", .minutes = 30, .description = "Call", .status = 1});
        AddEntry({.id = 3, .date = "2004-01-10", .minutes = 45, .description = "Old report"});
        // Ties Developer to entry 1, which puts the name in that entry's row and its 90 minutes,
        // 1:30, in the roles total.
        AddRoleLink(1, 2, 1);
    }

    // A file that cannot be opened gives "no file", which differs from an empty file. It is read
    // without text mode, so the \r\n of the CSV is compared as written.
    QString Read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("no file");
    }
};

}  // namespace

TEST_F(ListExport, WritesWhatEachModeShows) {
    const char* entriesHeader =
        "id,date,minutes,duration,description,person,roles,importance,urgency,category,subcategory,status,"
        "note\r\n";
    // The ending of the name picks the format in either case of letters, as "found.JSON" shows.
    // Entries come by date, so 2 stands before 1, and a note with a comma is quoted in CSV.
    const struct {
        int mode;
        const char* name;
        QString file;
    } cases[] = {
        {ID_MODE_TIME_REGISTER, "week.csv",
         QString(entriesHeader) +
             "2,2004-01-12,30,0:30,Call,,,1,1,,,Completed,\r\n"
             "1,2004-01-14,90,1:30,Write report,Anna,Developer,1,1,Work,Docs,N/A,\"first, draft\"\r\n"},
        {ID_MODE_SEARCH_RESULTS, "found.JSON",
         "[\n{\"category\":\"Work\",\"date\":\"2004-01-14\",\"description\":\"Write "
         "report\",\"duration\":\"1:30\","
         "\"id\":1,\"importance\":1,\"minutes\":90,\"note\":\"first, draft\",\"person\":\"Anna\",\"roles\":["
         "\"Developer\"],\"status\":\"N/A\",\"subcategory\":\"Docs\",\"urgency\":1}\n]\n"},
        {ID_MODE_ROLES, "roles.csv", "id,name,priority,note\r\n2,Developer,2,\r\n"},
        {ID_MODE_PEOPLE, "people.json", "[\n{\"id\":2,\"name\":\"Anna\",\"note\":\"\",\"priority\":1}\n]\n"},
        {ID_MODE_CATEGORIES, "categories.csv",
         "id,name,parent,priority,note\r\n2,Work,,1,\r\n2,Docs,Work,1,\r\n"},
        {ID_MODE_ANALYSIS, "roles-total.csv", "Name,Duration\r\n,0: 0\r\nDeveloper,1:30\r\n"},
    };
    CMainFrame frame;
    CMainView& view = *frame.View();
    QString search;
    QStringList params;
    // "REPORT" finds "Write report" whatever the case of the letters; "Old report" of the 10th is
    // not in the expected file.
    SearchCondition("REPORT", true, false, search, params);
    view.SetSearch(search, params);
    // The search and the analysis are set before the loop, since their two modes have nothing to
    // show without them.
    view.SetAnalysisKind(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame.OnCommand(c.mode);
        // Made anew for each case, so that the count of one prompt below covers this export alone.
        CScriptedPrompts prompts;
        const QString path = m_env.Dir() + "/" + c.name;
        prompts.AnswerFileName(path);
        frame.Action(ID_REPORT_EXPORT)->trigger();
        EXPECT_EQ(Read(path), c.file);
        ASSERT_EQ(prompts.Prompts().size(), 1);
        EXPECT_EQ(prompts.Prompts().front().caption, "Export");
    }
}

// The dialog offers the list's name in the documents folder; cancelled, nothing is written, and a
// file that cannot be written is told.
TEST_F(ListExport, CancelledOrUnwritable) {
    CMainFrame frame;
    frame.OnCommand(ID_MODE_ROLES);
    CScriptedPrompts prompts;
    prompts.AnswerFileName(QString());
    frame.Action(ID_REPORT_EXPORT)->trigger();
    ASSERT_EQ(prompts.Prompts().size(), 1);
    // The recorded text holds the offered path on its first line and one file filter on each line
    // after it.
    const QStringList offered = prompts.Prompts().front().text.split(u'\n');
    EXPECT_TRUE(offered.value(0).endsWith("/roles.csv")) << offered.value(0).toStdString();
    EXPECT_EQ(offered.mid(1), QStringList({"CSV files (*.csv)", "JSON files (*.json)"}));

    // The folder does not exist, so the file cannot be created.
    const QString missing = m_env.Dir() + "/no/such/folder/roles.csv";
    prompts.AnswerFileName(missing);
    prompts.AnswerMessage(AnswerOk);
    frame.Action(ID_REPORT_EXPORT)->trigger();
    // One message in all, so the cancelled export before it told nothing.
    EXPECT_EQ(prompts.MessageTexts(), QStringList({"The file " + missing + " could not be written."}));
}
