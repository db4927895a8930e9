#include "platform/Prompts.h"

namespace {
CPromptHandler*& Installed() {
    static CPromptHandler* installed = nullptr;
    return installed;
}

CPromptHandler& Handler() {
    static CDesktopPrompts desktop;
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
    return Handler().MessageBox(parent, text, caption, icon, buttons);
}

bool OpenUrl(const QUrl& url) {
    return Handler().OpenUrl(url);
}

void ShowInputPanel() {
    Handler().ShowInputPanel();
}

void SetHandler(CPromptHandler* handler) {
    Installed() = handler;
}

}  // namespace Prompts
