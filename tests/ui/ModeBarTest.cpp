/*
 * Drives a bar of two items with mouse events and checks what it shows, sends and paints. An item
 * shows its value, and its title while its menu is open. A press on the arrow pops the menu at
 * once, a press on the text waits for a release inside the item, and the data of a chosen action
 * goes out as CommandChosen. The menus run inside the press or release call, so a script for them
 * has to be queued in CScriptedPrompts beforehand.
 */
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/WidgetEvents.h"
#include "ui/main/CModeBar.h"

#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// The bar starts 240 pixels wide and without icons, which puts the left text at 4 and the right
// arrow at 228. The tests work out their expected positions from these numbers.
class ModeBar : public ::testing::Test {
protected:
    void SetUp() override {
        m_bar.resize(240, CModeBar::kHeight);
        for (auto [menu, text] : {std::pair{&m_left, "Roles"}, std::pair{&m_right, "All"}}) {
            QAction* action = menu->addAction(text);
            // The data is the command the bar sends when the action is chosen: picking "All" must
            // bring back 32789.
            action->setData(menu == &m_left ? 32778 : 32789);
        }
        m_bar.SetItem(0, "Working mode", &m_left, QIcon());
        m_bar.SetItemValue(0, "Time Register");
        m_bar.SetItem(1, "Filter", &m_right, QIcon());
        m_bar.SetItemValue(1, "Current week");
        QObject::connect(&m_bar, &CModeBar::CommandChosen, [this](int command) { m_commands << command; });
    }

    // A point on the item's text, away from its arrow.
    QPoint OnText(int item) const {
        // Both items have their arrow to the right of the text, so stepping left from it lands on
        // the text: for the right item at 228 - 20 = 208.
        const QRect arrow = m_bar.ArrowArea(item);
        return QPoint(item == 0 ? arrow.left() - 10 : arrow.left() - 20, 10);
    }

    int TextWidth(const QString& text) const { return QFontMetrics(m_bar.Font()).horizontalAdvance(text); }

    CModeBar m_bar;
    QMenu m_left, m_right;
    QList<int> m_commands;
};

}  // namespace

TEST_F(ModeBar, ArrowPopsOnPressTextOnReleaseInsideTheItem) {
    struct Case {
        int item;
        bool onArrow;
        bool releaseInside;
        bool menuOnPress, menuOnRelease;
        // Compared only when a menu opened, so the 0 in the last two cases is a filler.
        int stateWhileOpen;
    };
    const Case cases[] = {
        {0, true, true, true, false, CModeBar::MenuFromArrow},
        {1, true, true, true, false, CModeBar::MenuFromArrow},
        {0, false, true, false, true, CModeBar::MenuFromText},
        {1, false, true, false, true, CModeBar::MenuFromText},
        {0, false, false, false, false, 0},
        {1, false, false, false, false, 0},
    };
    const QString titles[] = {"Working mode", "Filter"};
    const QString values[] = {"Time Register", "Current week"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "item " << c.item << " arrow " << c.onArrow << " inside " << c.releaseInside);
        CScriptedPrompts prompts;
        QString shownWhileOpen;
        int stateWhileOpen = -1;
        auto script = [&](QMenu& menu) -> QAction* {
            EXPECT_EQ(&menu, c.item == 0 ? &m_left : &m_right);
            shownWhileOpen = m_bar.ShownText(c.item);
            stateWhileOpen = m_bar.ItemState(c.item);
            return nullptr;
        };
        const QPoint press = c.onArrow ? m_bar.ArrowArea(c.item).center() : OnText(c.item);
        if (c.menuOnPress)
            prompts.OnMenu(script);
        Press(&m_bar, press);
        EXPECT_EQ(prompts.Prompts().size(), c.menuOnPress ? 1 : 0);
        // An arrow's menu has opened and closed again inside Press, so its state is back to 0,
        // while a press on the text is still waiting for its release.
        EXPECT_EQ(m_bar.ItemState(c.item), c.onArrow ? 0 : int(CModeBar::PressedOnText));
        if (c.menuOnRelease)
            prompts.OnMenu(script);
        // The point 120, 10 lies between the two items, so a release there calls the press off.
        Release(&m_bar, c.releaseInside ? press : QPoint(120, 10));
        EXPECT_EQ(prompts.Prompts().size(), c.menuOnPress || c.menuOnRelease ? 1 : 0);
        if (c.menuOnPress || c.menuOnRelease) {
            EXPECT_EQ(shownWhileOpen, titles[c.item]);
            EXPECT_EQ(stateWhileOpen, c.stateWhileOpen);
        }
        EXPECT_EQ(m_bar.ItemState(c.item), 0);
        EXPECT_EQ(m_bar.ShownText(c.item), values[c.item]);
    }
    EXPECT_TRUE(m_commands.isEmpty()) << "a dismissed menu sends nothing";
}

