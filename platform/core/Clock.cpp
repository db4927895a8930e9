/*
 * Answers with a pinned time while one is set; an invalid QDateTime stands for none, so SetNow()
 * with one unpins.
 */
#include "platform/core/Clock.h"

namespace {
QDateTime& FixedNow() {
    static QDateTime fixed;
    return fixed;
}
}  // namespace

namespace Clock {

QDateTime Now() {
    return FixedNow().isValid() ? FixedNow() : QDateTime::currentDateTime();
}

void SetNow(const QDateTime& fixed) {
    FixedNow() = fixed;
}

void ResetNow() {
    FixedNow() = QDateTime();
}

}  // namespace Clock
