#include "app/CFirstListPaint.h"

#include "app/settings/AppState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

CFirstListPaint::CFirstListPaint(QWidget* listViewport) : QObject(listViewport) {
    listViewport->installEventFilter(this);
}

bool CFirstListPaint::eventFilter(QObject* watched, QEvent* event) {
    // The list is built when ListDirty has been cleared; the paint after that shows its rows.
    if (event->type() != QEvent::Paint || ListDirty || m_done)
        return QObject::eventFilter(watched, event);
    m_done = true;
    // Delivered here the usual way (the list draws its rows through its own filter on the
    // viewport), so that whoever is told knows the rows are drawn.
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    emit Painted();
    deleteLater();
    return true;
}
