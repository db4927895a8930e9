#pragma once

#include "data/CAdoRecordset.h"
#include "data/model/CPeriod.h"
#include "data/model/ColumnSet.h"
#include "data/model/WorkingMode.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CAnalysisRows.h"
#include "ui/main/CChangeHistory.h"
#include "ui/main/CNamedItemRows.h"
#include "ui/main/CTimeEntryRows.h"
#include "ui/main/ListCells.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class CMainListModel;
class CModeBar;
class CRecordListCtrl;
class CWeekStrip;
class QLabel;
class QMenu;

// The main window's client: the record list of the current working mode with the totals line
// below it. It owns the rows behind the list, one class for each kind (time entries, named items,
// analysis lines), rebuilds them from the database when the mode, the period or the data change,
// and gives the list the cells of the current mode's rows.
class CMainView : public QWidget, public ListCells {
    Q_OBJECT
public:
    // The handheld's client area under the mode bar, in logical pixels.
    static constexpr int kBaseWidth = 240;
    static constexpr int kBaseHeight = 245;

    explicit CMainView(QWidget* parent = nullptr);
    ~CMainView() override;

    // The frame hands the bar over once both exist; the view sets up its two items.
    void SetModeBar(CModeBar* modeBar);

    // Handles the commands that belong to the view; false for any other.
    bool OnCommand(int command);

    void SetWorkingMode(int command);
    void RefreshList(WorkingMode mode);
    // Another program changed the file: the counters are read again and the list rebuilt, the
    // selected row and the scroll kept where the list still reaches them.
    void RebuildAfterOutsideChange();
    void SetListColumns(ColumnSet set);
    void SetPeriod(int command);
    // Minutes of "h:mm", "h: m" or "h:m"; 0 when the colon is missing or first.
    static qint64 ParseDurationText(const QString& text);

    // Record commands, search, analysis and options.
    void NewTimeEntry();
    // The new-entry sheet filled in from `start`, the list showing the entry once it is stored;
    // false when nothing was stored.
    bool NewTimeEntryFrom(const NewEntryStart& start);
    // Stores the entry a line gives as the sheet's OK would, without the sheet (StoreTimeEntry).
    bool StoreEntryLine(const NamedEntry& given);
    void EditRow(int row);
    void DeleteRow();
    // The time entry of the selected row, every field set as the sheet shows it; nothing when the
    // row is no time entry or the entry could not be read.
    std::optional<NamedEntry> SelectedEntry() const;
    // The new-entry sheet filled in from the selected row's entry, dated today.
    void DuplicateRow();
    // Asks for the timer to start for what the selected row's entry was for (ContinueAsked).
    void ContinueRow();
    void OnSearch();
    void OnAnalyze();
    void OnShowChart();
    // Writes what the list shows to a file chosen in a save dialog, CSV or JSON by its name.
    void OnExport();
    void OnOptions();
    // Takes back the newest change of the window, or makes the newest undone one again, and
    // shows the file as it then is.
    void Undo();
    void Redo();
    // The window's changes of this run.
    CChangeHistory& Changes() { return m_changes; }

    // The duration label's text: "10:5".
    static QString DurationText(qint64 minutes);
    static QString ModeLabel(WorkingMode mode);

    // What the list shows in a cell of the current mode, and the status that colours a row.
    QString CellText(int row, int column) const override;
    int RowStatus(int row) const override;

    // The column that takes the room of a missing scroll bar and any width beyond the handheld's.
    int MainColumn() const { return m_mainColumn; }
    // Adds `pixels` to the main column (10 while the list is too short to scroll, else 0).
    void WidenMainColumn(int pixels);

    // The totals line's texts; the labels take the widths their texts need.
    void SetCountText(const QString& text);
    void SetDurationText(const QString& text);

    CRecordListCtrl* List() const { return m_list; }
    CWeekStrip* WeekStrip() const { return m_weekStrip; }
    CMainListModel* Model() const { return m_model; }
    QLabel* CountLabel() const { return m_countLabel; }
    QLabel* DurationLabel() const { return m_durationLabel; }
    CModeBar* ModeBar() const { return m_modeBar; }
    QMenu* ModeMenu() const { return m_modeMenu; }
    QMenu* PeriodMenu() const { return m_periodMenu; }
    // The rows of the Time Register or Search results list.
    const CTimeEntryRows& TimeRows() const { return m_timeRows; }

