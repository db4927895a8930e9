#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Schema.h"
#include "platform/core/DebugOutput.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

// A #date# literal holding any text: the recordset turns it into a stored date or refuses the
// statement, never crashes. The text keeps no '#' of its own, so it stays inside the literal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir home;
    static const bool ready = [] {
        const QString path = home.path() + QStringLiteral("/Kairova.cdb");
        SetDebugSink([](const QString&) {});  // refused statements are the point here
        AppDatabase.SetPath(path);
        return CreateDatabase(path) == DatabaseState::Created;
    }();
    if (!ready || size < 1)
        return 0;
    static const char* const kLocales[] = {"en_US", "de_DE", "ja_JP", "fr_FR"};
    QLocale::setDefault(QLocale(QLatin1String(kLocales[data[0] % 4])));
    CAdoRecordset rs(AppDatabase);
    if (rs.Open(QStringLiteral("SELECT ID FROM TimeRegister WHERE OccurTime >= #") +
                FuzzText(data + 1, size - 1) + QStringLiteral("#")))
        rs.MoveFirst();
    return 0;
}
