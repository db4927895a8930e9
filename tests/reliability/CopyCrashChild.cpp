// The child of the copy crash test: starts the program on the database in its folder as the
// program starts (window, day's copy and all), lets it run for a while and makes one change, the
// day's first, then ends as the program ends. The test kills it while the day's copy is taken.
// Usage: kairova_copy_crash_child <program folder> <milliseconds before the change>
// Exit codes: 0 done, 2 bad usage, 3 the start failed, 4 the change failed or a message was shown.
#include "app/CMainApp.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/NamedItems.h"
#include "tests/support/CScriptedPrompts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    CScriptedPrompts prompts;
    CMainApp app(QString::fromLocal8Bit(argv[1]));
    if (!app.InitInstance())
        return 3;
    QTimer::singleShot(std::atoi(argv[2]), [&prompts] {
        CAdoRecordset rs(AppDatabase);
        QString id;
        const bool made = CreateIfMissing(rs, QStringLiteral("Made by the child"), QStringLiteral("Role"), id,
                                          1) == CreateDone;
        QCoreApplication::exit(made && prompts.MessageTexts().isEmpty() ? 0 : 4);
    });
    return QApplication::exec();
}
