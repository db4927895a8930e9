#include <QDateTime>
#include <cstring>

#include "data/DateText.h"
#include "tests/fuzz/FuzzInput.h"

// Any picture on any date formats without a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8)
        return 0;
    int64_t seconds;
    std::memcpy(&seconds, data, sizeof seconds);
    DateText text;
    text.SetDate(QDateTime::fromSecsSinceEpoch(seconds % (400LL * 366 * 86400)));
    text.Format(FuzzText(data + 8, size - 8));
    return 0;
}
