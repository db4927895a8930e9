#pragma once

#include <QProxyStyle>

// The desktop's own style, except that the icons of the menu bar's and tool bar's extension
// buttons, shown only when a bar is too narrow for its items, are loaded when first drawn: Qt
// loads them through every image plug-in it has, which would otherwise cost each start.
class CProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style named `key` (the application's present style when empty).
    explicit CProgramStyle(const QString& key = QString());

    // Puts the program's style in place of the application's present one, once.
    static void Install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
