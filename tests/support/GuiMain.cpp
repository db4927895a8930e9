/*
 * Runs the linked GoogleTest cases under CTestApplication, offscreen unless the environment names
 * a platform.
 */
#include "tests/support/CTestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Must precede the application, whose constructor loads the platform plugin.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    CTestApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kairova"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
