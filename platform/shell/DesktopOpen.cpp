#include "platform/shell/DesktopOpen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace DesktopOpen {

QObject* openFile(const QString& path, std::function<void()> failed, int watchMs)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open often runs the browser in its own process, so it is started behind a small shell
    // that gives its exit status while it ends within the watch and otherwise leaves it running
    // by itself: a QProcess ends its child when it is destroyed, which would close the browser
    // with this program. The path is an argument, never part of the script.
    const QString script = QStringLiteral(
        "xdg-open \"$1\" & p=$!\n"
        "i=0\n"
        "while [ \"$i\" -lt \"$2\" ]; do\n"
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
                   {QStringLiteral("-c"), script, QStringLiteral("sh"), path,
                    QString::number(std::max(1, watchMs / 100))});
    return process;
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        failed();
    return nullptr;
#endif
}

} // namespace DesktopOpen