TEST_F(ModeBar, ChosenCommandGoesOutAfterTheMenuCloses) {
    CScriptedPrompts prompts;
    int stateWhenSent = -1;
    // This slot reads the state at the moment of sending; 0 means that the receiver finds the item
    // at rest, its menu already closed.
    QObject::connect(&m_bar, &CModeBar::CommandChosen, [&] { stateWhenSent = m_bar.ItemState(1); });
    prompts.ChooseMenuItem("All");
    Press(&m_bar, m_bar.ArrowArea(1).center());
    EXPECT_EQ(m_commands, QList<int>({32789}));
    EXPECT_EQ(stateWhenSent, 0);
}

TEST_F(ModeBar, HiddenItemIgnoresTaps) {
    m_bar.HideItem(1);
    EXPECT_FALSE(m_bar.IsItemShown(1));
    CScriptedPrompts prompts;  // any menu would fail the test
    // ArrowArea still answers for a hidden item, so both points are where the arrow and the text
    // would be.
    for (const QPoint& point : {m_bar.ArrowArea(1).center(), OnText(1)}) {
        Press(&m_bar, point);
        Release(&m_bar, point);
    }
    EXPECT_EQ(m_bar.ItemState(1), 0);
    EXPECT_TRUE(prompts.Prompts().isEmpty());
}

TEST_F(ModeBar, LongTextsPushTheLeftArrowRightAndGrowTheRightItemLeft) {
    const QString shortText = "Roles", longText = "Search results";
    for (const QIcon& icon : {QIcon(), QIcon(QPixmap(16, 16))}) {
        // The icon's 16 pixels and a gap of 3 move the text from 4 to 23.
        const int textLeft = icon.isNull() ? 4 : 23;
        m_bar.SetItem(0, "Working mode", &m_left, icon);
        m_bar.SetItem(1, "Filter", &m_right, icon);
        for (const QString& text : {shortText, longText}) {
            m_bar.SetItemValue(0, text);
            m_bar.SetItemValue(1, text);
            // For a text 30 pixels wide without an icon, the arrow starts at 4 + 30 + 2 = 36 and
            // the item ends at 47, the last of the arrow's 12 pixels.
            const int arrow = textLeft + TextWidth(text) + 2;
            EXPECT_EQ(m_bar.ArrowArea(0), QRect(arrow, 3, 12, 20));
            EXPECT_EQ(m_bar.ItemArea(0), QRect(QPoint(3, 2), QPoint(arrow + 11, 22)));
            EXPECT_EQ(m_bar.ArrowArea(1), QRect(QPoint(228, 3), QPoint(239, 22)));
            // The right item is fixed at its end and grows leftwards: the same 30 pixels put its
            // text at 228 - 2 - 30 = 196 and its left edge at 194, or at 175 with the 19 pixels
            // for icon and gap.
            const int rightText = 228 - 2 - TextWidth(text);
            const int left = (icon.isNull() ? rightText : rightText - 19) - 2;
            EXPECT_EQ(m_bar.ItemArea(1), QRect(QPoint(left, 2), QPoint(239, 22)));
        }
    }
    EXPECT_EQ(m_bar.Font().pixelSize(), 11);
    EXPECT_TRUE(m_bar.Font().bold());
}

