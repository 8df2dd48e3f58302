#pragma once

#include "common/SettingsFile.h"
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
    QFile::remove(userDir + "qvane.ini");
    SettingsFile ini(userDir + "qvane.ini", false);
    ini.writeInteger("Language", "LanguageCode", language);
    ini.writeInteger("Paper", "Size", 0);
    ini.writeString("Lock", "Username", "Pat Jones");
    ini.writeString("Lock", "Company", "Acme");
    ini.writeInteger("Comms", "Port", 3);
    ini.writeInteger("General", "ShowTips", 0);
    ini.writeString("Database", "DBLocation", db);
    ini.readBytes(ini.toBytes() + extraSections);
    ini.save();
    return db;
}
