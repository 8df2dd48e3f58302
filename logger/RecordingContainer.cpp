#include "logger/RecordingContainer.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "logger/RecordingPassword.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"
#include "platform/zip/ZipContainer.h"

#include <QFileInfo>


namespace RecordingContainer {
namespace {

const QString kEntryName = QStringLiteral("data.vld");

bool writeWhole(const QString& path, const QByteArray& bytes, QString& error)
{
    return SharedFile::write(path, bytes, error);
}

// The old file is kept as ".bak"; a failure here never stops the save.
void makeBackup(const QString& path)
{
    const QString backup = backupPath(path);
    // The file the save replaces: never what another user's link at its name points to, which
    // the copy would hand to everybody who can read the folder.
    QString error;
    const QString old = SharedFile::replacedFile(path, error);
    if (old.isEmpty() || QFileInfo(backup) == QFileInfo(path))
        return;
    // Only a regular file is copied: a fifo at the name would never answer, a device is no recording.
    QByteArray bytes;
    if (SharedFile::read(old, bytes, error) != SharedFile::ReadOutcome::Read)
        return;
    // Saved as every shared file is, as readable as the old and no more: an earlier backup is
    // replaced at once, and another user's link or a special file at the name is left as it is.
    SharedFile::writeCopy(backup, bytes, SharedFile::readWriteBitsOf(old), error);
}

void showSaveError(const QString& error)
{
    MessageDlgEx(Translate("An error occurred while saving the File.  Please ensure that:-") + '\r'
                     + Translate(
                         "- You have read and write permissions for the Folder you are trying to save to.")
                     + QStringLiteral("\r\r") + Translate("Error") + QStringLiteral(" - ") + error,
                 MsgIcon::Error, MsgButtons::OK);
}

void showOpenError(const QString& error)
{
    MessageDlgEx(Translate("An error occurred while opening the File.  Please ensure that:-") + '\r'
                     + Translate(
                         "- You have read and write permissions for the Folder you are trying to open from.")
                     + QStringLiteral("\r\r") + Translate("Error") + QStringLiteral(" - ") + error,
                 MsgIcon::Error, MsgButtons::OK);
}

} // namespace

void showTooLarge()
{
    MessageDlgEx(Translate("This file is too large to be a recording and was not opened."),
                 MsgIcon::Error, MsgButtons::OK);
}

QString backupPath(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty() || info.fileName() == QLatin1Char('.') + suffix)
        return path + QStringLiteral(".bak");
    return path.left(path.size() - suffix.size()) + QStringLiteral("bak");
}

QByteArray password()
{
    return QByteArrayLiteral(QUORVANE_RECORDING_PASSWORD);
}

bool SaveDataFileBytes(const QString& path, const QByteArray& text)
{
    makeBackup(path);
    QByteArray archive;
    QString error;
    if (ZipContainer::pack(text, kEntryName, password(), archive) == ZipContainer::Status::Ok
        && writeWhole(path, archive, error))
        return true;
    if (writeWhole(path, text, error))
        return true;
    showSaveError(error);
    return false;
}

bool LoadDataFileBytes(const QString& path, QByteArray& text, LoadFailure* why)
{
    text.clear();
    const auto fail = [why](LoadFailure failure) {
        if (why)
            *why = failure;
        return false;
    };
    if (why)
        *why = LoadFailure::None;
    // Only a regular file is opened: a fifo or a device at the name is refused with its cause.
    QByteArray bytes;
    QString error;
    if (SharedFile::read(path, bytes, error, MaxFileSize + 1) != SharedFile::ReadOutcome::Read) {
        showOpenError(error);
        return fail(LoadFailure::Unreadable);
    }
    if (bytes.size() > MaxFileSize) {
        showTooLarge();
        return fail(LoadFailure::TooLarge);
    }
    const ZipContainer::Status status = ZipContainer::unpack(bytes, kEntryName, password(), text, MaxFileSize);
    if (status == ZipContainer::Status::TooLarge) {
        showTooLarge();
        return fail(LoadFailure::TooLarge);
    }
    if (status != ZipContainer::Status::Ok)
        text = bytes;
    return true;
}

bool SaveDataFileStrings(const QString& path, const QStringList& lines, int codePage)
{
    QByteArray text;
    for (const QString& line : lines) {
        text += CodePage::fromUnicode(line, codePage);
        text += "\r\n";
    }
    return SaveDataFileBytes(path, text);
}

bool LoadDataFileStrings(const QString& path, QStringList& lines, int codePage)
{
    QByteArray text;
    if (!LoadDataFileBytes(path, text))
        return false;
    for (QByteArrayView line : splitLines(text))
        lines.append(CodePage::toUnicode(line.toByteArray(), codePage));
    return true;
}

QList<QByteArrayView> splitLines(const QByteArray& text)
{
    QList<QByteArrayView> lines;
    lines.reserve(text.size() / 8 + 16);  // a rough guess; the list grows past it when needed
    const char* data = text.constData();
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char ch = data[i];
        if (ch != '\r' && ch != '\n')
            continue;
        lines.append(QByteArrayView(data + start, i - start));
        if (ch == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(QByteArrayView(data + start, size - start));
    return lines;
}

} // namespace RecordingContainer
