#include "app/settings/AppSettings.h"
#include "app/settings/CRegistryKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Whatever the settings file holds, loading the options never crashes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A new folder per input: QSettings keeps files it has read in a cache keyed by path.
    // Memory-backed when the machine has it: the loader writes fallbacks back on every run.
    static QTemporaryDir home(QDir("/dev/shm").exists()
                                  ? QStringLiteral("/dev/shm/kairova-fuzz-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/kairova-fuzz-XXXXXX"));
    static qint64 run = 0;
    const QString folder = home.path() + QStringLiteral("/%1").arg(run++);
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    QDir().mkpath(folder + QStringLiteral("/Kairova"));
    QFile file(CRegistryKey::SettingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    AppSettings = AppSettingsValues();
    LoadAppSettings();
    QDir(folder).removeRecursively();
    return 0;
}
