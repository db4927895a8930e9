/*
 * Carries out the program's prompts with real Qt dialogs, menus and desktop services, translating
 * between the program's own icon, button and answer values and Qt's. Most calls block until the
 * user has answered. Progress is different: ShowProgress is called repeatedly from running work,
 * creates its dialog on the first call and keeps it until EndProgress.
 */
#include "platform/CPromptHandler.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>

namespace {

// The first is how long work must last before its progress dialog appears, the second the least
// time between two updates of it.
constexpr int kProgressDelayMs = 500;
constexpr int kProgressPaintMs = 100;

QMessageBox::Icon ToQtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The ending a filter such as "CSV files (*.csv)" gives a name typed without one.
QString FilterSuffix(const QString& filter) {
    // Takes the first pattern only: "CSV files (*.csv)" gives "csv". A filter such as "All files
    // (*)" does not match and gives an empty suffix, so nothing is added to the name.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

int ToAnswer(int qtButton) {
    switch (qtButton) {
        case QMessageBox::Yes:
            return AnswerYes;
        case QMessageBox::No:
            return AnswerNo;
        case QMessageBox::Cancel:
            return AnswerCancel;
        default:
            return AnswerOk;
    }
}

}  // namespace

// Defined here, where QProgressDialog is a complete type, as the unique_ptr needs to delete it.
CDesktopPrompts::CDesktopPrompts() = default;
CDesktopPrompts::~CDesktopPrompts() = default;

int CDesktopPrompts::RunModal(QDialog& dialog) {
    return dialog.exec();
}

QAction* CDesktopPrompts::PopupMenu(QMenu& menu, const QPoint& globalPos) {
    // A screen reader presses an item through the accessibility bus: the item triggers, but the
    // menu stays up and exec() would not return it. Such an item ends the menu as a click does.
    QAction* pressed = nullptr;
    const QMetaObject::Connection connection =
        QObject::connect(&menu, &QMenu::triggered, &menu, [&menu, &pressed](QAction* action) {
            pressed = action;
            // Hiding the menu is what makes exec() return.
            menu.hide();
        });
    QAction* chosen = menu.exec(globalPos);
    // The lambda refers to the local `pressed`, so it must not outlive this call on a menu that
    // does.
    QObject::disconnect(connection);
    // Null when the menu was dismissed without a choice.
    return chosen ? chosen : pressed;
}

int CDesktopPrompts::MessageBox(QWidget* parent, const QString& text, const QString& caption, MsgIcon icon,
                                MsgButtons buttons) {
    QMessageBox box(ToQtIcon(icon), caption, text, ToQtButtons(buttons), parent);
    return ToAnswer(box.exec());
}

bool CDesktopPrompts::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void CDesktopPrompts::ShowInputPanel() {
    QGuiApplication::inputMethod()->show();
}

QString CDesktopPrompts::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                      const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // value(0) gives an empty string for an empty list, and so no suffix. The connection below
    // keeps the suffix in step when the user picks another filter.
    dialog.setDefaultSuffix(FilterSuffix(filters.value(0)));
    dialog.selectFile(suggested);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    // An empty name tells the caller that the user cancelled.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void CDesktopPrompts::ShowProgress(const QString& text, const QString& caption) {
    if (!m_progress) {
        // The null button text leaves out the cancel button, and the range 0 to 0 shows a busy bar
        // without a percentage. The caption counts only here, on the call that creates the dialog.
        m_progress = std::make_unique<QProgressDialog>(text, QString(), 0, 0);
        m_progress->setWindowTitle(caption);
        m_progress->setWindowFlag(Qt::WindowCloseButtonHint, false);
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(kProgressDelayMs);
        // The dialog's own clock starts here, and shows it once the delay is over.
        m_progress->setValue(0);
        m_sincePainted.start();
    }
    // Keeps frequent calls cheap by dropping texts that come too soon: of calls 40, 90 and 130 ms
    // after the start, only the last updates the label and lets events run.
    if (m_sincePainted.elapsed() < kProgressPaintMs)
        return;
    m_sincePainted.restart();
    m_progress->setLabelText(text);
    // The user's input waits: the work goes on whatever is pressed.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CDesktopPrompts::EndProgress() {
    // The next ShowProgress then builds a new dialog with a fresh delay; without a dialog this
    // does nothing.
    m_progress.reset();
}
