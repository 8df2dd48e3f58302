/*
 * Builds the display texts of a recording and flattens them into clipboard text.
 * BuildRecordingInformation cuts most logger facts out of the unit ID by fixed character
 * positions, looks up the model from the type found there, and leaves the calibration captions to
 * fillCalibration. InformationClipboardText reads the finished struct plus the recording's
 * customer fields, so the struct must be built from the same recording first. Nothing is kept
 * between calls.
 */
#include "viewer/RecordingInformation.h"

#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/Varilogger.h"
#include "viewer/ValueTexts.h"

#include <QStringList>
#include <array>

namespace {

constexpr TLoggerType DCLogger = 30;
const QString Blank = QStringLiteral("&nbsp;<br>");

QString T(const char* text)
{
    return Translate(text);
}

QString recordMethod(const TVarilog& r)
{
    // Even modes are named by the standard alone; odd ones spell out the period. Resolution 5 with
    // units other than 2 gives "Averaging Period 5 Minutes". The unit texts bring their own
    // leading space.
    if (r.GetMemoryMode() % 2 == 0)
        return T("EN50160");
    return T("Averaging Period") + QLatin1Char(' ') + QString::number(r.GetResolution())
         + (r.GetResolutionUnits() == 2 ? T(" Seconds") : T(" Minutes"));
}

QString channelCount(int memoryMode)
{
    // Any mode other than 3 and 5, including one out of range, counts as one channel.
    return memoryMode == 3 ? QStringLiteral("2") : memoryMode == 5 ? QStringLiteral("3") : QStringLiteral("1");
}

bool slotOn(const TChannelSettings& cs, int slot)
{
    // Slots count from 1 and the array from 0, so a slot must be at least 1.
    return cs.SlotEnabled[static_cast<std::size_t>(slot - 1)];
}

bool slotVoltage(const TChannelSettings& cs, int slot)
{
    return cs.SlotKind[static_cast<std::size_t>(slot - 1)] == 0;
}

// Nominal and channels 1-3 of the first unit. The one- and two-channel voltage loggers carry theirs
// at fixed places; every other logger as the calibration codec reads them.
std::array<QString, 4> firstUnitValues(const TVarilog& r)
{
    const QString id = r.UnitID;
    const TChannelSettings& cs = r.ChannelSettings;
    std::array<QString, 4> v;
    // The order of the tests matters. Once this one has failed with slot 1 a voltage, slot 2 must
    // be on, which is why the next test does not ask for it.
    if (!slotOn(cs, 2) && slotVoltage(cs, 1)) {
        v = {id.mid(14, 2), id.mid(16, 2), {}, {}};
    } else if (!slotOn(cs, 3) && slotVoltage(cs, 1) && slotVoltage(cs, 2)) {
        // Channel 2 sits ahead of the others in the ID, at offset 4. mid() past the end of a short
        // ID gives an empty text, which becomes a blank row.
        v = {id.mid(14, 2), id.mid(16, 2), id.mid(4, 2), {}};
    } else {
        TVarilog::ExtractCalibrationValues(id, v[0], v[1], v[2], v[3]);
    }
    return v;
}

std::array<QString, 4> secondUnitValues(const TVarilog& r)
{
    std::array<QString, 4> w;
    if (slotOn(r.ChannelSettings, 4))
        TVarilog::ExtractCalibrationValues(r.UnitID2, w[0], w[1], w[2], w[3]);
    return w;
}

QString channelRow(const TVarilog& r, int slot)
{
    const TChannel& ch = r.Channel(slot);
    return (ch.CaptionLetter() + ch.NumberText()).toHtmlEscaped() + QStringLiteral(":<br>");
}

QString valueRow(const QString& value)
{
    // The trailing blank keeps the row's height when the value is empty, so the rows below stay
    // level with their labels.
    return value.toHtmlEscaped() + Blank;
}

void fillCalibration(const TVarilog& r, TRecordingInformation& info)
{
    const TChannelSettings& cs = r.ChannelSettings;
    const auto v = firstUnitValues(r);
    const auto w = secondUnitValues(r);

    info.CalValues1Label = QStringLiteral("<b>") + T("Nominal 1:").toHtmlEscaped() + QStringLiteral("<br>");
    info.CalValues1 = valueRow(v[0]);
    // A slot that is off still adds a blank row to both texts; skipping it would shift later
    // values against their labels.
    for (int slot = 1; slot <= 3; ++slot) {
        info.CalValues1Label += slotOn(cs, slot) ? channelRow(r, slot) : Blank;
        info.CalValues1 += slotOn(cs, slot) ? valueRow(v[static_cast<std::size_t>(slot)]) : Blank;
    }

    // Two blanks replace the heading and slot 4's row, keeping four rows as in the values text.
    info.CalValues2Label = slotOn(cs, 4) ? QStringLiteral("<b>") + T("Nominal 2:").toHtmlEscaped()
                                               + QStringLiteral("<br>") + channelRow(r, 4)
                                         : Blank + Blank;
    for (int slot = 5; slot <= 6; ++slot)
        info.CalValues2Label += slotOn(cs, slot) ? channelRow(r, slot) : Blank;
    // Index 0 is the nominal, so slots 4 to 6 read w[1] to w[3].
    info.CalValues2 = valueRow(w[0]);
    for (int slot = 4; slot <= 6; ++slot)
        info.CalValues2 += slotOn(cs, slot) ? valueRow(w[static_cast<std::size_t>(slot - 3)]) : Blank;
}

} // namespace

