#include "platform/shell/DesktopOpen.h"

#include "platform/files/SharedFile.h"
#include "platform/shell/StandardFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace DesktopOpen {

QObject* startWatched(const QStringList& command, std::function<void()> failed, int watchMs)
{
    // The program is started behind a small shell that gives its exit status while it ends within
    // the watch and otherwise leaves it running by itself: a QProcess ends its child when it is
    // destroyed, which would close the browser with this program. The command is arguments of
    // the shell, never part of its script.
    const QString script = QStringLiteral(
        "n=$1; shift\n"
        "\"$@\" & p=$!\n"
        "i=0\n"
        "while [ \"$i\" -lt \"$n\" ]; do\n"
        "  if ! kill -0 \"$p\" 2>/dev/null; then wait \"$p\"; exit $?; fi\n"
        "  sleep 0.1; i=$((i + 1))\n"
        "done\n"
        "exit 0\n");
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            failed();
            process->deleteLater();
        }
    });
    process->start(QStringLiteral("/bin/sh"),
                   QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"),
                               QString::number(std::max(1, watchMs / 100))} +
                       command);
    return process;
}

namespace {

// A desktop entry's string value with its escapes undone (\s, \n, \t, \r, \\).
QString unescapeValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        if (ch != QLatin1Char('\\') || i + 1 == value.size()) {
            out += ch;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's': out += QLatin1Char(' '); break;
        case 'n': out += QLatin1Char('\n'); break;
        case 't': out += QLatin1Char('\t'); break;
        case 'r': out += QLatin1Char('\r'); break;
        case '\\': out += QLatin1Char('\\'); break;
        default: out += ch; out += next; break;  // not a string escape: the Exec quoting's own
        }
    }
    return out;
}

bool isBlank(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n');
}

// The keys of a desktop entry file's [Desktop Entry] group (without the localised ones).
QHash<QString, QString> readEntry(const QString& path)
{
    QHash<QString, QString> keys;
    // Only a regular file is opened, even one swapped in after the entry was found: a fifo there
    // would hold the program in open().
    bool inEntry = false;
    for (const QByteArray& raw : SharedFile::readBytes(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || line.startsWith(QLatin1Char('#')) || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (!key.contains(QLatin1Char('[')) && !keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return keys;
}

// The folders desktop entries are looked up in, the user's first.
QStringList applicationFolders()
{
    // A relative value is no folder of the desktop's: it would name one under the current folder.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (!StandardFolders::isUsable(home))
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home};
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (StandardFolders::isUsable(dir))
            folders << dir;
    }
    for (QString& folder : folders)
        folder = QDir(folder).filePath(QStringLiteral("applications"));
    return folders;
}

// The file of a desktop entry by its id ("vendor-name.desktop" may be vendor/name.desktop).
QString findEntry(const QString& id)
{
    QStringList names{id};
    QString name = id;
    for (qsizetype dash = name.indexOf(QLatin1Char('-')); dash > 0; dash = name.indexOf(QLatin1Char('-'), dash + 1)) {
        name[dash] = QLatin1Char('/');
        names << name;
    }
    for (const QString& folder : applicationFolders())
        for (const QString& candidate : names) {
            const QString path = QDir(folder).filePath(candidate);
            if (QFileInfo(path).isFile())
                return path;
        }
    return {};
}

// The full path of a program as an Exec or TryExec line names it, or empty where there is none.
QString findProgram(const QString& program)
{
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

bool isTrue(const QString& value)
{
    return value == QLatin1String("true") || value == QLatin1String("1");
}

// The command of the desktop entry `id` for the page `file`, when it is a graphical web browser's.
std::optional<QStringList> browserEntryCommand(const QString& id, const QString& file)
{
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return std::nullopt;
    const QString path = findEntry(id);
    if (path.isEmpty())
        return std::nullopt;
    const QHash<QString, QString> keys = readEntry(path);
    const QStringList categories = keys.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // A console browser runs in a terminal; an editor or any other program would show the page's
    // source.
    if (keys.value(QStringLiteral("Type"), QStringLiteral("Application")) != QLatin1String("Application") ||
        isTrue(keys.value(QStringLiteral("Hidden"))) || isTrue(keys.value(QStringLiteral("Terminal"))) ||
        !categories.contains(QLatin1String("WebBrowser")))
        return std::nullopt;
    const QString tryExec = unescapeValue(keys.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && findProgram(tryExec).isEmpty())
        return std::nullopt;
    const DesktopEntry entry{path, unescapeValue(keys.value(QStringLiteral("Name"))),
                             unescapeValue(keys.value(QStringLiteral("Icon")))};
    std::optional<QStringList> command = execCommand(keys.value(QStringLiteral("Exec")), file, entry);
    if (!command)
        return std::nullopt;
    const QString program = findProgram(command->first());
    if (program.isEmpty())
        return std::nullopt;
    (*command)[0] = program;
    return command;
}

// The desktop's program for HTML pages, as xdg-mime names its entry; empty where it names none.
QString htmlHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    const QString output = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    return output.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
}

} // namespace

