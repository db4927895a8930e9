#include <cstdlib>

#include "data/SqlHelpers.h"
#include "tests/fuzz/FuzzInput.h"

// TextToInt must agree with atol on every text of plain digits and blanks that fits in 32 bits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(data, size);
    const int value = TextToInt(text);
    const QByteArray latin = text.toLatin1();
    bool plain = latin.size() < 10;
    for (char c : latin)
        plain = plain && ((c >= '0' && c <= '9') || c == ' ');
    if (plain && std::atol(latin.constData()) != value)
        std::abort();
    return 0;
}
