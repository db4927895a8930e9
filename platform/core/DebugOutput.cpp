/*
 * Hands a line to the installed sink or, without one, to qDebug(), where noquote() keeps quotation
 * marks off it.
 */
#include "platform/core/DebugOutput.h"

#include <QDebug>

namespace {
std::function<void(const QString&)>& Sink() {
    static std::function<void(const QString&)> sink;
    return sink;
}
}  // namespace

void DebugOutput(const QString& line) {
    if (Sink())
        Sink()(line);
    else
        qDebug().noquote() << line;
}

void SetDebugSink(std::function<void(const QString&)> sink) {
    Sink() = std::move(sink);
}
