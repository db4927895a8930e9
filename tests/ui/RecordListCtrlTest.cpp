/*
 * Drives a CRecordListCtrl with simulated mouse, key and context menu events and checks what it
 * sends out. The fixture's list sits in an owner widget on a model of three rows, and two
 * connected lambdas write down the commands with their rows and the tapped rows. The tests compare
 * these with whole expected lists, so an extra signal fails as well as a missing one. Menus are
 * answered by a CScriptedPrompts, which has to exist before the event that opens the menu. The
 * last test needs no fixture: it renders the same table with two delegates and compares the
 * pictures.
 */
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "ui/main/list/CListItemModel.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/CRecordRowDelegate.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A list that holds its own rows, as the add-role dialog uses it, inside an owner widget.
class RecordList : public ::testing::Test {
protected:
    void SetUp() override {
        m_owner.resize(240, 200);
        m_list = new CRecordListCtrl(&m_owner);
        m_list->setGeometry(0, 0, 240, 200);
        m_model.SetHeading("Role");
        // Each text goes in above the earlier ones, so the rows read Gamma 0, Beta 1, Alpha 2.
        for (const char* text : {"Alpha", "Beta", "Gamma"}) m_model.InsertTop(text);
        m_list->setModel(&m_model);
        m_list->setColumnWidth(0, 225);
        QObject::connect(m_list, &CRecordListCtrl::CommandChosen, &m_owner, [this](int command, int row) {
            m_received << std::pair{command, row};
        });
        QObject::connect(m_list, &CRecordListCtrl::RowTapped, [this](int row) { m_taps << row; });
    }

    QPoint RowPoint(int row) const { return m_list->visualRect(m_model.index(row)).center(); }
    // Sixty pixels under the middle of row 2, the last of the three; with more rows in the model
    // this point could fall on one of them.
    QPoint BelowLastRow() const { return RowPoint(2) + QPoint(0, 60); }

    // Declared first and so destroyed last: the model goes before this widget, which then deletes
    // the list as its child.
    QWidget m_owner;
    CRecordListCtrl* m_list = nullptr;
    CListItemModel m_model;
    QList<std::pair<int, int>> m_received;
    QList<int> m_taps;
};

}  // namespace

TEST_F(RecordList, ShowsRowsInsertedAtTheTop) {
    EXPECT_EQ(m_list->CellText(0, 0), "Gamma");
    EXPECT_EQ(m_list->CellText(2, 0), "Alpha");
    m_model.RemoveAt(1);
    EXPECT_EQ(m_model.Texts(), QStringList({"Gamma", "Alpha"}));
    // A row is as high as the font with nothing added, so the height has to follow the change of
    // font below.
    EXPECT_EQ(m_list->verticalHeader()->defaultSectionSize(), m_list->fontMetrics().height());
    QFont larger = m_list->font();
    larger.setPixelSize(20);
    m_list->setFont(larger);
    EXPECT_EQ(m_list->verticalHeader()->defaultSectionSize(), QFontMetrics(larger).height())
        << "rows are measured again when the font changes";
}

TEST_F(RecordList, DeleteMenuReachesTheOwnerWithTheHeldRowAndAwayFromTheRowsOffersNoDelete) {
    struct Case {
        QPoint point;
        int row;
        bool choose;
    };
    // Both ends of the list, the empty room under it where the held row is -1, and a menu closed
    // without a choice.
    const Case cases[] = {
        {RowPoint(2), 2, true}, {RowPoint(0), 0, true}, {BelowLastRow(), -1, true}, {RowPoint(1), 1, false}};
    for (const Case& c : cases) {
        CScriptedPrompts prompts;
        bool offered = false;
        prompts.OnMenu([&](QMenu& menu) {
            QAction* action = CScriptedPrompts::FindAction(menu, "Delete");
            // False both for an item that is missing and for one that is disabled.
            offered = action && action->isEnabled();
            return c.choose ? action : nullptr;
        });
        // m_received gathers over the whole test, so the command of the case before has to go
        // first.
        m_received.clear();
        RightClick(m_list->viewport(), c.point);
        ASSERT_EQ(prompts.Prompts().size(), 1);
        EXPECT_EQ(prompts.Prompts().first().text, "Delete") << "one item only";
        EXPECT_EQ(m_list->HeldRow(), c.row);
        EXPECT_EQ(offered, c.row >= 0) << "row " << c.row;
        using Commands = QList<std::pair<int, int>>;
        // Only the first two cases expect a command, for rows 2 and 0: the third has no row and
        // the fourth no choice.
        const Commands wanted = c.choose && c.row >= 0 ? Commands{{ID_RECORD_DELETE, c.row}} : Commands{};
        EXPECT_EQ(m_received, wanted);
    }
    // m_taps is not cleared in the loop, so this covers all four right clicks.
    EXPECT_TRUE(m_taps.isEmpty()) << "a right click is not a tap";
}

