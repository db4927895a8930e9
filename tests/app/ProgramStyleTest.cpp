#include "app/shell/CProgramStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>
#include <memory>

namespace {

// The extension buttons' icons are loaded late but are the base style's own, in either
// direction, also when the direction came from the application at the time of asking.
TEST(ProgramStyle, ExtensionIconsAreTheBaseStylesPictures) {
    CProgramStyle style(QStringLiteral("fusion"));
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("fusion")));
    for (QStyle::StandardPixmap pixmap :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "pixmap " << pixmap << ", direction " << direction);
            QStyleOption option;
            option.direction = direction;
            QGuiApplication::setLayoutDirection(direction);
            const QIcon fromOption = style.standardIcon(pixmap, &option);
            const QIcon fromApplication = style.standardIcon(pixmap);
            const QIcon expected = base->standardIcon(pixmap, &option);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            ASSERT_FALSE(expected.availableSizes().isEmpty());
            for (const QIcon& icon : {fromOption, fromApplication}) {
                EXPECT_FALSE(icon.isNull());
                EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
                for (const QSize& size : expected.availableSizes())
                    EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size.width();
            }
        }
    }
    // Every other icon is the base style's at once.
    EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage(),
              base->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
}

}  // namespace
