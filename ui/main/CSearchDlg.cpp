/*
 * Builds the search dialog and carries its choices between the widgets and the public members.
 * Confirming reads the widgets into the members, tidies the text and closes the dialog; Condition
 * then works from the members alone, so it reflects the last transfer and not what is being typed.
 */
#include "ui/main/CSearchDlg.h"

#include "data/SearchCondition.h"
#include "platform/Prompts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CSearchDlg::CSearchDlg(QWidget* parent)
    : CDialog(parent),
      m_findEdit(new QLineEdit(this)),
      m_descriptionCheck(new QCheckBox(tr("Description"), this)),
      m_noteCheck(new QCheckBox(tr("Note"), this)) {
    setObjectName(QStringLiteral("searchDialog"));
    setWindowTitle(tr("Search"));
    SetTitleBand(tr("Search"));
    m_findEdit->setObjectName(QStringLiteral("findText"));
    m_descriptionCheck->setObjectName(QStringLiteral("inDescription"));
    m_noteCheck->setObjectName(QStringLiteral("inNote"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* search = buttons->addButton(tr("Search"), QDialogButtonBox::AcceptRole);
    search->setObjectName(QStringLiteral("search"));
    search->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSearchDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSearchDlg::reject);

    auto* grid = new QGridLayout(this);
    // The layout covers the whole dialog, so its top margin has to keep the title band's height
    // free, with 6 pixels to spare.
    grid->setContentsMargins(8, kTitleBandHeight + 6, 8, 8);
    grid->addWidget(FieldLabel(tr("Find what:"), m_findEdit), 0, 0, 1, 2);
    grid->addWidget(m_findEdit, 1, 0, 1, 2);
    grid->addWidget(m_descriptionCheck, 2, 0);
    grid->addWidget(m_noteCheck, 2, 1);
    grid->addWidget(buttons, 3, 0, 1, 2);
    // The empty row 4 takes any extra height, which keeps the fields together at the top.
    grid->setRowStretch(4, 1);
    resize(240, 160);
}

bool CSearchDlg::DoDataExchange(bool save) {
    if (save) {
        m_findText = m_findEdit->text();
        m_inDescription = m_descriptionCheck->isChecked();
        m_inNote = m_noteCheck->isChecked();
    } else {
        m_findEdit->setText(m_findText);
        m_descriptionCheck->setChecked(m_inDescription);
        m_noteCheck->setChecked(m_inNote);
    }
    // True whatever the fields hold, so an empty text, or both boxes off, reaches Condition
    // unchanged.
    return true;
}

void CSearchDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Prompts::ShowInputPanel();
}

void CSearchDlg::OnOK() {
    UpdateData(true);
    // Trimmed after the transfer, which would otherwise overwrite the result: "  tax " becomes
    // "tax", and a text of spaces alone becomes empty.
    m_findText = m_findText.trimmed();
    // The qualified call goes straight to QDialog and so does not enter the accept slot of this
    // class, to which the button is connected, a second time.
    QDialog::accept();
}

void CSearchDlg::Condition(QString& condition, QStringList& params) const {
    SearchCondition(m_findText, m_inDescription, m_inNote, condition, params);
}
