#pragma once

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QWidget>

#include <array>

class QMenu;

// The strip above the record list: on the left the working mode, on the right the period. Each
// item shows an icon, its text and a drop-down arrow; a press on the arrow pops the item's menu at
// once, a press on the text pops it when released inside the item. While the menu is open the
// item shows its title instead of its value. The chosen command goes out through CommandChosen.
// From the keyboard the bar is a tab stop: Left and Right pick an item, Space, Enter, Down or F4
// pop its menu as a press on its arrow does. A screen reader finds each item's text and its menu
// button (CAccessibleModeBar).
class CModeBar : public QWidget {
    Q_OBJECT
public:
    // Item states; the bits: 1 inverted arrow, 2 armed for release, 4 outline, 8 title shown.
    enum State { Idle = 0, PressedOnText = 6, MenuFromText = 8, MenuFromArrow = 9 };
    static constexpr int kHeight = 23;

    explicit CModeBar(QWidget* parent = nullptr);

    // The menu stays the caller's; an item without a menu is neither drawn nor tappable.
    void SetItem(int index, const QString& title, QMenu* menu, const QIcon& icon);
    // The icon is replaced only when one is given.
    void SetItemValue(int index, const QString& value, const QIcon& icon = QIcon());
    void HideItem(int index);
    // Pops the item's menu as a press on its arrow does; nothing for a hidden item.
    void OpenMenu(int index);

    bool IsItemShown(int index) const { return m_items[index].menu != nullptr; }
    const QString& ItemTitle(int index) const { return m_items[index].title; }
    const QString& ItemValue(int index) const { return m_items[index].value; }
    int ItemState(int index) const { return m_items[index].state; }
    // What the item shows now: its title while its menu is open, else its value.
    QString ShownText(int index) const;
    QRect ItemArea(int index) const { return Place(index).itemArea; }
    QRect ArrowArea(int index) const { return Place(index).arrowArea; }
    QRect TextArea(int index) const { return Place(index).textRect; }
    const QFont& Font() const { return m_font; }
    // The item the keyboard acts on: the one last picked while it is shown, else the other; -1 when
    // neither is shown.
    int KeyItem() const;

    // Wide enough that neither shown item's text, title or value, runs into the other item; at the
    // least 240 pixels wide.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CommandChosen(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Item {
        QIcon icon;
        QString value;
        QString title;
        QMenu* menu = nullptr;
        int state = Idle;
    };
    // Where an item's parts go at the bar's current size.
    struct Placement {
        QPoint iconPos;
        QRect textRect;
        int arrowLeft = 0;
        QRect arrowArea;
        QRect itemArea;
    };

    Placement Place(int index) const;
    void DrawArrow(QPainter& painter, int left, bool inverted) const;
    void SetState(int index, int state, bool now = false);
    void SetKeyItem(int index);
    void PopMenu(int index);

    QFont m_font;
    std::array<Item, 2> m_items;
    int m_keyItem = 0;
};
