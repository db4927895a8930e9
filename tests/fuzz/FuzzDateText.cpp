#include "data/DateText.h"
#include "tests/fuzz/FuzzInput.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>

// Any picture on any date formats without a crash. One writer serves every input, as the list's
// recordset keeps one, so its names meet locale changes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8)
        return 0;
    static DateText text;
    static const char* const kLocales[] = {"en_US", "de_DE", "ja_JP", "ar_EG"};
    QLocale::setDefault(QLocale(QLatin1String(kLocales[data[0] % 4])));
    int64_t seconds;
    std::memcpy(&seconds, data, sizeof seconds);
    text.SetDate(QDateTime::fromSecsSinceEpoch(seconds % (400LL * 366 * 86400)));
    text.Format(FuzzText(data + 8, size - 8));
    return 0;
}
