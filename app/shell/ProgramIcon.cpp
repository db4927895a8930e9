/*
 * Builds one icon from eight pixmaps in the Qt resources, from 16 to 256 pixels.
 */
#include "app/shell/ProgramIcon.h"

#include "platform/ResourceIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ResourcePixmap(QStringLiteral(":/kairova/icons/kairova-%1.png").arg(size)));
    return icon;
}
