#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

namespace IdleTime {

// How long the user has not used the keyboard or the mouse, in seconds, as the desktop reports it:
// the X server's screen-saver extension on X11, the session bus's freedesktop or GNOME idle
// monitor elsewhere. Nothing where the desktop reports no idle time.
std::optional<qint64> Seconds();

// Makes Seconds() answer from `source` until ResetSource(); tests use it to be away.
void SetSource(std::function<std::optional<qint64>()> source);
void ResetSource();

}  // namespace IdleTime
