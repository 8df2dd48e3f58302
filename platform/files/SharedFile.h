#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

// Saving a file that other users of a shared folder also read and write (the equipment database,
// the calibration register, docket settings, recordings). A save replaces the whole content and
// never leaves a mixed or truncated file, even when the program is killed in the middle: the new
// content goes into a temporary file created beside the old one (in the folder the file really is
// in), is flushed to disk and renamed over the old file, so that a reader without the lock sees
// either the old or the new file. The new file keeps the old one's permission bits (never a set-id
// or sticky bit) and, where this user may give it, its group (a setgid folder gives its own group
// anyway); its owner becomes the saver unless the saver may give it to the old owner.
//
// Nothing another user of the folder plants is acted on:
//  - a file this user may not write is not replaced (whoever may write it still can afterwards);
//  - a link at the file's name is followed only when it is this user's own link (whether or not
//    it leads anywhere); another user's is refused;
//  - a fifo, socket, device or folder at the name (or where this user's link leads) is refused,
//    never opened and never replaced;
//  - the temporary file is created only where no file of its name exists, and never through a link.
// Temporary files end in ".qvtmp", never in a name that a file search of the program lists.
namespace SharedFile {

// Writes `bytes` as the whole content of `path` (made when missing). False with `error` when the
// file could not be written; the old file is then as it was. The error names the folder and the
// cause (in the program's language once setTextTranslator() has been called). The first save into
// a folder that this run has not cleared yet also clears it (see clearLeftovers()); later saves
// there do not list the folder again. A failed save removes the temporary file it made.
bool write(const QString& path, const QByteArray& bytes, QString& error);

// Writes as write() does, but the file, new or replaced, gets `mode` less the umask: a copy that is
// to be as readable as the file it copies (see readWriteBitsOf()) and no more.
bool writeCopy(const QString& path, const QByteArray& bytes, unsigned mode, QString& error);

// A file that arrives in parts, as a download does, and takes its name only once it is whole,
// under write()'s rules: the name is checked before anything arrives and again when the file is
// put in place, and what stands there (the file this user's own link leads to) is replaced at once.
class StreamedFile {
public:
    StreamedFile();
    ~StreamedFile();  // a file not committed is removed
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Refuses `path` where write() would, else makes the temporary file, named by `pattern` with
    // its "XXXXXX" replaced by letters and digits, in the real folder of the file to be replaced:
    // only where no file of that name exists and never through a link, readable by this user alone.
    // False with `error`; nothing is made then.
    bool open(const QString& path, const QString& pattern, QString& error);
    // Where the parts go while the file is open.
    QIODevice& device();
    QString temporaryPath() const;
    // Puts the whole file in place as write() does (the name looked at again, the old file's bits
    // and owner, or the mode of a new file). `placed`, when given, receives the file replaced.
    // False with `error`; the temporary file is gone then too.
    bool commit(QString& error, QString* placed = nullptr);
    // Removes the temporary file.
    void discard();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The file that write() of `path` replaces: `path` in its real folder, after this user's own links
// at its name. Empty with `error` where write() would refuse the name (another user's link).
QString replacedFile(const QString& path, QString& error);

// Removes the file at `path` (a link there is not followed) only while it is still a regular file
// of this user's holding exactly `bytes`: a file the program wrote for a while and clears away
// afterwards, never whatever was put there since. True when it was removed.
bool removeWrittenFile(const QString& path, const QByteArray& bytes);

// Whether anything stands at `path`: a file, a folder, or a link even when it names nothing (a
// link is not followed). A name taken so is no free name for a new file.
bool nameTaken(const QString& path);

// Gives the file at `from` the name `to` in one step, only where nothing at all stands at `to` (no
// file, no folder, no link even when it names nothing, which is never followed): what another user
// put there is left as it is, and the file then keeps its own name. True when it was renamed.
bool renameToFreeName(const QString& from, const QString& to);

enum class CreateOutcome { Created, Exists, Failed };
// Makes `path` with `bytes` only when no file of that name exists, so that of two programs trying
// at once exactly one succeeds, and the whole content appears at once (a file written beside it is
// linked under the name; an exclusive create stands in where the file system has no links). The
// file gets `mode` less the process's umask: by default creationMode(), so every user who can read
// the folder can read it.
CreateOutcome createExclusive(const QString& path, const QByteArray& bytes, QString& error, unsigned mode = 0666);

// The mode a new file gets so that everybody who can read its folder can read it: rw for all, less
// the process's umask.
unsigned creationMode();

// The read and write bits of the file at `path` (following links), for a copy that is to be as
// readable as the file it copies; 0 when nothing can be read there.
unsigned readWriteBitsOf(const QString& path);

// Removes the temporary files that interrupted saves of this user left in `folder`: only a regular
// file (not a link) owned by this user, of a name that a save here gives, whose save has ended (its
// process of this computer is gone, or it is from another computer and at least ten minutes old).
// Everything else is left alone; nothing is ever written or created from a leftover. Returns the
// paths removed. The folder then counts as cleared for the rest of the run.
QStringList clearLeftovers(const QString& folder);

// Forgets which folders this run has cleared, so that the next save into each clears it again
// (for tests, which stand for many starts in one process).
void forgetClearedFolders();

enum class ReadOutcome { Read, Missing, NotRegular, Failed };
// Reads the whole of `path` (links followed) into `bytes`, but only when it is a regular file: a
// fifo, a device, a socket or a folder at the name, planted by anybody who may write the folder,
// is refused without being opened (so a reader never waits for a fifo's writer, never toggles a
// serial device's control lines and never gains a controlling terminal), and so is one swapped in
// between the look and the open. `error` is the cause of anything but Read: the system's own words
// for a missing or unreadable file, folderText() for a folder, else notRegularText(). A file
// larger than `maxBytes` (when it is not negative) is read no further than that. `owner`, when
// given, receives the owner's user id of the file read.
ReadOutcome read(const QString& path, QByteArray& bytes, QString& error, qint64 maxBytes = -1,
                 unsigned* owner = nullptr);
// Opens `file` (its fileName()) for reading as read() does, for a reader that takes the file in
// parts; false with `error` (and `outcome`, when given) where read() would give no Read.
bool openForReading(QFile& file, QString& error, ReadOutcome* outcome = nullptr);
// The same for a reader that only needs the bytes: empty where read() gives no Read.
QByteArray readBytes(const QString& path);
// The cause that read() and write() give for `path` when it is no regular file; a folder has its
// own, in the system's words: "<path>: Is a directory".
QString notRegularText(const QString& path);
QString folderText(const QString& path);

// Reads `path` as read() does, for a reader whose bytes leave this user's hands (the support
// report): only when no link of another user stands at the name or in the chain of links followed
// from it (the folders on the way are followed as a save follows them), for such a link may lead
// to any file this user can read. Refused so, nothing is read, `foreignLink` is set and the outcome
// is Failed with the link's cause. A regular file so reached is read whoever owns it.
ReadOutcome readFollowingOwnLinks(const QString& path, QByteArray& bytes, QString& error, bool& foreignLink);

// True for the names of the temporary files made here.
bool isLeftoverName(const QString& fileName);

// Gives the texts of this module's errors to `translate` (the program's language). Until it is
// set they stay in English.
void setTextTranslator(QString (*translate)(const char* text));

} // namespace SharedFile
