// The setup write of the Setup Logger dialog with its verification by reading the setup back, and
// the setup read that fills the dialog from a logger.
#include "operations/SetupLoggerFlow.h"

#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/SettingsFile.h"
#include "common/WaitCursor.h"
#include "database/DatabaseRecord.h"
#include "database/DatabaseState.h"
#include "logger/Varilogger.h"
#include "operations/OperationSteps.h"
#include "operations/SetupRules.h"
#include "platform/serial/ComPort.h"

#include <QRegularExpression>
#include <cmath>

using namespace OperationSteps;

namespace {

constexpr int kAttempts = 3;
constexpr int kRetryPause = 100;
constexpr int kNotesLength = 255;
// What WriteSetup keeps of the unit ID after its last identity read. It still contains the serial
// number that serialNo takes, but not the calibration digits that follow.
constexpr int kIDLength = 14;
constexpr int kInterruptionLogger = 7;

// Only marked for translation here; each use passes it through T(), so it appears in the language
// in force at that moment.
const char* const kVerifyFailed =
    TEXT_NOOP("The system has failed to verify the setup of the Logger.  Please check connections and try again.  Please also "
    "ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or "
    "TrueSync.");

const QColor kGreen(0, 128, 0);
const QString kBlank = QStringLiteral(" ");
const QString kDash = QStringLiteral("-");

// A clock placed in the application context takes precedence over the system clock.
double now()
{
    IClock* clock = AppContext::current().clock;
    return clock ? clock->now() : AppContext::systemClock().now();
}

QString modelText(const QString& unitID)
{
    int plugType = 0;
    // Fills plugType as well as returning the type, so it has to run before GetModelInfo, which
    // needs both.
    const TLoggerType type = LoggerTypeFromSerialNo(unitID, plugType);
    const TModelInfo info = GetModelInfo(type, plugType, unitID);
    return info.ModelName + info.ModelSuffix;
}

QString serialNo(const QString& unitID)
{
    // Characters 10 to 14 of the unit ID, so the full ID and its 14-character form give the same
    // serial number. A shorter ID yields fewer characters or none.
    return PrintableReply(unitID.mid(9, 5));
}

QString frequencyText(const QString& unitID)
{
    return LoggerTypeFromSerialNo(unitID) == 30 ? QStringLiteral("N/A") : MainsFrequencyFromSerialNo(unitID);
}

// "Averaging Period 15 Minute(s)", or "EN50160".
QString averagingText(const SetupFormValues& form)
{
    if (form.en50160)
        return QStringLiteral("EN50160");
    return T("Averaging Period") + kBlank + QString::number(form.averagingValue) + kBlank + form.unitText;
}

// Seconds between two readings, for the due date: 15 minutes give 900. The fixed 600 of EN50160
// must agree with RecordingSeconds and with the resolution WriteSetup sends.
double periodSeconds(const SetupFormValues& form)
{
    if (form.en50160)
        return 600;
    return form.averagingValue * (form.minutes ? 60.0 : 1.0);
}

void errorMessage(const QString& text, QWidget* owner)
{
    MessageDlgEx(text, MsgIcon::Error, MsgButtons::OK, owner);
}

bool askYes(const QString& text, QWidget* owner)
{
    // Any result other than Yes counts as a refusal.
    return MessageDlgEx(text, MsgIcon::Question, MsgButtons::YesNo, owner) == MsgResult::Yes;
}

// Gives the port's handler back, resets the cursor and closes the progress window on every way
// out of an attempt.
class AttemptEnd {
public:
    // Holds references only, so the logger and the cursor must outlive it. WriteSetup declares the
    // cursor first, which means it is destroyed after this object.
    AttemptEnd(TVarilog& logger, WaitCursor& cursor) : m_logger(logger), m_cursor(cursor) {}
    // Some failure paths have already done part of this before they return, so these three steps
    // must tolerate being repeated.
    ~AttemptEnd()
    {
        m_logger.ReleaseComPort();
        m_cursor.reset();
        closeStatus();
    }
    // A copy would run the clean-up a second time, possibly while the attempt is still using the
    // port.
    AttemptEnd(const AttemptEnd&) = delete;
    AttemptEnd& operator=(const AttemptEnd&) = delete;

private:
    TVarilog& m_logger;
    WaitCursor& m_cursor;
};

} // namespace

