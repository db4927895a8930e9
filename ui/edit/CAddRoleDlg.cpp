/*
 * Edits the role list of one entry in memory and touches the entry's links only at OK. The caller
 * fills m_roleNames before the dialog opens; OnInitDialog turns those names into rows, and OnAdd
 * and OnListCommand then change only the rows and m_changed. OnOK reads the rows back, looks up or
 * creates each role and hands the identifiers over in EntryRoleIds.
 */
#include "ui/edit/CAddRoleDlg.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/RoleLinks.h"
#include "data/SqlHelpers.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "ui/edit/CAutoComboBox.h"
#include "ui/edit/EditHelpers.h"
#include "ui/main/list/CListItemModel.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddRoleDlg::CAddRoleDlg(QWidget* parent)
    : CDialog(parent),
      m_roleCombo(new CAutoComboBox(this)),
      m_list(new CRecordListCtrl(this)),
      m_rows(new CListItemModel(this)) {
    setObjectName(QStringLiteral("addRoleDialog"));
    setWindowTitle(tr("Add role"));
    m_roleCombo->setObjectName(QStringLiteral("role"));
    m_list->setObjectName(QStringLiteral("roles"));
    // Nothing on the dialog names the list.
    m_list->setAccessibleName(tr("Roles"));
    m_rows->SetHeading(tr("Role"));
    m_list->setModel(m_rows);
    auto* add = new QPushButton(tr("Add"), this);
    add->setObjectName(QStringLiteral("add"));
    // A push button in a dialog is auto-default unless told otherwise: with the focus on Add,
    // Enter would press it instead of the dialog's default button.
    add->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CAddRoleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CAddRoleDlg::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(FieldLabel(tr("Role:"), m_roleCombo), 0, 0);
    grid->addWidget(m_roleCombo, 0, 1);
    grid->addWidget(add, 0, 2);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(buttons, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    // Tab goes from the Role box to its Add button, then to the list.
    setTabOrder(m_roleCombo, add);
    resize(240, 300);

    connect(add, &QPushButton::clicked, this, &CAddRoleDlg::OnAdd);
    connect(m_list, &CRecordListCtrl::RowTapped, this, [this](int row) { m_selectedRow = row; });
    connect(m_list, &CRecordListCtrl::CommandChosen, this, &CAddRoleDlg::OnListCommand);
}

bool CAddRoleDlg::DoDataExchange(bool save) {
    if (save)
        m_role = m_roleCombo->currentText();
    else
        m_roleCombo->setEditText(m_role);
    return true;
}

void CAddRoleDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_roleCombo->SetEditMargins();
    m_list->setColumnWidth(0, kColumnWidth);
    CAdoRecordset rs(AppDatabase);
    FillNames(rs, *m_roleCombo, "Role");
    // The primary role, first in link order, ends up at the bottom.
    for (const QString& name : m_roleNames) m_rows->InsertTop(name);
    m_changed = 0;
    Prompts::ShowInputPanel();
}

void CAddRoleDlg::OnAdd() {
    // Brings the box's text into m_role through DoDataExchange; the checks below then work on what
    // SqlText makes of it.
    UpdateData(true);
    m_role = SqlText(m_role);
    if (m_role.isEmpty())
        return;
    if (m_rows->Count() > 15)
        m_list->setColumnWidth(0, kNarrowColumnWidth);
    if (m_rows->Find(m_role) < 0) {
        m_rows->InsertTop(m_role);
        m_changed = 1;
    }
    // The box is cleared for the next name even when the role was already listed and no row was
    // added.
    m_roleCombo->setEditText(QString());
    m_roleCombo->setFocus();
}

void CAddRoleDlg::OnListCommand(int command, int heldRow) {
    if (command != ID_RECORD_DELETE)
        return;
    // The row the menu was opened on; without one, the row last tapped.
    const int row = heldRow >= 0 ? heldRow : m_selectedRow;
    if (row < 0 || !m_rows->RemoveAt(row))
        return;
    m_changed = 1;
    // The rows below have moved up, so the old number would now mean another role; a second delete
    // without a held row does nothing until a row is tapped.
    m_selectedRow = -1;
}

// Only the rows count here: a name typed in the box but not added is not linked.
void CAddRoleDlg::OnOK() {
    CWaitCursor wait;
    EntryRoleIds.clear();
    m_roleNames.clear();
    QStringList ids;
    CAdoRecordset rs(AppDatabase);
    // Names are appended but identifiers prepended, so the two lists run in opposite orders. Rows
    // C, B, A from the top give m_roleNames C, B, A and identifiers A, B, C, which puts the bottom
    // row, the primary role, first.
    for (const QString& name : m_rows->Texts()) {
        m_roleNames.append(name);
        // An empty row stands for the reserved role.
        const QString lookup = name.isEmpty() ? QStringLiteral("~") : name;
        QString id;
        // Only a clear FindNotFound leads to a new role; a failed query does not.
        const int found = FindByName(rs, QStringLiteral("Role"), lookup, id);
        if (found == FindFound || (found == FindNotFound &&
                                   CreateIfMissing(rs, lookup, QStringLiteral("Role"), id, 1) == CreateDone))
            ids.prepend(id);
    }
    EntryRoleIds = ids;
    QDialog::accept();
}
