#include "ui/main/CMainView.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "analysis/ChartData.h"
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "app/shell/COptionsDlg.h"
#include "data/CAdoConnection.h"
#include "data/Identifiers.h"
#include "data/SearchCondition.h"
#include "data/ShortDate.h"
#include "platform/CPromptHold.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "platform/ResourceIcon.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CModeBar.h"
#include "ui/main/CTimeRangeDlg.h"
#include "ui/main/CWeekStrip.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QActionGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <cmath>

namespace {

// The list's rectangle on the handheld ended 3 pixels beyond the screen's right edge.
constexpr int kListOverhang = 3;
constexpr int kBaseListWidth = CMainView::kBaseWidth + kListOverhang;
constexpr int kTotalsHeight = 21;
// The totals line: the labels' margin to the view's edges, and the duration's handheld width.
constexpr int kTotalsMargin = 5;
// The least room between the count and the duration, so that they never read as one number.
constexpr int kTotalsSpacing = 12;
constexpr int kBaseDurationWidth = 64;
// A list with fewer rows than this has no scroll bar, so its main column takes that room.
constexpr int kRowsWithoutScrollBar = 16;
constexpr int kScrollBarRoom = 10;

void CheckCommand(QMenu& menu, int command) {
    for (QAction* action : menu.actions()) {
        if (action->data().toInt() == command)
            action->setChecked(true);
    }
}

// Dates with two-digit days in every month, so the widest month name counts where the
// picture writes one.
QStringList DateSamples() {
    QStringList samples{ShortDateText(QDate(2003, 12, 30))};
    for (int month = 1; month <= 12; ++month) samples << ShortDateText(QDate(2003, month, 28));
    return samples;
}

// The widest entry duration a row shows.
const QString kWidestAmount = QStringLiteral("23:59");

int TextWidth(const QLabel& label) {
    return int(std::ceil(QFontMetricsF(label.font()).horizontalAdvance(label.text()))) + 2 * label.margin();
}

QMenu* MakeRadioMenu(QWidget* parent, const QString& name, const QList<std::pair<int, QString>>& items) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(name);
    auto* group = new QActionGroup(menu);
    for (const auto& [command, text] : items) {
        QAction* action = menu->addAction(text);
        action->setData(command);
        action->setCheckable(true);
        group->addAction(action);
    }
    return menu;
}

}  // namespace