// --- Shared steps ---------------------------------------------------------------------------------

void SetupLoggerOperations::StoreNotes()
{
    // The two-character break comes first in the pattern; otherwise "\r\n" would count as two
    // breaks and put an empty line between the notes.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    // Cut before splitting, so line breaks count towards the limit. Empty notes split into one
    // empty line, which the next step removes, leaving an empty list.
    QStringList lines = FormValues().notes.left(kNotesLength).split(breaks);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Logger->Notes = lines;
}

// A dash stands for "not known" in these labels.
void SetupLoggerOperations::resetSetupLabels()
{
    for (SetupLabel label : {SetupLabel::RefDate, SetupLabel::UnitIdString, SetupLabel::VLType,
                             SetupLabel::LastOperation, SetupLabel::Freq, SetupLabel::Channels,
                             SetupLabel::AveragingPeriod, SetupLabel::RecordingPeriod, SetupLabel::ThresholdVoltage})
        SetLabel(label, kDash);
    SetStatusLine(kDash, Qt::black);
}

// Sets all four labels for either kind of logger, so nothing remains from a logger of the other
// kind. The threshold is a separate argument because a write passes the form's value and a read
// passes the logger's.
void SetupLoggerOperations::showSetupPeriodLabels(const SetupFormValues& form, bool interruption, int threshold)
{
    SetLabel(SetupLabel::Channels, form.channelCountText);
    if (interruption) {
        SetLabel(SetupLabel::AveragingPeriod, kDash);
        SetLabel(SetupLabel::RecordingPeriod, kDash);
        SetLabel(SetupLabel::ThresholdVoltage, QString::number(threshold) + T("V"));
        return;
    }
    SetLabel(SetupLabel::ThresholdVoltage, kDash);
    SetLabel(SetupLabel::AveragingPeriod, averagingText(form));
    SetLabel(SetupLabel::RecordingPeriod, form.samplePeriodText);
}

QString SetupLoggerOperations::BuildSetupSummary(const SetupFormValues& form) const
{
    // The caller must have settled UnitID and RefDateAndTime beforehand. For a two-unit logger
    // that means putting the first unit's ID back first.
    const QString id = Logger->UnitID;
    const QString sep = QStringLiteral(", ");
    QString text = T("Serial No") + kBlank + serialNo(id) + sep + T("Model No") + kBlank + modelText(id) + sep +
                   MainsFrequencyFromSerialNo(id) + sep + T("Setup at") + kBlank +
                   TVarilog::FormatDateTimeText(Logger->RefDateAndTime) + sep + form.channelCountText;
    if (form.groupCode == kInterruptionLogger)
        return text + sep + T("Threshold Voltage") + kBlank + QString::number(form.threshold) + T("V");
    text += sep + T("Averaging Period") + kBlank;
    text += form.en50160 ? QStringLiteral("EN50160") : QString::number(form.averagingValue) + kBlank + form.unitText;
    return text + sep + T("Recording for") + kBlank + form.samplePeriodText;
}

// --- Write ------------------------------------------------------------------------------------------