TEST_F(RecordList, LongPressOpensTheMenuWithoutATap) {
    CScriptedPrompts prompts;
    prompts.ChooseMenuItem("Delete");
    // The button stays down while the loop below runs events, as the hold can be recognised only
    // while events are processed.
    Press(m_list->viewport(), RowPoint(1));
    // Wait for the hold to be recognised; the limit is generous, nothing is timed.
    QDeadlineTimer deadline(10000);
    // If no menu comes, the loop gives up after ten seconds and the check of m_received fails,
    // instead of the test hanging.
    while (prompts.Prompts().isEmpty() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The release comes after the menu has been answered and must not turn the hold into a tap.
    Release(m_list->viewport(), RowPoint(1));
    EXPECT_EQ(m_received, (QList<std::pair<int, int>>{{ID_RECORD_DELETE, 1}}));
    EXPECT_TRUE(m_taps.isEmpty());

    // Plain clicks after the hold count as taps again; the one under the rows is reported as row
    // -1.
    Click(m_list->viewport(), RowPoint(2));
    Click(m_list->viewport(), BelowLastRow());
    EXPECT_EQ(m_taps, QList<int>({2, -1}));
}

TEST_F(RecordList, KeysActOnTheCurrentRow) {
    enum How { MenuKey, ShiftF10, DeleteKey };
    struct Case {
        How how;
        int current;
        bool sent;
    };
    const Case cases[] = {{MenuKey, 1, true},
                          {ShiftF10, 2, true},
                          {ShiftF10, -1, false},  // no current row: the menu offers no Delete
                          {DeleteKey, 0, true},
                          {DeleteKey, -1, false}};
    for (const Case& c : cases) {
        // An invalid index takes away the current row left by the case before, which the cases
        // with -1 need.
        m_list->setCurrentIndex(c.current >= 0 ? m_model.index(c.current) : QModelIndex());
        CScriptedPrompts prompts;
        if (c.how != DeleteKey)
            prompts.ChooseMenuItem("Delete");  // the menu first; Delete needs none
        m_received.clear();
        if (c.how == MenuKey) {
            // The event points at the list's top left corner while row 1 is current, so the
            // expected row 1 shows that a menu from the keyboard goes by the current row and not
            // by the position.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), m_list->mapToGlobal(QPoint()));
            QApplication::sendEvent(m_list, &menuKey);
        } else {
            QTest::keyClick(m_list, c.how == ShiftF10 ? Qt::Key_F10 : Qt::Key_Delete,
                            c.how == ShiftF10 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        using Commands = QList<std::pair<int, int>>;
        EXPECT_EQ(m_received, (c.sent ? Commands{{ID_RECORD_DELETE, c.current}} : Commands{}))
            << "how " << c.how << " current " << c.current;
    }
}

TEST_F(RecordList, StripsColourTheOddRows) {
    for (bool strips : {true, false}) {
        m_list->SetStrips(strips);
        const QImage picture = m_list->viewport()->grab().toImage();
        for (int row = 0; row < 3; ++row) {
            // Rows count from 0, so of the three only row 1 is coloured with strips on, and none
            // with strips off.
            const QColor wanted = strips && row % 2 ? QColor(204, 255, 221) : QColor(Qt::white);
            // Right of the text, inside the row.
            const QPoint point(220, RowPoint(row).y());
            EXPECT_EQ(picture.pixelColor(point).name(), wanted.name())
                << "row " << row << " strips " << strips;
        }
    }
}

namespace {

// The cells as Qt's item drawing makes them from the same options.
class CStyleDrawnRows : public CRecordRowDelegate {
public:
    using CRecordRowDelegate::CRecordRowDelegate;
    // Goes past CRecordRowDelegate::paint to the drawing of Qt's own delegate. That one calls the
    // virtual initStyleOption, so options set there by CRecordRowDelegate would still count and
    // only the drawing differs.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// A list of texts in two columns, the second right-aligned, with row 1 selected.
QImage ListPicture(bool styleDrawn, Qt::LayoutDirection direction, bool strips) {
    // Declared before the list so that it outlives the view showing it.
    QStandardItemModel model;
    // The rows try what is easy to draw wrongly: a text too long for its 150 pixels, right-to-left
    // script, a character that takes two UTF-16 units, and an empty cell in each column.
    const char* const texts[][2] = {{"Alpha", "10: 5"},
                                    {"Meeting with the whole team about next year's budget", "1:30"},
                                    {"\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD (RTL)", "0: 0"},
                                    {"\xF0\x9F\x99\x82 emoji, 'quotes' and %_", ""},
                                    {"", "123456789: 5"}};
    // The statuses run 0, 1, 2, 3 and then 0 again for the fifth row.
    for (int status = 0; const auto& row : texts) {
        QList<QStandardItem*> items{new QStandardItem(QString::fromUtf8(row[0])),
                                    new QStandardItem(QString::fromUtf8(row[1]))};
        items[1]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QStandardItem* item : items) item->setData(status % 4, kRowStatusRole);
        // The model owns the items from here on and deletes them.
        model.appendRow(items);
        ++status;
    }
    CRecordListCtrl list;
    list.setLayoutDirection(direction);
    list.SetStrips(strips);
    if (styleDrawn)
        list.setItemDelegate(new CStyleDrawnRows(list));
    list.resize(240, 120);
    list.setModel(&model);
    list.setColumnWidth(0, 150);
    list.setColumnWidth(1, 60);
    // Row 1 holds the long text, so the selection's colours and the elision meet in one row.
    list.selectRow(1);
    // grab() also renders a widget that was never shown, so no window opens.
    return list.viewport()->grab().toImage();
}

}  // namespace

// The list draws its cells as Qt's own item drawing would: colours, selection, elision,
// alignment, in either direction.
TEST(RecordListCells, DrawnAsTheStyleDrawsThem) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (bool strips : {true, false}) {
            const QImage drawn = ListPicture(false, direction, strips);
            const QImage expected = ListPicture(true, direction, strips);
            ASSERT_EQ(drawn.size(), expected.size());
            // There is no tolerance: one differing pixel fails. Both pictures are made in the same
            // run with the same fonts and style, so no stored image is needed.
            EXPECT_TRUE(drawn == expected) << "direction " << direction << " strips " << strips;
        }
    }
}
