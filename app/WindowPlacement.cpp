#include "app/WindowPlacement.h"

#include "app/settings/AppSettings.h"
#include "app/settings/CRegistryKey.h"

#include <QByteArray>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

const QString kGeometryValue = QStringLiteral("Geometry");

// Beside the options, in a group of its own; made on use, as the options' key is set up in
// another file.
QString PlacementKey() {
    return kSettingsKey + QStringLiteral("/MainWindow");
}

// Twice the handheld's width keeps the list's columns readable; a wider window only stretches
// the description. Most of the screen's height shows a week of entries, five and more a day.
constexpr int kMinimumWidth = 480;
constexpr int kMaximumWidth = 960;
constexpr int kMinimumHeight = 480;
constexpr int kMaximumHeight = 1200;

int Share(int available, int numerator, int denominator, int least, int most) {
    return std::min(available, std::clamp(available * numerator / denominator, least, most));
}

}  // namespace

QSize FirstWindowSize(const QRect& available) {
    return QSize(Share(available.width(), 2, 5, kMinimumWidth, kMaximumWidth),
                 Share(available.height(), 4, 5, kMinimumHeight, kMaximumHeight));
}

void RestoreWindowPlacement(QWidget& window) {
    CRegistryKey key(PlacementKey(), true);
    // Qt puts a window whose screen is gone, or that lies off its screen, back on a present one.
    if (key.ValueExists(kGeometryValue) &&
        window.restoreGeometry(QByteArray::fromBase64(key.ReadString(kGeometryValue, QString()).toLatin1())))
        return;
    const QRect available = window.screen()->availableGeometry();
    const QSize size = FirstWindowSize(available).expandedTo(window.minimumSizeHint());
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available));
}

void SaveWindowPlacement(const QWidget& window) {
    CRegistryKey key(PlacementKey(), true);
    key.WriteString(kGeometryValue, QString::fromLatin1(window.saveGeometry().toBase64()));
}
