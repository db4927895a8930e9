#include "analysis/AnalysisText.h"
#include "tests/fuzz/FuzzInput.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// The reader of duration texts takes any text, and reads back every figure the lists write, of
// any signed 64-bit number of minutes (the reader's range ends at ±INT64_MAX).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DurationTextMinutes(FuzzText(data, size));
    if (size >= sizeof(qint64)) {
        qint64 minutes = 0;
        std::memcpy(&minutes, data, sizeof minutes);
        minutes = std::max<qint64>(minutes, -INT64_MAX);
        if (DurationTextMinutes(MinutesFigure(minutes)) != minutes ||
            DurationTextMinutes(MinutesTotal(minutes)) != minutes)
            std::abort();
    }
    return 0;
}
