#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;

namespace DesktopOpen {

// Starts `command` (program, then its arguments) without waiting for it, and calls `failed` when it
// cannot start or ends with an error within `watchMs` milliseconds. A program still running by then
// is left to run on its own; closing this program does not end it.
// Gives the object that watches it (it deletes itself when the watch ends).
QObject* startWatched(const QStringList& command, std::function<void()> failed, int watchMs = 5000);

// What the Exec line of a desktop entry needs besides itself to be expanded.
struct DesktopEntry {
    QString path;  // the entry's own file (%k)
    QString name;  // Name (%c)
    QString icon;  // Icon (%i)
};

// The program and arguments of a desktop entry's Exec value (as read from the file, its string
// escapes still in it) for opening the local file `file`: quoting undone and the field codes
// expanded (%f and %F the file's path, %u and %U its URL), the URL added at the end where the
// line has no field code for a file. Empty when the line is malformed or names no program.
std::optional<QStringList> execCommand(const QString& exec, const QString& file, const DesktopEntry& entry = {});

// The graphical web browser that opens the local file `file`: the desktop's program for HTML pages
// (`xdg-mime query default text/html`) when its desktop entry is a web browser's that needs no
// terminal, else `x-www-browser`; never a console browser or an editor. Empty when there is none.
std::optional<QStringList> browserCommand(const QString& file);

// Opens the local HTML page `path` in the graphical web browser of browserCommand(), and calls
// `failed` when there is none (at once; then it gives nullptr) or when it ends with an error within
// `watchMs` milliseconds. Elsewhere than on a free desktop, the desktop opens the page itself.
QObject* openInBrowser(const QString& path, std::function<void()> failed, int watchMs = 5000);

} // namespace DesktopOpen
