#include "data/SqlHelpers.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

// SqlText never leaves an apostrophe or outer white space, and is idempotent.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString cleaned = SqlText(FuzzText(data, size));
    if (cleaned.contains(QChar(39)) || cleaned != cleaned.trimmed() || SqlText(cleaned) != cleaned)
        std::abort();
    return 0;
}
