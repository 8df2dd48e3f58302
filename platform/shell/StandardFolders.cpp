#include "platform/shell/StandardFolders.h"

#include <QByteArray>
#include <QDir>

#include <utility>
#include <vector>

namespace StandardFolders {

bool isUsable(const QString& folder)
{
    return !folder.isEmpty() && QDir::isAbsolutePath(folder);
}

QString writableLocation(QStandardPaths::StandardLocation location)
{
    // Qt takes the variables as they stand, so those that hold a relative path are out of the
    // environment while it looks, and given back afterwards (the error report lists them as set).
    std::vector<std::pair<const char*, QByteArray>> hidden;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty() && !isUsable(value)) {
            hidden.emplace_back(name, qgetenv(name));
            qunsetenv(name);
        }
    }
    const QString folder = QStandardPaths::writableLocation(location);
    for (const auto& [name, value] : hidden)
        qputenv(name, value);
    return folder;
}

} // namespace StandardFolders
