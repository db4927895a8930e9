#pragma once

#include <QDateTime>

namespace Clock {

// The current local date and time; the one place the program asks for it.
QDateTime Now();

// Makes Now() return `fixed` until ResetNow(); tests use it to pin the calendar.
void SetNow(const QDateTime& fixed);
void ResetNow();

}  // namespace Clock
