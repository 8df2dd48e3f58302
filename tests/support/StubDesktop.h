#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A desktop made of stubs while the object lives: PATH holds only its own programs (and `sleep`,
// which the watch of a started program uses), XDG_DATA_HOME and XDG_DATA_DIRS only its own
// desktop entries, so that no program or entry of the machine running the test takes part.
class StubDesktop {
public:
    StubDesktop();
    ~StubDesktop();
    StubDesktop(const StubDesktop&) = delete;
    StubDesktop& operator=(const StubDesktop&) = delete;

    // An `xdg-mime` that names the desktop entry `id` as the program for text/html.
    void setHtmlHandler(const QString& id);
    // The desktop entry file `id` (a path under applications/), its [Desktop Entry] group of `keys`
    // (one "Key=value" a line).
    void addEntry(const QString& id, const QString& keys);
    // A program `name` that notes its arguments and exits with `code` after `seconds`.
    void addProgram(const QString& name, int code = 0, double seconds = 0);
    void removeProgram(const QString& name);

    // The arguments `name` was started with, once it has noted them; none while it has not.
    std::optional<QStringList> argumentsOf(const QString& name) const;
    // Whether `name` has ended (it notes that before it exits).
    bool ended(const QString& name) const;
    QString dataFolder() const { return m_dir.filePath(QStringLiteral("share")); }

private:
    void writeProgram(const QString& name, const QString& script);

    QTemporaryDir m_dir;
    std::optional<QByteArray> m_path, m_dataHome, m_dataDirs;
};
