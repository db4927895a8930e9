/*
 * Edits the optional data of an entry: a category, a subcategory that depends on it, a status and
 * a note. LoadEntry fills the members without showing them, so a save has the stored values even
 * if the page is never opened; OnInitDialog loads again and then shows them. Leaving the Category
 * box resolves it, empties the Subcategory box and refills it, keeping the typed subcategory only
 * if the new category lists it too. As on the required page, identifier "1" means not resolved,
 * and the name beside each identifier tells when it has gone stale.
 */
#include "ui/edit/CTimeRegister2.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "data/SqlHelpers.h"
#include "data/TimeEntries.h"
#include "platform/CWaitCursor.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"
#include "ui/edit/CAutoComboBox.h"
#include "ui/edit/EditHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// The name column of the row with ID `id` in `table`, shown as the editors show names; empty
// when there is no such row.
QString NameOf(CAdoRecordset& rs, const QString& table, const QString& id) {
    NamedItem item;
    // The digits are checked first because toLongLong would turn other text into 0. A failed read
    // gives the same empty name as a missing row.
    if (!IsDecimalId(id) || ReadNamedItem(rs, table, id.toLongLong(), item) != FindFound)
        return QString();
    return ShownName(item.name);
}

}  // namespace

CTimeRegister2::CTimeRegister2(QWidget* parent)
    : CPropertyPageEx(tr("Optional"), parent),
      m_noteEdit(new QPlainTextEdit(this)),
      m_categoryCombo(new CAutoComboBox(this)),
      m_subcategoryCombo(new CAutoComboBox(this)),
      m_statusList(new QComboBox(this)) {
    setObjectName(QStringLiteral("optionalPage"));
    m_categoryCombo->setObjectName(QStringLiteral("category"));
    m_subcategoryCombo->setObjectName(QStringLiteral("subcategory"));
    m_statusList->setObjectName(QStringLiteral("status"));
    m_noteEdit->setObjectName(QStringLiteral("note"));
    // The position in this list is the stored status: 0 is "N/A" and 2 is "In process". Reordering
    // the items or inserting one before the end would change what existing entries show.
    m_statusList->addItems({tr("N/A"), tr("Completed"), tr("In process"), tr("Failed")});
    // Tab moves on to the next field instead of being typed into the note.
    m_noteEdit->setTabChangesFocus(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(FieldLabel(tr("Category:"), m_categoryCombo), 0, 0);
    grid->addWidget(m_categoryCombo, 0, 1);
    grid->addWidget(FieldLabel(tr("Subcategory:"), m_subcategoryCombo), 1, 0);
    grid->addWidget(m_subcategoryCombo, 1, 1);
    grid->addWidget(FieldLabel(tr("Status:"), m_statusList), 2, 0);
    grid->addWidget(m_statusList, 2, 1);
    grid->addWidget(FieldLabel(tr("Note:"), m_noteEdit), 3, 0, 1, 2);
    grid->addWidget(m_noteEdit, 4, 0, 1, 2);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);

    for (CAutoComboBox* box : {m_categoryCombo, m_subcategoryCombo}) {
        connect(box, &CAutoComboBox::TextEdited, this, &CTimeRegister2::SetChanged);
        connect(box, &QComboBox::activated, this, &CTimeRegister2::SetChanged);
    }
    connect(m_statusList, &QComboBox::activated, this, &CTimeRegister2::SetChanged);
    connect(m_noteEdit, &QPlainTextEdit::textChanged, this, &CTimeRegister2::SetChanged);
    connect(m_categoryCombo, &CAutoComboBox::FocusLost, this, &CTimeRegister2::OnCategoryLeft);
    connect(m_subcategoryCombo, &CAutoComboBox::FocusLost, this, &CTimeRegister2::OnSubcategoryLeft);
}

void CTimeRegister2::Reset() {
    ClearTextFields(*this);
    // ClearTextFields empties only the text of a combo box. The items belong to the previous
    // entry's category and have to go as well.
    m_subcategoryCombo->clear();
    m_statusList->setCurrentIndex(0);
    // Comes after the boxes are emptied, since the note's textChanged sets m_changed and this puts
    // it back to 0.
    static_cast<TimeEntryOptional&>(*this) = TimeEntryOptional();
    InitialiseAgain();
}

bool CTimeRegister2::DoDataExchange(bool save) {
    if (save) {
        m_category = m_categoryCombo->currentText();
        m_subcategory = m_subcategoryCombo->currentText();
        m_note = m_noteEdit->toPlainText();
        // A stored status the list does not know stays as it was.
        if (m_statusList->currentIndex() >= 0)
            m_status = m_statusList->currentIndex();
        if (SqlText(m_category) != m_categoryIdFor)
            m_categoryId = QStringLiteral("1");
        if (SqlText(m_subcategory) != m_subcategoryIdFor)
            m_subcategoryId = QStringLiteral("1");
    } else {
        m_categoryCombo->setEditText(m_category);
        m_subcategoryCombo->setEditText(m_subcategory);
        ShowText(*m_noteEdit, m_note);
        // A status without an item, such as 7, leaves nothing selected (index -1), which the save
        // branch above takes as a reason to keep m_status.
        m_statusList->setCurrentIndex(m_status);
    }
    return true;
}

