// The week at a glance above the Time Register of "Current week": its days and totals, where it
// shows, its texts in several languages, and the clicks and keys that take the list to a day.
#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "tests/support/CDrawnTexts.h"
#include "tests/support/WidgetEvents.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CModeBar.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <set>

namespace {

using Minutes = std::array<qint64, 7>;

class WeekStrip : public MainViewFixture {
protected:
    // Entries on the days around the week of Wednesday 14 January 2004 (Sunday 11 to Saturday 17),
    // and in the week across the year's end (Sunday 28 December to Saturday 3 January).
    static void AddWeekEntries() {
        int id = 2;
        const std::pair<const char*, int> entries[] = {
            {"2004-01-10", 300},  {"2004-01-11", 30}, {"2004-01-12", 60}, {"2004-01-12", 45},
            {"2004-01-14", 1440}, {"2004-01-14", 15}, {"2004-01-17", 20}, {"2004-01-18", 300},
            {"2003-12-27", 300},  {"2003-12-28", 5},  {"2004-01-02", 50}, {"2004-01-03", 70}};
        for (const auto& [date, minutes] : entries) AddEntry({.id = id++, .date = date, .minutes = minutes});
    }

    static bool Shows(const CMainView& view) { return !view.WeekStrip()->isHidden(); }
};

// The rooms of the days as the strip divides its width, in the view's pixels.
QRect DayRoom(const CWeekStrip& strip, int day) {
    const int left = strip.width() * day / 7;
    return QRect(strip.mapTo(strip.window(), QPoint(left, 0)),
                 QSize(strip.width() * (day + 1) / 7 - left, strip.height()));
}

}  // namespace

TEST_F(WeekStrip, TheDaysSundayToSaturdayOfTodaysWeekWithTheirTotals) {
    AddWeekEntries();
    const struct {
        QDate today;
        QDate sunday;
        Minutes minutes;
    } cases[] = {
        {QDate(2004, 1, 14), QDate(2004, 1, 11), {30, 105, 0, 1455, 0, 0, 20}},
        // Today the week's first day and its last.
        {QDate(2004, 1, 11), QDate(2004, 1, 11), {30, 105, 0, 1455, 0, 0, 20}},
        {QDate(2004, 1, 17), QDate(2004, 1, 11), {30, 105, 0, 1455, 0, 0, 20}},
        // A week across the year's end.
        {QDate(2003, 12, 31), QDate(2003, 12, 28), {5, 0, 0, 0, 0, 50, 70}},
    };
    CMainView view;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        Clock::SetNow(QDateTime(c.today, QTime(23, 59)));
        view.RefreshList(WorkingMode::TimeRegister);
        ASSERT_TRUE(Shows(view));
        EXPECT_EQ(view.WeekStrip()->Sunday(), c.sunday);
        EXPECT_EQ(view.WeekStrip()->DayMinutes(), c.minutes);
        EXPECT_EQ(view.WeekStrip()->CurrentDay(), c.today);
    }
}

TEST_F(WeekStrip, OnlyOverTheTimeRegisterOfCurrentWeekUnlessHiddenInOptions) {
    AddWeekEntries();
    CMainView view;
    view.show();
    const struct {
        const char* what;
        int mode;
        int period;
        bool option;
        bool shown;
    } cases[] = {
        {"time register, current week", ID_MODE_TIME_REGISTER, ID_PERIOD_WEEK, true, true},
        {"hidden in Options", ID_MODE_TIME_REGISTER, ID_PERIOD_WEEK, false, false},
        {"current month", ID_MODE_TIME_REGISTER, ID_PERIOD_MONTH, true, false},
        {"search results", ID_MODE_SEARCH_RESULTS, ID_PERIOD_WEEK, true, false},
        {"categories", ID_MODE_CATEGORIES, ID_PERIOD_WEEK, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings.weekStrip = c.option;
        view.SetPeriod(c.period);
        view.SetWorkingMode(c.mode);
        EXPECT_EQ(Shows(view), c.shown);
        // The list starts under the strip, or takes its room.
        EXPECT_EQ(view.List()->y(), c.shown ? view.WeekStrip()->height() : 0);
        EXPECT_EQ(view.List()->geometry().bottom(), view.height() - 22);
    }
    view.close();
}

// The names and times of the days show whole, one above the other at the handheld's width and side
// by side on a wider window, in several languages and with a day of five days' time.
TEST_F(WeekStrip, TheTextsOfEveryDayAreDrawnWholeInEveryLocale) {
    AddWeekEntries();
    for (int id = 20; id < 25; ++id) AddEntry({.id = id, .date = "2004-01-16", .minutes = 1440});
    CMainView view;
    view.show();
    std::set<bool> layouts;
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "ja_JP"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const int width : {CMainView::kBaseWidth, 2 * CMainView::kBaseWidth}) {
            view.resize(width, CMainView::kBaseHeight);
            view.RefreshList(WorkingMode::TimeRegister);
            QApplication::processEvents();
            const CWeekStrip& strip = *view.WeekStrip();
            ASSERT_EQ(strip.DayMinutes()[5], 7200);
            layouts.insert(strip.OneLine(strip.width()));
            CDrawnTexts drawn(view.size());
            drawn.Render(view);
            for (int day = 0; day < 7; ++day) {
                const QString name =
                    QLocale().dayName(strip.Sunday().addDays(day).dayOfWeek(), QLocale::ShortFormat);
                const QString time = HoursAndMinutes(strip.DayMinutes()[size_t(day)]);
                const QRectF room = QRectF(DayRoom(strip, day)).adjusted(-0.5, -0.5, 0.5, 0.5);
                for (const QString& text : {name, time}) {
                    const std::vector<CDrawnTexts::Text> found = drawn.Find(text);
                    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                            [&](const CDrawnTexts::Text& t) { return room.contains(t.box); }))
                        << locale << " at " << width << ": \"" << text.toStdString() << "\" not whole on day "
                        << day;
                }
            }
        }
    }
    EXPECT_EQ(layouts.size(), 2u) << "one above the other and side by side";
}

