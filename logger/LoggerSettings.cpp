#include "logger/LoggerSettings.h"

#include "app/AppContext.h"
#include "platform/ini/ProfileFile.h"

#include <algorithm>

namespace {

constexpr int DefaultSendDelay = 10;
constexpr int MaxSendDelay = 1005;
int g_sendSetupDataDelay = DefaultSendDelay;

} // namespace

namespace LoggerSettings {

int powerVoltageDefault()
{
    return 400;
}

int powerFactorDefault()
{
    return 95;
}

int readSendSetupDataDelay()
{
    const ProfileFile ini(AppContext::current().UserDir + QStringLiteral("qvane.ini"));
    const int value = ini.readInteger(QStringLiteral("Comms"), QStringLiteral("SEND_SETUP_DATA_DELAY"),
                                      DefaultSendDelay);
    setSendSetupDataDelay(value);
    return g_sendSetupDataDelay;
}

int sendSetupDataDelay()
{
    return g_sendSetupDataDelay;
}

void setSendSetupDataDelay(int milliseconds)
{
    g_sendSetupDataDelay = std::clamp(milliseconds, DefaultSendDelay, MaxSendDelay);
}

} // namespace LoggerSettings
