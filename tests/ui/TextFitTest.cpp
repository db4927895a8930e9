/*
 * Renders the main view into a CDrawnTexts, which gives back the drawn texts with their boxes, and
 * checks that the expected texts appear complete and within the cell or label meant for them. The
 * tests fill the database or the totals labels with extreme values, bring the view up to date and
 * call ExpectDrawnWhole, which walks the cells and labels and leaves each comparison to
 * ExpectInside. The view has to be brought up to date first, since the expected texts are read
 * from the model and the labels themselves.
 */
#include "analysis/AnalysisText.h"
#include "tests/support/CDrawnTexts.h"
#include "tests/support/FixtureRecords.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QLabel>

#include <algorithm>
#include <memory>

namespace {

// The main view at the handheld's size with "All" chosen, in each locale of the date tests.
class TextFit : public MainViewFixture {
protected:
    void SetUp() override {
        MainViewFixture::SetUp();
        m_view = std::make_unique<CMainView>();
        m_view->show();
        m_view->SetPeriod(ID_PERIOD_ALL);
    }
    void TearDown() override {
        // The view goes before the base fixture is taken down, the reverse of SetUp.
        m_view->close();
        m_view.reset();
        // The default locale belongs to the whole process, so a changed one must not reach the
        // next test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainViewFixture::TearDown();
    }

    // `days` entries of 24 hours (dated after every other entry), then one of `minutes`.
    static void AddTotal(int days, int minutes, int people = 1) {
        // The recursion yields its first row even for 0 days, so the last WHERE keeps that one
        // out. IDs go on from the highest in use: after entries 2 to 5, 69 days take 6 to 74 and
        // the entry of `minutes` takes 75.
        ExecSql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO TimeRegister (ID, OccurTime, Duration, People) "
                               "SELECT (SELECT ifnull(max(ID), 1) FROM TimeRegister) + i, '2001-01-01', "
                               "1440, %2 FROM n WHERE %1 > 0")
                    .arg(days)
                    .arg(people));
        // max() without GROUP BY gives a row even from an empty table, so the entry is made then
        // too, with ID 2.
        ExecSql(QStringLiteral("INSERT INTO TimeRegister (ID, OccurTime, Duration, People) SELECT "
                               "ifnull(max(ID), 1) + 1, '2001-01-01', %1, %2 FROM TimeRegister")
                    .arg(minutes)
                    .arg(people));
    }

    // Each text of `columns` in the rows wholly on screen, and the totals line's texts, is drawn
    // unabridged and inside its cell or label.
    void ExpectDrawnWhole(std::initializer_list<int> columns, const std::string& context) {
        // Lets pending layout events run before the cells are measured and drawn.
        QApplication::processEvents();
        CDrawnTexts drawn(m_view->size());
        drawn.Render(*m_view);
        const CRecordListCtrl& list = *m_view->List();
        int rowsSeen = 0;
        for (int row = 0; row < m_view->Model()->rowCount(); ++row) {
            for (const int column : columns) {
                const QModelIndex index = m_view->Model()->index(row, column);
                const QRect cell = list.visualRect(index);
                // A cell cut by the viewport's edge would have its text cut too, which says
                // nothing about the column's width.
                if (!list.viewport()->rect().contains(cell))
                    continue;
                ++rowsSeen;
                // visualRect() counts from the viewport and the drawn boxes from the view, hence
                // the mapping.
                ExpectInside(drawn, index.data().toString(),
                             QRect(list.viewport()->mapTo(m_view.get(), cell.topLeft()), cell.size()),
                             context);
            }
        }
        // Guards against a pass with nothing checked: when columns are asked for, at least one
        // cell must have been on screen.
        EXPECT_EQ(rowsSeen > 0, columns.size() > 0) << context;
        for (const QLabel* label : {m_view->CountLabel(), m_view->DurationLabel()})
            ExpectInside(drawn, label->text(), label->geometry(), context);
    }

    // `text` drawn unabridged where `room` is, and not beyond it.
    static void ExpectInside(const CDrawnTexts& drawn, const QString& text, const QRect& room,
                             const std::string& context) {
        // A blank text leaves nothing to look for.
        if (text.trimmed().isEmpty())
            return;
        // Half a pixel of slack on each side, as text boxes have fractional edges.
        const QRectF inside = QRectF(room).adjusted(-0.5, -0.5, 0.5, 0.5);
        const std::vector<CDrawnTexts::Text> found = drawn.Find(text);
        // The same text can be drawn in several rows, so the one centred in this room is taken.
        const auto here = std::find_if(found.begin(), found.end(), [&](const CDrawnTexts::Text& t) {
            return inside.contains(t.box.center());
        });
        // Also keeps `here` from being read when nothing was found; it leaves only this helper,
        // and the caller goes on with the next text.
        ASSERT_NE(here, found.end()) << context << ": \"" << text.toStdString() << "\" not drawn whole";
        EXPECT_TRUE(inside.contains(here->box))
            << context << ": \"" << text.toStdString() << "\" from " << here->box.left() << " to "
            << here->box.right() << " in " << room.left() << " to " << room.left() + room.width();
    }

    std::unique_ptr<CMainView> m_view;
};

