/*
 * Starts the program either as a console command or as a windowed application, each with its own
 * Qt application object, which must exist before translations are installed.
 */
#include "app/CMainApp.h"
#include "app/Translations.h"
#include "app/cli/CommandLine.h"

#include <QApplication>

namespace {

void NameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("Kairova"));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmorand"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KAIROVA_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    // A command runs without a window, and so without a display.
    if (IsCommandLine(argc, argv)) {
        QCoreApplication application(argc, argv);
        NameProgram();
        InstallTranslations(application);
        return RunCommandLine(QCoreApplication::arguments());
    }
    QApplication application(argc, argv);
    NameProgram();
    InstallTranslations(application);
    // Declared after the application object, so it is destroyed before it.
    CMainApp mainApp;
    // A failed start ends with exit code 1 and never enters the event loop.
    if (!mainApp.InitInstance())
        return 1;
    return QApplication::exec();
}
