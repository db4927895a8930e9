#include "app/CMainApp.h"
#include "app/Translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kairova"));
    QApplication::setOrganizationName(QStringLiteral("Velmorand"));
    InstallTranslations(application);
    CMainApp mainApp;
    if (!mainApp.InitInstance())
        return 1;
    return QApplication::exec();
}
