/*
 * Builds the application icon from embedded PNGs in eight sizes, 16 to 256 pixels.
 */
#include "app/ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/kairova/icons/kairova-%1.png").arg(size), QSize(size, size));
    return icon;
}
