#include "ui/main/list/CRecordListCtrl.h"

#include "platform/ColorScheme.h"
#include "platform/Prompts.h"
#include "ui/main/list/CRecordRowDelegate.h"
#include "ui/main/list/Commands.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace {

// The row colours of a scheme: the text of status 0 (N/A, or no status) to 3 (Failed) and of a
// target met (4), and the strip of the odd rows; the other rows have the scheme's paper. Every text
// keeps at least 4.5:1 against both backgrounds.
struct RowColors {
    QColor text[5];
    QColor strip;
};

const RowColors& RowColorsOf(ColorScheme scheme) {
    static const RowColors light{
        {QColor(0, 0, 0), QColor(192, 0, 192), QColor(0, 51, 153), QColor(200, 0, 0), QColor(0, 120, 0)},
        QColor(204, 255, 221)};
    static const RowColors dark{{QColor(240, 240, 240), QColor(255, 128, 255), QColor(130, 170, 255),
                                 QColor(255, 128, 128), QColor(120, 220, 120)},
                                QColor(20, 56, 34)};
    return scheme == ColorScheme::Dark ? dark : light;
}

}  // namespace

CRecordListCtrl::CRecordListCtrl(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab leaves the list: the row is the unit here, stepping through its cells means nothing.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new CRecordRowDelegate(*this));

    FollowScheme();
    MeasureRows();

    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Moved by the user, the list no longer keeps to its right end.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_atRightEnd = false; });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &CRecordListCtrl::PlaceKeptColumns);

    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    connect(&m_holdTimer, &QTimer::timeout, this, [this] { ShowRecordMenu(m_pressPos); });
}

void CRecordListCtrl::SetStrips(bool strips) {
    if (m_strips == strips)
        return;
    m_strips = strips;
    viewport()->update();
}

QColor CRecordListCtrl::TextColor(int status) const {
    return RowColorsOf(SchemeOf(palette())).text[status >= 1 && status <= 4 ? status : 0];
}

QColor CRecordListCtrl::BackgroundColor(int row) const {
    const ColorScheme scheme = SchemeOf(palette());
    return m_strips && row % 2 == 1 ? RowColorsOf(scheme).strip : PaperColor(scheme);
}

int CRecordListCtrl::CellWidth(const QStringList& texts) const {
    // Fractions count: the text is elided as soon as it is wider than its room by any amount.
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    return int(std::ceil(widest)) + 2 * CRecordRowDelegate::TextMargin(this);
}

QString CRecordListCtrl::CellText(int row, int column) const {
    return model() ? model()->index(row, column).data().toString() : QString();
}

void CRecordListCtrl::mousePressEvent(QMouseEvent* event) {
    m_heldRow = indexAt(event->position().toPoint()).row();
    m_holdShown = false;
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->position().toPoint();
        m_holdTimer.start();
    }
    QTableView::mousePressEvent(event);
}

void CRecordListCtrl::mouseMoveEvent(QMouseEvent* event) {
    // A press that wanders off is a drag, not a hold.
    if (m_holdTimer.isActive() && (event->position().toPoint() - m_pressPos).manhattanLength() >
                                      QGuiApplication::styleHints()->startDragDistance())
        m_holdTimer.stop();
    QTableView::mouseMoveEvent(event);
}

void CRecordListCtrl::mouseReleaseEvent(QMouseEvent* event) {
    m_holdTimer.stop();
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !m_holdShown)
        emit RowTapped(indexAt(event->position().toPoint()).row());
}

void CRecordListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    m_heldRow = indexAt(event->position().toPoint()).row();
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit RowDoubleTapped(indexAt(event->position().toPoint()).row());
}

void CRecordListCtrl::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        ShowKeyboardMenu();
        return;
    }
    ShowRecordMenu(event->pos());
}

void CRecordListCtrl::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 stands in for the menu key that many keyboards lack.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        ShowKeyboardMenu();
        return;
    }
    // Delete is the menu's command for the current row, without the menu.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        m_heldRow = currentIndex().row();
        if (m_heldRow >= 0)
            emit CommandChosen(ID_RECORD_DELETE, m_heldRow);
        return;
    }
    QTableView::keyPressEvent(event);
}

void CRecordListCtrl::ShowKeyboardMenu() {
    // From the keyboard the menu acts on the current row, as a press on it would.
    m_heldRow = currentIndex().row();
    ShowRecordMenu(m_heldRow >= 0 ? visualRect(currentIndex()).center() : QPoint(0, 0));
}

void CRecordListCtrl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        MeasureRows();
    if (event->type() == QEvent::PaletteChange)
        FollowScheme();
}

