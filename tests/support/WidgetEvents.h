#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

// Mouse input sent straight to a widget (offscreen windows need not be exposed for it).
inline void SendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
                      Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonPress, pos, button);
}

inline void Release(QWidget* widget, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(widget, QEvent::MouseButtonRelease, pos, button);
}

inline void Click(QWidget* widget, const QPoint& pos) {
    Press(widget, pos);
    Release(widget, pos);
}

// A right-button press followed by the context-menu request it raises.
inline void RightClick(QWidget* widget, const QPoint& pos) {
    Press(widget, pos, Qt::RightButton);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    Release(widget, pos, Qt::RightButton);
}

// A tab stop's name: its object name or that of the nearest named widget around it (a date
// picker's inner edit is the picker), else a button's text without its mnemonic, else its class.
inline QString TabStopName(const QWidget* widget, const QWidget* window) {
    if (auto* button = qobject_cast<const QAbstractButton*>(widget); button && widget->objectName().isEmpty())
        return QString(button->text()).remove(u'&');
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            return w->objectName();
    }
    return QString::fromLatin1(widget->metaObject()->className());
}

// The widgets Tab visits in `window`, in order, as Qt picks them from the focus chain: those that
// take focus by Tab, are enabled and shown (or would be when the window is), and pass no focus on.
inline QList<QWidget*> TabStopWidgets(QWidget& window) {
    QList<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&window) &&
            !w->focusProxy() && w->window() == &window)
            stops << w;
    }
    return stops;
}

inline QStringList TabStops(QWidget& window) {
    QStringList stops;
    for (const QWidget* w : TabStopWidgets(window)) stops << TabStopName(w, &window);
    return stops;
}
