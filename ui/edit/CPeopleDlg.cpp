/*
 * Loads one row of the table that the working mode selects, lets the user edit it and writes it
 * back on OK. The caller sets m_itemId before the dialog opens; OnInitDialog reads that item into
 * the members and shows them. OnOK takes the boxes back, passes the texts through SqlText, looks
 * the item up again and stores it.
 */
#include "ui/edit/CPeopleDlg.h"

#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/SqlHelpers.h"
#include "platform/CSpinEdit.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"

CPeopleDlg::CPeopleDlg(QWidget* parent)
    : CNamedItemDlg(QStringLiteral("peopleDialog"), tr("People"), parent) {
    if (CurrentMode == WorkingMode::Roles)
        SetTitleBand(tr("Role"));
    else if (CurrentMode == WorkingMode::People)
        SetTitleBand(tr("People"));
    LayOut();
}

// The mode is read at each call, so it must not change while the dialog is open: OK would look for
// the id in the other table.
QString CPeopleDlg::Table() {
    return CurrentMode == WorkingMode::Roles ? QStringLiteral("Role") : QStringLiteral("People");
}

bool CPeopleDlg::DoDataExchange(bool save) {
    return ExchangeItem(save);
}

void CPeopleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The same 1 to 5 that ExchangeItem checks; change both together.
    m_prioritySpin->SetSpinRange(1, 5);
    CAdoRecordset rs(AppDatabase);
    NamedItem item;
    // An id such as "abc" counts as a failed query, because toLongLong would turn it into 0.
    const int found =
        IsDecimalId(m_itemId) ? ReadNamedItem(rs, Table(), m_itemId.toLongLong(), item) : FindQueryFailed;
    if (found == FindQueryFailed) {
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
    } else if (found == FindNotFound) {
        Prompts::MessageBox(this, LoadString(IDS_ITEM_NOT_FOUND), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
    } else {
        m_name = item.name;
        m_priority = unsigned(item.priority);
        m_note = item.note;
        // A target that cannot be read shows as none, and OK then leaves the stored one alone.
        LoadTarget(rs, Table());
        UpdateData(false);
    }
    // Filling the boxes has set the flag, so it is cleared last.
    m_changed = 0;
    Prompts::ShowInputPanel();
}

void CPeopleDlg::OnOK() {
    if (!UpdateData(true))
        return;
    m_name = SqlText(m_name);
    m_note = SqlText(m_note);
    UpdateData(false);
    if (m_name.isEmpty()) {
        Prompts::MessageBox(this, LoadString(IDS_NAME_EMPTY), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
        QDialog::accept();
        return;
    }
    const QString table = Table();
    CAdoRecordset rs(AppDatabase);
    int failed = 0;
    const bool exists = FindById(rs, m_itemId, table, failed);
    const NamedItem item{m_itemId.toLongLong(), m_name, int(m_priority), m_note};
    // An item that no longer exists is skipped without a message; a failed lookup or store is
    // told.
    if (failed || (exists && (!IsDecimalId(m_itemId) || !StoreItem(rs, table, item))))
        Prompts::MessageBox(this, LoadString(IDS_UPDATE_FAILED), AppTitle(), MsgIcon::Stop);
    QDialog::accept();
}
