/*
 * Checks the main window from outside: tests put rows into the database, rebuild the list through
 * RefreshList, SetPeriod or SetWorkingMode, and compare the model's cells, the two total labels
 * and the geometry with worked values. CurrentMode, ListDirty, AppSettings, AppDatabase and Clock
 * are shared with the view, so a test sets them before the step that reads them. Message boxes,
 * dialogs and menus are answered by CScriptedPrompts, whose answers must be queued before the call
 * that opens the prompt. What the view puts off until after a show or a paint arrives only with
 * QApplication::processEvents.
 */
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>

#include <cmath>
#include <numeric>

namespace {

using MainView = MainViewFixture;

// The handheld's widths of the Date and Amount columns, or the width their widest texts need in
// the list's font between the cell's margins, when that is more.
std::pair<int, int> DateAndAmountWidths(const CMainView& view) {
    const QFontMetricsF metrics(view.List()->font());
    // Each side of a cell takes the style's focus frame margin plus one pixel, so a style margin
    // of 2 gives 2 * (2 + 1) = 6 for both sides.
    const int margins = 2 * (view.List()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // Rounding the fractional width up keeps a text of, say, 61.2 pixels from being given 61 and
    // losing its end.
    const auto needed = [&](const char* text) {
        return int(std::ceil(metrics.horizontalAdvance(text))) + margins;
    };
    // The date column's usual width is the sample text plus 4 pixels, the amount column's is 40.
    // Both are only floors: a wider need in the current font or style replaces them.
    const int sample = QFontMetrics(view.List()->font()).horizontalAdvance("12/30/2003");
    return {std::max(sample + 4, needed("12/30/2003")), std::max(40, needed("23:59"))};
}

// The ID goes into the description, so a test can tell from the text alone which entry a row
// holds, as the check for "Entry 4" after a deletion does.
void AddEntries(const QList<std::pair<int, QString>>& idsAndDates) {
    for (const auto& [id, date] : idsAndDates)
        AddEntry({.id = id, .date = date, .description = QStringLiteral("Entry %1").arg(id)});
}

}  // namespace

// The count is singular for 0 and 1 and plural from 2. 605 minutes are 10 hours and 5 minutes: the
// row pads the minutes to two places with a blank, "10: 5", while the label writes "10:5". Parsing
// the label must give the minutes back.
TEST_F(MainView, TotalsLabelsCountAndSumTheListedEntries) {
    struct Case {
        QList<int> minutes;
        QString count, duration;
        QStringList amounts;
    };
    const Case cases[] = {
        {{}, "Total: 0 Item", "0:0", {}},
        {{605}, "Total: 1 Item", "10:5", {"10: 5"}},
        {{605, 65}, "Total: 2 Items", "11:10", {"10: 5", "1: 5"}},
    };
    CMainView view;
    for (const Case& c : cases) {
        // One view serves all cases, so each pass also shows that a rebuild replaces the earlier
        // rows and sum instead of adding to them.
        ExecSql("DELETE FROM TimeRegister");
        for (int i = 0; i < c.minutes.size(); ++i)
            AddEntry({.id = i + 1, .date = "2004-01-12", .minutes = c.minutes[i]});
        view.RefreshList(WorkingMode::TimeRegister);
        EXPECT_EQ(view.CountLabel()->text(), c.count);
        EXPECT_EQ(view.DurationLabel()->text(), c.duration);
        EXPECT_EQ(Column(view, 3), c.amounts);
        EXPECT_EQ(CMainView::ParseDurationText(view.DurationLabel()->text()),
                  std::accumulate(c.minutes.begin(), c.minutes.end(), 0));
    }
}

// A file edited elsewhere may hold any duration: each row shows its own, the label their sum.
TEST_F(MainView, DurationsOutsideADayAreShownAsStoredAndSummedExactly) {
    // The sum needs 64 bits: 2^40 is 1,099,511,627,776 minutes, or 18325193796 hours and 16
    // minutes. A negative entry has its sign before the hours, so -8 reads "-0: 8" although its
    // hours are zero, and 1441 goes past a day as "24: 1" instead of wrapping.
    const qint64 minutes[] = {-8, 0, 1441, qint64(1) << 40};
    for (int i = 0; i < 4; ++i) AddEntry({.id = i + 1, .date = "2004-01-12", .minutes = minutes[i]});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    EXPECT_EQ(Column(view, 3), QStringList({"-0: 8", "0: 0", "24: 1", "18325193796:16"}));
    EXPECT_EQ(view.DurationLabel()->text(), "18325193820:9");  // 1,099,511,629,209 minutes
    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerYes);
    // Row 0 holds -8, so deleting it raises the sum by 8 minutes, from :9 to :17.
    view.SetSelectedRow(0);
    view.DeleteRow();
    EXPECT_EQ(view.DurationLabel()->text(), "18325193820:17");
}