CMainView::CMainView(QWidget* parent)
    : QWidget(parent), m_listRecordset(AppDatabase), m_listFont(QStringLiteral("Verdana")) {
    setObjectName(QStringLiteral("mainView"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    const QDateTime now = Clock::Now();
    m_period.SetRangeDates(now, now);
    BuildMenus();

    m_listFont.setPixelSize(13);
    m_listFont.setStyleHint(QFont::SansSerif);
    m_boldFont = m_listFont;
    m_boldFont.setWeight(QFont::Bold);

    m_list = new CRecordListCtrl(this);
    m_list->setObjectName(QStringLiteral("recordList"));
    m_list->setFont(m_listFont);
    m_list->setFrameShape(QFrame::NoFrame);
    // The list is named by the working mode it shows.
    m_list->setAccessibleName(ModeLabel(CurrentMode));
    m_list->SetEntryCommands(ListsTimeEntries(CurrentMode));
    // Rows that cannot be read as the list scrolls: the list is built again after the paint, which
    // tells the database's error once and empties it, as a rebuild on such a file does.
    m_timeRows.SetReadFailed([this] {
        ListDirty = true;
        QMetaObject::invokeMethod(this, &CMainView::RebuildIfDirty, Qt::QueuedConnection);
    });
    m_model = new CMainListModel(*this, this);
    m_list->setModel(m_model);
    m_list->installEventFilter(this);
    connect(m_list, &CRecordListCtrl::RowTapped, this, [this](int row) { m_selectedRow = row; });
    connect(m_list, &CRecordListCtrl::RowDoubleTapped, this, &CMainView::EditRow);
    connect(m_list, &CRecordListCtrl::CommandChosen, this, &CMainView::OnListCommand);
    connect(m_list, &CRecordListCtrl::CellRoomChanged, this, [this] {
        if (m_list->Sideways())
            ApplyColumnWidths();
    });

    m_weekStrip = new CWeekStrip(*m_list, this);
    m_weekStrip->hide();
    connect(m_weekStrip, &CWeekStrip::DayChosen, this, &CMainView::ShowDay);
    // Above the list, so before it in the Tab order too.
    setTabOrder(m_weekStrip, m_list);

    m_countLabel = new QLabel(tr("0 Item"), this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_countLabel->setFont(m_boldFont);
    m_durationLabel = new QLabel(this);
    m_durationLabel->setObjectName(QStringLiteral("durationLabel"));
    m_durationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_durationLabel->setFont(m_boldFont);

    setFocusProxy(m_list);
    setMinimumHeight(120);
    resize(kBaseWidth, kBaseHeight);
    LayoutChildren();
}

CMainView::~CMainView() = default;

void CMainView::BuildMenus() {
    QList<std::pair<int, QString>> modes;
    for (WorkingMode mode : kWorkingModes) modes.append({ModeCommand(mode), ModeLabel(mode)});
    m_modeMenu = MakeRadioMenu(this, QStringLiteral("modeMenu"), modes);
    QList<std::pair<int, QString>> periods;
    for (int command = ID_PERIOD_WEEK; command <= ID_PERIOD_ALL; ++command)
        periods.append({command, CPeriod::LabelOf(command)});
    m_periodMenu = MakeRadioMenu(this, QStringLiteral("periodMenu"), periods);
}

QSize CMainView::sizeHint() const {
    return QSize(kBaseWidth, kBaseHeight);
}

QString CMainView::ModeLabel(WorkingMode mode) {
    switch (mode) {
        case WorkingMode::TimeRegister:
            return tr("Time Register");
        case WorkingMode::Categories:
            return tr("Categories");
        case WorkingMode::Roles:
            return tr("Roles");
        case WorkingMode::People:
            return tr("People");
        case WorkingMode::SearchResults:
            return tr("Search results");
        case WorkingMode::Analysis:
            break;
    }
    return tr("Analysis");
}

void CMainView::SetModeBar(CModeBar* modeBar) {
    m_modeBar = modeBar;
    m_modeBar->SetItem(0, tr("Working mode"), m_modeMenu, ResourceIcon(QStringLiteral("mode")));
    m_modeBar->SetItemValue(0, ModeLabel(CurrentMode));
    CheckCommand(*m_modeMenu, ModeCommand(CurrentMode));
    ShowFilterItem();
}

void CMainView::ShowFilterItem() {
    m_modeBar->SetItem(1, tr("Filter"), m_periodMenu, ResourceIcon(QStringLiteral("filter")));
    m_modeBar->SetItemValue(1, m_period.Label());
    CheckCommand(*m_periodMenu, m_period.Command());
}

bool CMainView::OnCommand(int command) {
    switch (command) {
        case ID_FILE_NEW:
            NewTimeEntry();
            return true;
        case ID_REPORT_SEARCH:
            OnSearch();
            return true;
        case ID_REPORT_ANALYZE:
            OnAnalyze();
            return true;
        case ID_REPORT_SHOW_CHART:
            OnShowChart();
            return true;
        case ID_REPORT_EXPORT:
            OnExport();
            return true;
        case ID_TOOLS_OPTIONS:
            OnOptions();
            return true;
        case ID_RECORD_DELETE:
            DeleteRow();
            return true;
        case ID_RECORD_CONTINUE:
            ContinueRow();
            return true;
        case ID_RECORD_DUPLICATE:
            DuplicateRow();
            return true;
        case ID_EDIT_UNDO:
            Undo();
            return true;
        case ID_EDIT_REDO:
            Redo();
            return true;
        default:
            break;
    }
    if (command >= ID_MODE_TIME_REGISTER && command <= ID_MODE_ANALYSIS) {
        SetWorkingMode(command);
        return true;
    }
    if (command >= ID_PERIOD_WEEK && command <= ID_PERIOD_ALL) {
        SetPeriod(command);
        return true;
    }
    return false;
}

void CMainView::OnListCommand(int command, int heldRow) {
    // The row the menu was opened on is the row its command acts on.
    if (heldRow >= 0) {
        m_selectedRow = heldRow;
        m_list->selectRow(heldRow);
    }
    OnCommand(command);
}

void CMainView::SetWorkingMode(int command) {
    switch (command) {
        case ID_MODE_TIME_REGISTER:
        case ID_MODE_SEARCH_RESULTS:
            CurrentMode = ModeOfCommand(command);
            if (m_modeBar)
                ShowFilterItem();
            break;
        case ID_MODE_CATEGORIES:
        case ID_MODE_ROLES:
        case ID_MODE_PEOPLE:
            CurrentMode = ModeOfCommand(command);
            if (m_modeBar)
                m_modeBar->HideItem(1);
            break;
        case ID_MODE_ANALYSIS:
            if (m_analysisKind == -1)
                return;
            CurrentMode = WorkingMode::Analysis;
            break;
        default:
            return;
    }
    CheckCommand(*m_modeMenu, command);
    m_list->setAccessibleName(ModeLabel(CurrentMode));
    m_list->SetEntryCommands(ListsTimeEntries(CurrentMode));
    if (m_modeBar)
        m_modeBar->SetItemValue(0, ModeLabel(CurrentMode));
    RefreshList(CurrentMode);
}

void CMainView::SetPeriod(int command) {
    if (command == ID_PERIOD_RANGE) {
        CTimeRangeDlg dialog(this);
        dialog.m_fromEnabled = m_period.RangeFromEnabled();
        dialog.m_toEnabled = m_period.RangeToEnabled();
        dialog.m_from = m_period.RangeFrom();
        dialog.m_to = m_period.RangeTo();
        if (Prompts::RunModal(dialog) != QDialog::Accepted)
            return;
        m_period.SetRange(dialog.m_fromEnabled, dialog.m_from, dialog.m_toEnabled, dialog.m_to);
    } else if (command >= ID_PERIOD_WEEK && command <= ID_PERIOD_ALL) {
        m_period.SetCommand(command);
    } else {
        return;
    }
    CheckCommand(*m_periodMenu, m_period.Command());
    if (m_modeBar)
        m_modeBar->SetItemValue(1, m_period.Label());
    RefreshList(CurrentMode);
}

qint64 CMainView::ParseDurationText(const QString& text) {
    return DurationTextMinutes(text);
}

QString CMainView::DurationText(qint64 minutes) {
    return MinutesTotal(minutes);
}

void CMainView::ClearRows() {
    m_model->SetRowCount(0);
    m_timeRows.Clear();
    m_namedRows.Clear();
    m_analysisRows.Clear();
    m_selectedRow = -1;
}

void CMainView::RefreshList(WorkingMode mode) {
    ListDirty = false;
    CWaitCursor wait;
    ClearRows();
    m_list->setUpdatesEnabled(false);
    m_list->SetStrips(AppSettings.colorStrips);
    bool filled = true;
    switch (mode) {
        case WorkingMode::TimeRegister:
        case WorkingMode::SearchResults: {
            const bool search = mode == WorkingMode::SearchResults;
            SetListColumns(ColumnSet::TimeEntries);
            filled = FillTimeEntries(search);
            break;
        }
        case WorkingMode::Categories:
            SetListColumns(ColumnSet::Categories);
            filled = FillNamedItems(mode);
            break;
        case WorkingMode::Roles:
        case WorkingMode::People:
            SetListColumns(ColumnSet::Names);
            filled = FillNamedItems(mode);
            break;
        case WorkingMode::Analysis:
            FillAnalysis();
            break;
    }
    if (!filled)
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
    ShowWeekStrip();
    if (m_model->rowCount() < RowsWithoutScrollBar())
        WidenMainColumn(kScrollBarRoom);
    m_list->setUpdatesEnabled(true);
}

void CMainView::RebuildAfterOutsideChange() {
    LoadLastIds(m_listRecordset);
    // By position: the rows are read a page at a time, so an entry's new row is not known.
    const QModelIndexList chosen = m_list->selectionModel()->selectedRows();
    const int shown = chosen.isEmpty() ? -1 : chosen.first().row();
    const int selected = m_selectedRow;
    const int scrolled = m_list->verticalScrollBar()->value();
    RefreshList(CurrentMode);
    const int rows = m_model->rowCount();
    if (shown >= 0 && shown < rows)
        m_list->selectRow(shown);
    if (selected < rows)
        m_selectedRow = selected;
    m_list->verticalScrollBar()->setValue(scrolled);
}

QString CMainView::TimeEntryCondition(bool withSearch) const {
    return NarrowedCondition(m_period.Condition(Clock::Now()), withSearch ? m_searchCondition : QString());
}

bool CMainView::FillTimeEntries(bool withSearch) {
    const std::optional<qint64> minutes =
        withSearch ? m_timeRows.Fill(TimeEntryCondition(true), m_searchParams)
                   : m_timeRows.Fill(TimeEntryCondition(false), {}, m_period.Days(Clock::Now()));
    if (!minutes)
        return false;
    ShowRows(m_timeRows.Count(), m_timeRows.CountText(), DurationText(*minutes));
    return true;
}

bool CMainView::FillNamedItems(WorkingMode mode) {
    if (!m_namedRows.Fill(m_listRecordset, mode))
        return false;
    ShowRows(m_namedRows.Count(), m_namedRows.CountText(), QString());
    return true;
}

void CMainView::ShowRows(int count, const QString& countText, const QString& durationText) {
    m_model->SetRowCount(count);
    SetCountText(countText);
    SetDurationText(durationText);
}

void CMainView::SetListColumns(ColumnSet set) {
    const int dateWidth =
        set == ColumnSet::TimeEntries
            ? QFontMetrics(m_list->font()).horizontalAdvance(ShortDateText(QDate(2003, 12, 30)))
            : 0;
    ListColumns shown = ListColumnsOf(set, dateWidth, m_analysisRows.Steps());
    m_mainColumn = shown.mainColumn;
    std::vector<ListColumn>& columns = shown.columns;
    switch (set) {
        case ColumnSet::TimeEntries:
            FitColumn(columns, 1, DateSamples());
            FitColumn(columns, 3, {kWidestAmount});
            break;
        case ColumnSet::Durations:
        case ColumnSet::DurationsWithType:
            FitColumn(columns, 2, m_analysisRows.ColumnTexts(2));
            break;
        case ColumnSet::Trend:
        case ColumnSet::Targets:
            FitHeadedColumns(columns);
            break;
        case ColumnSet::Priorities:
        case ColumnSet::PrioritiesWithType:
            for (int column = 2; column <= 4; ++column)
                FitColumn(columns, column, m_analysisRows.ColumnTexts(column));
            break;
        case ColumnSet::Names:
        case ColumnSet::Categories:
            break;
    }
    m_widening = 0;
    m_model->SetColumns(std::move(columns));
    // The ID column and the names stay at the left of a trend's weeks or months, which open at the
    // newest, and of the targets' figures; the headings name them.
    m_list->SetSideways(set == ColumnSet::Trend || set == ColumnSet::Targets, 2, set == ColumnSet::Trend);
    ApplyColumnWidths();
}

// Each shown column after the main one as wide as its heading and texts; the main column takes the
// room the others leave, and the list scrolls sideways when they leave none.
void CMainView::FitHeadedColumns(std::vector<ListColumn>& columns) const {
    int others = 0;
    for (int column = m_mainColumn + 1; column < int(columns.size()); ++column) {
        ListColumn& fitted = columns[size_t(column)];
        if (!fitted.IsShown())
            continue;
        fitted.width = m_list->CellWidth(m_analysisRows.ColumnTexts(column) << fitted.heading);
        others += fitted.width;
    }
    ListColumn& name = columns[size_t(m_mainColumn)];
    name.width = std::max(name.width, kBaseWidth - kScrollBarRoom - others);
}

void CMainView::FitColumn(std::vector<ListColumn>& columns, int column, const QStringList& texts) const {
    const int needed = m_list->CellWidth(texts);
    ListColumn& fitted = columns[size_t(column)];
    if (needed <= fitted.width)
        return;
    columns[size_t(m_mainColumn)].width -= needed - fitted.width;
    fitted.width = needed;
}

void CMainView::WidenMainColumn(int pixels) {
    m_widening = pixels;
    ApplyColumnWidths();
}

void CMainView::ApplyColumnWidths() {
    const std::vector<ListColumn>& columns = m_model->Columns();
    int extra = std::max(0, m_list->width() - kBaseListWidth);
    if (m_list->Sideways())
        extra = SidewaysRoom(columns);
    for (int i = 0; i < int(columns.size()); ++i) {
        const int width = columns[size_t(i)].width + (i == m_mainColumn ? m_widening + extra : 0);
        m_list->setColumnHidden(i, columns[size_t(i)].width == 0);
        if (width > 0)
            m_list->setColumnWidth(i, width);
    }
}

// The main column of a sideways table, kept at the left, takes the room that whole columns leave at
// the table's right end, where it opens: no column there is half under it.
int CMainView::SidewaysRoom(const std::vector<ListColumn>& columns) const {
    int room = m_list->viewport()->width() - m_widening;
    for (int i = 0; i <= m_mainColumn; ++i) room -= columns[size_t(i)].width;
    for (int i = int(columns.size()) - 1; i > m_mainColumn && room >= columns[size_t(i)].width; --i)
        room -= columns[size_t(i)].width;
    return std::max(0, room);
}

void CMainView::ShowWeekStrip() {
    const bool shown = AppSettings.weekStrip && CurrentMode == WorkingMode::TimeRegister &&
                       m_period.Command() == ID_PERIOD_WEEK;
    if (shown)
        m_weekStrip->Show(m_timeRows, Clock::Now().date());
    m_weekStrip->setVisible(shown);
    LayoutChildren();
}

void CMainView::ShowDay(const QDate& day) {
    const int row = m_timeRows.FirstRowOn(day);
    if (row < 0)
        return;
    m_list->selectRow(row);
    // The ID column is hidden, and the list scrolls to no cell of a hidden column.
    m_list->scrollTo(m_model->index(row, m_mainColumn), QAbstractItemView::PositionAtTop);
}

int CMainView::RowsWithoutScrollBar() const {
    if (m_weekStrip->isHidden())
        return kRowsWithoutScrollBar;
    const int rowHeight = std::max(1, m_list->fontMetrics().height());
    return kRowsWithoutScrollBar - (m_weekStrip->height() + rowHeight - 1) / rowHeight;
}

void CMainView::LayoutChildren() {
    const int w = width();
    const int h = height();
    const int top = m_weekStrip->isHidden() ? 0 : m_weekStrip->HeightFor(w);
    m_weekStrip->setGeometry(0, 0, w, top);
    m_list->setGeometry(0, top, w + kListOverhang, h - kTotalsHeight - top);
    LayoutTotals();
    ApplyColumnWidths();
}

void CMainView::SetCountText(const QString& text) {
    m_countLabel->setText(text);
    LayoutTotals();
}

void CMainView::SetDurationText(const QString& text) {
    m_durationLabel->setText(text);
    LayoutTotals();
}

// The duration keeps its handheld width unless its text needs more, the count takes the rest of
// the line, and the view is never too narrow for both texts.
void CMainView::LayoutTotals() {
    const int duration = std::max(kBaseDurationWidth, TextWidth(*m_durationLabel));
    const int line = kTotalsMargin + TextWidth(*m_countLabel) + kTotalsSpacing + duration + kTotalsMargin;
    const int strip = m_weekStrip->isHidden() ? 0 : m_weekStrip->minimumSizeHint().width();
    setMinimumWidth(std::max({kBaseWidth, line, strip}));
    const int w = width();
    const int top = height() - 17;
    m_countLabel->setGeometry(kTotalsMargin, top, w - 2 * kTotalsMargin - 1 - duration, 17);
    m_durationLabel->setGeometry(w - kTotalsMargin - duration, top, duration, 17);
}

const ListCells& CMainView::ShownRows() const {
    switch (CurrentMode) {
        case WorkingMode::TimeRegister:
        case WorkingMode::SearchResults:
            return m_timeRows;
        case WorkingMode::Categories:
        case WorkingMode::Roles:
        case WorkingMode::People:
            return m_namedRows;
        case WorkingMode::Analysis:
            break;
    }
    return m_analysisRows;
}

QString CMainView::CellText(int row, int column) const {
    return ShownRows().CellText(row, column);
}

int CMainView::RowStatus(int row) const {
    return ShownRows().RowStatus(row);
}

void CMainView::RebuildIfDirty() {
    if (ListDirty)
        RefreshList(CurrentMode);
}

void CMainView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The paint that follows then draws the rows at once, as when the window first opens; a
    // message of the rebuild waits until the window is up.
    CPromptHold hold;
    RebuildIfDirty();
}

void CMainView::paintEvent(QPaintEvent* event) {
    // Rebuilt right after this paint: a rebuild may show a message, which must not run inside it.
    if (ListDirty)
        QMetaObject::invokeMethod(this, &CMainView::RebuildIfDirty, Qt::QueuedConnection);
    QWidget::paintEvent(event);
}

void CMainView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutChildren();
}

void CMainView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Back from a dialog: a desktop compositor may not repaint the window, so ask for the paint
    // that picks up the changes the dialog made.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && ListDirty)
        update();
}