bool SetupLoggerOperations::batteryGate()
{
    // Judges the voltage left by the battery check, so that check must have run just before. Each
    // refusal closes the progress window, since the write goes no further.
    const float v = BatteryVoltage;
    if (v > 7.8f)
        return true;
    // Above 7.3 V and up to 7.8 V the user decides; 7.8 V exactly still asks.
    if (v > 7.3f) {
        if (askYes(T("The Battery Life on this Logger is low.  Are you sure you wish to continue?"), MessageOwner()))
            return true;
        closeStatus();
        return false;
    }
    // Covers 0 to 7.3 V and stops without offering a choice.
    if (v >= 0) {
        MessageDlgEx(T("The Battery Life on this Logger is outside the servicable parameters."), MsgIcon::Warning,
                     MsgButtons::OK, MessageOwner());
        closeStatus();
        return false;
    }
    // The exact comparison works because -1 and -2 are markers rather than computed voltages, and
    // a float represents both exactly.
    if (v == -1.0f) {
        processMessages();
        MessageDlgEx(T(CannotConnectText), MsgIcon::Warning, MsgButtons::OK, MessageOwner());
        closeStatus();
        return false;
    }
    // A refused identity stops the write without a further message from here.
    if (v == -2.0f) {
        closeStatus();
        return false;
    }
    return true;
}

// Runs everything that can stop a write before the first attempt: the user's confirmations, the
// text check, the battery check, the model match and the battery limits. Leaving at any of these
// points means no setup has been written to the logger.
void SetupLoggerOperations::BtnUpdateClick()
{
    // A battery check restores the lines according to this flag, so it is set together with the
    // lines themselves.
    FirstUnitLines = true;
    SetPortControlLines(true);
    ShowSetupPage(false);
    StoreNotes();
    const SetupFormValues form = FormValues();
    QWidget* owner = MessageOwner();

    if (ModelSwitched) {
        // Cleared before the question is asked, so a refusal does not bring the same question back
        // at the next click.
        ModelSwitched = false;
        QString question;
        if (form.groupCode == kInterruptionLogger)
            question = T("Do you wish to setup the connected IL720 with a Threshold Voltage of") + kBlank +
                       QString::number(form.threshold) + T("V") + QStringLiteral("?");
        else
            question = T("Do you wish to setup the connected") + kBlank + form.groupCaption + kBlank +
                       T("with an Averaging Period of") + kBlank + QString::number(form.averagingValue) + kBlank +
                       form.unitText + kBlank + T("giving a Recording Period of") + kBlank + form.samplePeriodText +
                       kBlank + T("(hrs:min:sec)") + QStringLiteral("?");
        if (!askYes(question, owner)) {
            closeStatus();
            return;
        }
    }
    if (!askYes(T("You are about to overwrite this Logger.  You will lose all previous data, are you sure you want "
                   "to continue?"),
                owner))
        return;
    // Cleared ahead of the remaining checks, so a write that stops at one of them shows dashes
    // instead of the values of an earlier logger.
    resetSetupLabels();
    if ((form.name.isEmpty() || form.phoneNo.isEmpty() || form.refNo.isEmpty() || form.address[0].isEmpty()) &&
        !askYes(T("You have not entered all of the details. Are you sure you want to continue?"), owner))
        return;
    // The details go into the logger's setup block and the equipment database, both 8-bit: name the
    // letters they would lose before anything is written.
    QString typed = form.name + form.phoneNo + form.refNo + form.notes;
    for (const QString& line : form.address)
        typed += line;
    if (!ConfirmDatabaseText(typed, owner, TypedTextStore::LoggerSetupAndDatabase))
        return;

    QString id14;
    // Also delivers the unit ID that the model match below depends on. A result of 0 does not stop
    // the write here; batteryGate judges the voltage later.
    if (CheckBattery(id14) == -1 || id14.size() < 2)
        return;
    int plugType = 0;
    const TLoggerType connected = LoggerTypeFromSerialNo(id14, plugType);
    const TModelInfo info = GetModelInfo(connected, plugType, id14);

    // With group 1 selected a connected type 18 goes through, while a type 9 switches the dialog
    // to group 9 and ends this click.
    if (connected != form.groupCode && !SetupRules::GroupAccepts(form.groupCode, connected)) {
        MessageDlgEx(T("You have selected to Setup an") + kBlank + form.groupCaption + kBlank +
                         T(" however the connected model is an") + kBlank + info.ModelName + info.ModelSuffix +
                         QStringLiteral(".  ") + QStringLiteral("\r\n\r\n") +
                         T("Your Setup options will be changed to match the connected model.  Please review your "
                            "Setup options to ensure they are correct."),
                     MsgIcon::Warning, MsgButtons::OK, owner);
        closeStatus();
        // The user has to press Write again after looking at the changed options, and this flag
        // makes that click spell out the new settings first.
        ModelSwitched = true;
        SelectGroup(SetupRules::GroupForConnectedType(connected), true);
        return;
    }
    if (!batteryGate())
        return;

    // Leaves the battery page visible for a moment before the recording page returns and the
    // attempts begin.
    ShowSetupPage(true);
    Delay(500);
    Delay(1000);
    ShowSetupPage(false);

    // The counter is a member because WriteSetup shows it in the progress text from the second
    // attempt on.
    for (AttemptNumber = 1; AttemptNumber <= kAttempts; ++AttemptNumber) {
        // Taken afresh for each attempt, so the reference date sent to the logger is that of the
        // attempt that succeeds, not of the first click.
        const double start = now();
        const int r = runAttempt(connected, start);
        // 0 is success and 1 is an obstacle that repeating cannot remove, already explained to the
        // user. Only 2 leads to another attempt.
        if (r == 0 || r == 1)
            return;
        Delay(kRetryPause);
        if (AttemptNumber == kAttempts) {
            errorMessage(T("Three consecutive attempts to program this Logger were unsuccessful.  Please refer to "
                            "the help file."),
                         owner);
            SetStatusLine(T("Write failed"), Qt::red);
        }
    }
}

