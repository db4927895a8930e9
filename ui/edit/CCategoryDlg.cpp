/*
 * Edits one existing row of the Category or the Subcategory table; m_kind (0 or 1) picks the table
 * for both loading and saving. OnInitDialog fills the list of possible parents and has LoadItem
 * read the row named by m_itemId, so both members must be set before the dialog opens. At OK the
 * controls go back into the members, ParentId turns a subcategory's parent name into an
 * identifier, creating the category if allowed, and Save writes the row.
 */
#include "ui/edit/CCategoryDlg.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/SqlHelpers.h"
#include "platform/CSpinEdit.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/CAutoComboBox.h"
#include "ui/edit/EditHelpers.h"

#include <QGridLayout>
#include <QRadioButton>

CCategoryDlg::CCategoryDlg(QWidget* parent)
    : CNamedItemDlg(QStringLiteral("categoryDialog"), tr("Category"), parent),
      m_categoryRadio(new QRadioButton(tr("Category"), this)),
      m_subcategoryRadio(new QRadioButton(tr("Subcategory of:"), this)),
      m_parentCombo(new CAutoComboBox(this)) {
    SetTitleBand(tr("Category"));
    m_categoryRadio->setObjectName(QStringLiteral("kindCategory"));
    m_subcategoryRadio->setObjectName(QStringLiteral("kindSubcategory"));
    m_parentCombo->setObjectName(QStringLiteral("parent"));
    // An item keeps its kind: moving it to the other table would overwrite an unrelated row there.
    m_categoryRadio->setEnabled(false);
    m_subcategoryRadio->setEnabled(false);
    // The callback gets the first free grid row and returns the next one: given 2, it fills rows 2
    // and 3 and returns 4.
    LayOut([this](QGridLayout& grid, int row) {
        grid.addWidget(m_categoryRadio, row, 0, 1, 3);
        grid.addWidget(m_subcategoryRadio, row + 1, 0);
        grid.addWidget(m_parentCombo, row + 1, 1, 1, 2);
        return row + 2;
    });
    // Qt emits activated only for a choice the user makes, so filling the list from code does not
    // mark the item as changed.
    connect(m_parentCombo, &QComboBox::activated, this, &CCategoryDlg::SetChanged);
}

bool CCategoryDlg::DoDataExchange(bool save) {
    if (!ExchangeItem(save))
        return false;
    if (save) {
        m_parent = m_parentCombo->currentText();
        m_kind = m_subcategoryRadio->isChecked() ? 1 : 0;
    } else {
        m_parentCombo->setEditText(m_parent);
        m_categoryRadio->setChecked(m_kind == 0);
        m_subcategoryRadio->setChecked(m_kind == 1);
        // Only a subcategory has a parent to choose.
        m_parentCombo->setEnabled(m_kind == 1);
    }
    return true;
}

void CCategoryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_prioritySpin->SetSpinRange(1, 5);
    m_parentCombo->SetEditMargins();
    // A subcategory's time is its category's: only the category has a target.
    ShowTargetRow(m_kind == 0);
    CAdoRecordset rs(AppDatabase);
    // ParentId searches this list at OK, so a category that is not in it is treated as a new one.
    FillNames(rs, *m_parentCombo, "Category");
    LoadItem();
    m_nameEdit->setFocus();
    Prompts::ShowInputPanel();
    // Reset last, so that filling the controls above does not count as a change by the user.
    m_changed = 0;
}

void CCategoryDlg::LoadItem() {
    const QString table = m_kind == 1 ? QStringLiteral("Subcategory") : QStringLiteral("Category");
    CAdoRecordset rs(AppDatabase);
    NamedItem item;
    // An identifier that is not a decimal number is never looked up; it is reported like a failed
    // query.
    const int found =
        IsDecimalId(m_itemId) ? ReadNamedItem(rs, table, m_itemId.toLongLong(), item) : FindQueryFailed;
    // These two are shown whatever the Silent option says: the dialog cannot do its work.
    if (found == FindQueryFailed) {
        Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
        return;
    }
    if (found == FindNotFound) {
        Prompts::MessageBox(this, LoadString(IDS_ITEM_NOT_FOUND), LoadString(IDS_ATTENTION),
                            MsgIcon::Exclamation);
        return;
    }
    m_name = item.name;
    m_priority = unsigned(item.priority);
    m_note = item.note;
    if (m_kind == 0)
        LoadTarget(rs, table);
    // A subcategory's row holds its parent's identifier, while the box shows a name, hence the
    // second read. If that read finds nothing, m_parent stays as it was.
    NamedItem parent;
    if (m_kind == 1 && ReadNamedItem(rs, QStringLiteral("Category"), item.parent, parent) == FindFound)
        m_parent = parent.name;
    UpdateData(false);
}

