/*
 * Passes each request for the user on to the handler in force: the one set with SetHandler(), or
 * the desktop one while none is set. MessageBox() alone does more, putting off plain OK messages
 * while a CPromptHold lives.
 */
#include "platform/Prompts.h"

#include "platform/CPromptHold.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
CPromptHandler*& Installed() {
    static CPromptHandler* installed = nullptr;
    return installed;
}

CPromptHandler& Handler() {
    static CDesktopPrompts desktop;
    // Looked up anew at each call, so a change of handler counts from the next prompt on, queued
    // messages included.
    return Installed() ? *Installed() : desktop;
}
}  // namespace

namespace Prompts {

int RunModal(QDialog& dialog) {
    return Handler().RunModal(dialog);
}

QAction* PopupMenu(QMenu& menu, const QPoint& globalPos) {
    return Handler().PopupMenu(menu, globalPos);
}

int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
               MsgButtons buttons) {
    // A question cannot be put off, since its caller needs the real answer: with other buttons
    // than OK it is asked at once, even under a hold.
    if (!CPromptHold::Active() || buttons != MsgButtons::Ok)
        return Handler().MessageBox(parent, text, caption, icon, buttons);
    // Shown by the event loop once the event is over; a parent gone by then leaves it without one.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [owner = QPointer<QWidget>(parent), text, caption, icon] {
            Handler().MessageBox(owner, text, caption, icon, MsgButtons::Ok);
        },
        Qt::QueuedConnection);
    return AnswerOk;
}

bool OpenUrl(const QUrl& url) {
    return Handler().OpenUrl(url);
}

void ShowInputPanel() {
    Handler().ShowInputPanel();
}

QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QStringList& filters) {
    return Handler().SaveFileName(parent, caption, suggested, filters);
}

void ShowProgress(const QString& text, const QString& caption) {
    Handler().ShowProgress(text, caption);
}

void EndProgress() {
    Handler().EndProgress();
}

void SetHandler(CPromptHandler* handler) {
    Installed() = handler;
}

}  // namespace Prompts