// The list is told which row went: the rows below it move up, and a place held on one of them
// (as the list's current row and selection are held) stays on the same entry.
TEST_F(MainView, DeletedRowIsTheOneTheListLoses) {
    AddEntries({{2, "2004-01-12"}, {3, "2004-01-13"}, {4, "2004-01-14"}});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    // A persistent index follows rows that the model reports as removed, but a model reset would
    // invalidate it. It therefore tells the removal of one row from a rebuild of the whole list.
    const QPersistentModelIndex below(view.Model()->index(2, 2));
    QSignalSpy removed(view.Model(), &QAbstractItemModel::rowsRemoved);
    CScriptedPrompts prompts;
    prompts.AnswerMessage(AnswerYes);
    view.SetSelectedRow(1);
    view.DeleteRow();
    ASSERT_EQ(removed.size(), 1);
    // The signal carries the parent, the first and the last row, so arguments 1 and 2 both being 1
    // mean that row 1 alone went.
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[0][2].toInt(), 1);
    EXPECT_EQ(below.row(), 1);
    EXPECT_EQ(below.data().toString(), "Entry 4");
    EXPECT_EQ(Column(view, 0), QStringList({"2", "4"}));
}

// Without a colon, or with nothing before it, the result is 0: "90" is not taken as minutes, and
// ":30" drops its 30. Blanks around the hours and before the minutes are ignored, and missing
// minutes count as 0. Hours too large for 64 bits stop at INT64_MAX or its negative instead of
// wrapping, while 99999999999 * 60 + 5 = 5999999999945 is still exact.
TEST(MainViewDuration, ParseDurationTextReadsBothForms) {
    const std::pair<QString, qint64> cases[] = {
        {"10: 5", 605},
        {"10:5", 605},
        {" 1 :30", 90},
        {"2:", 120},
        {":30", 0},
        {"90", 0},
        {"", 0},
        {"0: 0", 0},
        {"-0: 8", -8},  // the sign is the whole duration's, as the lists write a negative one
        {"-1:5", -65},
        {"99999999999:5", 5999999999945},
        {"-99999999999:5", -5999999999945},
        {"99999999999999999999:0", INT64_MAX},
        {"-99999999999999999999:0", -INT64_MAX},
    };
    for (const auto& [text, minutes] : cases)
        EXPECT_EQ(CMainView::ParseDurationText(text), minutes) << text.toStdString();
}

// The rows are added out of order, so insertion order cannot pass for sorting. The date decides
// first, then the lower importance, then the lower ID: 4 has importance 1 and leads 12 January, 1
// and 2 tie at importance 2 and go by ID, and 3 comes last for its later date.
TEST_F(MainView, TimeEntriesInDateImportanceAndIdOrder) {
    AddEntry({.id = 3, .date = "2004-01-13", .description = "C"});
    AddEntry({.id = 2, .date = "2004-01-12", .description = "B", .importance = 2});
    AddEntry({.id = 1, .date = "2004-01-12", .description = "A", .importance = 2});
    AddEntry({.id = 4, .date = "2004-01-12", .description = "D", .importance = 1});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    EXPECT_EQ(Column(view, 0), QStringList({"4", "1", "2", "3"}));
    EXPECT_EQ(Column(view, 1), QStringList({"1/12/2004", "1/12/2004", "1/12/2004", "1/13/2004"}));
    EXPECT_EQ(Column(view, 2), QStringList({"D", "A", "B", "C"}));
}

