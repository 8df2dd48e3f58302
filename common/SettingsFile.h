#pragma once

#include "platform/ini/ProfileFile.h"

#include <QByteArray>
#include <QString>

// qvane.ini, opened by everything that reads or writes it. The file is UTF-8; an older
// installation's file that is not valid UTF-8 is read in the code page of its own
// [Language] LanguageCode, and written in UTF-8 from then on. Every writer rewrites the whole
// file, so one writer in another text would damage what the others wrote: hence this one type.
class SettingsFile : public ProfileFile {
public:
    explicit SettingsFile(QString path, bool autoSave = true);
};

// The text of a settings file's bytes, read as SettingsFile reads them (for showing it whole).
QString DecodeSettingsText(const QByteArray& bytes);

// The code page in which an older file of this program (docket.ini, calibration.dat) that is not
// valid UTF-8 is read: that of the language in use.
int ProgramLegacyCodePage();
// The text of a file that only this program writes and people read: UTF-8, or an older 8-bit
// file in the code page of the language in use.
QString DecodeProgramText(const QByteArray& bytes);
// A profile file that only this program writes (docket.ini): UTF-8, an older one read as above.
ProfileFile OpenProgramProfile(const QString& path, bool autoSave = true);
