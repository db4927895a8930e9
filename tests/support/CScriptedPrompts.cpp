/*
 * Stands in for the user whenever the program opens a prompt. A test first queues steps; each
 * dialog, menu, message or file name prompt then records itself, runs a short event loop and takes
 * the first step, which must be of its own kind. URLs, the input panel and progress are recorded
 * without needing a step. A prompt without a matching step fails the test at once, and steps left
 * over fail it in the destructor.
 */
#include "tests/support/CScriptedPrompts.h"

#include "platform/Prompts.h"
#include "tests/support/CTestApplication.h"

#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QMetaEnum>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// Drops every ampersand, so the mnemonic in "&Edit" does not matter to a test that looks for
// "Edit". A text searched for must itself be written without ampersands.
QString Plain(QString text) {
    return text.remove(u'&');
}

// A real prompt runs a modal loop while it is up: posted events are delivered and the deferred
// deletes it is allowed to run are run. A short local loop does the same, so that a prompt opened
// where no loop may run fails here as it would on the desktop.
void RunModalLoop() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

void ExpectOutsideWidgetEvents(const QString& what) {
    const QEvent::Type inHand = CTestApplication::WidgetEventInHand();
    if (inHand != QEvent::None)
        ADD_FAILURE() << what.toStdString() << " opened inside a "
                      << QMetaEnum::fromType<QEvent::Type>().valueToKey(inHand)
                      << " event, where no modal loop may run";
}
}  // namespace

CScriptedPrompts::CScriptedPrompts() {
    Prompts::SetHandler(this);
}

CScriptedPrompts::~CScriptedPrompts() {
    // Leaves no handler at all rather than putting back an earlier one, so an outer object whose
    // lifetime overlaps this one gets no more prompts.
    Prompts::SetHandler(nullptr);
    EXPECT_TRUE(m_steps.isEmpty()) << m_steps.size() << " scripted prompt(s) never came";
}

void CScriptedPrompts::AnswerMessage(int answer) {
    m_steps.append(Step{Kind::Message, answer, {}, {}, {}});
}

void CScriptedPrompts::OnDialog(std::function<void(QDialog&)> script) {
    m_steps.append(Step{Kind::Dialog, 0, std::move(script), {}, {}});
}

void CScriptedPrompts::OnMenu(std::function<QAction*(QMenu&)> script) {
    m_steps.append(Step{Kind::Menu, 0, {}, std::move(script), {}});
}

void CScriptedPrompts::ChooseMenuItem(const QString& text) {
    // The text is captured by value because the step runs later, when the menu opens and the
    // caller's string may be gone.
    OnMenu([text](QMenu& menu) {
        QAction* action = FindAction(menu, text);
        EXPECT_NE(action, nullptr) << "no menu item " << text.toStdString();
        return action;
    });
}

void CScriptedPrompts::AnswerFileName(const QString& fileName) {
    m_steps.append(Step{Kind::FileName, 0, {}, {}, fileName});
}

QStringList CScriptedPrompts::MessageTexts() const {
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (shown.kind == Kind::Message)
            texts << shown.text;
    }
    return texts;
}

int CScriptedPrompts::InputPanelRequests() const {
    int count = 0;
    for (const Shown& shown : m_shown) count += shown.kind == Kind::InputPanel;
    return count;
}

bool CScriptedPrompts::TakeStep(Kind kind, const QString& what, Step& step) {
    ExpectOutsideWidgetEvents(what);
    // Steps are strictly ordered: a prompt of another kind does not skip ahead to a later match.
    // The unmatched step stays in the queue, so the destructor may report it as well.
    if (m_steps.isEmpty() || m_steps.first().kind != kind) {
        ADD_FAILURE() << "unscripted prompt: " << what.toStdString();
        return false;
    }
    // The step leaves the queue before its script runs, so a prompt opened from within that script
    // takes the next one.
    step = m_steps.takeFirst();
    return true;
}