// Entries sit on both sides of the week, month and year limits, so a period one day too long or
// too short changes the list of IDs. Three months means the current one and the two before it, as
// whole months: on 15 January 2004 they start on 1 November 2003, which takes in entry 2 and
// leaves out entry 1.
TEST_F(MainView, PeriodsKeepTheirCalendarDays) {
    AddEntries({{1, "2003-10-31"},
                {2, "2003-11-01"},
                {3, "2003-12-31"},
                {4, "2004-01-01"},
                {5, "2004-01-10"},
                {6, "2004-01-11"},
                {7, "2004-01-16"},
                {8, "2004-01-17"},
                {9, "2004-01-18"},
                {10, "2004-01-31"},
                {11, "2004-02-01"},
                {12, "2004-11-30"},
                {13, "2004-12-01"},
                {14, "2004-12-31"},
                {15, "2005-01-01"}});
    struct Case {
        QDate today;
        int command;
        QString ids;
    };
    const Case cases[] = {
        // Sunday to Saturday, whatever the day of the week.
        {{2004, 1, 14}, ID_PERIOD_WEEK, "6 7 8"},
        {{2004, 1, 11}, ID_PERIOD_WEEK, "6 7 8"},
        {{2004, 1, 17}, ID_PERIOD_WEEK, "6 7 8"},
        {{2004, 1, 15}, ID_PERIOD_MONTH, "4 5 6 7 8 9 10"},
        {{2004, 12, 15}, ID_PERIOD_MONTH, "13 14"},
        {{2004, 1, 15}, ID_PERIOD_3MONTHS, "2 3 4 5 6 7 8 9 10"},
        {{2004, 2, 15}, ID_PERIOD_3MONTHS, "3 4 5 6 7 8 9 10 11"},
        {{2004, 1, 14}, ID_PERIOD_YEAR, "4 5 6 7 8 9 10 11 12 13 14"},
        {{2004, 1, 14}, ID_PERIOD_ALL, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
    };
    CMainView view;
    for (const Case& c : cases) {
        // At a minute to midnight, a lower limit that kept the time of day would drop the entries
        // dated on the first day.
        Clock::SetNow(QDateTime(c.today, QTime(23, 59)));
        view.SetPeriod(c.command);
        EXPECT_EQ(Column(view, 0).join(' '), c.ids) << c.today.toString().toStdString() << " " << c.command;
        EXPECT_EQ(view.Period().Label(), CPeriod::LabelOf(c.command));
    }
    Clock::SetNow(QDateTime(QDate(2004, 1, 14), QTime(8, 0)));
    // 14 January 2004 is a Wednesday, so the week runs from Sunday the 11th to Saturday the 17th,
    // both included. The dates go into the SQL as month/day/year between # signs.
    view.SetPeriod(ID_PERIOD_WEEK);
    EXPECT_EQ(view.Period().Condition(Clock::Now()),
              " WHERE TimeRegister.OccurTime >= #1/11/2004# AND TimeRegister.OccurTime <= #1/17/2004#");
    // A program left open over the weekend shows the new week at its next rebuild.
    Clock::SetNow(QDateTime(QDate(2004, 1, 18), QTime(8, 0)));
    // The limits are worked out from the clock at each rebuild, not when the period is chosen. 18
    // January is a Sunday, so entry 9 opens the new week although SetPeriod is not called again.
    view.RefreshList(WorkingMode::TimeRegister);
    EXPECT_EQ(Column(view, 0).join(' '), "9");
}

// Each ticked box adds one inclusive limit to the condition, and with neither ticked there is no
// WHERE at all. Limits in reverse order go into the condition as given, not swapped, and list
// nothing.
TEST_F(MainView, RangeDialogBoundsTheListAndCancelKeepsThePeriod) {
    AddEntries({{5, "2004-01-10"}, {6, "2004-01-11"}, {7, "2004-01-16"}, {8, "2004-01-17"}});
    struct Case {
        bool fromOn;
        QDate from;
        bool toOn;
        QDate to;
        QString condition, ids;
    };
    const Case cases[] = {
        {false, {2004, 1, 11}, true, {2004, 1, 11}, " WHERE TimeRegister.OccurTime <= #1/11/2004#", "5 6"},
        {false, {2004, 1, 11}, false, {2004, 1, 11}, "", "5 6 7 8"},
        {true,
         {2004, 1, 11},
         true,
         {2004, 1, 16},
         " WHERE TimeRegister.OccurTime >= #1/11/2004# AND TimeRegister.OccurTime <= #1/16/2004#",
         "6 7"},
        {true,
         {2004, 1, 16},
         true,
         {2004, 1, 11},
         " WHERE TimeRegister.OccurTime >= #1/16/2004# AND TimeRegister.OccurTime <= #1/11/2004#",
         ""},
    };
    CMainView view;
    CScriptedPrompts prompts;
    // A new view starts with both limits off; after that the dialog must come back with the ticks
    // of the pass before.
    bool previousFrom = false, previousTo = false;
    for (const Case& c : cases) {
        // The handler is queued first because it runs inside SetPeriod, which goes on only when
        // the dialog is closed. The references it captures are therefore read while c and the
        // previous values still belong to this pass.
        prompts.OnDialog([&](QDialog& dialog) {
            auto* fromCheck = dialog.findChild<QCheckBox*>("fromCheck");
            auto* toCheck = dialog.findChild<QCheckBox*>("toCheck");
            // The dialog opens on the range chosen last time.
            EXPECT_EQ(fromCheck->isChecked(), previousFrom);
            EXPECT_EQ(toCheck->isChecked(), previousTo);
            fromCheck->setChecked(c.fromOn);
            toCheck->setChecked(c.toOn);
            dialog.findChild<QDateEdit*>("fromDate")->setDate(c.from);
            dialog.findChild<QDateEdit*>("toDate")->setDate(c.to);
            dialog.findChild<QPushButton*>("okButton")->click();
        });
        view.SetPeriod(ID_PERIOD_RANGE);
        EXPECT_EQ(view.Period().Label(), "In range...");
        EXPECT_EQ(view.Period().Condition(Clock::Now()), c.condition);
        EXPECT_EQ(Column(view, 0).join(' '), c.ids);
        previousFrom = c.fromOn;
        previousTo = c.toOn;
    }
    EXPECT_EQ(prompts.Prompts().first().caption, "Select range of time");

    // The month is chosen first so that a cancelled range has a different period to fall back to:
    // the command, the label and the tick in the menu must all still be the month's.
    view.SetPeriod(ID_PERIOD_MONTH);
    prompts.OnDialog([](QDialog& dialog) { dialog.findChild<QPushButton*>("cancelButton")->click(); });
    view.SetPeriod(ID_PERIOD_RANGE);
    EXPECT_EQ(view.Period().Command(), ID_PERIOD_MONTH);
    EXPECT_EQ(view.Period().Label(), "Current month");
    for (QAction* action : view.PeriodMenu()->actions())
        EXPECT_EQ(action->isChecked(), action->data().toInt() == ID_PERIOD_MONTH)
            << action->text().toStdString();
}

// The range limits are date-times although the dialog edits only dates: choosing 1 February
// replaces the date and leaves the 10:30 taken from the clock. The limit left alone must still
// equal Clock::Now(), time included.
TEST_F(MainView, RangeDatesStartAtTheClockAndKeepTheirTimeOfDay) {
    CMainView view;
    EXPECT_EQ(view.Period().RangeFrom(), Clock::Now());
    EXPECT_EQ(view.Period().RangeTo(), Clock::Now());
    CScriptedPrompts prompts;
    prompts.OnDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QDateEdit*>("fromDate")->date(), QDate(2004, 1, 14));
        dialog.findChild<QDateEdit*>("toDate")->setDate(QDate(2004, 2, 1));
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    view.SetPeriod(ID_PERIOD_RANGE);
    EXPECT_EQ(view.Period().RangeTo(), QDateTime(QDate(2004, 2, 1), QTime(10, 30)));
    EXPECT_EQ(view.Period().RangeFrom(), Clock::Now());
}

