// The time-entry lists read their rows a page at a time; what they show is held against the
// straight read of every row that the lists made before.
#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SearchCondition.h"
#include "platform/core/Clock.h"
#include "tests/edit/EditFixture.h"
#include "tests/support/FixtureRecords.h"
#include "tests/ui/CListModelChecks.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/main/CEntryPages.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kEntries = 8000;

// 8,000 entries over four years around Thursday 14 March 2024, every third one in its week (Sunday
// 10 to Saturday 16), days shared by many entries of three importances (so the list's order needs
// all three of its keys), the durations and statuses of a file edited elsewhere among them (one
// negative, one far too large, statuses past 3), every fifth a "Meeting", and one entry whose day
// is stored as a number.
const QStringList kSeed = {
    QStringLiteral(
        "WITH RECURSIVE n(id) AS (SELECT 2 UNION ALL SELECT id + 1 FROM n WHERE id < %1) "
        "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,Status,Note,Importance,Urgency) "
        "SELECT id, CASE WHEN id % 5 = 0 THEN 'Meeting ' ELSE 'Entry ' END || id, "
        "date('2024-03-14', CASE WHEN id % 3 = 0 THEN (id % 7 - 4) ELSE (id * 37 % 1460 - 1100) END || ' "
        "days'), "
        "CASE id WHEN 77 THEN -45 WHEN 78 THEN 9000000 ELSE id * 13 % 500 END, id % 6, 'note ' || (id % 11), "
        "id % 3 + 1, 1 FROM n")
        .arg(kEntries + 1),
    QStringLiteral("UPDATE TimeRegister SET OccurTime = 20240301 WHERE ID = 500"),
    QStringLiteral("INSERT INTO Autonumber VALUES('TimeRegister', %1)").arg(kEntries + 1),
};

// What a list shows: each row's ID, date, description, amount and status, and the two labels.
struct ShownList {
    QList<QStringList> rows;
    QString count;
    QString duration;
};

// The list as the straight read gave it: every entry of the condition in list order, read in one
// walk and added up as it went.
ShownList StraightRead(const QString& condition, const QStringList& params) {
    CAdoRecordset rs(AppDatabase);
    EXPECT_TRUE(rs.Open(QStringLiteral("SELECT ID,OccurTime,Description,Duration,Status FROM TimeRegister") +
                            condition + QStringLiteral(" ORDER BY OccurTime,Importance,ID"),
                        params));
    ShownList list;
    qint64 total = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const qint64 minutes = rs.GetFieldInt64(3);
        const int status = rs.GetFieldInt(4);
        list.rows << QStringList{rs.GetFieldText(0), rs.GetFieldText(1), rs.GetFieldText(2),
                                 MinutesFigure(minutes),
                                 QString::number(status >= 0 && status <= 3 ? status : 0)};
        total = AddMinutes(total, minutes);
    }
    list.count = CountLabelText(int(list.rows.size()));
    list.duration = MinutesTotal(total);
    return list;
}

// The rows of the view's list, read in the order `order` gives the row numbers, put back in list
// order.
ShownList ViewList(const CMainView& view, const std::vector<int>& order) {
    ShownList list;
    const CMainListModel& model = *view.Model();
    list.rows.resize(model.rowCount());
    for (int row : order) {
        QStringList& cells = list.rows[row];
        for (int column = 0; column < 4; ++column) cells << model.index(row, column).data().toString();
        cells << model.index(row, 0).data(kRowStatusRole).toString();
    }
    list.count = view.CountLabel()->text();
    list.duration = view.DurationLabel()->text();
    return list;
}

// Row numbers read top to bottom, bottom to top, or from the middle out to both ends in turn.
enum class Walk { Down, Up, MiddleOut };
std::vector<int> RowOrder(int rows, Walk walk) {
    std::vector<int> order;
    for (int row = 0; row < rows; ++row) order.push_back(row);
    if (walk == Walk::Up)
        std::reverse(order.begin(), order.end());
    if (walk == Walk::MiddleOut) {
        order.clear();
        for (int step = 0; step < rows; ++step)
            order.push_back(step % 2 ? rows / 2 - 1 - step / 2 : rows / 2 + step / 2);
    }
    return order;
}

void ExpectSameList(const ShownList& shown, const ShownList& straight) {
    ASSERT_EQ(shown.rows.size(), straight.rows.size());
    for (qsizetype row = 0; row < shown.rows.size(); ++row)
        ASSERT_EQ(shown.rows[row], straight.rows[row]) << "row " << row;
    EXPECT_EQ(shown.count, straight.count);
    EXPECT_EQ(shown.duration, straight.duration);
}

class PagedList : public EditFixture {
protected:
    PagedList() {
        Seed(kSeed);
        m_view.resize(CMainView::kBaseWidth, CMainView::kBaseHeight);
    }

    // The Time Register over "All" as the straight read gives it now.
    static ShownList AllEntries() { return StraightRead(QString(), {}); }

    void ShowAll() {
        m_view.SetPeriod(ID_PERIOD_ALL);
        m_view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    }

    CListModelChecks m_listChecks;
    CMainView m_view;
};

}  // namespace