void CRecordListCtrl::ShowRecordMenu(const QPoint& viewportPos) {
    m_holdTimer.stop();
    m_holdShown = true;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("recordMenu"));
    const auto addCommand = [&menu](const QString& text, int command) {
        QAction* action = menu.addAction(text);
        action->setData(command);
    };
    if (m_entryCommands) {
        addCommand(tr("&Continue"), ID_RECORD_CONTINUE);
        addCommand(tr("D&uplicate"), ID_RECORD_DUPLICATE);
        menu.addSeparator();
    }
    addCommand(tr("&Delete"), ID_RECORD_DELETE);
    // Away from the rows there is nothing to act on; a row selected earlier is not the one meant.
    for (QAction* action : menu.actions()) action->setEnabled(m_heldRow >= 0 && !action->isSeparator());
    if (QAction* chosen = Prompts::PopupMenu(menu, viewport()->mapToGlobal(viewportPos)))
        emit CommandChosen(chosen->data().toInt(), m_heldRow);
}

void CRecordListCtrl::MeasureRows() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height());
    if (m_kept)
        m_kept->verticalHeader()->setDefaultSectionSize(fontMetrics().height());
}

void CRecordListCtrl::SetSideways(bool sideways, int keptColumns, bool fromRightEnd) {
    m_sideways = sideways;
    m_atRightEnd = sideways && fromRightEnd;
    m_keptColumns = sideways ? keptColumns : 0;
    horizontalHeader()->setVisible(sideways);
    setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (m_keptColumns > 0 && !m_kept)
        MakeKeptView();
    PlaceKeptColumns();
}

void CRecordListCtrl::updateGeometries() {
    QTableView::updateGeometries();
    if (m_atRightEnd)
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
    PlaceKeptColumns();
}

bool CRecordListCtrl::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width())
            emit CellRoomChanged();
    }
    return QTableView::viewportEvent(event);
}

// A second view of the same rows over the left of this one, showing only the kept columns. It
// takes no input of its own: presses, the wheel and the keys go to the list under it, whose rows
// lie at the same height, and it shares the list's selection and vertical scrolling.
void CRecordListCtrl::MakeKeptView() {
    m_kept = new QTableView(this);
    m_kept->setObjectName(QStringLiteral("keptColumns"));
    m_kept->setModel(model());
    m_kept->setSelectionModel(selectionModel());
    m_kept->setItemDelegate(new CRecordRowDelegate(*this));
    m_kept->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_kept->setFocusPolicy(Qt::NoFocus);
    m_kept->setFrameShape(QFrame::NoFrame);
    m_kept->setShowGrid(false);
    m_kept->setWordWrap(false);
    m_kept->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kept->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kept->verticalHeader()->hide();
    m_kept->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_kept->verticalHeader()->setMinimumSectionSize(0);
    m_kept->horizontalHeader()->setMinimumSectionSize(0);
    m_kept->horizontalHeader()->setStretchLastSection(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_kept->verticalScrollBar(),
            &QScrollBar::setValue);
    MeasureRows();
}

void CRecordListCtrl::PlaceKeptColumns() {
    if (!m_kept)
        return;
    if (m_keptColumns == 0 || !model()) {
        m_kept->hide();
        return;
    }
    m_kept->setPalette(palette());
    m_kept->setFont(font());
    int width = 0;
    for (int column = 0; column < model()->columnCount(); ++column) {
        const bool kept = column < m_keptColumns && !isColumnHidden(column);
        m_kept->setColumnHidden(column, !kept);
        if (kept) {
            m_kept->setColumnWidth(column, columnWidth(column));
            width += columnWidth(column);
        }
    }
    const int top = frameWidth();
    m_kept->setGeometry(frameWidth(), top, width, viewport()->height() + viewport()->y() - top);
    m_kept->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_kept->show();
    m_kept->raise();
}

void CRecordListCtrl::FollowScheme() {
    // The list's own background and plain text over the desktop's palette, set even where the
    // desktop's are the same, so that they stay when the desktop's change; setting them changes the
    // palette again, and then they are in place.
    const QColor paper = PaperColor(SchemeOf(palette())), text = TextColor(0);
    const auto inPlace = [this](QPalette::ColorRole role, const QColor& color) {
        return palette().isBrushSet(QPalette::Active, role) && palette().color(role) == color;
    };
    if (inPlace(QPalette::Base, paper) && inPlace(QPalette::Text, text))
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, paper);
    colours.setColor(QPalette::Text, text);
    setPalette(colours);
}
