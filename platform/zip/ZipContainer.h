#pragma once

#include <QByteArray>
#include <QString>

// A ZIP archive held in memory with one entry, over libzip: deflate at zlib's normal level (or
// stored when deflate does not make the entry smaller) and the traditional PKWARE password
// encryption. libzip writes and reads the archive and does the encryption; a deflated entry's
// data are deflated and inflated with zlib in one pass each, and its CRC worked out here. The
// caller does the file input and output, so that a file is only ever replaced whole.
namespace ZipContainer {

enum class Status {
    Ok,
    NotAnArchive,   // the bytes are no ZIP archive
    EntryMissing,   // an archive without the requested entry
    WrongPassword,  // the entry is encrypted with another password
    Damaged,        // an archive whose structure or data does not check out
    TooLarge,       // the entry would unpack to more than the caller allows
    Failed,         // any other failure of the library
};

// A short English description of a status, never holding the password.
QString statusText(Status status);

// Builds an archive holding `data` as the one entry `entryName`, encrypted with `password` (none
// when empty).
Status pack(const QByteArray& data, const QString& entryName, const QByteArray& password,
            QByteArray& archive);

// Extracts the entry `entryName` (exact name) of `archive`. An entry larger than `maxSize` bytes is
// refused before it is unpacked.
Status unpack(const QByteArray& archive, const QString& entryName, const QByteArray& password,
              QByteArray& data, qint64 maxSize);

} // namespace ZipContainer
