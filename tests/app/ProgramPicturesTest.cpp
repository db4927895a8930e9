#include "app/shell/ProgramIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Every picture the windows refer to by path is compiled in, at the size its place expects.
TEST(ProgramPictures, AreCompiledInAtTheirSizes) {
    struct Picture {
        const char* path;
        QSize size;
    };
    const Picture pictures[] = {
        {":/kairova/logo.png", {128, 32}},         {":/kairova/icons/mode.png", {16, 16}},
        {":/kairova/icons/filter.png", {16, 16}},  {":/kairova/icons/new.png", {16, 16}},
        {":/kairova/icons/search.png", {16, 16}},  {":/kairova/icons/chart.png", {16, 16}},
        {":/kairova/icons/help.png", {16, 16}},    {":/kairova/icons/split.png", {32, 15}},
        {":/kairova/icons/contact.png", {32, 32}},
    };
    for (const Picture& picture : pictures) {
        const QImage image(picture.path);
        EXPECT_EQ(image.size(), picture.size) << picture.path;
    }
    // The splash and the about box show the logo as the handheld's 24-bit picture.
    EXPECT_FALSE(QImage(":/kairova/logo.png").hasAlphaChannel());
}

TEST(ProgramPictures, ProgramIconHasEveryThemeSize) {
    const QIcon icon = ProgramIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(QSize(size, size)).deviceIndependentSize().toSize(), QSize(size, size)) << size;
    }
}

}  // namespace
