/*
 * Builds the controls the item dialogs share, moves an item between members and boxes, and writes
 * it back. The constructor makes the name, priority and target boxes; LayOut adds the note, the
 * buttons and the grid. A derived dialog calls LoadTarget while loading, ExchangeItem in both
 * directions and StoreItem to save. LoadTarget keeps the target as read in m_storedTarget, and
 * StoreItem compares the members with it to decide whether the target needs writing.
 */
#include "ui/edit/CNamedItemDlg.h"

#include "data/CAdoConnection.h"
#include "data/CTransaction.h"
#include "data/NamedItems.h"
#include "platform/CSpinEdit.h"
#include "ui/edit/EditHelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

CNamedItemDlg::CNamedItemDlg(const QString& objectName, const QString& caption, QWidget* parent)
    : CDialog(parent),
      m_nameEdit(new QLineEdit(this)),
      m_prioritySpin(new CSpinEdit(this)),
      m_targetSpin(new CSpinEdit(this)),
      m_targetPerBox(new QComboBox(this)) {
    setObjectName(objectName);
    setWindowTitle(caption);
    m_nameEdit->setObjectName(QStringLiteral("name"));
    // Names typed into the time-entry sheet have no limit either: a shorter box would cut such a
    // name when it shows it, and OK would store the cut name.
    TakeAnyLength(*m_nameEdit);
    m_prioritySpin->setObjectName(QStringLiteral("priority"));
    m_prioritySpin->SetDigitsOnly(true);
    m_prioritySpin->setAlignment(Qt::AlignCenter);
    m_targetSpin->setObjectName(QStringLiteral("targetHours"));
    m_targetSpin->SetDigitsOnly(true);
    m_targetSpin->setAlignment(Qt::AlignCenter);
    m_targetPerBox->setObjectName(QStringLiteral("targetPer"));
    m_targetPerBox->addItems({tr("hours a week"), tr("hours a month")});
    LimitTargetHours();
    // textChanged also fires when code fills a box, so a dialog that loads an item has to clear
    // m_changed after filling.
    connect(m_nameEdit, &QLineEdit::textChanged, this, &CNamedItemDlg::SetChanged);
    connect(m_prioritySpin, &QLineEdit::textChanged, this, &CNamedItemDlg::SetChanged);
    connect(m_targetSpin, &QLineEdit::textChanged, this, &CNamedItemDlg::SetChanged);
    // activated fires only for a choice by the user, so ExchangeTarget, which sets the index
    // itself, has to call LimitTargetHours too.
    connect(m_targetPerBox, &QComboBox::activated, this, [this] {
        SetChanged();
        LimitTargetHours();
    });
}

void CNamedItemDlg::LimitTargetHours() {
    m_targetSpin->SetSpinRange(
        1, kMostTargetHours(m_targetPerBox->currentIndex() == 1 ? TargetPer::Month : TargetPer::Week));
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
    m_targetLabel = FieldLabel(tr("Target:"), m_targetSpin);
    grid->addWidget(m_targetLabel, 2, 0);
    grid->addWidget(m_targetSpin, 2, 1);
    grid->addWidget(m_targetPerBox, 2, 2);
    // Without `middle` the note's label takes row 3, the note row 4 and the buttons row 5. A
    // `middle` that fills rows 3 and 4 returns 5, which moves them to rows 5, 6 and 7.
    const int row = middle ? middle(*grid, 3) : 3;
    grid->addWidget(FieldLabel(tr("Note:"), m_noteEdit), row, 0, 1, 3);
    grid->addWidget(m_noteEdit, row + 1, 0, 1, 3);
    grid->addWidget(buttons, row + 2, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(2, 1);
    resize(240, 300);
}

bool CNamedItemDlg::ExchangeItem(bool save) {
    // Both numbers are checked before the texts are taken, so a refused number leaves m_name and
    // m_note unchanged.
    if (!ExchangeUInt(save, m_prioritySpin, m_priority, 1, 5) || !ExchangeTarget(save))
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

bool CNamedItemDlg::ExchangeTarget(bool save) {
    if (!save) {
        ShowText(*m_targetSpin, m_targetHours);
        m_targetPerBox->setCurrentIndex(m_targetPer);
        LimitTargetHours();
        return true;
    }
    m_targetPer = m_targetPerBox->currentIndex();
    // A hidden row counts as no target, whatever text its box still holds.
    if (m_targetSpin->isHidden() || m_targetSpin->text().trimmed().isEmpty()) {
        m_targetHours.clear();
        return true;
    }
    const TargetPer per = m_targetPer == 1 ? TargetPer::Month : TargetPer::Week;
    unsigned hours = 0;
    // A refusal here keeps the old m_targetHours, though m_targetPer already has the new choice.
    if (!ExchangeUInt(true, m_targetSpin, hours, 1, unsigned(kMostTargetHours(per))))
        return false;
    m_targetHours = QString::number(hours);
    return true;
}

// Needs LayOut to have run: until then m_targetLabel is null.
void CNamedItemDlg::ShowTargetRow(bool shown) {
    for (QWidget* widget : {static_cast<QWidget*>(m_targetLabel), static_cast<QWidget*>(m_targetSpin),
                            static_cast<QWidget*>(m_targetPerBox)})
        widget->setVisible(shown);
}

std::optional<Target> CNamedItemDlg::TargetOfMembers() const {
    if (m_targetHours.isEmpty())
        return std::nullopt;
    return Target{m_targetHours.toInt(), m_targetPer == 1 ? TargetPer::Month : TargetPer::Week};
}

bool CNamedItemDlg::LoadTarget(CAdoRecordset& rs, const QString& table) {
    if (!ReadTarget(rs, table, m_itemId.toLongLong(), m_storedTarget))
        return false;
    m_targetHours = m_storedTarget ? QString::number(m_storedTarget->hours) : QString();
    m_targetPer = m_storedTarget && m_storedTarget->per == TargetPer::Month ? 1 : 0;
    return true;
}

// The chain stops at the first step that fails, so Commit is reached only after the writes
// succeeded. With 40 hours a week stored and the same in the members, WriteTarget is skipped; 40
// hours a month differs and is written, and an emptied box passes nullopt. m_storedTarget is not
// updated here, so the target must be loaded again before a second store.
bool CNamedItemDlg::StoreItem(CAdoRecordset& rs, const QString& table, const NamedItem& item) {
    const std::optional<Target> target = TargetOfMembers();
    CTransaction transaction(AppDatabase);
    return transaction.IsActive() && RewriteNamedItem(rs, table, item) &&
           (target == m_storedTarget || WriteTarget(rs, table, item.id, target)) && transaction.Commit();
}
