#include "ui/edit/CNamedItemDlg.h"

#include "platform/CSpinEdit.h"
#include "ui/edit/EditHelpers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CNamedItemDlg::CNamedItemDlg(const QString& objectName, const QString& caption, QWidget* parent)
    : CDialog(parent), m_nameEdit(new QLineEdit(this)), m_prioritySpin(new CSpinEdit(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    m_nameEdit->setObjectName(QStringLiteral("name"));
    // Names typed into the time-entry sheet have no limit either: a shorter box would cut such a
    // name when it shows it, and OK would store the cut name.
    TakeAnyLength(*m_nameEdit);
    m_prioritySpin->setObjectName(QStringLiteral("priority"));
    m_prioritySpin->SetDigitsOnly(true);
    m_prioritySpin->setAlignment(Qt::AlignCenter);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CNamedItemDlg::SetChanged);
    connect(m_prioritySpin, &QLineEdit::textChanged, this, &CNamedItemDlg::SetChanged);
}

void CNamedItemDlg::LayOut(const std::function<int(QGridLayout&, int)>& middle) {
    m_noteEdit = new QPlainTextEdit(this);
    m_noteEdit->setObjectName(QStringLiteral("note"));
    m_noteEdit->setTabChangesFocus(true);
    connect(m_noteEdit, &QPlainTextEdit::textChanged, this, &CNamedItemDlg::SetChanged);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNamedItemDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNamedItemDlg::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, kTitleBandHeight + 6, 8, 8);
    grid->addWidget(FieldLabel(tr("Name:"), m_nameEdit), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(FieldLabel(tr("Priority:"), m_prioritySpin), 1, 0);
    grid->addWidget(m_prioritySpin, 1, 1);
    const int row = middle ? middle(*grid, 2) : 2;
    grid->addWidget(FieldLabel(tr("Note:"), m_noteEdit), row, 0, 1, 3);
    grid->addWidget(m_noteEdit, row + 1, 0, 1, 3);
    grid->addWidget(buttons, row + 2, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(2, 1);
    resize(240, 300);
}

bool CNamedItemDlg::ExchangeItem(bool save) {
    if (!ExchangeUInt(save, m_prioritySpin, m_priority, 1, 5))
        return false;
    if (save) {
        m_name = m_nameEdit->text();
        m_note = m_noteEdit->toPlainText();
    } else {
        ShowText(*m_nameEdit, m_name);
        ShowText(*m_noteEdit, m_note);
    }
    return true;
}
