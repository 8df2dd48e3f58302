// A profile file (qvane.ini, docket.ini) edited by hand or by another program, read as the
// settings model reads it and walked key by key.
#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "fuzz/FuzzSupport.h"
#include "platform/ini/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    const ProfileFile file(FuzzSupport::writeScratch(data, size, QStringLiteral("input.ini")), 1252, false);
    for (const QString& section : file.sections()) {
        for (const QString& key : file.keys(section)) {
            file.readInteger(section, key, 7);
            file.readBool(section, key, true);
        }
    }
    TSystemSettings settings;
    LoadSettings(settings, file, AppContext::current());
    ReadRecentFiles(file);
    return 0;
}
