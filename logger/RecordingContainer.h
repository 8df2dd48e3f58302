#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// The recording file on disk: a ZIP archive whose one entry "data.vld" holds the recording text,
// encrypted under the build's fixed container password. A file that is no such archive is read as
// the plain text. Every write replaces the file whole, after a ".bak" copy of the old one.
namespace RecordingContainer {

// Largest file and entry that are read; anything larger is refused rather than loaded.
constexpr qint64 MaxFileSize = 256LL * 1024 * 1024;

// The ".bak" path beside a recording: the extension replaced (site.vld gives site.bak).
QString backupPath(const QString& path);

// The container password; for the container itself and its tests, never shown or logged.
QByteArray password();

// Writes `text` (the whole file text) as the container, or as plain text when the container
// cannot be made. False, after the detailed message, when neither could be written.
bool SaveDataFileBytes(const QString& path, const QByteArray& text);
// Why a load gave nothing.
enum class LoadFailure { None, Unreadable, TooLarge };

// The message for a file refused for its size (MaxFileSize bytes, MaxLines lines).
void showTooLarge();

// Reads the entry of the container, or the whole file when it is no readable container. False,
// after the detailed message, when the file cannot be read at all or is larger than a recording
// can be (`why` then tells which).
bool LoadDataFileBytes(const QString& path, QByteArray& text, LoadFailure* why = nullptr);

// Line-list forms: each line 8-bit in the code page, every line ended by CR LF.
bool SaveDataFileStrings(const QString& path, const QStringList& lines, int codePage = 1252);
bool LoadDataFileStrings(const QString& path, QStringList& lines, int codePage = 1252);

// The lines of a text; CR, LF or CR LF end a line. The views point into `text`.
QList<QByteArrayView> splitLines(const QByteArray& text);

} // namespace RecordingContainer
