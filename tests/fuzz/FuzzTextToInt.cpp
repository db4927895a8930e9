#include "data/SqlHelpers.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

// TextToInt must agree with atol on every text of plain digits and blanks that fits in 32 bits,
// and TextToInt64 with strtoll (which saturates alike) on every such text of any length.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(data, size);
    const int value = TextToInt(text);
    const QByteArray latin = text.toLatin1();
    bool plain = true;
    for (char c : latin) plain = plain && ((c >= '0' && c <= '9') || c == ' ');
    if (plain && latin.size() < 10 && std::atol(latin.constData()) != value)
        std::abort();
    if (plain && std::strtoll(latin.constData(), nullptr, 10) != TextToInt64(text))
        std::abort();
    return 0;
}
