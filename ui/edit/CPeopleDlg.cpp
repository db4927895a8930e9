#include "ui/edit/CPeopleDlg.h"

#include "app/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/SqlHelpers.h"
#include "platform/CSpinEdit.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/EditHelpers.h"

CPeopleDlg::CPeopleDlg(QWidget* parent)
    : CNamedItemDlg(QStringLiteral("peopleDialog"), tr("People"), parent) {
    if (CurrentMode == WorkingMode::Roles)
        SetTitleBand(tr("Role"));
    else if (CurrentMode == WorkingMode::People)
        SetTitleBand(tr("People"));
    LayOut();
}

QString CPeopleDlg::Table() {
    return CurrentMode == WorkingMode::Roles ? QStringLiteral("Role") : QStringLiteral("People");
}

bool CPeopleDlg::DoDataExchange(bool save) {
    return ExchangeItem(save);
}

void CPeopleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_prioritySpin->SetSpinRange(1, 5);
    CAdoRecordset rs(AppDatabase);
    if (!IsDecimalId(m_itemId) ||
        !rs.Open(QStringLiteral("SELECT * FROM %1 WHERE ID = %2").arg(Table(), m_itemId))) {
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
    } else if (rs.MoveFirst(), rs.IsEOF()) {
        Prompts::MessageBox(this, LoadString(IDS_ITEM_NOT_FOUND), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
    } else {
        m_name = rs.GetFieldText(1);
        m_priority = unsigned(TextToInt(rs.GetFieldText(2)));
        m_note = rs.GetFieldText(3);
        UpdateData(false);
    }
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
    const QString insert = QStringLiteral("INSERT INTO %1(ID,Name,Priority,Note) VALUES(%2,?,%3,?)")
                               .arg(table, m_itemId)
                               .arg(m_priority);
    if (failed || (exists && !RewriteRow(rs, table, m_itemId, insert, {m_name, m_note})))
        Prompts::MessageBox(this, LoadString(IDS_UPDATE_FAILED), AppTitle(), MsgIcon::Stop);
    QDialog::accept();
}
