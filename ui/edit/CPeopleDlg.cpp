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

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

constexpr uint8_t kRolesMode = 2;
constexpr uint8_t kPeopleMode = 3;

}  // namespace

CPeopleDlg::CPeopleDlg(QWidget* parent)
    : CDialog(parent),
      m_nameEdit(new QLineEdit(this)),
      m_prioritySpin(new CSpinEdit(this)),
      m_noteEdit(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("peopleDialog"));
    setWindowTitle(tr("People"));
    if (CurrentMode == kRolesMode)
        SetTitleBand(tr("Role"));
    else if (CurrentMode == kPeopleMode)
        SetTitleBand(tr("People"));
    m_nameEdit->setObjectName(QStringLiteral("name"));
    m_nameEdit->setMaxLength(50);
    m_prioritySpin->setObjectName(QStringLiteral("priority"));
    m_prioritySpin->SetDigitsOnly(true);
    m_prioritySpin->setAlignment(Qt::AlignCenter);
    m_noteEdit->setObjectName(QStringLiteral("note"));
    m_noteEdit->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPeopleDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPeopleDlg::reject);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, kTitleBandHeight + 6, 8, 8);
    grid->addWidget(new QLabel(tr("Name:"), this), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Priority:"), this), 1, 0);
    grid->addWidget(m_prioritySpin, 1, 1);
    grid->addWidget(new QLabel(tr("Note:"), this), 2, 0, 1, 3);
    grid->addWidget(m_noteEdit, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    resize(240, 300);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &CPeopleDlg::SetChanged);
    connect(m_prioritySpin, &QLineEdit::textChanged, this, &CPeopleDlg::SetChanged);
    connect(m_noteEdit, &QPlainTextEdit::textChanged, this, &CPeopleDlg::SetChanged);
}

QString CPeopleDlg::Table() {
    return CurrentMode == kRolesMode ? QStringLiteral("Role") : QStringLiteral("People");
}

bool CPeopleDlg::DoDataExchange(bool save) {
    if (save) {
        m_name = m_nameEdit->text();
        m_note = m_noteEdit->toPlainText();
    } else {
        ShowText(*m_nameEdit, m_name);
        ShowText(*m_noteEdit, m_note);
    }
    return ExchangeUInt(save, m_prioritySpin, m_priority, 1, 5);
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
