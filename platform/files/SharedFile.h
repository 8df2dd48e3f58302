#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Saving a file that other users of a shared folder also read and write (the equipment database,
// the calibration register, docket settings, recordings). A save replaces the whole content, keeps
// the file's group and permissions (and its owner wherever this user may give it away), and never
// leaves a truncated file, even when the program is killed in the middle:
//  - normally the new content goes into a temporary file beside the old one, which is given the
//    old file's owner, group and mode and is then renamed over it, so that a reader without the
//    lock sees either the old or the new file;
//  - where the temporary file cannot be given the old group (the user is not in it) or cannot be
//    made at all (the folder is not writable but the file is), the file is rewritten in place after
//    a complete backup copy, from which the next start restores it should the rewrite be cut short.
// Temporary and backup files end in ".qvtmp" and ".qvbackup", never in a name that a file search
// of the program lists.
namespace SharedFile {

// Writes `bytes` as the whole content of `path` (made when missing). False with `error` when the
// file could not be written; the old file is then as it was.
bool write(const QString& path, const QByteArray& bytes, QString& error);

enum class CreateOutcome { Created, Exists, Failed };
// Makes `path` with `bytes` only when no file of that name exists, so that of two programs trying
// at once exactly one succeeds, and the whole content appears at once (a file written beside it is
// linked under the name; an exclusive create stands in where the file system has no links). The
// file gets creationMode(), so every user who can read the folder can read it.
CreateOutcome createExclusive(const QString& path, const QByteArray& bytes, QString& error);

// The mode a new file gets so that everybody who can read its folder can read it: rw for all, less
// the process's umask.
unsigned creationMode();

// Clears what interrupted saves left in `folder`: removes their temporary files and restores each
// file whose in-place rewrite was cut short from its backup copy. Leftovers of a save that may still
// be running (a live process of this computer, or one of another computer less than ten minutes
// old) are left alone. Returns the paths restored from a backup.
QStringList clearLeftovers(const QString& folder);

// True for the names of the temporary and backup files made here.
bool isLeftoverName(const QString& fileName);

} // namespace SharedFile
