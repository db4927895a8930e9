#include "app/CStartupProbe.h"

#include "app/AppState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

void CStartupProbe::InstallIfRequested(QWidget* listViewport) {
    if (qEnvironmentVariable("KAIROVA_STARTUP_PROBE") != QLatin1String("1") || !listViewport)
        return;
    listViewport->installEventFilter(new CStartupProbe(listViewport));
}

bool CStartupProbe::eventFilter(QObject* watched, QEvent* event) {
    const bool result = QObject::eventFilter(watched, event);
    // The list is built when ListDirty has been cleared; the paint after that shows its rows.
    if (event->type() == QEvent::Paint && !ListDirty && !m_done) {
        m_done = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fputs("kairova: list painted\n", stderr);
                std::fflush(stderr);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }
    return result;
}