// Each column set shares out 230 pixels: Priorities as 140 + 20 + 35 + 35, TimeEntries as the date
// and amount widths with the description taking the rest. A width of 0 stands for a hidden column,
// which keeps its heading and its data, so the other tests can read the IDs from the model.
TEST_F(MainView, ColumnSetsNameTheirColumnsAndKeepTheirWidths) {
    CMainView view;
    const auto [date, amount] = DateAndAmountWidths(view);
    struct Case {
        ColumnSet set;
        QStringList headings;
        QList<int> widths;
        QList<bool> right;
    };
    const Case cases[] = {
        {ColumnSet::Names, {"ID", "Name"}, {0, 230}, {false, false}},
        {ColumnSet::TimeEntries,
         {"ID", "Date", "Desc", "Amount"},
         {0, date, 230 - date - amount, amount},
         {false, false, false, true}},
        {ColumnSet::Categories, {"ID", "Type", "Name"}, {0, 0, 230}, {false, false, false}},
        {ColumnSet::Durations, {"ID", "Name", "Duration"}, {0, 180, 50}, {false, false, true}},
        {ColumnSet::DurationsWithType,
         {"ID", "Name", "Duration", "Type"},
         {0, 180, 50, 0},
         {false, false, true, false}},
        {ColumnSet::Priorities,
         {"ID", "Name", "Priority", "Important", "Urgent"},
         {0, 140, 20, 35, 35},
         {false, false, true, true, true}},
        {ColumnSet::PrioritiesWithType,
         {"ID", "Name", "Priority", "Important", "Urgent", "Type"},
         {0, 140, 20, 35, 35, 0},
         {false, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        view.SetListColumns(c.set);
        ASSERT_EQ(view.Model()->columnCount(), c.headings.size()) << "set " << int(c.set);
        for (int i = 0; i < c.headings.size(); ++i) {
            EXPECT_EQ(view.Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), c.headings[i]);
            EXPECT_EQ(view.List()->columnWidth(i), c.widths[i]) << "set " << int(c.set) << " column " << i;
            EXPECT_EQ(view.List()->isColumnHidden(i), c.widths[i] == 0);
            EXPECT_EQ(view.Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).isValid(), true);
        }
        // Alignment is asked of a cell, and an empty model has no valid index to ask, so one row
        // is lent for the check and taken away before the next set.
        view.Model()->SetRowCount(1);
        for (int i = 0; i < c.headings.size(); ++i)
            EXPECT_EQ(bool(view.Model()->index(0, i).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight),
                      c.right[i])
                << "set " << int(c.set) << " column " << i;
        view.Model()->SetRowCount(0);
    }
    view.SetListColumns(ColumnSet::TimeEntries);
    EXPECT_EQ(view.List()->columnWidth(1) + view.List()->columnWidth(2) + view.List()->columnWidth(3), 230);
}

