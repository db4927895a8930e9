#pragma once

#include <QColor>
#include <QPoint>
#include <QTableView>
#include <QTimer>

// The model role that carries a row's status (0 N/A, 1 Completed, 2 In process, 3 Failed, and 4 for
// a target met); the list colours the row's text by it. Models without it read as status 0.
constexpr int kRowStatusRole = Qt::UserRole + 1;

// The record list: one row per record, full-row single selection, no header, rows as high as the
// font. Texts are coloured by the row's status and odd rows can have a strip, in the colours of the
// desktop's light or dark scheme (each text keeps at least 4.5:1 against its row), and a right
// click, a long press, the menu key or Shift+F10 offers "Delete", and for time entries "Continue"
// and "Duplicate" before it, which go to the owner as ID_RECORD_DELETE, ID_RECORD_CONTINUE and
// ID_RECORD_DUPLICATE together with the row the press went down on (from the keyboard, the current
// row); with no row there the menu's commands are disabled. The Delete key sends that command for
// the current row at once.
class CRecordListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CRecordListCtrl(QWidget* parent = nullptr);

    void SetStrips(bool strips);
    bool Strips() const { return m_strips; }

    // Whether the rows are time entries, whose menu offers Continue and Duplicate.
    void SetEntryCommands(bool entries) { m_entryCommands = entries; }

    // The row under the last press, -1 when it hit no row (and before the first press).
    int HeldRow() const { return m_heldRow; }

    // The colours of a row's text and background in the list's scheme (SchemeOf its palette).
    QColor TextColor(int status) const;
    QColor BackgroundColor(int row) const;

    // The width a column needs to show the widest of `texts` whole: the text in the list's font
    // and the cell's margins on both sides.
    int CellWidth(const QStringList& texts) const;

    // The text of a cell as the model gives it (the list holds no copy).
    QString CellText(int row, int column) const;

    // A table of more columns than the list is wide: the columns' headings show, the list scrolls
    // sideways, and the first `keptColumns` columns stay where they are while the others pass under
    // them. With `fromRightEnd` it opens at its right end and stays there while the list changes,
    // until the user scrolls. Off: one row of cells as wide as the list, without headings.
    void SetSideways(bool sideways, int keptColumns = 0, bool fromRightEnd = false);
    bool Sideways() const { return m_sideways; }
    // The view that shows the kept columns over the others; nullptr while there is none.
    QTableView* KeptColumns() const { return m_kept; }

signals:
    // A click; -1 when it hit no row.
    void RowTapped(int row);
    // A double click; -1 when it hit no row.
    void RowDoubleTapped(int row);
    // A command from the list's own menu, with the held row.
    void CommandChosen(int command, int heldRow);
    // The room for the cells changed its width (the window, or a scroll bar that came or went).
    void CellRoomChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;

private:
    void ShowRecordMenu(const QPoint& viewportPos);
    void ShowKeyboardMenu();
    void MeasureRows();
    void FollowScheme();
    void MakeKeptView();
    void PlaceKeptColumns();

    bool m_strips = true;
    bool m_entryCommands = false;
    int m_heldRow = -1;
    QTimer m_holdTimer;
    QPoint m_pressPos;
    bool m_holdShown = false;
    bool m_sideways = false;
    bool m_atRightEnd = false;
    int m_keptColumns = 0;
    QTableView* m_kept = nullptr;
};
