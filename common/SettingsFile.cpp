/*
 * Settles which code page applies to profile text that is not valid UTF-8: a settings file names
 * its own through its language code, while the program's other files follow the language in use.
 */
#include "common/SettingsFile.h"

#include "common/AppContext.h"
#include "common/Translation.h"
#include "platform/codepage/CodePage.h"

namespace {

int settingsLegacyCodePage(const ProfileFile& readAsWestern)
{
    // An absent code reads as 0, so language 0 then decides the code page.
    return Languages::codePage(
        readAsWestern.readInteger(QStringLiteral("Language"), QStringLiteral("LanguageCode"), 0));
}

} // namespace

SettingsFile::SettingsFile(QString path, bool autoSave)
    : ProfileFile(std::move(path), LegacyCodePage(settingsLegacyCodePage), autoSave)
{
}

QString DecodeSettingsText(const QByteArray& bytes)
{
    SettingsFile file(QString(), false);
    file.readBytes(bytes);
    return QString::fromUtf8(file.toBytes());
}

int ProgramLegacyCodePage()
{
    return Languages::codePage(AppContext::current().LanguageCode);
}

QString DecodeProgramText(const QByteArray& bytes)
{
    return CodePage::fromUtf8OrCodePage(bytes, ProgramLegacyCodePage());
}

ProfileFile OpenProgramProfile(const QString& path, bool autoSave)
{
    return ProfileFile(path, [](const ProfileFile&) { return ProgramLegacyCodePage(); }, autoSave);
}