// Writes one unit or two and records the success once, after the last unit has been confirmed. If
// the second unit fails, the next attempt starts again with the first.
int SetupLoggerOperations::runAttempt(TLoggerType connected, double start)
{
    const SetupFormValues form = FormValues();
    const bool interruption = connected == kInterruptionLogger;
    if (interruption)
        Logger->ThresholdVoltage = form.threshold;
    showSetupPeriodLabels(form, interruption, form.threshold);

    if (!SetupRules::IsTwoUnitType(connected)) {
        const int r = WriteSetup(start);
        if (r == 0)
            writeSucceeded(connected, start, QString());
        return r;
    }
    // The second unit is written only after the first, and the attempt's result is the second's.
    FirstUnitLines = true;
    SetPortControlLines(true);
    int r = WriteSetup(start);
    QString firstUnitID;
    if (r == 0) {
        // Saved now because writing the second unit replaces Logger->UnitID with that unit's ID.
        firstUnitID = Logger->UnitID;
        FirstUnitLines = false;
        SetPortControlLines(false);
        r = WriteSetup(start);
    }
    // Restored whatever the result, so a retry or the next operation addresses the first unit
    // again.
    FirstUnitLines = true;
    SetPortControlLines(true);
    if (r == 0)
        writeSucceeded(connected, start, firstUnitID);
    return r;
}

// The order matters: the status and the final unit ID must be in Logger before the summary is
// built and the database record is copied from it.
void SetupLoggerOperations::writeSucceeded(TLoggerType connected, double start, const QString& firstUnitID)
{
    const SetupFormValues form = FormValues();
    SetLabel(SetupLabel::RefDate, TVarilog::FormatDateTimeText(start));
    Logger->Status = "Out";
    SetStatusLine(T("Write successful"), kGreen);
    if (SetupRules::IsTwoUnitType(connected)) {
        // The record and the docket name the logger by its first unit, as read in this attempt.
        Logger->UnitID2 = Logger->UnitID.text();
        Logger->UnitID = firstUnitID;
    }
    Logger->SetupSummary = BuildSetupSummary(form);
    SetLabel(SetupLabel::LastOperation, T("Setup written to") + kBlank + serialNo(Logger->UnitID));

    // Without a database the record is skipped, but the setup still counts as written.
    if (DatabaseState* db = AppContext::current().database) {
        // The notes and the sent date go in with the record, so the add's own save keeps them.
        TDBLoggerData data = TDBLoggerData::from(*Logger);
        // No notes give an empty field, not a line break alone.
        data.Notes = form.notes.isEmpty() ? QStringList() : QStringList{form.notes.left(kNotesLength)};
        // Replaces the date copied from Logger with the start of this attempt, the same moment the
        // RefDate label shows.
        data.RefDateAndTime = start;
        db->AddLoggerToDatabase(data);
    }
    SetupWritten = true;
    const int copies = m_host.askDispatchCopies(*Logger);
    // Only a docket that came out (on paper or as a file) counts: a cancelled save leaves the
    // reminder at Exit.
    for (int i = 0; i < copies; ++i)
        if (m_host.printDocket(*Logger))
            DocketPrinted = true;
}