    // The period of the time-entry lists and the analyses; a change shows at the next rebuild.
    CPeriod& Period() { return m_period; }
    const CPeriod& Period() const { return m_period; }
    // The condition of the last search on TimeRegister, with `?` marks bound to `params`; empty:
    // none. The Search results list shows the entries of the period that pass it.
    void SetSearch(const QString& condition, const QStringList& params);
    const QString& LastSearch() const { return m_searchCondition; }
    // The kind of the last analysis, -1 before the first; the Analysis list runs it.
    void SetAnalysisKind(int kind) { m_analysisKind = kind; }
    int AnalysisKind() const { return m_analysisKind; }
    // The row last tapped, which the record commands act on; -1 when none.
    void SetSelectedRow(int row) { m_selectedRow = row; }
    int SelectedRow() const { return m_selectedRow; }

    QSize sizeHint() const override;

signals:
    // Continue on a time entry: the timer is to run for `line`, in the one-line entry's words.
    void ContinueAsked(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void ShowFilterItem();
    void RebuildIfDirty();
    // Empties the list before a rebuild.
    void ClearRows();
    // The rows of the current mode, which the list shows.
    const ListCells& ShownRows() const;
    // The period's condition on the entries, with the search's in the Search results.
    QString TimeEntryCondition(bool withSearch) const;
    bool FillTimeEntries(bool withSearch);
    bool FillNamedItems(WorkingMode mode);
    // The filled rows in the list, and the totals line's texts.
    void ShowRows(int count, const QString& countText, const QString& durationText);
    void FillAnalysis();
    // Widens `column` to show the widest of `texts` whole, taking the room from the main column.
    void FitColumn(std::vector<ListColumn>& columns, int column, const QStringList& texts) const;
    void FitHeadedColumns(std::vector<ListColumn>& columns) const;
    void ApplyColumnWidths();
    int SidewaysRoom(const std::vector<ListColumn>& columns) const;
    void LayoutChildren();
    void LayoutTotals();
    // The week at a glance over the Time Register of "Current week" (unless hidden in Options), with
    // the days of the rows as they stand.
    void ShowWeekStrip();
    // The list scrolled to the first entry of `day`, which becomes the current row.
    void ShowDay(const QDate& day);
    // The rows the list shows without a scroll bar: those of the handheld but for the strip's room.
    int RowsWithoutScrollBar() const;
    void OnListCommand(int command, int heldRow);
    // Runs the sheet on the entry of `row` and shows what it stored.
    void EditEntryRow(int row);
    // Opens the dialog of the item of `row`; a change shows at the next paint.
    void EditItemRow(int row);
    // Deletes the record of `row` with its dependants; true where a row stands for no record.
    bool DeleteRecord(int row) const;
    // The counters and the list read again after an undo or a redo.
    void Reread();
    // The name of the record of `row` (a time entry's description).
    QString RowName(int row) const;
    // The list after a new entry was stored: the entry at its end in the Time Register, else the
    // Time Register rebuilt.
    void ShowNewEntry(const SavedEntry& saved);

    CPeriod m_period;
    QString m_searchCondition;
    QStringList m_searchParams;
    int m_analysisKind = -1;
    int m_selectedRow = -1;
    CTimeEntryRows m_timeRows;
    CNamedItemRows m_namedRows;
    CAnalysisRows m_analysisRows;
    CChangeHistory m_changes;
    // One recordset for every fill of the list.
    CAdoRecordset m_listRecordset;
    // The time-entry sheet, kept between the entries it edits.
    CTimeEntrySheet m_entrySheet;
    QFont m_listFont;
    QFont m_boldFont;
    CRecordListCtrl* m_list;
    CWeekStrip* m_weekStrip;
    CMainListModel* m_model;
    QLabel* m_countLabel;
    QLabel* m_durationLabel;
    QMenu* m_modeMenu;
    QMenu* m_periodMenu;
    CModeBar* m_modeBar = nullptr;
    int m_mainColumn = 1;
    int m_widening = 0;
};
