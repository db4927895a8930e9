#include "data/ShortDate.h"
#include "tests/fuzz/FuzzInput.h"

#include <QLocale>

#include <cstdlib>

// The reader of short-date texts takes any text; whatever it reads as a date writes back to a text
// it reads as the same date.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kLocales[] = {"en_US", "de_DE", "en_GB", "fr_FR", "ja_JP", "ko_KR"};
    if (size < 1)
        return 0;
    QLocale::setDefault(QLocale(QLatin1String(kLocales[data[0] % 6])));
    const QDate date = ParseShortDate(FuzzText(data + 1, size - 1));
    if (date.isValid() && date.year() > 0 && ParseShortDate(ShortDateText(date)) != date)
        std::abort();
    return 0;
}