bool SetupLoggerOperations::verifyReadBack(const QByteArray& sent, bool interruption)
{
    // Where the sent block holds the clock and the threshold count, a logger reports its running
    // counts; the interruption logger's threshold voltage at 42-44 is still compared.
    const int skipFrom = 25;
    // Positions count from 1, so indexes 24 to 43 are skipped, or 24 to 40 for the interruption
    // logger.
    const int skipTo = interruption ? 41 : 44;
    const QByteArray reported = Logger->SetupTextBytes();
    for (int i = 0; i < sent.size(); ++i) {
        const int position = i + 1;
        if (position >= skipFrom && position <= skipTo)
            continue;
        // A read-back shorter than the sent block fails at the first missing byte; bytes beyond
        // the sent length are not looked at.
        if (i >= reported.size() || reported.at(i) != sent.at(i))
            return false;
    }
    return true;
}

// Handles the single unit that the control lines currently address: connects, fills Logger from
// the form, sends the block, reads it back for comparison and finally checks the identity.
// runAttempt calls it once per unit with the same start time, so both halves of a two-unit logger
// carry the same reference date.
int SetupLoggerOperations::WriteSetup(double startTime)
{
    WaitCursor cursor;
    // The busy cursor is held back until the data is ready to send, because the steps before that
    // may show messages.
    cursor.reset();
    TVarilog& logger = *Logger;
    // From here on a plain return is enough to release the port, reset the cursor and close the
    // progress window.
    AttemptEnd end(logger, cursor);
    QWidget* owner = MessageOwner();
    const SetupFormValues form = FormValues();

    logger.SetComPort(&m_host.comPort());
    setStage(4, 1, T("Writing Setup Information to Logger"));
    const std::uint8_t c = logger.Connect();
    // This result gets no connection advice but still counts as a failed attempt, so the caller
    // tries again.
    if (c == 4) {
        cursor.reset();
        closeStatus();
        processMessages();
        return 2;
    }
    if (c != 1) {
        cursor.reset();
        processMessages();
        closeStatus();
        // Released before the messages below, so the logger does not hold the port's handler while
        // a dialog is open.
        logger.ReleaseComPort();
        // The general connection advice appears only when the permission check had nothing to tell
        // the user.
        if (!PortPermission::TellOpenFailure(m_host.comPort(), owner))
            m_host.showCommsError();
        return 2;
    }

    logger.SetName(form.name);
    logger.SetAddress(form.address[0].left(55), form.address[1].left(55), form.address[2].left(55),
                      form.address[3].left(55), form.address[4].left(55));
    // Taken from the unit just connected, not from the earlier battery check, since this may be
    // the second unit of a pair.
    const TLoggerType type = LoggerTypeFromSerialNo(logger.UnitID);
    const bool interruption = type == kInterruptionLogger;
    logger.ThresholdVoltage = form.threshold;
    // Zeroed so that a count from an earlier interruption logger cannot go into another type.
    logger.ThresholdCount = 0;
    if (interruption) {
        const SetupRules::ThresholdResult t = SetupRules::ThresholdCountFor(logger.UnitID, form.threshold);
        // Nothing has been sent yet, and another attempt would meet the same calibration, so the
        // result is 1 and the retries end.
        if (t.kind == SetupRules::ThresholdResult::NoCalibration) {
            ShowMessageDlg(T("The current Calibration settings for this unit do not allow a Threshold Voltage to be "
                              "set.  Please contact Pellmor Ltd for further advice."),
                           owner);
            return 1;
        }
        if (t.kind == SetupRules::ThresholdResult::TooHigh) {
            ShowMessageDlg(T("The current Calibration settings for this unit do not allow a Threshold Voltage higher "
                              "than") +
                               kBlank + QString::number(t.highestVoltage) + T("V") + QStringLiteral(".  ") +
                               T("Please contact Pellmor Ltd for further advice."),
                           owner);
            return 1;
        }
        logger.ThresholdCount = t.count;
    }
    logger.SetPhoneNo(form.phoneNo);
    logger.SetRefNo(form.refNo);
    logger.SetRefDateAndTimeText(TVarilog::FormatDateTimeText(startTime));

    SetLabel(SetupLabel::UnitIdString, serialNo(logger.UnitID));
    QString model, serial, suffix;
    logger.GetModelName(model, serial, suffix);
    SetLabel(SetupLabel::VLType, modelText(logger.UnitID));
    SetLabel(SetupLabel::Freq, frequencyText(logger.UnitID));

    const bool unlisted = SetupRules::IsUnlistedType(type);
    // Unit 3 goes with minutes and 2 with the other choice. 15 minutes become 15 with unit 3, and
    // EN50160 becomes 10 with unit 3, the same ten minutes as in periodSeconds. Unlisted types
    // keep the form's value and unit even when EN50160 is selected.
    logger.ResolutionUnits = form.minutes ? 3 : unlisted ? 2 : form.en50160 ? 3 : 2;
    logger.Resolution = unlisted || !form.en50160 ? form.averagingValue : 10;
    // The block starts the new recording from zero, without counts left in Logger by an earlier
    // read.
    logger.WrapArounds = 0;
    logger.MemoryOffset = 0;
    logger.StartTimeCount = 0;
    logger.StopTimeCount = 0;
    // Remembers the selected group for later, before the logger is written, so the choice is kept
    // even if the write fails. With no box checked the stored text stays as it was.
    if (form.groupChecked) {
        SettingsFile ini(AppContext::current().UserDir + QStringLiteral("qvane.ini"));
        if (const SetupRules::ModelGroup* g = SetupRules::GroupForCode(form.groupCode))
            ini.writeString(QStringLiteral("VLSETUP"), QStringLiteral("VLType"), QString::fromLatin1(g->vlType));
    }
    // Follows the group in the dialog, which BtnUpdateClick has already matched to the connected
    // type.
    logger.MemoryMode = SetupRules::MemoryModeFor(form.groupCode, form.en50160);

    cursor.set();
    const QString tail = QStringLiteral(" - ") + model + suffix + QStringLiteral(" - ") + serial;
    QString writing = T("Writing Setup Information to Logger") + tail;
    if (AttemptNumber > 1)
        writing += QStringLiteral(", ") + T("attempt") + kBlank + QString::number(AttemptNumber);
    setStage(4, 2, writing);
    stageProgress(0);

    // No message here: the attempt is repeated, and the caller reports the failure after the
    // third.
    if (!logger.WriteSetup())
        return 2;
    if (interruption && !logger.SetClock())
        return 2;

    setStage(4, 3, QString());
    stageProgress(0);
    setStage(4, 4, T("Verifying Setup Information in Logger") + tail);

    // Copied before the buffer is overwritten, because the read-back goes into the same SetupText
    // that held the sent block.
    const QByteArray sent = logger.SetupTextBytes().left(logger.SetupSendLength);
    const QByteArray placeholder = T("Blank Setup String").toLatin1();
    // Without this the sent bytes would still be in the buffer, and a read that delivered nothing
    // would compare as a perfect match.
    logger.SetupText.fill('\0');
    // Copies at most one byte less than the buffer holds, so a zero always remains at the end.
    std::copy(placeholder.begin(), placeholder.begin() + std::min<qsizetype>(placeholder.size(), TVarilog::SetupTextSize - 1),
              logger.SetupText.begin());

    // The block must name the unit just connected; its last ID character is not compared, as
    // the verification below leaves it out.
    if (logger.HasLongID() && !logger.ReadSetup(false, 19)) {
        errorMessage(T(kVerifyFailed), owner);
        return 2;
    }
    const double setupTime = logger.RefDateAndTime;
    // Counts from the reference date Logger holds after the read-back, using the connected type's
    // readings and the form's averaging period.
    logger.DueDate = SetupRules::DueDate(setupTime, type, periodSeconds(form));

    // The last unit-ID character and the memory mode are not compared.
    for (int i : {19, 20})
        if (i < sent.size())
            logger.SetupText[static_cast<std::size_t>(i)] = sent.at(i);
    // Relies on the two bytes replaced just above: they are positions 20 and 21, before the
    // skipped range, and would otherwise be compared.
    if (!verifyReadBack(sent, interruption)) {
        errorMessage(T(kVerifyFailed), owner);
        return 2;
    }
    // The interruption logger takes no part in this restart step; its clock was set right after
    // the write.
    if (!interruption) {
        if (!logger.WaitRestart()) {
            errorMessage(T(kVerifyFailed), owner);
            return 2;
        }
        logger.SendCommand7();
    }
    // The logger must still report the identity it was connected by, but for the last character,
    // which the block check leaves out as well; any other difference is a garbled reply, which
    // fails the attempt and leaves UnitID at the connection's identity.
    logger.QuietIDRead = true;
    const std::uint8_t r = logger.ReadID(true, 19);
    // Shortened only now, because the threshold calculation earlier in this method needs the
    // calibration digits behind these 14 characters.
    logger.UnitID = logger.UnitID.text().left(kIDLength);
    // Reset before the result is examined, so the failure return cannot leave the flag set for
    // later reads.
    logger.QuietIDRead = false;
    if (r == 2 || r == 3) {
        errorMessage(T(kVerifyFailed), owner);
        return 2;
    }
    return 0;
}