const char* const kLocales[] = {"en_US", "de_DE", "en_GB", "fr_FR", "ja_JP"};

// Totals from a few minutes to a million hours: `days` entries of 24 hours and one more.
struct Total {
    int days;
    int minutes;
    // Only names the case in failure messages; the expected label is worked out from the numbers.
    const char* text;
};
// For example, 69 days are 1656 hours, and 1342 minutes add 22:22 to make 1678:22.
const Total kTotals[] = {
    {0, 605, "10:5"}, {69, 1342, "1678:22"}, {4749, 1342, "113998:22"}, {41666, 960, "1000000:0"}};

}  // namespace

TEST_F(TextFit, DatesAmountsAndTotalsAreDrawnWholeInEveryLocale) {
    for (const char* locale : kLocales) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Total& total : kTotals) {
            // Frees IDs 2 to 5 for the next round.
            ExecSql("DELETE FROM TimeRegister");
            // Two-digit days and months, the longest amount, and the rows that follow them.
            AddEntry({.id = 2, .date = "1999-12-20", .minutes = 1439});
            AddEntry({.id = 3, .date = "1999-12-30", .minutes = 750});
            AddEntry({.id = 4, .date = "2000-09-09", .minutes = 5});
            AddEntry({.id = 5, .date = "2000-11-28", .minutes = 1440});
            AddTotal(total.days, total.minutes);
            m_view->RefreshList(WorkingMode::TimeRegister);
            const std::string context = std::string(locale) + " " + total.text;
            // 3634 is the sum of the four entries above, 1439 + 750 + 5 + 1440. With 0 days and
            // 605 minutes the label has to show 4239 minutes, that is 70 hours and 39 minutes.
            EXPECT_EQ(m_view->DurationLabel()->text(),
                      CMainView::DurationText(3634 + total.days * 1440LL + total.minutes))
                << context;
            ExpectDrawnWhole({1, 3}, context);
        }
    }
}

TEST_F(TextFit, TotalsLineShowsTheLargestCountBesideTheLargestTotal) {
    for (const char* locale : kLocales) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // Comes before the two setters, as a refresh writes its own figures into the labels.
        m_view->RefreshList(WorkingMode::TimeRegister);
        m_view->SetCountText(CountLabelText(1000000));
        m_view->SetDurationText(CMainView::DurationText(60000000LL + 59));
        ExpectDrawnWhole({}, locale);
        EXPECT_LE(m_view->width(), 2 * CMainView::kBaseWidth) << locale;
        // Apart, so that they read as two numbers.
        CDrawnTexts drawn(m_view->size());
        drawn.Render(*m_view);
        const std::vector<CDrawnTexts::Text> count = drawn.Find(m_view->CountLabel()->text());
        const std::vector<CDrawnTexts::Text> duration = drawn.Find(m_view->DurationLabel()->text());
        // One hit each, so that element 0 exists below and is the label's own text.
        ASSERT_TRUE(count.size() == 1 && duration.size() == 1) << locale;
        EXPECT_GE(duration[0].box.left() - count[0].box.right(), 8) << locale;
    }
}

TEST_F(TextFit, AnalysisFiguresAreDrawnWhole) {
    AddNamedItem("People", 2, "Ann");
    AddNamedItem("People", 3, "Bob");
    AddNamedItem("People", 4, "Cyd");
    for (const Total& total : kTotals) {
        ExecSql("DELETE FROM TimeRegister");
        // Person 2 gets the large total, person 3 72 hours 50 minutes and person 4 a single
        // minute, so long and short figures share the columns.
        AddTotal(total.days, total.minutes, 2);
        AddTotal(3, 50, 3);
        AddTotal(0, 1, 4);
        // By person: total time, priorities with importance and urgency, statuses with counts.
        for (const int kind : {1, 11, 14}) {
            // RefreshList is not called here: these two calls have to bring in the new kind and
            // the new entries, even when Analysis is already the mode.
            m_view->SetAnalysisKind(kind);
            m_view->SetWorkingMode(ID_MODE_ANALYSIS);
            ExpectDrawnWhole({2, 3, 4}, std::to_string(kind) + " " + total.text);
        }
    }
}