void CTimeRegister2::OnInitDialog() {
    CPropertyPageEx::OnInitDialog();
    CAdoRecordset rs(AppDatabase);
    FillNames(rs, *m_categoryCombo, "Category");
    // For an entry without an identifier this reads nothing and leaves the names already in the
    // members in place.
    LoadEntry();
    // Has to follow FillNames, which may show the first item of the list; the exchange then puts
    // the entry's own category in the box.
    UpdateData(false);
    // Showing the loaded note is no change by the user.
    m_changed = 0;
    Prompts::ShowInputPanel();
}

void CTimeRegister2::LoadEntry() {
    CWaitCursor wait;
    m_categoryCombo->SetEditMargins();
    m_subcategoryCombo->SetEditMargins();
    CAdoRecordset rs(AppDatabase);
    TimeEntry entry;
    if (IsDecimalId(m_entryId) && ReadEntry(rs, m_entryId.toLongLong(), entry)) {
        m_note = entry.note;
        m_status = entry.status;
        m_categoryId = QString::number(entry.category);
        m_subcategoryId = QString::number(entry.subcategory);
        // Only the names are loaded. The items of the Subcategory box are listed when the Category
        // box is left.
        m_category = NameOf(rs, QStringLiteral("Category"), m_categoryId);
        m_subcategory = NameOf(rs, QStringLiteral("Subcategory"), m_subcategoryId);
    }
    // Marks the identifiers as belonging to these names, so that the next saving exchange does not
    // reset them to "1".
    m_categoryIdFor = SqlText(m_category);
    m_subcategoryIdFor = SqlText(m_subcategory);
    m_changed = 0;
}

void CTimeRegister2::OnCategoryLeft() {
    UpdateData(true);
    m_category = SqlText(m_category);
    // Copied before the box is emptied, because RefillSubcategories needs the typed text to look
    // for it under the new category.
    const QString kept = m_subcategory;
    m_subcategoryCombo->clear();
    m_subcategoryCombo->setEditText(QString());
    // The subcategory is found again under the category left in the box, or given up.
    m_subcategoryId = QStringLiteral("1");
    // An empty value also tells RefillSubcategories that no match has been found yet.
    m_subcategoryIdFor.clear();
    if (m_category.isEmpty())
        return;
    CAdoRecordset rs(AppDatabase);
    QString found;
    // A failed query is treated like an unknown name: the Subcategory list stays empty, and the
    // save looks the category up again.
    if (FindByName(rs, QStringLiteral("Category"), m_category, found) != FindFound) {
        m_categoryId = QStringLiteral("1");
        m_categoryIdFor = m_category;
        return;
    }
    m_categoryId = found;
    m_categoryIdFor = m_category;
    // Reads m_categoryId, so the category must be settled first.
    RefillSubcategories(kept);
}

void CTimeRegister2::RefillSubcategories(const QString& keptSubcategory) {
    CAdoRecordset rs(AppDatabase);
    QStringList names;
    const bool listed =
        ListSubcategories(rs, m_categoryId.toLongLong(), ItemOrder::AsStored, [&](const NamedItem& item) {
            names << item.name;
            // The match is exact, case included, and the first one wins if a name occurs twice.
            // Moving an entry from one category to another keeps "Email" only if the new category
            // lists "Email" too, and then with the identifier of that row.
            if (item.name == keptSubcategory && m_subcategoryIdFor.isEmpty()) {
                m_subcategoryId = QString::number(item.id);
                m_subcategoryIdFor = SqlText(item.name);
            }
        });
    if (!listed) {
        if (!AppSettings.silent)
            Prompts::MessageBox(this, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_APP_CAPTION),
                                MsgIcon::Stop);
        return;
    }
    m_subcategoryCombo->SetStrings(names);
    // Without a match the kept text is not put back, so the old subcategory is given up.
    if (!m_subcategoryIdFor.isEmpty())
        m_subcategoryCombo->setEditText(keptSubcategory);
}

void CTimeRegister2::OnSubcategoryLeft() {
    UpdateData(true);
    m_subcategory = SqlText(m_subcategory);
    if (m_subcategory.isEmpty())
        return;
    CAdoRecordset rs(AppDatabase);
    QString found;
    // The category's identifier narrows the search, so a subcategory of the same name under
    // another category is not taken. If none is found, "1" lets CheckOptional resolve it after the
    // category.
    m_subcategoryId =
        FindByName(rs, QStringLiteral("Subcategory"), m_subcategory, found, m_categoryId) == FindFound
            ? found
            : QStringLiteral("1");
    m_subcategoryIdFor = m_subcategory;
}