// --- Read -------------------------------------------------------------------------------------------

void SetupLoggerOperations::BtnExtractClick()
{
    // Reading addresses the first unit only; for a two-unit logger its setup stands for both.
    FirstUnitLines = true;
    SetPortControlLines(true);
    ShowSetupPage(false);
    if (Modified && !askYes(T("Reading from the Logger will overwrite this setup. Are you sure?"), MessageOwner()))
        return;
    SetStatusLine(kDash, Qt::black);
    // A failed read may already have refilled the form from Logger; the status line is what tells
    // the user not to rely on it.
    if (!ReadSetup()) {
        SetStatusLine(T("Read failed"), Qt::red);
        return;
    }
    Logger->Status = "In";
    QString id14;
    // The battery check is part of the read: if nothing could be measured the whole read is
    // reported as failed, although the form has been filled.
    if (CheckBattery(id14) == -1) {
        SetStatusLine(T("Read failed"), Qt::red);
        closeStatus();
        return;
    }
    closeStatus();

    QString notes = Logger->Notes.join(QStringLiteral("\r\n"));
    // Removes spaces and line breaks from the end only, so "Site A \r\n" becomes "Site A" while
    // breaks between lines remain.
    while (!notes.isEmpty() && (notes.back() == QLatin1Char(' ') || notes.back() == QLatin1Char('\r') ||
                                notes.back() == QLatin1Char('\n')))
        notes.chop(1);
    SetNotesText(notes);

    const bool interruption = Logger->GetLoggerType() == kInterruptionLogger;
    // Put into the form before FormValues is called below, because the summary takes the threshold
    // from that snapshot.
    if (interruption)
        SetThresholdValue(Logger->ThresholdVoltage);
    const SetupFormValues form = FormValues();
    showSetupPeriodLabels(form, interruption, Logger->ThresholdVoltage);
    SetStatusLine(T("Read successful"), kGreen);
    Logger->SetupSummary = BuildSetupSummary(form);
    SetLabel(SetupLabel::LastOperation, T("Setup read from") + kBlank + serialNo(Logger->UnitID));
    // What the dialog shows now came from a logger, so an earlier write no longer counts for it.
    SetupWritten = false;
    if (!CalcGuard)
        CalcRecordingPeriod();
}

