/*
 * Replaces PATH and the XDG data folders of the test process with folders in a temporary
 * directory, and puts the old values back at the end. The stub programs are shell scripts that
 * report through marker files named after them, which argumentsOf() and ended() look for. The
 * environment belongs to the whole process, so objects whose lives overlap must end in reverse
 * order.
 */
#include "tests/support/StubDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

std::optional<QByteArray> take(const char* name, const QString& value)
{
    // An empty optional means the variable was not set, which restore() must tell apart from one
    // set to an empty text.
    std::optional<QByteArray> old;
    if (qEnvironmentVariableIsSet(name))
        old = qgetenv(name);
    qputenv(name, value.toLocal8Bit());
    return old;
}

void restore(const char* name, const std::optional<QByteArray>& old)
{
    if (old)
        qputenv(name, *old);
    else
        qunsetenv(name);
}

} // namespace

StubDesktop::StubDesktop()
{
    const QString bin = m_dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QDir().mkpath(m_dir.filePath(QStringLiteral("home/applications")));
    QDir().mkpath(dataFolder() + QStringLiteral("/applications"));
    // Has to be looked up before PATH is replaced below, since afterwards the search would see
    // only the stub folder.
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    EXPECT_FALSE(sleep.isEmpty());
    QFile::link(sleep, bin + QStringLiteral("/sleep"));
    m_path = take("PATH", bin);
    m_dataHome = take("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("home")));
    m_dataDirs = take("XDG_DATA_DIRS", dataFolder());
}

StubDesktop::~StubDesktop()
{
    restore("PATH", m_path);
    restore("XDG_DATA_HOME", m_dataHome);
    restore("XDG_DATA_DIRS", m_dataDirs);
}

void StubDesktop::writeProgram(const QString& name, const QString& script)
{
    QFile file(m_dir.filePath(QStringLiteral("bin/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void StubDesktop::setHtmlHandler(const QString& id)
{
    writeProgram(QStringLiteral("xdg-mime"),
                 QStringLiteral("#!/bin/sh\n"
                                "[ \"$1 $2 $3\" = 'query default text/html' ] || exit 1\n"
                                "printf '%s\\n' '%1'\n")
                     .arg(id));
}

void StubDesktop::addEntry(const QString& id, const QString& keys)
{
    // The id may name a subfolder, so the entry's own parent folder is created as well.
    const QString path = dataFolder() + QStringLiteral("/applications/") + id;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A second group follows the keys, so a reader that runs on past the [Desktop Entry] group
    // meets Exec=never.
    file.write("[Desktop Entry]\nType=Application\n" + keys.toUtf8() + "\n\n[Desktop Action new]\nExec=never\n");
}

void StubDesktop::addProgram(const QString& name, int code, double seconds)
{
    // Shell built-ins only: PATH holds nothing else.
    const QString notes = m_dir.filePath(name);
    // The order of the markers matters: .started appears only after .args is written in full, and
    // .ended only after the sleep.
    writeProgram(name, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.args'\n: > '%1.started'\nsleep %2\n: > '%1.ended'\nexit %3\n")
                           .arg(notes)
                           .arg(seconds)
                           .arg(code));
}

void StubDesktop::removeProgram(const QString& name)
{
    QFile::remove(m_dir.filePath(QStringLiteral("bin/") + name));
}

std::optional<QStringList> StubDesktop::argumentsOf(const QString& name) const
{
    QFile file(m_dir.filePath(name + QStringLiteral(".args")));
    if (!QFile::exists(m_dir.filePath(name + QStringLiteral(".started"))) || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    // Removes the line end after the last argument, which would otherwise give an extra empty
    // item. A start without arguments yields one empty string, because printf still prints one
    // line.
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool StubDesktop::ended(const QString& name) const
{
    return QFile::exists(m_dir.filePath(name + QStringLiteral(".ended")));
}
