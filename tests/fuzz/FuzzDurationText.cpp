#include "analysis/AnalysisText.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

// The reader of duration texts takes any text, and reads back every figure the lists write.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DurationTextMinutes(FuzzText(data, size));
    if (size >= 2) {
        const uint32_t minutes = (uint32_t(data[0]) << 8 | data[1]) % (24 * 60 + 1);
        if (DurationTextMinutes(MinutesFigure(minutes)) != int(minutes) ||
            DurationTextMinutes(MinutesTotal(minutes)) != int(minutes))
            std::abort();
    }
    return 0;
}
