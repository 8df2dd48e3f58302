/*
 * Runs the calibration of one logger over the serial link, from confirming the supply to saving
 * the result in the register. Control passes through the button handlers: ConnectLogger reads the
 * identity and the nominal values, btnCalibrateLoggerClick picks CalibrateChannel or CalibrateBank
 * from the enabled slots, and a last handler offers to store the entry. A calibration run
 * connects, checks the identity, samples, checks the identity again, writes a new unit ID and
 * reads it back. The steps share one recording, made by FormShow, so FormShow has to run before a
 * connection is tried. The labels carry the first ID read and the channel values from one step to
 * the next.
 */
#include "operations/CalibrationFlow.h"

#include "operations/PortTools.h"

#include "common/AppContext.h"
#include "common/LoggerModels.h"
#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/WaitCursor.h"
#include "database/CalibrationRegister.h"
#include "logger/Varilogger.h"
#include "operations/ReadLoggerFlow.h"
#include "platform/Rounding.h"
#include "platform/serial/ComPort.h"

#include <initializer_list>
#include <optional>

namespace {

// An empty list gives false.
bool isOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

IProgressService* progress()
{
    // This pointer may be null, so the callers test it and then run without a progress display.
    return AppContext::current().progress;
}

void showStatus(const QString& text)
{
    if (IProgressService* p = progress()) {
        // The work after the connection is stage 2 of 2; connecting() shows stage 1.
        p->setStage(2, 2);
        p->showStatus(text);
    }
}

QString hexText(int value, int digits)
{
    // Padding only lengthens the text and never cuts it: 230 with two digits gives "E6" and 5 with
    // three gives "005", but 511 with two digits would still give "1FF". The callers therefore
    // check the range before they build an ID from the result.
    return QString::number(value, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

// The first unit's current channels (the full scale is the current divided by 10).
bool currentFullScale(int type)
{
    // Type 10 also stores its current divided by 10, but it is missing here because
    // CalibrateChannel tests for it by itself. Only CalibrateBank asks this question, and only for
    // the first unit.
    return isOneOf(type, {11, 14, 15, 20, 21, 22, 24, 25, 26, 27, 28, 34, 35, 36, 39, 40, 41});
}

// Loggers that record only once their Start button is pressed.
bool needsStartButton(int type)
{
    // CalibrateBank uses this to ask for the button before each sample read. CalibrateChannel does
    // not consult it: there, type 10 alone is asked, and after the read.
    return isOneOf(type, {10, 11, 14, 15, 24, 25, 26, 27, 28, 34, 35, 36, 38, 39, 40, 41});
}

// Loggers whose voltage and current channels share one calibration value.
bool needsEqualValues(int type)
{
    // Such a type makes the voltage page refuse unequal nominal values and sets the entry step to
    // 1.
    return isOneOf(type, {12, 17, 31, 32});
}

// The channel values that a model writes as two hex digits.
int channelDigits(int type)
{
    const LoggerModels::Model* m = LoggerModels::model(type);
    // A type with no model entry falls back to three digits.
    return m && m->twoDigitCalibration ? 2 : 3;
}

int maxOfDigits(int digits)
{
    // Three digits could hold 0xFFF, but a channel value is limited to 0x3FF (1023); two digits
    // are used to their full 0xFF (255).
    return digits == 2 ? 0xFF : 0x3FF;
}

QString cannotConnectText()
{
    return Translate("Cannot connect to Logger.  Check connections.  Please also ensure that you are not "
                                    "running any PDA or Mobile Phone synchronisation software such as ActiveSync, "
                                    "HotSync or TrueSync.");
}

QString differentUnitText()
{
    return Translate("A different unit has been detected on the serial port.  As a result the "
                                    "calibration process has been aborted.");
}

QString unitChangedText()
{
    return Translate("The unit has been changed!  Please try again with the correct unit or click "
                                    "\"Close\" and try again.");
}

QString startButtonText()
{
    return Translate("Please press the Start Logging button on your Logger, then press OK to continue.");
}

QString frequencyText()
{
    return Translate("The supply's frequency is not correct for this unit.  Select the correct frequency and try again.");
}

// Positions count from 1, so position 8 is index 7. An ID that is too short gives a null
// character, which equals neither '5' nor '6', and so a short ID fails the frequency check instead
// of being read past its end.
QChar at(const QString& id, int position)
{
    return id.size() >= position ? id.at(position - 1) : QChar();
}

// Restores the first unit's control lines on every way out of a run.
class FirstUnitOnExit {
public:
    // Only a reference is kept, so the port has to outlive this object.
    explicit FirstUnitOnExit(TComPort& port) : m_port(port) {}
    ~FirstUnitOnExit() { ReadLogger::SetPortControlLines(m_port, true); }

private:
    TComPort& m_port;
};

}  // namespace

bool CalibrationHost::AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                                      int Frequency, const QString& Notes, bool CalibrationAlarm,
                                      double LastCalibrationDate, double NextCalibrationDate,
                                      const QString& NominalValue1, const QString& NominalValue2,
                                      const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                                      const QString& CalValue4, const QString& CalValue5, const QString& CalValue6)
{
    // A damaged register says so here and is kept aside; the new entry is the edit that writes
    // every entry read with it.
    TCalibrationRegister reg;
    reg.Load();
    return reg.AddOrUpdateItem(SerialNo, ModelName, LoggerType, PlugType, Frequency, Notes, CalibrationAlarm,
                               LastCalibrationDate, NextCalibrationDate, NominalValue1, NominalValue2, CalValue1,
                               CalValue2, CalValue3, CalValue4, CalValue5, CalValue6);
}

// No recording exists yet: the constructor only sets the labels and choices to their starting
// state.
TCalibrationFlow::TCalibrationFlow(CalibrationHost& host, QWidget* owner) : m_host(host), m_owner(owner)
{
    ResetWizard();
}

TCalibrationFlow::~TCalibrationFlow()
{
    // After an earlier FormClose there is no recording left, and this second call does nothing.
    FormClose();
}

QString TCalibrationFlow::FrequencyText(int index)
{
    // The first character of this text, '5' or '6', is what the connection steps compare with
    // position 8 of the unit ID. Any other index gives an empty text, which has no first character
    // to compare.
    return index == 0 ? QStringLiteral("50Hz") : index == 1 ? QStringLiteral("60Hz") : QString();
}

QString TCalibrationFlow::FirstUnitID() const
{
    return m_firstUnitID;
}

void TCalibrationFlow::FormShow()
{
    // Each showing starts with a new recording, so no IDs or channel settings carry over from the
    // previous one.
    m_recording = std::make_unique<TVarilog>();
    CurrentPage = Page::CalibrationWizard;
    ResetWizard();
}

void TCalibrationFlow::FormClose()
{
    // The destructor comes through here, and an exception that left a destructor would end the
    // program, so every exception stops at this point. The port is released before the recording
    // that holds it is destroyed.
    try {
        if (m_recording)
            m_recording->ReleaseComPort();
        m_recording.reset();
    } catch (...) {
    }
}

void TCalibrationFlow::ResetWizard()
{
    const QString dash = QStringLiteral("-");
    for (QString* label : {&lblCalibrationVoltage, &lblCalibrationCurrent, &lblFrequency, &lblSerialNo, &lblVLType,
                           &lblUnitID, &lblUnitID2, &lblNoChannels, &lblNewUnitID, &lblNewUnitID2})
        *label = dash;
    lblChannelStatus.fill(dash);
    lblChannelCalHex.fill(dash);
    lblChannelCalDec.fill(dash);
    // The tick and the frequency have to be given again for each logger, because
    // btnCalibrationWizardNextClick refuses to go on without both. The nominal values and the
    // recording itself are left as they are.
    CleanSupply = false;
    FrequencyIndex = -1;
    CalibrateLoggerNextEnabled = false;
    // Without this, saving could take the identity of the logger calibrated before.
    m_firstUnitID.clear();
}

int TCalibrationFlow::message(const QString& text)
{
    return MessageDlgEx(text, MsgIcon::Warning, MsgButtons::OK, m_owner);
}

void TCalibrationFlow::closeProgress()
{
    // Several paths close the progress display before a dialog and again on the way out, so one
    // run may call this more than once.
    if (IProgressService* p = progress())
        p->closeStatus();
}

void TCalibrationFlow::giveEventBack()
{
    // The recording gives up the port but stays alive with its IDs and settings, which the next
    // page still reads. Each calibration run therefore calls SetComPort again before it connects.
    if (m_recording)
        m_recording->ReleaseComPort();
}

void TCalibrationFlow::calibrationError()
{
    message(Translate("A calibration error has occurred!  Check if the serial lead is connected properly "
                                     "and that the unit is plugged into the mains.  Please try again."));
}

void TCalibrationFlow::connecting()
{
    if (IProgressService* p = progress()) {
        p->setStage(2, 1);
        const TSystemSettings* s = AppContext::current().settings;
        // Port 1 is shown when there are no settings.
        p->showStatus(Translate("Connecting to Logger on COM ") + PortTools::PortDisplayName(s ? s->Port : 1));
    }
}

void TCalibrationFlow::setStatuses(int first, int last, const QString& status)
{
    // Channels count from 1 and both ends are included, so 4 to 6 fills array entries 3 to 5. The
    // callers pass the untranslated text, and it is translated here.
    for (int ch = first; ch <= last; ++ch)
        lblChannelStatus[static_cast<size_t>(ch - 1)] = Translate(status);
}

// The same logger is still connected: a calibration changes the unit ID's calibration positions
// (5-6, 9 and 15-20), so only the others are compared.
bool TCalibrationFlow::sameUnit(const QString& earlierID) const
{
    // The comparison covers positions 1-4, 7-8 and 10-14. The length test is needed as well: two
    // IDs cut short in the same way would otherwise compare as equal.
    const QString id = m_recording->UnitID;
    return id.left(4) == earlierID.left(4) && id.mid(6, 2) == earlierID.mid(6, 2)
           && id.mid(9, 5) == earlierID.mid(9, 5) && id.size() >= 14 && earlierID.size() >= 14;
}

// Writes the new unit ID and reads it back: the write counts only when the logger now reports it.
bool TCalibrationFlow::writeAndReadBack(const QString& newID)
{
    TVarilog& r = *m_recording;
    // WriteID takes no argument, so the new ID has to be in the recording before the call.
    r.UnitID = newID;
    showStatus(Translate("Writing Calibration Value"));
    if (!r.WriteID())
        return false;
    r.QuietIDRead = true;
    const std::uint8_t read = r.ReadID(true);
    r.QuietIDRead = false;
    // UnitID already held the new ID before the read, so equal texts alone would not show that the
    // logger answered. Results 2 and 3 are therefore ruled out too.
    return QString(r.UnitID) == newID && read != 2 && read != 3;
}

// Reads the calibration samples until a reply whose channels firstChannel to lastChannel are all
// sound, at most three times: a reply garbled on the line would calibrate the logger with a value
// it never measured. A reply that stops part-way is no more sound than a garbled one and is read
// again the same way.
bool TCalibrationFlow::readSoundSamples(int firstChannel, int lastChannel, bool buttonBefore, bool buttonAfter,
                                        std::array<int, 3>& readings)
{
    constexpr int kSampleReads = 3;
    TVarilog& r = *m_recording;
    for (int read = 0; read < kSampleReads; ++read) {
        // The prompt is inside the loop, so the user is asked again for each repeated read.
        if (buttonBefore)
            ShowMessageDlg(startButtonText(), m_owner);
        const bool whole = r.ReadCalibrationSamples();
        if (buttonAfter)
            ShowMessageDlg(startButtonText(), m_owner);
        if (!whole)
            continue;
        bool sound = true;
        // Channels count from 1 while readings counts from 0. The loop stops at the first unsound
        // channel, whose entry becomes 0, so the readings may be used only when the method returns
        // true.
        for (int ch = firstChannel; ch <= lastChannel && sound; ++ch) {
            const std::optional<std::int32_t> value = r.SoundCalibrationReading(ch);
            sound = value.has_value();
            readings[static_cast<size_t>(ch - 1)] = value.value_or(0);
        }
        if (sound)
            return true;
    }
    // All three reads failed; both callers then report a calibration error and write nothing.
    return false;
}

void TCalibrationFlow::btnCalibrationWizardNextClick()
{
    if (!CleanSupply || FrequencyIndex < 0) {
        MessageDlgEx(Translate("Please tick the box to confirm that you have a clean standard power "
                                              "supply, and select its frequency, before continuing."),
                     MsgIcon::Error, MsgButtons::OK, m_owner);
        return;
    }
    // ConnectLogger moves the page on to the voltage step when it succeeds and back to the first
    // page when it fails, so this page shows only while it works.
    CurrentPage = Page::ConnectToLogger;
    ConnectLogger();
}

void TCalibrationFlow::ConnectLogger()
{
    TVarilog& r = *m_recording;
    WaitCursor cursor;
    // The control lines are set to the first unit before connecting, since ConnectSecondUnit and
    // CalibrateBank switch them to reach the other one.
    ReadLogger::SetPortControlLines(m_host.comPort(), true);
    r.SetComPort(&m_host.comPort());
    connecting();
    const std::uint8_t result = r.Connect();
    // Result 4 has its own advice from the host, while the other failures get the general
    // connection text unless the port permission check has already told the cause. On both paths
    // the wait cursor and the progress display go before a dialog opens, and the port is given
    // back.
    if (result == 4) {
        cursor.reset();
        closeProgress();
        CurrentPage = Page::CalibrationWizard;
        giveEventBack();
        m_host.showCommsError();
        return;
    }
    if (result != 1) {
        cursor.reset();
        closeProgress();
        CurrentPage = Page::CalibrationWizard;
        giveEventBack();
        if (!PortPermission::TellOpenFailure(m_host.comPort(), m_owner))
            message(cannotConnectText());
        return;
    }
    if (IProgressService* p = progress()) {
        p->showStatus(Translate("Reading Setup Information from Logger"));
        p->setStage(2, 2);
    }
    const std::uint8_t read = r.ReadID(true);
    cursor.reset();
    closeProgress();
    if (read != 1) {
        // The identity shown and checked later must be one the logger has just reported whole.
        CurrentPage = Page::CalibrationWizard;
        giveEventBack();
        // Only result 3 gets a message here; the other failed reads return to the first page
        // without one.
        if (read == 3)
            message(cannotConnectText());
        return;
    }

    int plugType = 0;
    const QString id = r.ExpectedUnitID;
    // The call also fills plugType, which GetModelInfo needs next.
    LoggerType = LoggerTypeFromSerialNo(id, plugType);
    const TModelInfo info = GetModelInfo(LoggerType, plugType, id);
    lblSerialNo = id.mid(9, 5);
    lblVLType = info.ModelName + info.ModelSuffix;
    lblUnitID = id;
    lblFrequency = FrequencyText(FrequencyIndex);
    m_firstUnitID = id;
    // The frequency label has to be set before this test and must not be empty. With "50Hz"
    // chosen, the eighth character of the ID has to be '5'.
    if (at(id, 8) != lblFrequency.at(0)) {
        message(frequencyText());
        closeProgress();
        CurrentPage = Page::CalibrationWizard;
        giveEventBack();
        return;
    }

    r.SetChannelCaptions();
    const TChannelSettings& s = r.ChannelSettings;
    // The slots are tested from the highest down, so the highest one enabled decides the count.
    // Testing slot 0 first would report one channel for a larger logger that has slot 0 enabled
    // too.
    if (s.SlotEnabled[5]) {
        lblNoChannels = Translate("6 Channels");
        if (!ConnectSecondUnit()) {
            closeProgress();
            CurrentPage = Page::CalibrationWizard;
            giveEventBack();
            return;
        }
    } else if (s.SlotEnabled[2]) {
        lblNoChannels = Translate("3 Channels");
    } else if (s.SlotEnabled[1]) {
        lblNoChannels = Translate("2 Channels");
    } else if (s.SlotEnabled[0]) {
        lblNoChannels = Translate("1 Channel");
    }

    // Positions 15-16 hold the full scale in hex. "17" is 23, which gives 23 V and 230 A when one
    // ID serves both. With LineToLine46 the current comes from the first unit and the voltage from
    // the second: "0A" gives 100 A and "E6" gives 230 V. That is why the second unit has to be
    // connected before this point.
    const int fullScale = HexToInt(id.mid(14, 2));
    if (s.LineToLine46) {
        VoltageNominal = HexToInt(QString(r.UnitID2).mid(14, 2));
        CurrentNominal = 10.0 * fullScale;
    } else {
        VoltageNominal = fullScale;
        CurrentNominal = 10.0 * fullScale;
    }
    const int kind = s.GetSelectedKind();
    // Kind 0 leaves only the voltage enabled, kind 1 only the current, and any other kind leaves
    // both.
    VoltageEnabled = kind != 1;
    CurrentEnabled = kind != 0;
    setCalibrationLabels();
    CurrentPage = Page::CalibrationVoltage;
    // Loggers with one shared value need equal numbers, and steps of 10 could not take the current
    // from 230 to 231.
    CurrentStep = needsEqualValues(LoggerType) ? 1 : 10;
}

void TCalibrationFlow::setCalibrationLabels()
{
    const QString na = Translate("N/A");
    lblCalibrationVoltage =
        VoltageEnabled ? QString::number(RoundHalfEven(VoltageNominal)) + Translate("V") : na;
    lblCalibrationCurrent =
        CurrentEnabled ? QString::number(RoundHalfEven(CurrentNominal)) + Translate("A") : na;
}

bool TCalibrationFlow::ConnectSecondUnit()
{
    TVarilog& r = *m_recording;
    // Connecting to the second unit replaces the ID in the recording, so the first one is kept
    // here and put back at the end, whether the second unit was accepted or not.
    const QString firstID = r.UnitID;
    bool ok = false;
    {
        // False selects the second unit's control lines; they go back to the first unit before the
        // method returns.
        ReadLogger::SetPortControlLines(m_host.comPort(), false);
        WaitCursor cursor;
        connecting();
        const std::uint8_t result = r.Connect();
        if (result == 1) {
            showStatus(Translate("Reading Setup Information from Logger"));
            const std::uint8_t read = r.ReadID(true);
            cursor.reset();
            closeProgress();
            const QString second = r.ExpectedUnitID;
            if (read != 1) {
                if (read == 3)
                    message(cannotConnectText());
            } else if (at(second, 8) != lblFrequency.at(0)) {
                // Both units have to match the frequency chosen on the first page.
                message(frequencyText());
            } else {
                lblUnitID2 = second;
                r.UnitID2 = second;
                ok = true;
            }
        } else {
            closeProgress();
            // Result 4 ends without a message here, and the caller returns to the first page.
            if (result != 4 && !PortPermission::TellOpenFailure(m_host.comPort(), m_owner))
                message(cannotConnectText());
        }
    }
    r.UnitID = firstID;
    ReadLogger::SetPortControlLines(m_host.comPort(), true);
    return ok;
}

void TCalibrationFlow::btnCalibrationVoltageNextClick()
{
    // The casts drop the fraction, so 230.2 and 230.9 count as equal.
    if (needsEqualValues(LoggerType) && static_cast<long long>(VoltageNominal) != static_cast<long long>(CurrentNominal)) {
        ShowMessageDlg(Translate("You must enter the same value for the Calibration Voltage and the "
                                                "Calibration Current for this Logger, e.g. 230V and 230A.  Please "
                                                "change the values before continuing."),
                       m_owner);
        return;
    }
    // The user may have changed the nominal values since connecting, so the labels are rebuilt.
    // Next stays disabled until a calibration has succeeded.
    setCalibrationLabels();
    CalibrateLoggerNextEnabled = false;
    CurrentPage = Page::CalibrateLogger;
}

void TCalibrationFlow::btnCalibrateLoggerClick()
{
    const TChannelSettings& s = m_recording->ChannelSettings;
    bool ok = false;
    if (s.SlotEnabled[5]) {
        // The second unit is tried only after the first has succeeded. If the first fails,
        // channels 4 to 6 are marked as not calibrated, and the button can be pressed again to
        // repeat the whole run.
        ok = CalibrateBank(true, 0);
        if (ok)
            ok = CalibrateBank(true, 1);
        else
            setStatuses(4, 6, UI_TEXT("Not Calibrated"));
    } else if (s.SlotEnabled[2]) {
        ok = CalibrateBank(true, 0);
        setStatuses(4, 6, UI_TEXT("Not Present"));
    } else if (s.SlotEnabled[1] && s.GetSelectedKind() != 0) {
        // Two channels that are not both of kind 0 are sampled together and written in one ID. Two
        // channels of kind 0 take the next branch, where each has its own run and its own write.
        ok = CalibrateBank(false, 0);
        setStatuses(3, 6, UI_TEXT("Not Present"));
    } else if (s.SlotEnabled[1]) {
        ok = CalibrateChannel(0);
        if (ok)
            ok = CalibrateChannel(1);
        else
            setStatuses(2, 2, UI_TEXT("Not Calibrated"));
        setStatuses(3, 6, UI_TEXT("Not Present"));
    } else if (s.SlotEnabled[0]) {
        ok = CalibrateChannel(0);
        setStatuses(2, 6, UI_TEXT("Not Present"));
    } else {
        ShowMessageDlg(Translate("Quorvane was unable to detect your Logger Model No.  Please contact "
                                                "your local distributor or Pellmor Ltd for more information."),
                       m_owner);
        return;
    }
    CalibrateLoggerNextEnabled = ok;
}

bool TCalibrationFlow::CalibrateChannel(int channel)
{
    TVarilog& r = *m_recording;
    const size_t label = static_cast<size_t>(channel);
    const QString failed = UI_TEXT("Failed");
    WaitCursor cursor;
    struct CloseOnExit {
        TCalibrationFlow* flow;
        // Closes the progress display on each return, including the successful one.
        ~CloseOnExit() { flow->closeProgress(); }
    } closeOnExit{this};
    auto fail = [&](bool withError) {
        if (withError)
            calibrationError();
        lblChannelStatus[label] = Translate(failed);
        giveEventBack();
        return false;
    };

    ReadLogger::SetPortControlLines(m_host.comPort(), true);
    r.SetComPort(&m_host.comPort());
    connecting();
    const std::uint8_t result = r.Connect();
    // The channel is marked "Failed" for result 4 too, although no message appears for it.
    if (result != 1) {
        closeProgress();
        if (result != 4 && !PortPermission::TellOpenFailure(m_host.comPort(), m_owner))
            message(cannotConnectText());
        return fail(false);
    }
    showStatus(Translate("Reading Setup Information from Logger"));
    // The label still holds the ID read at the first connection. It stays usable after a write,
    // for a repeated run or for the second channel, because sameUnit leaves out the positions that
    // a calibration changes.
    if (r.ReadID(true) != 1 || !sameUnit(lblUnitID)) {
        message(differentUnitText());
        return fail(false);
    }
    showStatus(Translate("Self Calibrating"));
    // Type 10 stores its current in tens of amperes: 100 A gives 10 and the text "0A". The others
    // store the voltage, so 230 V gives "E6". More than 255 would need a third digit, so it is
    // refused before sampling starts.
    const int fullScale = LoggerType == 10 ? RoundHalfEven(CurrentNominal) / 10 : RoundHalfEven(VoltageNominal);
    if (fullScale > 0xFF)
        return fail(true);
    const QString F = hexText(fullScale, 2);
    std::array<int, 3> readings{};
    if (!readSoundSamples(channel + 1, channel + 1, false, LoggerType == 10, readings))
        return fail(true);
    const int value = readings[static_cast<size_t>(channel)];
    const int digits = LoggerType == 10 ? 3 : channelDigits(LoggerType);
    // A value its digits cannot hold would make a unit ID of another length: nothing is written.
    if (value <= 5 || value > maxOfDigits(digits))
        return fail(true);
    const QString C = hexText(value, digits);
    showStatus(Translate("Ready To Write Calibration Value into Logger!"));
    // Sampling takes time and the logger could have been exchanged meanwhile, so its identity is
    // checked once more just before the write.
    if (r.ReadID(true) != 1 || !sameUnit(lblUnitID)) {
        message(unitChangedText());
        return fail(false);
    }
    // Built from the identity the connection accepted: a reply garbled on the line never reaches
    // the logger through the characters the new ID keeps.
    const QString id = r.ExpectedUnitID;
    QString N;
    // Type 10 leaves the assembly to the encoder, with "0FF" for its two other channels. The rest
    // is cut and joined here: the first channel puts F and C from position 15, the second puts C
    // at positions 5-6 and F at 15-16. With a two-digit C both keep 20 characters, 14+2+2+2 and
    // 4+2+8+2+4.
    if (LoggerType == 10)
        TVarilog::EncodeCalibrationID(id, F, C, QStringLiteral("0FF"), QStringLiteral("0FF"), N);
    else if (channel == 0)
        N = id.left(14) + F + C + id.mid(18, 2);
    else
        N = id.left(4) + C + id.mid(6, 8) + F + id.mid(16, 4);
    if (!writeAndReadBack(N))
        return fail(true);
    lblNewUnitID = r.UnitID;
    // Saving takes the identity from here, so it follows each successful write.
    m_firstUnitID = r.UnitID;
    if (channel == 0) {
        // The first channel shows the full scale and its value together: F "E6" and C "80" give
        // "E680", with 128 as the decimal. The second channel shows its value alone.
        lblChannelCalHex[label] = N.mid(14, 4);
        lblChannelCalDec[label] = QString::number(HexToInt(N.mid(16, 2)));
    } else {
        lblChannelCalHex[label] = C;
        lblChannelCalDec[label] = QString::number(value);
    }
    giveEventBack();
    lblChannelStatus[label] = Translate("Successful");
    return true;
}

bool TCalibrationFlow::CalibrateBank(bool threeChannels, int bank)
{
    TVarilog& r = *m_recording;
    // Bank 0 starts at channel 1 and bank 1 at channel 4. With three channels bank 1 covers 4 to
    // 6, and labelOf(2) gives array entry 5.
    const int first = bank == 0 ? 1 : 4;
    const int last = first + (threeChannels ? 2 : 1);
    const auto labelOf = [first](int k) { return static_cast<size_t>(first - 1 + k); };
    TComPort& port = m_host.comPort();
    // Bank 1 switches the lines to the second unit, and this object switches them back on success,
    // failure or an exception.
    FirstUnitOnExit firstUnit(port);
    WaitCursor cursor;
    // Each bank is compared with the ID its own unit reported when the wizard connected.
    const QString earlierID = bank == 0 ? lblUnitID : lblUnitID2;
    auto fail = [&](bool withError, const char* status = TEXT_NOOP("Failed")) {
        if (withError)
            calibrationError();
        setStatuses(first, last, QString::fromLatin1(status));
        giveEventBack();
        closeProgress();
        return false;
    };

    ReadLogger::SetPortControlLines(port, bank == 0);
    r.SetComPort(&port);
    connecting();
    const std::uint8_t result = r.Connect();
    if (result != 1) {
        closeProgress();
        if (result != 4 && !PortPermission::TellOpenFailure(port, m_owner))
            message(cannotConnectText());
        return fail(false, TEXT_NOOP("Aborted"));
    }
    showStatus(Translate("Reading Setup Information from Logger"));
    if (r.ReadID(true) != 1 || !sameUnit(earlierID)) {
        message(differentUnitText());
        return fail(false);
    }
    showStatus(Translate("Self Calibrating"));
    // Each unit stores the full scale it reads: a voltage unit its voltage, a first unit of
    // currents the current divided by 10, the second unit of six currents the current in amperes.
    int fullScale = RoundHalfEven(VoltageNominal);
    // With 100 A, a first unit of currents stores 10 ("0A"), while the second unit of types 25 to
    // 28 stores 100 ("64"). That second unit therefore cannot take more than 255 A: 300 A fails
    // below, before any sample is read.
    if (bank == 0 && currentFullScale(LoggerType))
        fullScale = RoundHalfEven(CurrentNominal) / 10;
    else if (bank == 1 && isOneOf(LoggerType, {25, 26, 27, 28}))
        fullScale = RoundHalfEven(CurrentNominal);
    if (fullScale > 0xFF)
        return fail(true);
    const QString F = hexText(fullScale, 2);
    std::array<int, 3> readings{};
    if (!readSoundSamples(1, threeChannels ? 3 : 2, needsStartButton(LoggerType), false, readings))
        return fail(true);

    // The third value stays "0FF" when only two channels are calibrated, because the encoder takes
    // three.
    QString H[3] = {QString(), QString(), QStringLiteral("0FF")};
    for (int k = 0; k < (threeChannels ? 3 : 2); ++k) {
        const int value = readings[k];
        H[k] = hexText(value, 3);
        // The labels are filled before the range check, so the first channel's value shows even
        // when it is refused. Later channels show theirs only above 5. A failed run can therefore
        // leave values on view beside the status "Failed".
        if (k == 0 || value > 5) {
            lblChannelCalHex[labelOf(k)] = H[k];
            lblChannelCalDec[labelOf(k)] = QString::number(value);
        }
        if (value <= 5 || value > 0x3FF)
            return fail(true);
    }
    showStatus(Translate("Ready To Write Calibration Value into Logger!"));
    if (r.ReadID(true) != 1 || !sameUnit(earlierID)) {
        message(unitChangedText());
        return fail(false);
    }
    QString written;
    // The encoder starts from the ID that the connection accepted and puts its result in the last
    // argument. Nothing has been written to the logger up to here, so each earlier failure leaves
    // its calibration unchanged.
    TVarilog::EncodeCalibrationID(r.ExpectedUnitID, F, H[0], H[1], H[2], written);
    if (!writeAndReadBack(written))
        return fail(true);
    if (bank == 0) {
        lblNewUnitID = written;
        // Bank 1 copies this back into the recording after its own write, so bank 0 has to finish
        // first.
        m_firstUnitID = written;
    } else {
        lblNewUnitID2 = written;
        r.UnitID2 = written;
        // The recording stands for the logger as its first unit identifies it.
        r.UnitID = m_firstUnitID;
    }
    giveEventBack();
    closeProgress();
    setStatuses(first, last, UI_TEXT("Successful"));
    return true;
}

void TCalibrationFlow::btnCalibrateLoggerNextClick()
{
    if (MessageDlgEx(Translate("Would you like to save the Calibration Information for this Logger in "
                                              "the Calibration Manager database?"),
                     MsgIcon::Question, MsgButtons::YesNo, m_owner)
        == MsgResult::Yes) {
        try {
            // The ID left by the last successful write comes first; the recording's own ID is used
            // only when there is none.
            const QString id = m_firstUnitID.isEmpty() ? QString(m_recording->UnitID) : m_firstUnitID;
            const QString id2 = m_recording->UnitID2;
            // The nominal values go to the register as the two hex digits of the ID, so 230 V is
            // stored as "E6". A logger without a second unit gets "-" for the second one.
            const QString nominal1 = id.mid(14, 2);
            const QString nominal2 = id2.isEmpty() ? QStringLiteral("-") : id2.mid(14, 2);
            // The values match FrequencyText: 1 is 60Hz and 0 is 50Hz. Anything but '6' counts as
            // 0.
            const int frequency = at(id, 8) == QLatin1Char('6') ? 1 : 0;
            int plugType = 0;
            // This call also sets plugType, so it has to come before the entry is added.
            const int type = LoggerTypeFromSerialNo(id, plugType);
            const double now = AppContext::current().clock->now();
            // A refused save has told its cause and that the entry was not stored: one message.
            m_host.AddOrUpdateItem(lblSerialNo, lblVLType, type, plugType, frequency,
                                   Translate("Calibrated using Quorvane"), true, now, now + 365, nominal1,
                                   nominal2, lblChannelCalHex[0], lblChannelCalHex[1], lblChannelCalHex[2],
                                   lblChannelCalHex[3], lblChannelCalHex[4], lblChannelCalHex[5]);
        } catch (...) {
            ShowMessageDlg(Translate("An error occurred while adding the Calibration Information to "
                                                    "the Calibration Manager Database."),
                           m_owner);
        }
    }
    // The wizard finishes whether the user declined, the save was refused or it threw, since the
    // logger itself is already calibrated.
    CurrentPage = Page::Finish;
}

void TCalibrationFlow::btnCalibrateAnotherClick()
{
    // The recording made by FormShow is kept, so the next logger can be connected without showing
    // the window again.
    CurrentPage = Page::CalibrationWizard;
    ResetWizard();
}
