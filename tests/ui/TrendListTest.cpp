// A trend in the main list: a column per week, the names kept at the left while the weeks scroll
// sideways, opening at the newest week.
#include "tests/ui/MainViewFixture.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace {

class TrendList : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        AddNamedItem("Role", 2, "Lead", 1);
        AddNamedItem("Role", 3, "Coach", 2);
        AddNamedItem("Role", 4, "Idle", 3);
        // Lead in November and in the week of today, Wednesday 14 January 2004; Coach in December.
        int id = 1;
        for (const auto& [date, minutes, role] : {std::tuple{"2003-11-03", 90, 2},
                                                  {"2003-12-20", 30, 3},
                                                  {"2003-12-21", 45, 3},
                                                  {"2004-01-12", 125, 2}}) {
            AddEntry({.id = id, .date = date, .minutes = minutes});
            AddRoleLink(id, role, id);
            ++id;
        }
        m_view.Period().SetCommand(ID_PERIOD_3MONTHS);
        m_view.SetAnalysisKind(16);
        m_view.show();
        m_view.SetWorkingMode(ID_MODE_ANALYSIS);
        QApplication::processEvents();
    }
    void TearDown() override {
        m_view.close();
        MainViewFixture::TearDown();
    }

    CRecordListCtrl& List() const { return *m_view.List(); }
    int Columns() const { return m_view.Model()->columnCount(); }

    CMainView m_view;
};

}  // namespace

TEST_F(TrendList, AColumnPerWeekFromThePeriodsFirstDayAndTheTotalLast) {
    QStringList headings;
    for (int i = 0; i < Columns(); ++i)
        headings << m_view.Model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    // From Saturday 1 November, the period's first day, to the week of today.
    EXPECT_EQ(headings, QStringList({"ID", "Name", "11/1", "11/2", "11/9", "11/16", "11/23", "11/30", "12/7",
                                     "12/14", "12/21", "12/28", "1/4", "1/11", "Total"}));
    EXPECT_EQ(Column(m_view, 1), QStringList({"Lead", "Coach"}));
    EXPECT_EQ(Column(m_view, 3), QStringList({"1:30", "0: 0"}));
    // Saturday 20 and Sunday 21 December are in two weeks.
    EXPECT_EQ(Column(m_view, 9), QStringList({"0: 0", "0:30"}));
    EXPECT_EQ(Column(m_view, 10), QStringList({"0: 0", "0:45"}));
    EXPECT_EQ(Column(m_view, Columns() - 1), QStringList({"3:35", "1:15"}));
    EXPECT_EQ(m_view.CountLabel()->text(), "Total: 2 Items");
    EXPECT_EQ(m_view.DurationLabel()->text(), "4:50");
    EXPECT_TRUE(List().horizontalHeader()->isVisible());
}

TEST_F(TrendList, OpensAtTheNewestWeekWithTheNamesKeptAtTheLeftAndNoColumnHalfUnderThem) {
    QScrollBar& sideways = *List().horizontalScrollBar();
    ASSERT_GT(sideways.maximum(), 0);
    EXPECT_EQ(sideways.value(), sideways.maximum());
    const int total = Columns() - 1;
    EXPECT_EQ(List().columnViewportPosition(total) + List().columnWidth(total), List().viewport()->width());
    QTableView* kept = List().KeptColumns();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->width(), List().columnWidth(1));
    EXPECT_EQ(kept->model()->index(0, 1).data().toString(), "Lead");
    bool whole = false;
    for (int column = 2; column < Columns(); ++column)
        whole = whole || List().columnViewportPosition(column) == kept->width();
    EXPECT_TRUE(whole) << "a week's column lies half under the names";
    // A press on the names goes to the list under them.
    const QPoint onLead =
        kept->viewport()->mapToGlobal(kept->visualRect(kept->model()->index(0, 1)).center());
    EXPECT_EQ(QApplication::widgetAt(onLead), List().viewport());
    // Scrolled to the oldest week, the names stay where they were.
    sideways.triggerAction(QAbstractSlider::SliderToMinimum);
    QApplication::processEvents();
    EXPECT_EQ(sideways.value(), 0);
    EXPECT_EQ(kept->geometry().left(), List().frameWidth());
    EXPECT_TRUE(kept->isVisible());
}

TEST_F(TrendList, TheOtherListsHaveNoHeadingsAndDoNotScrollSideways) {
    m_view.SetWorkingMode(ID_MODE_TIME_REGISTER);
    QApplication::processEvents();
    EXPECT_FALSE(List().horizontalHeader()->isVisible());
    EXPECT_FALSE(List().Sideways());
    EXPECT_EQ(List().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(List().KeptColumns()->isVisible());
}
