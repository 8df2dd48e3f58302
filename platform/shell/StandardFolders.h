#pragma once

#include <QStandardPaths>
#include <QString>

// The user's folders as the desktop's base-folder variables name them (XDG_DATA_HOME,
// XDG_CONFIG_HOME, XDG_RUNTIME_DIR, XDG_DATA_DIRS). Only an absolute path is a valid value: a
// relative one is ignored as if the variable were unset, so the default stands in. Taken as it
// stands it would put the user's settings, the documents folder it names or the instance socket
// under whatever folder the program happened to be started in.
namespace StandardFolders {

// QStandardPaths::writableLocation(location), with each of those variables that holds a relative
// path counted as unset.
QString writableLocation(QStandardPaths::StandardLocation location);

// Whether `folder`, the value of one of those variables or an entry of XDG_DATA_DIRS, may be used.
bool isUsable(const QString& folder);

} // namespace StandardFolders
