#include "app/settings/DatabaseLocation.h"

#include "app/settings/CRegistryKey.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// "TopDir" when it names a folder, else the user's data folder (an empty text would put the
// database at the root of the file system). A relative folder is taken from the home folder, not
// from wherever the program was started.
QString TopFolder() {
    CRegistryKey key(QStringLiteral("PMail/Attachments"), true);
    const QString topDir = key.ValueExists(QStringLiteral("TopDir"))
                               ? key.ReadString(QStringLiteral("TopDir"), QString()).trimmed()
                               : QString();
    if (topDir.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::home().absoluteFilePath(topDir);
}

}  // namespace

QString LocateDatabasePath(const QString& programFolder) {
    const QString beside = programFolder + QStringLiteral("/Kairova.cdb");
    if (QFileInfo::exists(beside))
        return beside;
    return TopFolder() + QStringLiteral("/Kairova/Kairova.cdb");
}
