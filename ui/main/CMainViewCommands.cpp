// The main view's record commands (new, edit, delete, undo and redo), its search and its
// export. Every change they make is recorded as it is made, for Undo.
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisText.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CChangeRecorder.h"
#include "data/EntryExport.h"
#include "data/EntryLine.h"
#include "data/Identifiers.h"
#include "data/RoleLinks.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/CSearchDlg.h"
#include "ui/main/ListFileExport.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>

#include <memory>

namespace {

// The name the save dialog of Export offers for the list of `mode`, in the documents folder: the
// command line's words for what it holds.
QString ExportFileName(WorkingMode mode, int analysisKind) {
    QString name;
    switch (mode) {
        case WorkingMode::TimeRegister:
            name = QStringLiteral("entries");
            break;
        case WorkingMode::SearchResults:
            name = QStringLiteral("search-results");
            break;
        case WorkingMode::Categories:
            name = QStringLiteral("categories");
            break;
        case WorkingMode::Roles:
            name = QStringLiteral("roles");
            break;
        case WorkingMode::People:
            name = QStringLiteral("people");
            break;
        case WorkingMode::Analysis:
            // An analysis list is named after the kind last run, so the word comes from
            // AnalysisKindName and not from a literal.
            name = AnalysisKindName(analysisKind);
            break;
    }
    // The home folder where there is no documents folder, so that the dialog opens in a folder.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // The suggestion ends in .csv, for example "entries.csv"; a name typed or chosen in the dialog
    // can replace it.
    return (documents.exists() ? documents : QDir::home()).filePath(name + QStringLiteral(".csv"));
}

}  // namespace

// An empty start leaves the sheet with nothing prefilled by the view; the stored result is of no
// use to a menu command and is dropped.
void CMainView::NewTimeEntry() {
    NewTimeEntryFrom({});
}

// A declined question may leave the names it made before it stored, so what was written is kept
// whether the entry was stored or not.
bool CMainView::NewTimeEntryFrom(const NewEntryStart& start) {
    // EntryRoleIds is shared outside the view, so it is emptied before the sheet runs; otherwise
    // roles left there by an earlier entry could reach this one.
    EntryRoleIds.clear();
    SavedEntry saved;
    // The recorder must exist before AddTimeEntry writes, since it is what the change history gets
    // afterwards.
    CChangeRecorder recorder(AppDatabase);
    const bool stored = AddTimeEntry(m_entrySheet, saved, start);
    // The change is named after the sheet has run, so the name carries the description as it was
    // entered there.
    m_changes.Add(recorder, CChangeHistory::NewEntryName(m_entrySheet.Required().m_description));
    if (stored)
        ShowNewEntry(saved);
    return stored;
}

// Takes the same steps as NewTimeEntryFrom, with StoreTimeEntry in place of the sheet's dialog.
// The sheet object still takes part: the description that names the change is read from it
// afterwards.
bool CMainView::StoreEntryLine(const NamedEntry& given) {
    EntryRoleIds.clear();
    SavedEntry saved;
    CChangeRecorder recorder(AppDatabase);
    const bool stored = StoreTimeEntry(m_entrySheet, given, saved);
    m_changes.Add(recorder, CChangeHistory::NewEntryName(m_entrySheet.Required().m_description));
    if (stored)
        ShowNewEntry(saved);
    return stored;
}

// Outside the Time Register the mode switch rebuilds the list from the database, which already
// holds the entry, so nothing is appended on that path. In the Time Register the row is added in
// place, without a new read.
void CMainView::ShowNewEntry(const SavedEntry& saved) {
    if (CurrentMode != WorkingMode::TimeRegister) {
        SetWorkingMode(ID_MODE_TIME_REGISTER);
        return;
    }
    // The new row goes at the end, whatever its date, until the next rebuild.
    m_timeRows.Append(saved);
    // The running total lives in the label's text alone. With "10:5" shown and a new entry of 30
    // minutes, 605 + 30 = 635 minutes are turned back into text. The rows are appended before this
    // call so that the count includes the new one.
    ShowRows(m_timeRows.Count(), m_timeRows.CountText(),
             DurationText(AddMinutes(ParseDurationText(DurationLabel()->text()), saved.minutes)));
    ShowWeekStrip();
    // Past this many rows the list scrolls: the room a short list gave its main column goes back.
    if (m_timeRows.Count() > RowsWithoutScrollBar())
        WidenMainColumn(0);
}

// A negative row clears the selection and opens nothing. For any other row the selection stands
// while the dialog runs and is dropped at the end.
void CMainView::EditRow(int row) {
    m_selectedRow = row;
    if (row < 0)
        return;
    switch (CurrentMode) {
        case WorkingMode::TimeRegister:
        case WorkingMode::SearchResults:
            EditEntryRow(row);
            break;
        case WorkingMode::Categories:
        case WorkingMode::Roles:
        case WorkingMode::People:
            EditItemRow(row);
            break;
        case WorkingMode::Analysis:
            break;
    }
    // An item dialog only marks the list as dirty; the paint asked for here is what brings the
    // rebuild about.
    if (ListDirty)
        update();
    List()->selectRow(row);
    List()->setFocus();
    // Back to -1, so that the next delete or duplicate falls back on the list's held row unless
    // another row is tapped first.
    m_selectedRow = -1;
}