bool CMainView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int row = m_list->currentIndex().row();
    switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F2:
            if (row >= 0)
                EditRow(row);
            return true;
        default:
            return false;
    }
}

void CMainView::OnAnalyze() {
    CAnalysisDlg dialog(this);
    if (Prompts::RunModal(dialog) != QDialog::Accepted)
        return;
    m_analysisKind = dialog.Kind();
    SetWorkingMode(ID_MODE_ANALYSIS);
}

void CMainView::OnShowChart() {
    if (CurrentMode != WorkingMode::Analysis) {
        OnAnalyze();
        if (CurrentMode != WorkingMode::Analysis)
            return;  // the dialog was cancelled
    }
    CChartWnd chart(this);
    chart.SetTitle(AnalysisChartTitle(m_analysisRows.ChartKind()));
    // The chart is read back from the list as it stands; the advanced kinds have none.
    if (FillChartSeries(m_analysisKind, m_analysisRows.Rows(), chart.Chart(), m_analysisRows.Steps()))
        Prompts::RunModal(chart);
}

void CMainView::OnOptions() {
    COptionsDlg::OnOptions(this);
    if (ListDirty)
        update();
}

void CMainView::FillAnalysis() {
    const AnalysisResult result = m_analysisRows.Fill(m_analysisKind, m_period, Clock::Now());
    // The rows first: the figure columns fit their texts.
    SetListColumns(result.columnSet);
    ShowRows(m_analysisRows.Count(), result.countLabel, result.durationLabel);
    if (result.databaseError)
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
    else if (result.cannotProcess)
        Prompts::MessageBox(this, LoadString(IDS_CANNOT_PROCESS), LoadString(IDS_WARNING),
                            MsgIcon::Exclamation);
}