// The handheld's rule, on a list without the week at a glance above it.
TEST_F(MainView, ShortListsGiveTheScrollBarRoomToTheMainColumn) {
    AppSettings.weekStrip = false;
    struct Case {
        WorkingMode mode;
        int column;
        int baseWidth;  // without the 10 pixels
    };
    CMainView view;
    const auto [date, amount] = DateAndAmountWidths(view);
    // The main column holds the description or the name; Categories has its name in column 2,
    // behind the hidden ID and type.
    const Case cases[] = {{WorkingMode::TimeRegister, 2, 230 - date - amount},
                          {WorkingMode::Categories, 2, 230},
                          {WorkingMode::Roles, 1, 230},
                          {WorkingMode::People, 1, 230}};
    for (const Case& c : cases) {
        CurrentMode = c.mode;
        // 15 and 16 rows lie on either side of the limit: with 15 the name column of Roles is 240
        // wide, with 16 it is 230 and leaves 10 pixels to the scroll bar.
        for (int rows : {15, 16}) {
            // A row with ID 1 is spared, so the new rows number their IDs from 2 and cannot
            // collide with it. The row count asserted below holds only if no such row is listed.
            for (const char* table : {"TimeRegister", "Category", "Role", "People"})
                ExecSql(QStringLiteral("DELETE FROM %1 WHERE ID <> 1").arg(table));
            for (int i = 0; i < rows; ++i) {
                if (c.mode == WorkingMode::TimeRegister)
                    AddEntry({.id = i + 2, .date = "2004-01-12"});
                else
                    AddNamedItem(c.mode == WorkingMode::Categories ? "Category"
                                 : c.mode == WorkingMode::Roles    ? "Role"
                                                                   : "People",
                                 i + 2, QStringLiteral("Item %1").arg(i, 2, 10, QChar('0')));
            }
            view.RefreshList(c.mode);
            ASSERT_EQ(view.Model()->rowCount(), rows);
            EXPECT_EQ(view.List()->columnWidth(c.column), c.baseWidth + (rows < 16 ? 10 : 0))
                << "mode " << int(c.mode) << " with " << rows << " rows";
        }
    }
}

// All 100 extra pixels go to the description. The list grows from 243 to 343 wide, and its height
// is 224 + 50 - 31 = 243, since the week strip takes 31 from the top. The duration label keeps its
// size of 64 by 17 and moves by the growth, from 171, 228 to 271, 278.
TEST_F(MainView, ExtraWindowWidthGoesToTheMainColumn) {
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    const int date = view.List()->columnWidth(1);
    const int desc = view.List()->columnWidth(2);
    const int amount = view.List()->columnWidth(3);
    view.resize(CMainView::kBaseWidth + 100, CMainView::kBaseHeight + 50);
    view.show();
    // Events posted by the resize and the show are delivered here, before the sizes are read.
    QApplication::processEvents();
    EXPECT_EQ(view.List()->columnWidth(1), date);
    EXPECT_EQ(view.List()->columnWidth(2), desc + 100);
    EXPECT_EQ(view.List()->columnWidth(3), amount);
    // The week at a glance above the list, its days still one above the other.
    EXPECT_EQ(view.WeekStrip()->geometry(), QRect(0, 0, 340, 31));
    EXPECT_EQ(view.List()->geometry(), QRect(0, 31, 343, 243));
    EXPECT_EQ(view.DurationLabel()->geometry(), QRect(271, 278, 64, 17));
    view.close();
}