// A failed connection returns before the form is touched. Once connected, the form is filled from
// Logger even if the block could not be read, and the result tells the caller which of the two
// happened.
bool SetupLoggerOperations::ReadSetup()
{
    WaitCursor cursor;
    TVarilog& logger = *Logger;
    TComPort& port = m_host.comPort();
    logger.SetComPort(&port);
    setStage(2, 1, T("Connecting to Logger on COM ") + portText());
    const std::uint8_t c = logger.Connect();
    if (c == 4) {
        logger.ReleaseComPort();
        cursor.reset();
        closeStatus();
        return false;
    }
    if (c != 1) {
        logger.ReleaseComPort();
        cursor.reset();
        processMessages();
        closeStatus();
        m_host.showCommsError();
        return false;
    }

    setStage(2, 2, T("Reading Serial No from Logger"));
    // Read before GetModelName so that the progress text names the logger on the cable.
    logger.ReadID(true);
    QString model, serial, suffix;
    logger.GetModelName(model, serial, suffix);
    showStatus(T("Reading Setup Information from Logger") + QStringLiteral(" - ") + model + suffix +
               QStringLiteral(" - ") + serial);
    stepProgress(0, 50);
    const bool ok = logger.ReadSetup(false);
    closeStatus();
    // Cleared after a failed block read as well, since the form is refilled from Logger below in
    // either case.
    Modified = false;

    cursor.reset();
    logger.ReleaseComPort();
    // A failed read leaves the unit's labels as they were: its ID may be the one a garbled reply
    // gave the connection, which the block did not confirm.
    if (ok) {
        SetLabel(SetupLabel::UnitIdString, serialNo(logger.UnitID));
        SetLabel(SetupLabel::VLType, modelText(logger.UnitID));
        SetLabel(SetupLabel::Freq, frequencyText(logger.UnitID));
    }
    FillLocationAndPeriod(logger);
    // A zero date means that none is set and is shown as a dash, not as a calendar date.
    SetLabel(SetupLabel::RefDate,
             logger.RefDateAndTime == 0 ? kDash : TVarilog::FormatDateTimeText(logger.RefDateAndTime));
    const TLoggerType type = logger.GetLoggerType();
    const int group = SetupRules::GroupForReadType(type);
    // A type without a group leaves the user's selection alone. The memory mode is applied after
    // this, so the recording method and channel count follow the logger and not the group's
    // defaults.
    if (group >= 0)
        SelectGroup(group, false);
    // The reverse of MemoryModeFor. Mode 5 covers both three and six channels, so the logger type
    // has to decide between them; an unknown mode changes nothing in the form.
    switch (logger.MemoryMode) {
    case 1:
        SetRecordingMethod(false);
        SetChannelCountText(SetupRules::ChannelCountText(1));
        break;
    case 2:
        SetRecordingMethod(true);
        SetChannelCountText(SetupRules::ChannelCountText(1));
        break;
    case 3:
        SetRecordingMethod(false);
        SetChannelCountText(SetupRules::ChannelCountText(2));
        break;
    case 5:
        SetRecordingMethod(false);
        SetChannelCountText(SetupRules::ChannelCountText(SetupRules::IsTwoUnitType(type) ? 6 : 3));
        break;
    default: break;
    }
    return ok;
}
