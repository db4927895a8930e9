#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

QStringList Lines(const QDir& folder, const QString& file) {
    QFile record(folder.filePath(file));
    if (!record.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QSize PictureSize(const QDir& folder, const QString& name) {
    QImageReader reader(folder.filePath(name + QStringLiteral(".png")), "png");
    return reader.size();
}

}  // namespace

// Each window rendered at scale 1 and at scale 2 (a 2x screen): twice the pixels each way, and
// the same logical layout, so nothing is placed or sized in device pixels.
TEST(PictureScales, TwiceThePixelsAndTheSameLogicalLayout) {
    const QDir one(QStringLiteral(KAIROVA_PICTURES_DIR));
    const QDir two(one.filePath(QStringLiteral("2x")));
    const QStringList records = one.entryList({QStringLiteral("*.geometry")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(records.isEmpty()) << "no pictures in " << one.path().toStdString();
    EXPECT_EQ(two.entryList({QStringLiteral("*.geometry")}, QDir::Files, QDir::Name), records);
    for (const QString& record : records) {
        const QString name = record.chopped(QStringLiteral(".geometry").size());
        const QSize single = PictureSize(one, name);
        ASSERT_FALSE(single.isEmpty()) << name.toStdString();
        EXPECT_EQ(PictureSize(two, name), single * 2) << name.toStdString();
        EXPECT_EQ(Lines(two, record), Lines(one, record)) << name.toStdString();
    }
}
