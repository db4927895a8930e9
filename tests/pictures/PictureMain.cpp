// The pictures' programs start as the program does: offscreen, in the user's language (CTest sets
// it per run: English, English at scale 2, German, English on a dark desktop). The dark run's
// desktop is KAIROVA_PICTURES_SCHEME=dark: the application palette is then a dark one.
#include "app/Translations.h"
#include "tests/support/DarkPalette.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kairova"));
    if (qgetenv("KAIROVA_PICTURES_SCHEME") == "dark")
        QApplication::setPalette(DarkPalette());
    InstallTranslations(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