void CMainView::EditEntryRow(int row) {
    if (row >= m_timeRows.Count())
        return;
    // The total and the row's old minutes are read before the edit, because Update below replaces
    // the minutes in the row.
    const qint64 total = ParseDurationText(DurationLabel()->text());
    const qint64 amount = m_timeRows.AmountMinutes(row);
    SavedEntry saved;
    CChangeRecorder recorder(AppDatabase);
    const EditOutcome outcome = EditTimeEntry(m_entrySheet, m_timeRows.CellText(row, 0), saved);
    // The row is not updated yet, so the history names the edit by the description the entry had
    // before it.
    m_changes.Add(recorder, CChangeHistory::EditName(RowName(row)));
    if (outcome == EditOutcome::Saved) {
        // The row keeps its place even when its date no longer fits the period.
        m_timeRows.Update(row, saved);
        // Comes after Update, so that the list reads the new cells when it redraws the row.
        Model()->RowChanged(row);
        // Takes the old minutes out and puts the new ones in: a total of 605 with the entry going
        // from 60 to 90 minutes becomes 605 - 60 + 90 = 635.
        SetDurationText(DurationText(AddMinutes(AddMinutes(total, -amount), saved.minutes)));
        ShowWeekStrip();
    } else if (outcome == EditOutcome::PartlySaved) {
        // Not everything the sheet shows was stored: the list shows what was.
        RefreshList(CurrentMode);
    }
}

void CMainView::EditItemRow(int row) {
    if (row >= m_namedRows.Count())
        return;
    const NamedItemRow item = m_namedRows.At(row);
    std::unique_ptr<CNamedItemDlg> dialog;
    if (CurrentMode == WorkingMode::Categories) {
        auto category = std::make_unique<CCategoryDlg>(this);
        // Type "0" gives kind 0; any other text, an empty one included, gives kind 1.
        category->m_kind = item.type == QStringLiteral("0") ? 0 : 1;
        dialog = std::move(category);
    } else {
        // Roles and People share this dialog.
        dialog = std::make_unique<CPeopleDlg>(this);
    }
    dialog->m_itemId = item.id;
    CChangeRecorder recorder(AppDatabase);
    // OK without a change leaves the list clean and saves a rebuild. The rows are not touched
    // here, so RowName below still gives the old name.
    if (Prompts::RunModal(*dialog) == QDialog::Accepted && dialog->m_changed)
        ListDirty = true;
    m_changes.Add(recorder, CChangeHistory::EditName(RowName(row)));
}

void CMainView::DeleteRow() {
    // The row last tapped goes first, then the one the list holds; SelectedEntry picks its row in
    // the same way.
    const int row = m_selectedRow >= 0 ? m_selectedRow : List()->HeldRow();
    if (row < 0 || row >= Model()->rowCount())
        return;
    // Always asked, whatever the Silent option says.
    if (Prompts::MessageBox(this, LoadString(IDS_DELETE_QUESTION), LoadString(IDS_ATTENTION),
                            MsgIcon::Question, MsgButtons::YesNo) != AnswerYes)
        return;
    CWaitCursor wait;
    // The minutes are subtracted while the row still exists. If the delete then fails, the refresh
    // below sets the totals line anew.
    if (ListsTimeEntries(CurrentMode)) {
        SetDurationText(DurationText(
            AddMinutes(ParseDurationText(DurationLabel()->text()), -m_timeRows.AmountMinutes(row))));
    }
    CChangeRecorder recorder(AppDatabase);
    const bool deleted = DeleteRecord(row);
    // The row leaves m_timeRows further down, so its name can still be read here.
    m_changes.Add(recorder, CChangeHistory::DeleteName(RowName(row)));
    m_selectedRow = -1;
    if (!deleted) {
        // Nothing was deleted: the list shows the records as they are.
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
        RefreshList(CurrentMode);
        return;
    }
    // Only the Time Register drops the row in place; the other modes read their list again.
    if (CurrentMode != WorkingMode::TimeRegister) {
        ListDirty = true;
        RefreshList(CurrentMode);
        return;
    }
    // The removal is handed over as a callback, so that the rows shrink inside the model's own
    // removal step. Qt's views expect the data of a model to change between its notices of a
    // removal, not before them.
    Model()->RemoveRow(row, [&] { m_timeRows.Remove(row); });
    SetCountText(m_timeRows.CountText());
    ShowWeekStrip();
}

// Deletes in the database and leaves the rows in memory alone; DeleteRow brings the list into line
// afterwards.
bool CMainView::DeleteRecord(int row) const {
    switch (CurrentMode) {
        case WorkingMode::TimeRegister:
        case WorkingMode::SearchResults:
            return m_timeRows.DeleteEntry(row);
        case WorkingMode::Categories:
        case WorkingMode::Roles:
        case WorkingMode::People:
            return m_namedRows.DeleteItem(row);
        case WorkingMode::Analysis:
            break;
    }
    // Reached for analysis lines. True keeps DeleteRow from reporting a database error where there
    // was no record to delete.
    return true;
}