TEST_F(WeekStrip, AClickOrTheKeysTakeTheListToTheDaysFirstEntry) {
    // Eight entries on each day from Sunday to Thursday, none on Friday, three on Saturday.
    int id = 2;
    for (int day = 0; day < 7; ++day) {
        for (int n = 0; n < (day < 5 ? 8 : day == 6 ? 3 : 0); ++n)
            AddEntry({.id = id++, .date = QDate(2004, 1, 11 + day).toString(Qt::ISODate), .minutes = 10 + n});
    }
    CMainFrame frame;
    // Some twelve rows in view.
    frame.resize(320, 320);
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QApplication::processEvents();
    CMainView& view = *frame.View();
    CWeekStrip& strip = *view.WeekStrip();
    CRecordListCtrl& list = *view.List();
    ASSERT_TRUE(Shows(view));
    list.setFocus();
    const auto clickDay = [&](int day) {
        Click(&strip, QPoint(strip.width() * day / 7 + strip.width() / 14, strip.height() / 2));
    };
    // Monday's first entry at the top of the list, the current row; the focus stays in the list.
    clickDay(1);
    EXPECT_EQ(list.currentIndex().row(), 8);
    EXPECT_EQ(list.rowAt(0), 8);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    // A day without entries moves nothing.
    clickDay(5);
    EXPECT_EQ(list.currentIndex().row(), 8);

    // Tab reaches the strip after the mode bar, on the day last clicked; the arrows move the day,
    // Enter or Space chooses it, and the focus stays on the strip for the next.
    frame.ModeBar()->setFocus();
    QTest::keyClick(frame.ModeBar(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &strip);
    EXPECT_EQ(strip.CurrentDay(), QDate(2004, 1, 16));
    QTest::keyClick(&strip, Qt::Key_Left);
    QTest::keyClick(&strip, Qt::Key_Left);
    QTest::keyClick(&strip, Qt::Key_Return);
    EXPECT_EQ(list.currentIndex().row(), 24);
    EXPECT_EQ(list.rowAt(0), 24);
    QTest::keyClick(&strip, Qt::Key_End);
    QTest::keyClick(&strip, Qt::Key_Space);
    EXPECT_EQ(list.currentIndex().row(), 40);
    EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(list.currentIndex())));
    EXPECT_EQ(strip.accessibleDescription(), "Saturday, January 17, 2004: 0:33");
    QTest::keyClick(&strip, Qt::Key_Home);
    QTest::keyClick(&strip, Qt::Key_Left);  // no day before Sunday
    QTest::keyClick(&strip, Qt::Key_Enter);
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &strip);
    QTest::keyClick(&strip, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &list);
    frame.close();
}

// With the strip above it the list holds fewer rows: its main column takes the scroll bar's room
// exactly while there is no scroll bar.
TEST_F(WeekStrip, TheMainColumnHasTheScrollBarsRoomOnlyWithoutIt) {
    CMainView view;
    view.show();
    for (int id = 2; id < 10; ++id) AddEntry({.id = id, .date = "2004-01-12"});
    for (int rows = 9; rows <= 16; ++rows) {
        AddEntry({.id = rows + 1, .date = "2004-01-12"});
        view.RefreshList(WorkingMode::TimeRegister);
        QApplication::processEvents();
        ASSERT_EQ(view.Model()->rowCount(), rows);
        const int others = view.List()->columnWidth(1) + view.List()->columnWidth(3);
        const bool widened = view.List()->columnWidth(2) == 230 + 10 - others;
        EXPECT_EQ(widened, !view.List()->verticalScrollBar()->isVisible()) << rows << " rows";
    }
    view.close();
}