TEST_F(ModeBar, PaintsArrowOutlineAndBottomLine) {
    const QColor black(Qt::black), white(Qt::white);
    const int a = m_bar.ArrowArea(0).left();
    QImage idle = m_bar.grab().toImage();
    // The arrow points down: at y 12 it reaches from a + 3 to a + 9, and at y 15 it has narrowed
    // to its tip at a + 6.
    EXPECT_EQ(idle.pixelColor(a + 3, 12), black);
    EXPECT_EQ(idle.pixelColor(a + 9, 12), black);
    EXPECT_NE(idle.pixelColor(a + 10, 12), black) << "line ends are not drawn";
    EXPECT_EQ(idle.pixelColor(a + 6, 15), black);
    EXPECT_NE(idle.pixelColor(a + 7, 15), black);
    EXPECT_NE(idle.pixelColor(a + 1, 4), black);
    EXPECT_EQ(idle.pixelColor(0, 22), black);
    EXPECT_EQ(idle.pixelColor(239, 22), black);

    CScriptedPrompts prompts;
    QImage open;
    prompts.OnMenu([&](QMenu&) -> QAction* {
        // The open state lasts only as long as the menu, so the picture has to be taken from
        // inside the handler.
        open = m_bar.grab().toImage();
        return nullptr;
    });
    Press(&m_bar, m_bar.ArrowArea(0).center());
    ASSERT_FALSE(open.isNull());
    // While open, the item shows its title and the arrow is white in a black box.
    const int titleArrow = 4 + TextWidth("Working mode") + 2;
    EXPECT_EQ(open.pixelColor(titleArrow + 1, 4), black);
    EXPECT_EQ(open.pixelColor(titleArrow + 3, 12), white);
    EXPECT_EQ(open.pixelColor(titleArrow + 10, 12), black);

    Press(&m_bar, OnText(0));
    QImage pressed = m_bar.grab().toImage();
    const QRect item = m_bar.ItemArea(0);
    EXPECT_EQ(pressed.pixelColor(item.left(), 10), black) << "outline while pressed on the text";
    EXPECT_EQ(pressed.pixelColor(item.right(), 10), black);
    EXPECT_EQ(pressed.pixelColor(10, item.top()), black);
    // Releasing away from the item ends the press without a menu, for which no script is queued
    // here.
    Release(&m_bar, QPoint(120, 10));
}

// The bar asks for the width that keeps each item's text, title or value, clear of the other item,
// and stays at its 240 pixels for the program's English texts.
TEST_F(ModeBar, AsksForTheWidthItsTextsNeed) {
    struct Case {
        QString title0, value0, title1, value1;
        bool wider;
    };
    const Case cases[] = {
        {"Working mode", "Search results", "Filter", "Current month", false},
        {"Working mode", "Time Register", "Filter", "Current week", false},
        {"Arbeitsmodus", "Zeiterfassung", "Filter", "Letzte 3 Monate", true},
        {"Arbeitsmodus", "Suchergebnisse", "Filter", "Letzte 3 Monate", true},
    };
    const QIcon icon(QPixmap(16, 16));
    for (const Case& c : cases) {
        const std::string where = (c.value0 + u' ' + c.value1).toStdString();
        m_bar.SetItem(0, c.title0, &m_left, icon);
        m_bar.SetItem(1, c.title1, &m_right, icon);
        m_bar.SetItemValue(0, c.value0);
        m_bar.SetItemValue(1, c.value1);
        EXPECT_EQ(m_bar.sizeHint().width() > 240, c.wider) << where;
        // The bar gets exactly the least width it asks for, where texts that need more would
        // overlap.
        m_bar.resize(m_bar.minimumSizeHint().width(), CModeBar::kHeight);
        // Laid out as with the values shown, then as with each item's title shown.
        for (const auto& [shown0, shown1] :
             {std::pair{c.value0, c.value1}, {c.title0, c.value1}, {c.value0, c.title1}}) {
            // A title set as the value gives the layout of an open menu without opening one. Both
            // titles together are left out, since only one item has its menu open at a time.
            m_bar.SetItemValue(0, shown0);
            m_bar.SetItemValue(1, shown1);
            for (int item = 0; item < 2; ++item) {
                const QRect text = m_bar.TextArea(item);
                EXPECT_FALSE(text.intersects(m_bar.ItemArea(1 - item))) << where << " item " << item;
                // A text running off the bar's end would still be clear of the other item, so it
                // must also lie within the bar.
                EXPECT_TRUE(m_bar.rect().contains(text)) << where << " item " << item;
            }
        }
    }
}
