// Starts as the program does, with the translations of the user's languages (from the environment),
// and prints what they give one of the program's texts and one of Qt's own, one line each.
#include "app/Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    for (const char* context : {"CMainFrame", "QPlatformTheme"}) {
        const char* source = context[0] == 'C' ? "&Tools" : "&Yes";
        std::printf("%s\n", qPrintable(QCoreApplication::translate(context, source)));
    }
    return 0;
}
