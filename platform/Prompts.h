#pragma once

#include "platform/CPromptHandler.h"

// The program's only ways to wait for the user. Production code never calls exec() itself.
namespace Prompts {

int RunModal(QDialog& dialog);
QAction* PopupMenu(QMenu& menu, const QPoint& globalPos);
// While a CPromptHold lives, a message with only OK is queued and answered OK at once.
int MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
               MsgButtons buttons = MsgButtons::Ok);
bool OpenUrl(const QUrl& url);
void ShowInputPanel();
// A save dialog's file name; empty when cancelled.
QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                     const QStringList& filters);
// Called again and again while work the user waits for runs; EndProgress once it is over.
void ShowProgress(const QString& text, const QString& caption);
void EndProgress();

// Replaces the handler (tests); nullptr restores the desktop one. The caller keeps ownership.
void SetHandler(CPromptHandler* handler);

}  // namespace Prompts
