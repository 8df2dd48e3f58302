#pragma once

#include "common/Utility.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// The rules of the Setup Logger dialog that depend on data alone: the model groups, their texts,
// the recording period, which connected logger a group takes, the battery figures and the values
// a setup write puts into a logger.
namespace SetupRules {

enum class GroupPage { Voltage = 0, Current = 1, VoltageAndCurrent = 2 };

// One check box of the model groups.
struct ModelGroup {
    const char* box;         // the check box's object name
    GroupPage page;
    int channels;
    int code;                // the logger type the group stands for
    int readings;            // readings per channel, for the recording period
    const char* caption;     // the model names of the group
    const char* altCaption;  // the same with the alternate model names
    const char* vlType;      // the model text remembered in [VLSetup] VLType
    std::array<const char*, 3> olderVLTypes;  // texts of older versions that still select it
};

inline constexpr int GroupCount = 15;
inline constexpr int InterruptionGroup = 7;

// In the order the check boxes stand on their pages.
extern const std::array<ModelGroup, GroupCount> Groups;
// The order in which the check boxes are probed for the selected group.
extern const std::array<int, GroupCount> ProbeOrder;

// The group of a code, or nullptr when no group has it.
const ModelGroup* GroupForCode(int code);
// The group a remembered [VLSetup] VLType text selects (group 0 for an unknown or empty text).
const ModelGroup& GroupForVLType(const QString& vlType);

// "1 Channel", "2 Channels", "3 Channels", "6 Channels" (translated); empty for other counts.
QString ChannelCountText(int channels);
// The start-mode lines of a group code: `second` is empty unless the logger starts two ways.
// Translated.
QString StartModeText(int code, bool alternateNames, QString& second);

// The seconds a recording lasts: the averaging value (in minutes when `minutes`) times the
// readings, or ten minutes per reading in the EN50160 mode.
std::int64_t RecordingSeconds(int readings, bool en50160, double value, bool minutes);
// "N days hh:nn:ss", "1 day hh:nn:ss" or "hh:nn:ss" under a day.
QString RecordingPeriodText(std::int64_t seconds);

// Whether the group with code `group` takes a connected logger of `type` as it is.
bool GroupAccepts(int group, TLoggerType type);
// The group a connected logger switches the dialog to; group 0 for a type no group takes.
int GroupForConnectedType(TLoggerType type);
// The group a setup read selects for the logger's type; -1 leaves the selection as it is.
int GroupForReadType(TLoggerType type);
// Readings per channel of a connected logger, for its due date; 0 for types without an entry.
int ReadingsPerChannel(TLoggerType type);
// The types the setup rules know nothing of: they get the averaging value as it is.
bool IsUnlistedType(TLoggerType type);
// Six-channel loggers built as two units on one cable.
bool IsTwoUnitType(TLoggerType type);

// Setup time + whole days of recording + 3 days, the period rounded to whole seconds first.
double DueDate(double setupTime, TLoggerType type, double periodSeconds);

// The memory mode a write sends for the selected group.
int MemoryModeFor(int group, bool en50160);

// The threshold count of the interruption logger, from the full-scale value and the channel-1
// divisor digits of its unit ID.
struct ThresholdResult {
    enum Kind { Ok, NoCalibration, TooHigh } kind = Ok;
    std::int32_t count = 0;
    std::int32_t highestVoltage = 0;  // TooHigh: the most the calibration allows
};
ThresholdResult ThresholdCountFor(const QString& unitID, int thresholdVoltage);

// --- Battery ---------------------------------------------------------------------------------

// Months a full battery lasts in a logger of `type` (unit ID for the two type-9 prefixes).
int BatteryLifeMonths(TLoggerType type, const QString& unitID);
// Charge from the voltage: 7.3 V empty, 9.63 V full; 0 for no reading or one above 11 V.
double ChargePercent(double volts);
// The colour of the voltage text and the battery drawing.
QColor VoltageColour(double volts);
// The colour of the life bar.
QColor LifeBarColour(double volts);
inline const QColor Orange{255, 128, 0};

// The volts of a battery reply "batHH"; false for any other text.
bool ParseBatteryReply(const QByteArray& reply, double& volts);

} // namespace SetupRules