TRecordingInformation BuildRecordingInformation(const TVarilog& r)
{
    TRecordingInformation info;
    const QString id = r.UnitID;
    info.UnitId = id;
    info.UnitId2 = r.UnitID2;
    info.SerialNo = id.mid(9, 5);

    int plugType = 0;
    const TLoggerType type = LoggerTypeFromSerialNo(id, plugType);
    const TModelInfo model = GetModelInfo(type, plugType, id);
    info.ModelText = model.ModelName + model.ModelSuffix;
    info.MemorySize = model.MemorySize;
    // The ID holds just the tens digit: "5" gives "50Hz".
    info.Frequency = type == DCLogger ? T("N/A") : id.mid(7, 1) + QStringLiteral("0Hz");

    const int mode = r.GetMemoryMode();
    info.NoOfChannels = channelCount(mode);
    info.MemoryMode = mode >= 1 && mode <= 8 ? Translate(MemoryModeText(mode)) : QString();
    info.RecordMethod = recordMethod(r);
    info.SetupDate = DateTimeText(r.RefDateAndTime);
    info.StartDate = DateTimeText(r.GetFirstSampleTime());
    info.StopDate = DateTimeText(r.GetLastSampleTime());

    info.CurrentRangeEnabled = !r.ChannelSettings.RangeText.isEmpty();
    info.CurrentRange = r.ChannelSettings.RangeText;
    fillCalibration(r, info);
    return info;
}

QString InformationClipboardText(const TRecordingInformation& info, const TVarilog& r, const QString& notes)
{
    // The second unit ID takes a line even when empty. In the notes, CR LF is reduced to LF before
    // LF is widened again; without that first step an existing CR LF would end up as CR CR LF.
    const QStringList lines{
        T("Setup Information"), QString(), T("Recording Mode"), info.MemoryMode, T("Recording Method"),
        info.RecordMethod, QString(), T("Logger Information"), QString(), T("Serial No"), info.SerialNo,
        T("Logger Type"), info.ModelText, T("Memory Size"), info.MemorySize, T("Number of Channels Used"),
        info.NoOfChannels, T("Unit ID"), info.UnitId, info.UnitId2, r.GetName(), r.GetAddressText(),
        r.GetPhoneNo(), r.GetRefNo(), QString(), T("Notes"), QString(notes).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