// Column 2 of a time entry's row holds its description.
QString CMainView::RowName(int row) const {
    return ListsTimeEntries(CurrentMode) ? m_timeRows.CellText(row, 2) : m_namedRows.ItemName(row);
}

void CMainView::Undo() {
    if (m_changes.Undo(this))
        Reread();
}

void CMainView::Redo() {
    if (m_changes.Redo(this))
        Reread();
}

// An undo or a redo can add or remove records, so the ID counters in memory are read again before
// the list is. The recordset is closed first, as the list is filled through another one.
void CMainView::Reread() {
    CAdoRecordset rs(AppDatabase);
    LoadLastIds(rs);
    rs.Close();
    RefreshList(CurrentMode);
}

std::optional<NamedEntry> CMainView::SelectedEntry() const {
    const int row = m_selectedRow >= 0 ? m_selectedRow : List()->HeldRow();
    if (!ListsTimeEntries(CurrentMode) || row < 0 || row >= m_timeRows.Count())
        return std::nullopt;
    CAdoRecordset rs(AppDatabase);
    std::optional<NamedEntry> found;
    // The ID is bound to the `?` mark and the callback keeps the entry it is given. Where no entry
    // is delivered, `found` stays empty and the caller gets nothing.
    ListNamedEntries(rs, QStringLiteral(" WHERE TimeRegister.ID = ?"),
                     {QString::number(m_timeRows.IdAt(row))},
                     [&found](qint64, const NamedEntry& entry) { found = entry; });
    return found;
}

void CMainView::DuplicateRow() {
    std::optional<NamedEntry> entry = SelectedEntry();
    // The selection is used up even when there is no entry to copy, so no later command acts on
    // it.
    m_selectedRow = -1;
    if (!entry)
        return;
    entry->day = Clock::Now().date();
    NewTimeEntryFrom({*entry, {}});
}

void CMainView::ContinueRow() {
    std::optional<NamedEntry> entry = SelectedEntry();
    m_selectedRow = -1;
    if (!entry)
        return;
    // The timer counts its own time and day.
    entry->minutes.reset();
    entry->day.reset();
    // The view does not start the timer itself: it sends the entry as one line of text and leaves
    // the rest to whoever is connected.
    emit ContinueAsked(EntryLineText(*entry));
}

// Stores the search and rebuilds nothing. The two belong together, one parameter for each `?` in
// the condition, so they are replaced together.
void CMainView::SetSearch(const QString& condition, const QStringList& params) {
    m_searchCondition = condition;
    m_searchParams = params;
}

void CMainView::OnSearch() {
    CSearchDlg dialog(this);
    // The last search is forgotten before the dialog runs, so a cancelled dialog leaves the view
    // with no condition while the list on screen stays.
    m_searchCondition.clear();
    m_searchParams.clear();
    if (Prompts::RunModal(dialog) != QDialog::Accepted)
        return;
    // The dialog fills both members before the mode switch, because the rebuild that follows reads
    // them.
    dialog.Condition(m_searchCondition, m_searchParams);
    SetWorkingMode(ID_MODE_SEARCH_RESULTS);
}

void CMainView::OnExport() {
    const QString path =
        Prompts::SaveFileName(window(), tr("Export"), ExportFileName(CurrentMode, m_analysisKind),
                              {tr("CSV files (*.csv)"), tr("JSON files (*.json)")});
    // An empty path means that the save dialog was cancelled.
    if (path.isEmpty())
        return;
    CWaitCursor wait;
    const bool search = CurrentMode == WorkingMode::SearchResults;
    ListFileResult result = ListFileResult::Written;
    switch (CurrentMode) {
        case WorkingMode::TimeRegister:
        case WorkingMode::SearchResults:
            // Entries are selected by the list's own condition and not copied from its cells. The
            // search parameters go along only when the condition includes the search, so that
            // marks and values match.
            result =
                WriteEntriesFile(path, TimeEntryCondition(search), search ? m_searchParams : QStringList());
            break;
        case WorkingMode::Categories:
            result = WriteNamedListFile(path, NamedList::Categories);
            break;
        case WorkingMode::Roles:
            result = WriteNamedListFile(path, NamedList::Roles);
            break;
        case WorkingMode::People:
            result = WriteNamedListFile(path, NamedList::People);
            break;
        case WorkingMode::Analysis:
            // Analysis lines are no records, so the table already worked out for the list is
            // written.
            result = WriteAnalysisFile(path, m_analysisKind, m_analysisRows.Table());
            break;
    }
    // A failed read and a failed write get different messages; a written file gets none.
    if (result == ListFileResult::ReadFailed)
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING), MsgIcon::Stop);
    else if (result == ListFileResult::WriteFailed)
        Prompts::MessageBox(this, tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)),
                            LoadString(IDS_WARNING), MsgIcon::Stop);
}
