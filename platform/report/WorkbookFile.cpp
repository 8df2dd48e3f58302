#include "platform/report/WorkbookFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace report {

int newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<int>(0666 & ~mask);
}

bool saveWorkbook(const QString& path, const std::function<lxw_error(lxw_workbook*)>& fill, QString& error)
{
    // The library writes to a name of its own choosing: a temporary file beside the target.
    const QFileInfo target(path);
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".export-XXXXXX.xlsx")));
    if (!temp.open()) {
        error = temp.errorString();
        return false;
    }
    temp.close();
    const QByteArray tempName = QFile::encodeName(temp.fileName());
    const QByteArray targetName = QFile::encodeName(target.absoluteFilePath());

    lxw_workbook* workbook = workbook_new(tempName.constData());
    if (!workbook) {
        error = QStringLiteral("The spreadsheet could not be created.");
        return false;
    }
    lxw_error status = fill(workbook);
    const lxw_error closed = workbook_close(workbook);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(status));
        return false;
    }
    struct stat existing {};
    const mode_t mode = ::stat(targetName.constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                      : static_cast<mode_t>(newFileMode());
    if (::chmod(tempName.constData(), mode) != 0 || std::rename(tempName.constData(), targetName.constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temp.setAutoRemove(false);  // it is the target now
    return true;
}

}  // namespace report