// A QRect built from two points includes both corners, so the list is 243 by 224 and the count
// label 165 by 17. The texts are those of a view whose list has not been filled yet: no "Total:"
// in the count and a blank duration.
TEST_F(MainView, HandheldGeometryAtTheBaseSize) {
    CMainView view;
    EXPECT_EQ(view.List()->geometry(), QRect(QPoint(0, 0), QPoint(242, 223)));
    EXPECT_EQ(view.CountLabel()->geometry(), QRect(QPoint(5, 228), QPoint(169, 244)));
    EXPECT_EQ(view.DurationLabel()->geometry(), QRect(QPoint(171, 228), QPoint(234, 244)));
    EXPECT_EQ(view.CountLabel()->text(), "0 Item");
    EXPECT_EQ(view.DurationLabel()->text(), "");
    EXPECT_EQ(view.List()->font().pixelSize(), 13);
    EXPECT_TRUE(view.CountLabel()->font().bold());
    EXPECT_TRUE(view.DurationLabel()->font().bold());
    EXPECT_EQ(view.DurationLabel()->alignment() & Qt::AlignRight, Qt::AlignRight);
}

// Categories go by priority and then by name, so Errands comes before Work at priority 1 and Home
// follows at 2. The subcategories are sorted within their own category: Calls at 1 comes before
// Meetings at 2.
TEST_F(MainView, CategoriesAreEachFollowedByTheirSubcategories) {
    AddNamedItem("Category", 2, "Work", 1);
    AddNamedItem("Category", 3, "Home", 2);
    AddNamedItem("Category", 4, "Errands", 1);
    // The last argument is the ID of the category the subcategory belongs to.
    AddNamedItem("Subcategory", 2, "Meetings", 2, 2);
    AddNamedItem("Subcategory", 3, "Calls", 1, 2);
    AddNamedItem("Subcategory", 4, "Garden", 1, 3);
    CMainView view;
    view.SetWorkingMode(ID_MODE_CATEGORIES);
    EXPECT_EQ(Column(view, 2),
              QStringList({"Errands", "Work", "  - Calls", "  - Meetings", "Home", "  - Garden"}));
    // The two tables number their rows independently, so ID 3 is both Calls and Home. Column 1, 0
    // for a category and 1 for a subcategory, tells them apart. The label counts the categories
    // alone, 3 of the 6 rows.
    EXPECT_EQ(Column(view, 1), QStringList({"0", "0", "1", "1", "0", "1"}));
    EXPECT_EQ(Column(view, 0), QStringList({"4", "2", "3", "2", "3", "4"}));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 3 Categories");
    EXPECT_EQ(view.DurationLabel()->text(), "");

    // Garden loses its category Home and is no longer listed, which leaves Work with its two
    // subcategories: three rows, one category.
    ExecSql("DELETE FROM Category WHERE ID IN (3, 4)");
    view.RefreshList(WorkingMode::Categories);
    EXPECT_EQ(view.Model()->rowCount(), 3);
    EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Category");
}

// Lower priority numbers come first and equal ones go by name, hence Bob before Zed at 1 and Amy
// after them at 2. One view goes through the modes, so rows and count must follow each switch; an
// empty list of categories takes the singular, "0 Category".
TEST_F(MainView, NamedItemsInPriorityOrderWithoutTheReservedRows) {
    AddNamedItem("Role", 2, "Zed", 1);
    AddNamedItem("Role", 3, "Amy", 2);
    AddNamedItem("Role", 4, "Bob", 1);
    AddNamedItem("People", 2, "Carol", 3);
    CMainView view;
    view.SetWorkingMode(ID_MODE_ROLES);
    EXPECT_EQ(Column(view, 1), QStringList({"Bob", "Zed", "Amy"}));
    EXPECT_EQ(Column(view, 0), QStringList({"4", "2", "3"}));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 3 Items");
    EXPECT_EQ(view.DurationLabel()->text(), "");
    view.SetWorkingMode(ID_MODE_PEOPLE);
    EXPECT_EQ(Column(view, 1), QStringList({"Carol"}));
    EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Item");
    view.SetWorkingMode(ID_MODE_CATEGORIES);
    EXPECT_EQ(view.Model()->rowCount(), 0);
    EXPECT_EQ(view.CountLabel()->text(), "Total: 0 Category");
}

