/*
 * Notes the type of a show, paint or resize event while QApplication delivers it, and returns the
 * delivery's result unchanged.
 */
#include "tests/support/CTestApplication.h"

CTestApplication::CTestApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CTestApplication::notify(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool watched = type == QEvent::Show || type == QEvent::Paint || type == QEvent::Resize;
    // A paint sent during a show leaves the mark at Show; the outermost call clears it.
    if (!watched || s_inHand != QEvent::None)
        return QApplication::notify(receiver, event);
    s_inHand = type;
    const bool handled = QApplication::notify(receiver, event);
    s_inHand = QEvent::None;
    return handled;
}
