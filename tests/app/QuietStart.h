#pragma once

#include "database/DatabaseRecord.h"
#include "database/FileLock.h"

#include "tests/support/TestFiles.h"

#include <QFile>
#include <QString>

// Settings and an empty equipment database with which the main window starts without asking
// anything: language, paper size, user and company, port and tips are answered, and the database
// is qvane.db in the documents folder (its lock file removed). `extraSections` is appended to the
// settings as it stands. Returns the database's path.
inline QString WriteQuietStart(const QString& userDir, const QString& docsDir, int language = 2,
                               const QByteArray& extraSections = {})
{
    const QString db = docsDir + "qvane.db";
    QFile::remove(LockFileName(db));
    writeBytes(db, DBFile::encodeRecord(TDBRec::placeholder()));
    writeBytes(userDir + "qvane.ini",
               "[Language]\r\nLanguageCode=" + QByteArray::number(language)
                   + "\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat Jones\r\nCompany=Acme\r\n[Comms]\r\nPort=3\r\n"
                     "[General]\r\nShowTips=0\r\n[Database]\r\nDBLocation="
                   + db.toUtf8() + "\r\n" + extraSections);
    return db;
}