void CCategoryDlg::OnOK() {
    if (!UpdateData(true))
        return;
    // Cleaned before the tests below, so a text that SqlText leaves empty is treated as empty.
    m_name = SqlText(m_name);
    m_note = SqlText(m_note);
    m_parent = SqlText(m_parent);
    // Silent mode asks nothing, but a change that is not stored is always told.
    if (m_name.isEmpty()) {
        Tell(IDS_NAME_EMPTY);
        QDialog::accept();
        return;
    }
    if (m_kind == 1 && m_parent.isEmpty()) {
        // A subcategory needs a parent; a category without a name must not be made for it.
        Prompts::MessageBox(this, tr("Please enter the category this subcategory belongs to."),
                            LoadString(IDS_ATTENTION), MsgIcon::Exclamation);
        m_parentCombo->setFocus();
        return;
    }
    QString parentId;
    // A category skips the lookup and keeps parentId empty. For a subcategory, ParentUnknown keeps
    // the dialog open for another choice, while ParentDeclined and ParentFailed close it without
    // saving; ParentId has already told the user about a failure.
    const ParentOutcome parent = m_kind == 0 ? ParentFound : ParentId(parentId);
    if (parent == ParentUnknown) {
        m_parentCombo->setFocus();
        return;
    }
    if (parent == ParentFound && !Save(parentId))
        Tell(IDS_DATABASE_ERROR);
    QDialog::accept();
}

void CCategoryDlg::Tell(StringId message) {
    Prompts::MessageBox(this, LoadString(message), LoadString(IDS_ATTENTION), MsgIcon::Exclamation);
}

CCategoryDlg::ParentOutcome CCategoryDlg::ParentId(QString& parentId) {
    CAdoRecordset rs(AppDatabase);
    // MatchFixedString compares the whole text but ignores letter case: "work" finds a listed
    // "Work", and the lookup at the end then uses "Work".
    const int listed = m_parentCombo->findText(m_parent, Qt::MatchFixedString);
    if (listed < 0) {
        if (AppSettings.silent && !AppSettings.autoAddNew) {
            // Nothing may be made without asking: say so and let the user pick a listed category.
            Tell(IDS_ITEM_NOT_FOUND);
            return ParentUnknown;
        }
        // With silent on, this point is reached only if autoAddNew is on, and the category is made
        // without a question. With silent off the user is asked, whatever autoAddNew says.
        if (!AppSettings.silent &&
            Prompts::MessageBox(this, LoadString(IDS_CREATE_CATEGORY), LoadString(IDS_ATTENTION),
                                MsgIcon::Question, MsgButtons::YesNo) != AnswerYes)
            return ParentDeclined;
        if (CreateIfMissing(rs, m_parent, QStringLiteral("Category"), parentId, 1) == CreateDone)
            return ParentFound;
        Tell(IDS_CATEGORY_FAILED);
        return ParentFailed;
    }
    // The list search ignores letter case; the category is looked up as it is listed.
    if (FindByName(rs, QStringLiteral("Category"), m_parentCombo->itemText(listed), parentId) == FindFound)
        return ParentFound;
    Tell(IDS_DATABASE_ERROR);
    return ParentFailed;
}

bool CCategoryDlg::Save(const QString& parentId) {
    // Must be the same choice as in LoadItem, as m_itemId means a row of that table only.
    const QString table = m_kind == 1 ? QStringLiteral("Subcategory") : QStringLiteral("Category");
    CAdoRecordset rs(AppDatabase);
    int failed = 0;
    if (!FindById(rs, m_itemId, table, failed))
        return failed == 0;
    // The whole row is built from the members. A category's empty parentId becomes 0, and so would
    // an m_itemId that is not a number, which is why IsDecimalId is tested before StoreItem is
    // called.
    const NamedItem item{m_itemId.toLongLong(), m_name, int(m_priority), m_note, parentId.toLongLong()};
    return IsDecimalId(m_itemId) && StoreItem(rs, table, item);
}