// A rebuild that fails empties the list but leaves both labels as the last successful one wrote
// them: one item and 65 minutes, or 1:5. That holds also for modes that would otherwise write
// something else, as Categories would.
TEST_F(MainView, FailedFillShowsTheDatabaseMessageAndKeepsTheLabels) {
    AddEntry({.id = 2, .date = "2004-01-12", .minutes = 65});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    AppDatabase.SetPath(m_env.Dir() + "/missing.cdb");
    CScriptedPrompts prompts;
    for (WorkingMode mode : {WorkingMode::TimeRegister, WorkingMode::Categories, WorkingMode::Roles,
                             WorkingMode::People, WorkingMode::SearchResults}) {
        prompts.AnswerMessage(AnswerOk);
        view.RefreshList(mode);
        EXPECT_EQ(view.Model()->rowCount(), 0) << "mode " << int(mode);
        EXPECT_EQ(view.CountLabel()->text(), "Total: 1 Item");
        EXPECT_EQ(view.DurationLabel()->text(), "1:5");
        const auto& shown = prompts.Prompts().last();
        EXPECT_EQ(shown.text, "Error when accessing database.");
        EXPECT_EQ(shown.caption, "Warning");
        EXPECT_EQ(shown.icon, MsgIcon::Stop);
    }
}

// The rebuild as the view shows has its rows ready for the first paint; what it has to tell
// comes once the show is over, never from inside it.
TEST_F(MainView, RebuildAsTheViewShowsTellsItsTroubleAfterTheShow) {
    const struct {
        const char* what;
        WorkingMode mode;
        bool databaseGone;
        QString told;
    } cases[] = {
        {"time register, no database", WorkingMode::TimeRegister, true, "Error when accessing database."},
        {"analysis, no database", WorkingMode::Analysis, true, "Error when accessing database."},
        {"average without days", WorkingMode::Analysis, false, "Cannot process this action."},
    };
    for (const auto& c : cases) {
        ResetStartupState();
        CMainView view;
        // Kind 3 is the average, which has nothing to divide by when there are no days. This gives
        // the last case its message although its database opens.
        view.SetAnalysisKind(3);
        CurrentMode = c.mode;
        // The path changes only after the view is built, so it is the rebuild during the show that
        // meets the missing database.
        if (c.databaseGone)
            AppDatabase.SetPath(m_env.Dir() + "/missing.cdb");
        CScriptedPrompts prompts;
        prompts.AnswerMessage(AnswerOk);
        view.show();
        // The flag is already down when show returns, so the rebuild ran inside it, while the
        // empty list of prompts proves that the message did not. processEvents then brings exactly
        // one message.
        EXPECT_FALSE(ListDirty) << c.what;
        EXPECT_TRUE(prompts.Prompts().isEmpty()) << c.what;
        QApplication::processEvents();
        EXPECT_EQ(prompts.MessageTexts(), QStringList{c.told}) << c.what;
        view.close();
        // The database path outlives the view, so it is put back before the next case.
        AppDatabase.SetPath(m_env.DatabasePath());
    }
}

TEST_F(MainView, DirtyListIsRebuiltAfterItsNextPaint) {
    AddEntry({.id = 2, .date = "2004-01-12"});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    AddEntry({.id = 3, .date = "2004-01-13"});
    // grab paints the view, and the rebuild waits behind that paint, so processEvents must follow.
    // In this first round the flag is down, and the entry just added must stay unseen.
    view.grab();
    QApplication::processEvents();
    EXPECT_EQ(view.Model()->rowCount(), 1) << "clean lists are not rebuilt";
    ListDirty = true;
    view.grab();
    QApplication::processEvents();
    EXPECT_FALSE(ListDirty);
    EXPECT_EQ(view.CountLabel()->text(), "Total: 2 Items");
}

// The condition has a ? that the value "%meet%" fills, so the two are passed together. The period
// still applies on top: entry 4 matches the text but dates from 2003, and appears only once the
// period is All. The time register ignores the search and lists Lunch as well.
TEST_F(MainView, SearchConditionNarrowsTheSearchResultsOnly) {
    AddEntry({.id = 2, .date = "2004-01-12", .description = "Team meeting"});
    AddEntry({.id = 3, .date = "2004-01-13", .description = "Lunch"});
    AddEntry({.id = 4, .date = "2003-01-13", .description = "Old meeting"});
    CMainView view;
    view.SetSearch("Description LIKE ?", {"%meet%"});
    view.SetWorkingMode(ID_MODE_SEARCH_RESULTS);
    EXPECT_EQ(Column(view, 0).join(' '), "2");
    view.SetPeriod(ID_PERIOD_ALL);
    EXPECT_EQ(Column(view, 0).join(' '), "4 2");
    view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    EXPECT_EQ(Column(view, 0).join(' '), "4 2 3");
}

