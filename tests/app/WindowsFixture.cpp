/*
 * Stores one linked set of records and walks a caller's callback through the program's windows.
 * The dialog walk passes each window to Show, which scripts the prompts, runs the window modally
 * and calls the visit from inside that run. SetUp has to come first, because the time-entry sheet
 * and the category, role and person dialogs are opened on the records with ID 2. The walk over the
 * modes opens no dialog and only switches the view it is given.
 */
#include "tests/app/WindowsFixture.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/ui/CAnalysisDlg.h"
#include "analysis/ui/CChartWnd.h"
#include "app/shell/CAboutDlg.h"
#include "app/shell/COptionsDlg.h"
#include "platform/Prompts.h"
#include "tests/support/CScriptedPrompts.h"
#include "ui/edit/CAddRoleDlg.h"
#include "ui/edit/CCategoryDlg.h"
#include "ui/edit/CPeopleDlg.h"
#include "ui/edit/CPropertySheetEx.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/main/CSearchDlg.h"
#include "ui/main/CTimeRangeDlg.h"
#include "ui/main/list/Commands.h"

#include <QTabWidget>

namespace {

// Runs `dialog` through the prompts and hands it to `visit` while it is up, on each of its pages
// when it has some.
void Show(const QString& name, QDialog& dialog, const WindowsFixture::DialogVisit& visit) {
    CScriptedPrompts prompts;
    // The handler is registered before RunModal because that call returns only once the dialog is
    // closed, so the visits have to happen inside it.
    prompts.OnDialog([&](QDialog& shown) {
        auto* pages = shown.findChild<QTabWidget*>();
        if (!pages) {
            visit(name, shown, prompts);
        }
        // Visibility is tested again before each page, so a visit that closes the dialog on page 1
        // of 3 prevents pages 2 and 3.
        for (int page = 0; pages && page < pages->count() && shown.isVisible(); ++page) {
            pages->setCurrentIndex(page);
            visit(QStringLiteral("%1, page %2").arg(name).arg(page + 1), shown, prompts);
        }
        // A dialog the visit left open is cancelled here; otherwise RunModal would not return.
        if (shown.isVisible())
            shown.reject();
    });
    Prompts::RunModal(dialog);
}

// Dialog needs a default constructor and QDialog as a base. It lives on the stack until its modal
// run is over.
template <class Dialog>
void ShowNew(const QString& name, const WindowsFixture::DialogVisit& visit) {
    Dialog dialog;
    Show(name, dialog, visit);
}

}  // namespace

void WindowsFixture::SetUp() {
    MainViewFixture::SetUp();
    AddNamedItem("Role", 2, "Author");
    AddNamedItem("People", 2, "Ann");
    AddNamedItem("Category", 2, "Work");
    AddNamedItem("Subcategory", 2, "Design", 1, 2);
    // The references are the IDs given above, so these rows are added before the entry, and the
    // role link follows the entry it joins.
    AddEntry({.id = 2,
              .date = "2004-01-12",
              .description = "Write",
              .people = 2,
              .category = 2,
              .subcategory = 2});
    AddRoleLink(2, 2, 2);
}

void WindowsFixture::VisitEveryMode(CMainView& view, const std::function<void(const QString& mode)>& visit) {
    // The analysis is that of the importance levels.
    view.SetAnalysisKind(6);
    for (const WorkingMode mode : kWorkingModes) {
        view.SetWorkingMode(ModeCommand(mode));
        visit(CMainView::ModeLabel(mode));
    }
}

void WindowsFixture::VisitEveryDialog(const DialogVisit& visit) {
    ShowNew<COptionsDlg>(QStringLiteral("options"), visit);
    ShowNew<CAboutDlg>(QStringLiteral("about"), visit);
    ShowNew<CTimeRangeDlg>(QStringLiteral("time range"), visit);
    ShowNew<CAnalysisDlg>(QStringLiteral("analysis"), visit);
    {
        CChartWnd window;
        window.SetTitle(AnalysisChartTitle(0));
        Show(QStringLiteral("chart"), window, visit);
    }
    ShowNew<CSearchDlg>(QStringLiteral("search"), visit);
    {
        CTimeEntrySheet sheet;
        sheet.Prepare(QStringLiteral("2"));
        Show(QStringLiteral("time-entry sheet"), sheet.Sheet(), visit);
    }
    {
        CAddRoleDlg dialog;
        dialog.m_roleNames = QStringList{QStringLiteral("Author")};
        Show(QStringLiteral("add role"), dialog, visit);
    }
    // A category and a subcategory: only a subcategory's parent can be chosen.
    for (const int kind : {0, 1}) {
        CCategoryDlg dialog;
        dialog.m_itemId = QStringLiteral("2");
        dialog.m_kind = kind;
        Show(kind == 0 ? QStringLiteral("category") : QStringLiteral("subcategory"), dialog, visit);
    }
    // The role and the person dialog are one dialog, told apart by the working mode.
    for (const WorkingMode mode : {WorkingMode::Roles, WorkingMode::People}) {
        // The mode is set before the dialog is constructed and is not put back afterwards, so code
        // that runs later and depends on it must set its own.
        CurrentMode = mode;
        CPeopleDlg dialog;
        dialog.m_itemId = QStringLiteral("2");
        Show(mode == WorkingMode::Roles ? QStringLiteral("role") : QStringLiteral("person"), dialog, visit);
    }
}
