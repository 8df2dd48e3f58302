#pragma once

#include <QString>

#include <functional>

class QObject;

namespace DesktopOpen {

// Opens a local file in the desktop's program for it (xdg-open) without waiting for that program,
// and calls `failed` when the opener ends with an error within `watchMs` milliseconds: no program
// for the file, or none that could start. An opener still running by then has started one, which
// is left to run on its own; closing this program does not end it.
// Gives the object that watches the opener (it deletes itself when the watch ends), or nullptr
// where the desktop is asked at once (then `failed` has been called already when it refused).
QObject* openFile(const QString& path, std::function<void()> failed, int watchMs = 5000);

} // namespace DesktopOpen
