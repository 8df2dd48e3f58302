#pragma once

#include <QString>

// The lock file beside a shared database file: whoever creates it may change the database. It is
// a profile file with one section [Lock]; the holder's identifier is also kept in the holder's own
// qvane.ini ([Lock] LockID), which is how a program recognises its own lock.

enum TLockResult { lrAcquired = 0, lrInUse = 1, lrOwned = 2, lrCorrupt = 3 };
enum TReleaseResult { rrReleased = 0, rrFailed = 1, rrNotOwner = 2 };

inline constexpr int NoLockID = -1;

// The database path with its extension replaced by ".lck" (appended when there is none).
QString LockFileName(const QString& databasePath);
// A random identifier from 0 to 2^31 - 2.
int NewLockID();
// Makes the lock file (never over an existing one) and the holder's copy; true only when both
// read back as `lockID`.
bool CreateLockFile(const QString& lockFile, const QString& username, int lockID);
bool IsValidLockFile(const QString& lockFile);
bool OwnsLock(const QString& lockFile);
QString GetLockUsername(const QString& lockFile);
TLockResult TryLockDatabase(const QString& lockFile, const QString& username);
TReleaseResult ReleaseLock(const QString& lockFile, bool force);

// The message of every lock error, in the user's language.
QString LockErrorText();
// Every lock error counts; while quiet, errors are counted but not shown (the retry timer uses this
// so that a lock that cannot be made is not reported again every ten seconds).
int LockErrorCount();
void SetLockErrorsQuiet(bool quiet);