std::optional<QStringList> execCommand(const QString& exec, const QString& file, const DesktopEntry& entry)
{
    const QString line = unescapeValue(exec);
    const QString url = QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded());
    QStringList args;
    QString current;
    bool quotedPart = false;  // the argument has a quoted part, so it stands even when empty
    bool inQuotes = false;
    bool hasFileCode = false;
    const auto endArgument = [&] {
        if (!current.isEmpty() || quotedPart)
            args << current;
        current.clear();
        quotedPart = false;
    };
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (inQuotes) {
            if (ch == QLatin1Char('\\') && i + 1 < line.size() && QStringLiteral("\"`$\\").contains(line.at(i + 1)))
                current += line.at(++i);
            else if (ch == QLatin1Char('"'))
                inQuotes = false;
            else
                current += ch;
            continue;
        }
        if (isBlank(ch)) {
            endArgument();
        } else if (ch == QLatin1Char('"')) {
            inQuotes = true;
            quotedPart = true;
        } else if (ch == QLatin1Char('\\') && i + 1 < line.size()) {
            current += line.at(++i);
        } else if (ch == QLatin1Char('%') && i + 1 < line.size()) {
            const QChar code = line.at(++i);
            const bool alone = current.isEmpty() && !quotedPart && (i + 1 == line.size() || isBlank(line.at(i + 1)));
            switch (code.unicode()) {
            case 'f': case 'F': current += file; hasFileCode = true; break;
            case 'u': case 'U': current += url; hasFileCode = true; break;
            case 'i':
                if (!entry.icon.isEmpty() && alone)
                    args << QStringLiteral("--icon") << entry.icon;
                else
                    current += entry.icon;
                break;
            case 'c': current += entry.name; break;
            case 'k': current += entry.path; break;
            case '%': current += QLatin1Char('%'); break;
            case 'd': case 'D': case 'n': case 'N': case 'v': case 'm': break;  // no longer used
            default: return std::nullopt;
            }
        } else {
            current += ch;
        }
    }
    if (inQuotes)
        return std::nullopt;
    endArgument();
    if (args.isEmpty() || args.first().isEmpty())
        return std::nullopt;
    if (!hasFileCode)
        args << url;
    return args;
}

std::optional<QStringList> browserCommand(const QString& file)
{
    const QString page = QFileInfo(file).absoluteFilePath();
    const QString handler = htmlHandler();
    if (!handler.isEmpty())
        if (std::optional<QStringList> command = browserEntryCommand(handler, page))
            return command;
    // Debian's choice of graphical browser (its console counterpart is www-browser, never used).
    const QString fallback = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    if (!fallback.isEmpty())
        return QStringList{fallback, QString::fromUtf8(QUrl::fromLocalFile(page).toEncoded())};
    return std::nullopt;
}

QObject* openInBrowser(const QString& path, std::function<void()> failed, int watchMs)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const std::optional<QStringList> command = browserCommand(path);
    if (!command) {
        failed();
        return nullptr;
    }
    return startWatched(*command, std::move(failed), watchMs);
#else
    Q_UNUSED(watchMs);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        failed();
    return nullptr;
#endif
}

} // namespace DesktopOpen
