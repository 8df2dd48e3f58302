/*
 * Gives access to a few system settings in memory and carries the send delay between them and
 * qvane.ini. Only the read and store functions touch the file; the setter limits the delay.
 */
#include "logger/LoggerSettings.h"

#include "common/AppContext.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"

#include <algorithm>

namespace {

constexpr int DefaultSendDelay = 10;
constexpr int MaxSendDelay = 1005;

// The settings in force: the context's model, or the defaults when none is loaded.
TSystemSettings& settings()
{
    if (TSystemSettings* s = AppContext::current().settings)
        return *s;
    // One static object serves all calls made without a loaded model, so a delay set in that state
    // is still there for the next getter.
    static TSystemSettings defaults;
    return defaults;
}

} // namespace

namespace LoggerSettings {

int powerVoltageDefault()
{
    return settings().PowerVoltageDefault;
}

int powerFactorDefault()
{
    return settings().PowerFactorDefault;
}

int readSendSetupDataDelay()
{
    const SettingsFile ini(AppContext::current().UserDir + QStringLiteral("qvane.ini"));
    // Going through the setter applies the limits to the file's value too: 3 becomes 10 and 2000
    // becomes 1005.
    setSendSetupDataDelay(ini.readInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"),
                                          DefaultSendDelay));
    return sendSetupDataDelay();
}

int sendSetupDataDelay()
{
    return settings().SEND_SETUP_DATA_DELAY;
}

void setSendSetupDataDelay(int milliseconds)
{
    settings().SEND_SETUP_DATA_DELAY = std::clamp(milliseconds, DefaultSendDelay, MaxSendDelay);
}

void storeSendSetupDataDelay()
{
    SettingsFile ini(AppContext::current().UserDir + QStringLiteral("qvane.ini"));
    ini.writeInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"), sendSetupDataDelay());
}

} // namespace LoggerSettings