TEST_F(PagedList, ShowsTheRowsAndLabelsOfTheStraightReadInEveryPeriodAndSearch) {
    QString meeting, noteCondition;
    QStringList meetingList, noteList;
    SearchCondition(QStringLiteral("MEETING 1"), true, false, meeting, meetingList);
    SearchCondition(QStringLiteral("note 3"), false, true, noteCondition, noteList);
    const struct {
        const char* name;
        QString search;
        QStringList params;
    } listings[] = {{"Time Register", {}, {}},
                    {"search of the descriptions", meeting, meetingList},
                    {"search of the notes", noteCondition, noteList}};
    const int periods[] = {ID_PERIOD_WEEK, ID_PERIOD_MONTH, ID_PERIOD_3MONTHS,
                           ID_PERIOD_YEAR, ID_PERIOD_RANGE, ID_PERIOD_ALL};
    for (const bool keptTotals : {true, false}) {
        if (!keptTotals)
            ExecSql("DROP TABLE EntryTotals");
        for (const auto& listing : listings) {
            for (const int period : periods) {
                if (period == ID_PERIOD_RANGE)
                    m_view.Period().SetRange(true, QDateTime(QDate(2022, 6, 15), QTime()), true,
                                             QDateTime(QDate(2024, 2, 10), QTime()));
                else
                    m_view.Period().SetCommand(period);
                m_view.SetSearch(listing.search, listing.params);
                const ShownList straight =
                    StraightRead(NarrowedCondition(m_view.Period().Condition(Clock::Now()), listing.search),
                                 listing.params);
                for (const Walk walk : {Walk::Down, Walk::Up, Walk::MiddleOut}) {
                    SCOPED_TRACE(testing::Message() << listing.name << ", period " << period << ", walk "
                                                    << int(walk) << (keptTotals ? "" : ", no kept totals"));
                    m_view.RefreshList(listing.search.isEmpty() ? WorkingMode::TimeRegister
                                                                : WorkingMode::SearchResults);
                    ExpectSameList(ViewList(m_view, RowOrder(m_view.Model()->rowCount(), walk)), straight);
                    EXPECT_LE(m_view.TimeRows().KeptRows(), CEntryPages::kKeptPages * CEntryPages::kPageRows);
                }
            }
        }
    }
}

// The list scrolled to its last row shows the last entries, read from the end, and back at the top
// the first ones again, after the pages in between were dropped.
TEST_F(PagedList, ScrollsToTheLastRowAndBack) {
    ShowAll();
    const ShownList straight = AllEntries();
    ASSERT_EQ(m_view.Model()->rowCount(), kEntries);
    m_view.show();
    QScrollBar* bar = m_view.List()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const int bottom = m_view.List()->rowAt(m_view.List()->viewport()->height() - 1);
    EXPECT_EQ(bottom, kEntries - 1);
    EXPECT_EQ(m_view.List()->CellText(bottom, 2), straight.rows.last()[2]);
    // Every row once, which drops the pages read first, then the top again.
    ExpectSameList(ViewList(m_view, RowOrder(kEntries, Walk::Down)), straight);
    bar->setValue(0);
    QApplication::processEvents();
    EXPECT_EQ(m_view.List()->CellText(0, 2), straight.rows.first()[2]);
    EXPECT_LE(m_view.TimeRows().KeptRows(), CEntryPages::kKeptPages * CEntryPages::kPageRows);
    m_view.hide();
}

// Delete and Edit act on the entry of a row far down the list; the edit stays in place, in the
// form an edited row shows, after its page was dropped and read again.
TEST_F(PagedList, DeletesAndEditsARowOnALaterPage) {
    ShowAll();
    const int deleted = kEntries - 3;
    const QString deletedId = m_view.List()->CellText(deleted, 0);
    m_prompts.AnswerMessage(AnswerYes);
    m_view.SetSelectedRow(deleted);
    m_view.DeleteRow();
    EXPECT_EQ(Query("SELECT count(*) FROM TimeRegister WHERE ID = " + deletedId), "0");
    ExpectSameList(ViewList(m_view, RowOrder(kEntries - 1, Walk::Up)), AllEntries());

    const int edited = 5000;
    const QString editedId = m_view.List()->CellText(edited, 0);
    m_prompts.OnDialog([](QDialog& sheet) {
        SetText(RequiredPage(sheet), "description", "Rewritten");
        SetText(RequiredPage(sheet), "hours", "2");
        SetText(RequiredPage(sheet), "minutes", "5");
        PressOk(sheet);
    });
    m_view.EditRow(edited);
    EXPECT_EQ(Query("SELECT Description || ' ' || Duration FROM TimeRegister WHERE ID = " + editedId),
              "Rewritten 125");
    ShownList expected = AllEntries();
    expected.rows[edited][3] = "2:5";
    ExpectSameList(ViewList(m_view, RowOrder(kEntries - 1, Walk::Down)), expected);
}

// Another program adds or deletes an entry while the list is shown: the rows read after it follow
// the file, each entry once and in list order, within the count the list was filled with.
TEST_F(PagedList, FollowsAnEntryAddedOrDeletedBetweenPages) {
    const struct {
        const char* name;
        QString change;
    } cases[] = {
        {"added", "INSERT INTO TimeRegister VALUES(20000,'Added','2023-01-01',7,1,1,1,0,'',1,1)"},
        {"deleted", "DELETE FROM TimeRegister WHERE ID = 7999"},
        {"both",
         "INSERT INTO TimeRegister VALUES(20001,'Added','2022-01-01',7,1,1,1,0,'',2,1); DELETE FROM "
         "TimeRegister WHERE ID = 9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowAll();
        const ShownList before = AllEntries();
        ChangeElsewhere(m_env, c.change);
        ShownList expected = AllEntries();
        // Rows past the file's entries show nothing.
        expected.rows.resize(before.rows.size(), QStringList{"", "", "", "", "0"});
        expected.count = before.count;
        expected.duration = before.duration;
        ExpectSameList(ViewList(m_view, RowOrder(m_view.Model()->rowCount(), Walk::Down)), expected);
        ExecSql("DELETE FROM TimeRegister WHERE ID >= 20000");
    }
}
