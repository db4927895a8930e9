/*
 * Asks for the idle time in a fixed order: an installed source first, then the X server, then the
 * session bus. The helpers for X11 and the bus answer in milliseconds, which Seconds() turns into
 * seconds, and an empty optional from a helper means that it had no count to give. The source
 * lives in a function-local static that SetSource() and ResetSource() change.
 */
#include "platform/IdleTime.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace {

constexpr qint64 kMillisecondsPerSecond = 1000;

std::function<std::optional<qint64>()>& TestSource() {
    static std::function<std::optional<qint64>()> source;
    return source;
}

// The X server's own count, where the program runs on X11 and the server has the extension.
std::optional<qint64> X11IdleMilliseconds() {
    // Both the application object and its X11 interface can be absent, the latter on Wayland for
    // example.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    int event = 0;
    int error = 0;
    if (!display || !XScreenSaverQueryExtension(display, &event, &error))
        return std::nullopt;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    if (!info)
        return std::nullopt;
    // Filled only when the query succeeds, so that a failed one still passes XFree() below.
    std::optional<qint64> idle;
    if (XScreenSaverQueryInfo(display, DefaultRootWindow(display), info))
        idle = qint64(info->idle);
    XFree(info);
    return idle;
}

// A desktop's idle monitor on the session bus: the freedesktop screen saver (KDE and others),
// then GNOME's.
std::optional<qint64> BusIdleMilliseconds() {
    const struct {
        const char* service;
        const char* path;
        const char* interface;
        const char* method;
    } kMonitors[] = {
        {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
         "GetSessionIdleTime"},
        {"org.gnome.Mutter.IdleMonitor", "/org/gnome/Mutter/IdleMonitor/Core", "org.gnome.Mutter.IdleMonitor",
         "GetIdletime"},
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // A monitor that is absent or answers with an error makes way for the next one.
    for (const auto& m : kMonitors) {
        QDBusInterface monitor(QLatin1String(m.service), QLatin1String(m.path), QLatin1String(m.interface),
                               bus);
        if (!monitor.isValid())
            continue;
        const QDBusMessage reply = monitor.call(QLatin1String(m.method));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return reply.arguments().constFirst().toLongLong();
    }
    return std::nullopt;
}

}  // namespace

namespace IdleTime {

std::optional<qint64> Seconds() {
    // The source's answer is final and already in seconds; an empty one does not fall through to
    // the desktop.
    if (TestSource())
        return TestSource()();
    std::optional<qint64> milliseconds = X11IdleMilliseconds();
    if (!milliseconds)
        milliseconds = BusIdleMilliseconds();
    if (!milliseconds)
        return std::nullopt;
    // Whole seconds, rounded down: 59999 ms gives 59.
    return *milliseconds / kMillisecondsPerSecond;
}

void SetSource(std::function<std::optional<qint64>()> source) {
    TestSource() = std::move(source);
}

void ResetSource() {
    TestSource() = nullptr;
}

}  // namespace IdleTime