int CScriptedPrompts::RunModal(QDialog& dialog) {
    // Recorded before the step is looked up, so even an unscripted dialog appears among the
    // prompts shown.
    m_shown.append(Shown{Kind::Dialog, dialog.windowTitle(), dialog.metaObject()->className()});
    Step step;
    if (!TakeStep(Kind::Dialog, QStringLiteral("dialog ") + dialog.metaObject()->className(), step))
        return QDialog::Rejected;
    // A dialog object shown before still holds its last result; without this reset, a script that
    // merely hides it could hand back an old Accepted.
    dialog.setResult(QDialog::Rejected);
    // Modal while it is up, as exec() makes it.
    const bool wasModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.show();
    RunModalLoop();
    step.dialog(dialog);
    // The script has to close the dialog itself, since no user will; one left open fails the test
    // and is rejected so that the caller can go on.
    if (dialog.isVisible()) {
        ADD_FAILURE() << "the script left the dialog " << dialog.metaObject()->className() << " open";
        dialog.reject();
    }
    dialog.setAttribute(Qt::WA_ShowModal, wasModal);
    return dialog.result();
}

QAction* CScriptedPrompts::PopupMenu(QMenu& menu, const QPoint&) {
    QStringList items;
    for (QAction* action : menu.actions()) items << Plain(action->text());
    m_shown.append(Shown{Kind::Menu, menu.title(), items.join(u'|')});
    RunModalLoop();
    Step step;
    if (!TakeStep(Kind::Menu, QStringLiteral("menu ") + items.join(u'|'), step))
        return nullptr;
    // As on the screen, a disabled item cannot be chosen; an item the script triggers (as a screen
    // reader presses it) is chosen.
    QAction* pressed = nullptr;
    // Catches an item triggered by the script itself, for which the script may return nullptr. The
    // lambda refers to a local variable, so the connection must end before this call returns.
    const QMetaObject::Connection connection =
        QObject::connect(&menu, &QMenu::triggered, &menu, [&pressed](QAction* action) { pressed = action; });
    QAction* chosen = step.menu(menu);
    QObject::disconnect(connection);
    if (!chosen)
        chosen = pressed;
    return chosen && chosen->isEnabled() ? chosen : nullptr;
}

int CScriptedPrompts::MessageBox(QWidget*, const QString& text, const QString& caption, MsgIcon icon,
                                 MsgButtons buttons) {
    m_shown.append(Shown{Kind::Message, caption, text, icon, buttons});
    RunModalLoop();
    Step step;
    // An unscripted message still needs an answer: No where the box offers Yes and No, otherwise
    // Cancel.
    if (!TakeStep(Kind::Message, QStringLiteral("message \"%1\" (%2)").arg(text, caption), step))
        return buttons == MsgButtons::YesNo ? AnswerNo : AnswerCancel;
    return step.answer;
}

bool CScriptedPrompts::OpenUrl(const QUrl& url) {
    m_shown.append(Shown{Kind::Url, QString(), url.toString()});
    return true;
}

void CScriptedPrompts::ShowInputPanel() {
    m_shown.append(Shown{Kind::InputPanel, QString(), QString()});
}

QString CScriptedPrompts::SaveFileName(QWidget*, const QString& caption, const QString& suggested,
                                       const QStringList& filters) {
    // The suggested name comes first and each filter follows on a line of its own, so a test can
    // check them all in one text.
    m_shown.append(Shown{Kind::FileName, caption, (QStringList{suggested} + filters).join(u'\n')});
    RunModalLoop();
    Step step;
    if (!TakeStep(Kind::FileName, QStringLiteral("save dialog \"%1\"").arg(caption), step))
        return QString();
    return step.fileName;
}

void CScriptedPrompts::ShowProgress(const QString& text, const QString& caption) {
    // Reports up to EndProgress() count as one prompt: three calls add one entry, with the first
    // call's text, and leave the count at 3. The next run adds a new entry and counts from 1
    // again.
    if (!m_progressShown) {
        m_shown.append(Shown{Kind::Progress, caption, text});
        m_progressReports = 0;
    }
    m_progressShown = true;
    ++m_progressReports;
}

void CScriptedPrompts::EndProgress() {
    m_progressShown = false;
}

QAction* CScriptedPrompts::FindAction(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (Plain(action->text()) == text)
            return action;
        if (action->menu()) {
            // Submenus are searched as they are met, so an item inside an earlier submenu wins
            // over one of the same text further down the outer menu.
            if (QAction* found = FindAction(*action->menu(), text))
                return found;
        }
    }
    return nullptr;
}
