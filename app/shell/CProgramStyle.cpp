#include "app/shell/CProgramStyle.h"

#include "app/shell/CDeferredIconEngine.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>

CProgramStyle::CProgramStyle(const QString& key)
    : QProxyStyle(key.isEmpty() ? QApplication::style()->name() : key) {}

void CProgramStyle::Install() {
    if (!qobject_cast<CProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new CProgramStyle);
}

QIcon CProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The option and the widget may be gone by the time the icon is drawn; what the base style
    // reads is the direction (the application's without an option), which is kept.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    QPointer<QStyle> base = baseStyle();
    return QIcon(new CDeferredIconEngine([base, standardIcon, direction] {
        if (!base)
            return QIcon();
        QStyleOption directed;
        directed.direction = direction;
        return base->standardIcon(standardIcon, &directed);
    }));
}