TEST_F(MainView, RowStatusColoursTheTextOnlyWithAlterColor) {
    // The IDs rise with the status, so a row's number equals its status. With alterColor off the
    // model itself reports status 0 for all four rows, and the colour of status 0 is expected in
    // each.
    for (int status = 0; status <= 3; ++status)
        AddEntry({.id = status + 2, .date = "2004-01-12", .description = "WWWW", .status = status});
    CMainView view;
    for (bool alter : {true, false}) {
        AppSettings.alterColor = alter;
        view.RefreshList(WorkingMode::TimeRegister);
        const QImage picture = view.List()->viewport()->grab().toImage();
        for (int row = 0; row < 4; ++row) {
            const int status = alter ? row : 0;
            EXPECT_EQ(view.Model()->index(row, 2).data(kRowStatusRole).toInt(), status);
            const QRect cell = view.List()->visualRect(view.Model()->index(row, 2));
            const QColor wanted = view.List()->TextColor(status);
            // Antialiased edges blend with the background, so one pixel in the exact colour is
            // enough to prove the text was drawn in it.
            bool found = false;
            for (int x = cell.left(); x <= cell.right() && !found; ++x)
                for (int y = cell.top(); y <= cell.bottom() && !found; ++y)
                    found = picture.pixelColor(x, y) == wanted;
            EXPECT_TRUE(found) << "row " << row << " alter " << alter;
        }
    }
}

// The tap selects row 1, which the menu must not fall back on when it opens over empty space. The
// point lies three row heights below the centre of the last row, well past its end.
TEST_F(MainView, MenuBelowTheRowsDeletesNothingThoughARowWasTappedBefore) {
    for (int id = 2; id <= 3; ++id) AddEntry({.id = id, .date = "2004-01-12"});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    QWidget* viewport = view.List()->viewport();
    const QRect lastRow = view.List()->visualRect(view.Model()->index(1, 2));
    Click(viewport, lastRow.center());
    CScriptedPrompts prompts;  // no question may come
    bool offered = true;
    prompts.OnMenu([&](QMenu& menu) {
        QAction* action = CScriptedPrompts::FindAction(menu, "Delete");
        offered = action->isEnabled();
        return action;  // the click on it
    });
    RightClick(viewport, lastRow.center() + QPoint(0, 3 * lastRow.height()));
    EXPECT_FALSE(offered);
    // The database is asked as well as the model, since a row could vanish from one and stay in
    // the other.
    EXPECT_EQ(m_env.Query("SELECT COUNT(*) FROM TimeRegister"), "2");
    EXPECT_EQ(view.Model()->rowCount(), 2);
}

TEST_F(MainView, ListMenuActsOnThePointedAtRow) {
    for (int id = 2; id <= 4; ++id) AddEntry({.id = id, .date = "2004-01-12"});
    CMainView view;
    view.RefreshList(WorkingMode::TimeRegister);
    QWidget* viewport = view.List()->viewport();
    // Column 2 is used because the ID column is hidden and has no width to click on.
    auto rowPoint = [&](int row) { return view.List()->visualRect(view.Model()->index(row, 2)).center(); };
    Click(viewport, rowPoint(0));
    EXPECT_EQ(view.SelectedRow(), 0);
    CScriptedPrompts prompts;
    // The row the menu opened on wins over the row tapped before.
    prompts.ChooseMenuItem("Delete");
    prompts.AnswerMessage(AnswerNo);  // the delete question: keep the rows
    RightClick(viewport, rowPoint(2));
    EXPECT_EQ(view.SelectedRow(), 2);
    EXPECT_EQ(view.List()->currentIndex().row(), 2);
    // Opened below the rows, the menu leaves the tapped row in force but offers no Delete.
    prompts.ChooseMenuItem("Delete");
    RightClick(viewport, rowPoint(2) + QPoint(0, 100));
    // HeldRow is -1 because the menu opened over empty space, while SelectedRow keeps the row
    // chosen before. Only the plain click below the rows clears that one.
    EXPECT_EQ(view.List()->HeldRow(), -1);
    EXPECT_EQ(view.SelectedRow(), 2);
    Click(viewport, rowPoint(2) + QPoint(0, 100));
    EXPECT_EQ(view.SelectedRow(), -1);
}
