#include "ui/edit/CPropertySheetEx.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/RoleLinks.h"
#include "platform/ColorScheme.h"
#include "platform/Prompts.h"
#include "platform/ResourceIcon.h"
#include "ui/edit/CAddRoleDlg.h"
#include "ui/edit/CPropertyPageEx.h"
#include "ui/edit/EditHelpers.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kSplitPicture = QStringLiteral(":/kairova/icons/split.png");
// The blue of the picture's letters.
const QColor kSplitInk(14, 58, 99);
}  // namespace

CPropertySheetEx::CPropertySheetEx(const QString& caption, QWidget* parent)
    : CDialog(parent),
      m_tabs(new QTabWidget(this)),
      m_commandBar(new QToolBar(this)),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("timeEntrySheet"));
    setWindowTitle(caption);
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_commandBar->setObjectName(QStringLiteral("commandBar"));
    m_split = m_commandBar->addAction(tr("Split"));
    m_split->setObjectName(QStringLiteral("split"));
    ShowSplitPicture();
    // Tool-bar buttons take no focus; the keyboard reaches the roles by this key.
    m_split->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(m_split, &QAction::triggered, this, &CPropertySheetEx::OnAddRole);

    m_buttons->setObjectName(QStringLiteral("buttons"));
    // The box hands the focus to its first button from its own place in the focus chain, which is
    // before the pages' fields: Tab would go from the tabs to OK. Its buttons keep their places.
    m_buttons->setFocusProxy(nullptr);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CPropertySheetEx::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CPropertySheetEx::reject);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPropertySheetEx::OnTabChanged);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(m_commandBar);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_buttons);
    resize(240, 320);
}

CPropertySheetEx::~CPropertySheetEx() {
    // The pages belong to the caller: take them out before the tabs delete their children.
    for (const QPointer<CPropertyPageEx>& page : m_pages) {
        if (page)
            page->setParent(nullptr);
    }
}

void CPropertySheetEx::AddPage(CPropertyPageEx* page) {
    m_pages.append(page);
    m_tabs->addTab(page, page->windowTitle());
    // A page made before the sheet joins its focus chain after OK and Cancel; Tab goes from the
    // tabs through the page's fields to the buttons.
    QWidget* last = nullptr;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            last = w;
    }
    if (!last)
        return;
    QWidget* ok = m_buttons->button(QDialogButtonBox::Ok);
    setTabOrder(last, ok);
    setTabOrder(ok, m_buttons->button(QDialogButtonBox::Cancel));
}

void CPropertySheetEx::Reset() {
    m_roleNames.clear();
    m_rolesChanged = 0;
    m_entryId.clear();
    // Back to the first page without the checks of the page left: its entry is over.
    m_switchingBack = true;
    m_tabs->setCurrentIndex(0);
    m_switchingBack = false;
    m_shownTab = 0;
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    m_startField = nullptr;
    InitialiseAgain();
}

void CPropertySheetEx::StartIn(QWidget* field) {
    for (int index = 0; index < m_tabs->count(); ++index) {
        if (m_tabs->widget(index)->isAncestorOf(field))
            m_tabs->setCurrentIndex(index);
    }
    m_startField = field;
}

CPropertyPageEx* CPropertySheetEx::CurrentPage() const {
    return qobject_cast<CPropertyPageEx*>(m_tabs->currentWidget());
}

void CPropertySheetEx::changeEvent(QEvent* event) {
    CDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        ShowSplitPicture();
}

void CPropertySheetEx::ShowSplitPicture() {
    // Without the picture the button shows its text, as it does in another language than the
    // picture's English.
    QPixmap picture = ResourcePixmap(kSplitPicture);
    if (m_split->text() != QLatin1String("Split") || picture.isNull())
        return;
    if (SchemeOf(palette()) == ColorScheme::Dark) {
        // The letters keep their shape and take their blue made light enough for a dark window.
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), ReadableColor(kSplitInk, palette().color(QPalette::Window)));
    }
    m_split->setIcon(QIcon(picture));
}

void CPropertySheetEx::showEvent(QShowEvent* event) {
    CDialog::showEvent(event);
    // Every opening starts in the first field of the page on show, where the typing begins, or
    // in the field it was asked to start in.
    QWidget* field = m_startField ? m_startField.data() : FirstField(m_tabs->currentWidget());
    m_startField = nullptr;
    if (field)
        field->setFocus(Qt::TabFocusReason);
}

QWidget* CPropertySheetEx::FirstField(QWidget* page) {
    if (!page)
        return nullptr;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(page) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void CPropertySheetEx::OnInitDialog() {
    // A new entry keeps the further roles it was given.
    if (!m_entryId.isEmpty())
        LoadRoleNames();
}

void CPropertySheetEx::LoadRoleNames() {
    m_roleNames.clear();
    CAdoRecordset rs(AppDatabase);
    QStringList names;
    if (!RoleNamesOfEntry(rs, m_entryId, names))
        return;
    for (const QString& name : names) m_roleNames.append(ShownName(name));
}

void CPropertySheetEx::OnOK() {
    CPropertyPageEx* page = CurrentPage();
    if (page && !page->UpdateData(true))
        return;
    QDialog::accept();
}

void CPropertySheetEx::OnTabChanged(int index) {
    if (m_switchingBack)
        return;
    // Leaving a page takes its fields with their checks; a failed check keeps that page on show.
    auto* left = qobject_cast<CPropertyPageEx*>(m_tabs->widget(m_shownTab));
    if (left && index != m_shownTab && !left->UpdateData(true)) {
        m_switchingBack = true;
        m_tabs->setCurrentIndex(m_shownTab);
        m_switchingBack = false;
        return;
    }
    m_shownTab = index;
}

void CPropertySheetEx::OnAddRole() {
    CAddRoleDlg dialog(this);
    dialog.m_roleNames = m_roleNames;
    if (Prompts::RunModal(dialog) != QDialog::Accepted || !dialog.m_changed)
        return;
    // The dialog lists its rows from the top, the newest first; the sheet keeps link order.
    m_roleNames.clear();
    for (const QString& name : dialog.m_roleNames) m_roleNames.prepend(name);
    m_rolesChanged = 1;
}
