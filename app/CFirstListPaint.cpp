#include "app/CFirstListPaint.h"

#include "app/AppState.h"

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
    // The list paints here, so that whoever is told knows the rows are drawn.
    watched->event(event);
    emit Painted();
    watched->removeEventFilter(this);
    deleteLater();
    return true;
}
