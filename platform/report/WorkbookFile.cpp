#include "platform/report/WorkbookFile.h"

#include "platform/files/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace report {

bool saveWorkbook(const QString& path, const std::function<lxw_error(lxw_workbook*)>& fill, QString& error)
{
    // The library opens its file, and its own temporary files, by name: only in a folder that
    // nobody else may enter can no other user swap a link in for them. The folder goes with
    // everything in it on every way out.
    QTemporaryDir own(QDir(QDir::tempPath()).filePath(QStringLiteral("quorvane-export-XXXXXX")));
    if (!own.isValid()) {
        error = own.errorString();
        return false;
    }
    const QByteArray folder = QFile::encodeName(own.path());
    const QString made = own.filePath(QStringLiteral("export.xlsx"));
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(folder.constData());
    lxw_workbook* workbook = workbook_new_opt(QFile::encodeName(made).constData(), &options);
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
    QByteArray bytes;
    if (SharedFile::read(made, bytes, error) != SharedFile::ReadOutcome::Read)
        return false;
    return SharedFile::write(path, bytes, error);
}

}  // namespace report
