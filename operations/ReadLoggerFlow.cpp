/*
 * Reads a logger over the serial port into a new recording and hands that recording to a window.
 * ReadLoggerAt9600 first asks the logger for its firmware text and, if it qualifies, sets the
 * application-wide Mode9600 flag and runs ReadLoggerCommand, which keeps the main window disabled
 * around ReadLogger. ReadLogger connects, reads identity and setup, then downloads, and repeats
 * the last three steps with the control lines swapped for a two-unit logger. Scope objects undo
 * the shared state (port lines, progress window, window state, open-recordings list), so an early
 * return needs only its outcome.
 */
#include "operations/ReadLoggerFlow.h"

#include "operations/PortTools.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/PortPermission.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/WaitCursor.h"
#include "database/DatabaseState.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"

#include <initializer_list>
#include <memory>

namespace {

// Milliseconds to wait after a control line change when no settings are loaded.
constexpr int kDefaultRTSChangeDelay = 3000;
constexpr int kAfterDatabasePause = 100;
constexpr int kToolbarEnablePause = 100;
constexpr int kReopenPause = 200;
// Used twice by queryFirmware, before the question and again for the reply, so a query takes at
// least four seconds.
constexpr int kFirmwareWait = 2000;
constexpr int kDiscardBlock = 2048;

const char* const kPersistText = TEXT_NOOP("If problems persist, please contact your local distributor or Pellmor Ltd. for more "
                                 "information.");
// The download failures: what happened, then what to check.
const char* const kTimeoutText =
    TEXT_NOOP("A Timeout error has occurred while Reading Data from the Logger.  Please check your connection and try again.  "
    "Please also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, "
    "HotSync or TrueSync.");
// Shown for download result 3; the time-out text above belongs to result 2.
const char* const kNoDataText =
    TEXT_NOOP("No Data has been received from the Logger.  Please check your connection and try again.  Please also ensure "
    "that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, HotSync or "
    "TrueSync.");
// Shown for download result 4.
const char* const kBadEndText =
    TEXT_NOOP("An error has occurred while Reading Data from the Logger.  Please check your connection and try again.  Please "
    "also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, "
    "HotSync or TrueSync.");
// Chosen by the recording's LineError flag, not by a download result.
const char* const kLineErrorText =
    TEXT_NOOP("A Communications problem (Line Error) has been detected!  Please check your connection and try again.  Please "
    "also ensure that you are not running any PDA or Mobile Phone synchronisation software such as ActiveSync, "
    "HotSync or TrueSync.");

QString T(const char* text)
{
    return Translate(text);
}

void processMessages()
{
    Delay(0);
}

void closeStatus()
{
    // The progress service is optional: without one, this and the two helpers below do nothing and
    // the read goes on.
    if (IProgressService* p = AppContext::current().progress)
        p->closeStatus();
}

void setStage(int count, int stage, const QString& text)
{
    if (IProgressService* p = AppContext::current().progress) {
        p->setStage(count, stage);
        p->showStatus(text);
    }
}

void stepProgress(int from, int to)
{
    if (IProgressService* p = AppContext::current().progress)
        p->stepProgress(from, to);
}

void errorMessage(const QString& text)
{
    MessageDlgEx(text, MsgIcon::Error, MsgButtons::OK, AppContext::current().mainWindow);
}

// A download failure: what happened and what to check, then where to ask.
void downloadFailedMessage(const char* text)
{
    processMessages();
    errorMessage(T(text) + QStringLiteral("  ") + T(kPersistText));
}

// Closes the progress window on every way out.
struct StatusCloser {
    StatusCloser() = default;
    StatusCloser(const StatusCloser&) = delete;
    StatusCloser& operator=(const StatusCloser&) = delete;
    // Several paths also call closeStatus themselves before this runs, so closing must stay
    // harmless when repeated.
    ~StatusCloser() { closeStatus(); }
};

// Gives the main window back the enabled state it had when this was made, on every way out. The
// progress window disables the main window and leaves enabling it to the command that showed it.
class MainWindowState {
public:
    // Takes the state at construction, so it has to be made before the window is disabled.
    explicit MainWindowState(ReadLoggerHost& host) : m_host(host), m_wasEnabled(host.mainWindowEnabled()) {}
    ~MainWindowState() { restore(); }
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;
    // May be called early; the destructor then applies the same remembered value again.
    void restore() { m_host.setMainWindowEnabled(m_wasEnabled); }

private:
    ReadLoggerHost& m_host;
    bool m_wasEnabled;
};

// Mode9600 is set only while the 9600-baud command runs.
struct Mode9600Reset {
    Mode9600Reset() = default;
    Mode9600Reset(const Mode9600Reset&) = delete;
    Mode9600Reset& operator=(const Mode9600Reset&) = delete;
    ~Mode9600Reset() { AppContext::current().Mode9600 = false; }
};

// The recording of one Read Logger while it is not yet a window's. Giving it up restores the
// first unit's identity when the second unit is being read, hands the port's handler back,
// takes it off the list of open recordings and frees it.
class ReadSession {
public:
    ReadSession(ReadLoggerHost& host) : m_host(host), m_recording(std::make_unique<TVarilog>()) {}
    ~ReadSession() { giveUp(); }
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

    TVarilog& rec() { return *m_recording; }

    void beginSecondHalf()
    {
        // The second unit's ReadID overwrites UnitID, so the first unit's is kept here until
        // endSecondHalf.
        m_firstUnitID = m_recording->UnitID;
        m_recording->ReportedUnitID.clear();  // the first unit's identity is no check of the second's block
        // Set before the lines are switched, so giving up from here on switches them back.
        m_secondHalf = true;
        ReadLogger::SetPortControlLines(m_host.comPort(), false);
    }
    // The setup fields keep the second unit's values; the identities go to their places.
    void endSecondHalf()
    {
        // giveUp calls this too. Without the check, a second call would copy the first unit's
        // identity, already back in UnitID, into UnitID2.
        if (!m_secondHalf)
            return;
        m_secondHalf = false;
        // UnitID still holds the second unit's identity here; it must be copied before the next
        // line replaces it.
        m_recording->UnitID2 = m_recording->UnitID.text();
        m_recording->UnitID = m_firstUnitID;
        ReadLogger::SetPortControlLines(m_host.comPort(), true);
    }
    void list()
    {
        // The list gets a plain pointer while the session keeps ownership, so giveUp must take it
        // off before freeing the recording.
        m_host.openRecordings().append(m_recording.get());
        m_listed = true;
    }
    // The window owns the recording now.
    void handOver() { m_recording.release(); }

    void giveUp()
    {
        // Empty after handOver or an earlier giveUp, which makes the destructor's call do nothing
        // then.
        if (!m_recording)
            return;
        // Comes first because it writes to the recording and sets the port lines, so the recording
        // must still exist.
        endSecondHalf();
        m_recording->ReleaseComPort();
        if (m_listed)
            m_host.openRecordings().removeAll(m_recording.get());
        m_listed = false;
        m_recording.reset();
    }

private:
    ReadLoggerHost& m_host;
    std::unique_ptr<TVarilog> m_recording;
    QString m_firstUnitID;
    bool m_secondHalf = false;
    bool m_listed = false;
};

bool equalLengths(const std::array<TChannel, 6>& channels)
{
    // Compares with the first channel, so 500, 500, 500, 498, 498, 498 gives false and six empty
    // channels give true.
    for (const TChannel& c : channels)
        if (c.Count() != channels[0].Count())
            return false;
    return true;
}

QString portText()
{
    // Port 1 stands in when no settings are loaded.
    const TSystemSettings* s = AppContext::current().settings;
    return PortTools::PortDisplayName(s ? s->Port : 1);
}

// What the two halves of a read show while they read setup and data.
struct StageTexts {
    QString setup;
    QString data;
};

StageTexts stageTexts(const TVarilog& rec)
{
    // Built from the fields as they are at the call. ReadLogger calls it once, after the first
    // unit's identity, and shows the same texts for the second unit.
    QString modelName, serialNo, suffix;
    rec.GetModelName(modelName, serialNo, suffix);
    const QString tail = QStringLiteral(" - ") + modelName + suffix + QStringLiteral(" - ") + serialNo;
    return {T("Reading Setup Information from Logger") + tail, T("Reading Data from Logger") + tail};
}

std::int32_t download(TVarilog& rec)
{
    // ReadLogger takes a result of 1 as leave to read a second unit, and 2, 3 and 4 as failures.
    switch (ReadLogger::DownloadKindFor(rec.GetLoggerType())) {
    case ReadLogger::DownloadKind::Channels1to3: return rec.DownloadChannels1to3();
    case ReadLogger::DownloadKind::SingleChannel: return rec.DownloadSingleChannel();
    case ReadLogger::DownloadKind::SingleBlock:
    default: return rec.DownloadSingleBlock();
    }
}

void setupFailedMessage()
{
    errorMessage(T("The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this "
                    "Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for "
                    "more information."));
}

void calibrationZeroMessage()
{
    const QString gap = QStringLiteral("\r\n\r\n");
    errorMessage(T("Read failed") + gap +
                 T("A Problem has occurred while opening the data file.  If this problem persists, please restart "
                    "Quorvane and try again.") +
                 gap + T("If problems still occur, please contact Pellmor Ltd. for advice.") + gap +
                 QStringLiteral("Calibration Value = 00"));
}

} // namespace

// --- Port control and helpers -----------------------------------------------------------------

namespace ReadLogger {

void SetPortControlLines(TComPort& port, bool firstUnit)
{
    // The old levels are read before the new ones are set, since the wait below depends on whether
    // anything changed.
    const bool rts = port.Rts();
    const bool dtr = port.Dtr();
    port.setRts(firstUnit);
    port.setDtr(!firstUnit);
    // The first unit needs RTS on and DTR off, the second the reverse. Asking for the unit already
    // selected returns at once; a switch waits for the configured delay, which makes repeated
    // calls cheap.
    if (rts == firstUnit && dtr == !firstUnit)
        return;
    const TSystemSettings* s = AppContext::current().settings;
    Delay(s ? s->RTSChangeDelay : kDefaultRTSChangeDelay);
}

void DiscardInput(TComPort& port, int count)
{
    try {
        // Counts down by what was really read: 5000 waiting characters go as 2048, 2048 and 904.
        // An empty read ends the loop early, and a count of zero or less goes straight to the
        // flush.
        for (int left = count; left > 0;) {
            const int n = static_cast<int>(port.getBlock(std::min(left, kDiscardBlock)).size());
            if (n <= 0)
                break;
            left -= n;
        }
        port.flushIn();
    } catch (...) {
        // Unsolicited input is of no interest, and neither is failing to read it.
    }
}

bool IsTwoUnitType(TLoggerType type)
{
    // These types all lie within 20 to 41, so DownloadKindFor gives them Channels1to3 and
    // DownloadChannels4to6 can follow. A type added here needs that same download kind.
    for (int t : {20, 21, 22, 25, 26, 27, 28, 39, 40, 41})
        if (t == type)
            return true;
    return false;
}

DownloadKind DownloadKindFor(TLoggerType type)
{
    // Types 16 and 19 fall in the gaps and, like those below 9 or above 41, end up as SingleBlock.
    if ((type >= 9 && type <= 15) || type == 17 || (type >= 20 && type <= 41))
        return DownloadKind::Channels1to3;
    if (type == 18)
        return DownloadKind::SingleChannel;
    return DownloadKind::SingleBlock;
}

bool HasZeroCalibrationValue(const QString& unitID)
{
    // Tests two separate pairs, at indexes 14-15 and 16-17, so "10" followed by "01" does not
    // count as zero. An ID too short to fill a pair yields a shorter piece, which never equals
    // "00".
    return unitID.mid(14, 2) == QLatin1String("00") || unitID.mid(16, 2) == QLatin1String("00");
}

bool AcceptFirmwareReply(const QByteArray& reply, QString& text)
{
    if (reply.size() < 2 || reply.size() > 9)
        return false;
    // Collected apart from the caller's text, so one unacceptable character, even a trailing
    // carriage return, refuses the whole reply and leaves that text untouched.
    QString collected;
    for (char c : reply) {
        const QChar ch = QChar::fromLatin1(c);
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-') && ch != QLatin1Char('.') && ch != QLatin1Char('_'))
            return false;
        collected += ch;
    }
    text = collected;
    return true;
}

bool FirmwareReads9600(const QString& firmwareText)
{
    // The prefix is six characters long, so index 6 is the one after it, and the size test must
    // precede at(6). "582-R_q" passes; "582-R_p" does not, nor does "582-R_Q", as capitals sort
    // below small letters.
    return firmwareText.startsWith(QLatin1String("582-R_")) && firmwareText.size() >= 7 &&
           firmwareText.at(6).unicode() > 'p';
}

} // namespace ReadLogger

// --- Read Logger --------------------------------------------------------------------------------

ReadLoggerOutcome ReadLoggerFlow::ReadLogger()
{
    AppContext& app = AppContext::current();
    if (app.database) {
        try {
            app.database->CheckDatabaseLock(false);
        } catch (...) {
            // The lock state stays as it was.
        }
        if (app.database->DatabaseReadOnly)
            return ReadLoggerOutcome::ReadOnly;
    }
    if (m_host.openRecordings().size() >= ReadLogger::MaxOpenRecordings) {
        processMessages();
        ShowMessageDlg(T("Quorvane has opened the maximum number of Data Files and cannot download any more Loggers.  "
                          "Please close files or restart Quorvane and try again."),
                       app.mainWindow);
        // Needed here because the StatusCloser is only made further down.
        closeStatus();
        return ReadLoggerOutcome::TooManyRecordings;
    }

    WaitCursor cursor;
    StatusCloser statusCloser;
    TComPort& port = m_host.comPort();
    ReadLogger::SetPortControlLines(port, true);
    // Declared after the cursor and the StatusCloser, so on return it is undone first: lines, port
    // and recording are given back before the progress window closes.
    ReadSession session(m_host);
    TVarilog& rec = session.rec();
    rec.SetComPort(&port);

    setStage(3, 1, T("Connecting to Logger on COM ") + portText());
    const std::uint8_t connected = rec.Connect();
    // Clears leftovers of the exchange whatever its result; a failed flush must not hide the
    // connection result judged next.
    try {
        port.flushIn();
        port.flushOut();
    } catch (...) {
    }
    // A refused identity shows no message here; the outcome alone reports it.
    if (connected == 4) {
        cursor.reset();
        closeStatus();
        return ReadLoggerOutcome::UnitIDRefused;
    }
    if (connected != 1) {
        cursor.reset();
        processMessages();
        closeStatus();
        // Frees the port and the recording before the error window opens, not after it is
        // dismissed.
        session.giveUp();
        m_host.showCommsError();
        return ReadLoggerOutcome::ConnectFailed;
    }

    setStage(3, 2, T("Reading ID Information from Logger"));
    if (rec.ReadID(true) == 2) {
        closeStatus();
        cursor.reset();
        return ReadLoggerOutcome::UnitIDRefused;
    }
    if (ReadLogger::HasZeroCalibrationValue(rec.UnitID)) {
        processMessages();
        calibrationZeroMessage();
        return ReadLoggerOutcome::CalibrationZero;
    }

    const StageTexts texts = stageTexts(rec);
    setStage(3, 3, texts.setup);
    if (!rec.ReadSetup(false)) {
        cursor.reset();
        processMessages();
        setupFailedMessage();
        return ReadLoggerOutcome::SetupFailed;
    }

    cursor.set();
    // Status and due date are filled in before the recording is passed to the database. That call
    // comes ahead of the download, so it has been made even if the download then fails.
    rec.Status = "In";
    rec.DueDate = app.clock ? app.clock->now() : AppContext::systemClock().now();
    if (app.database)
        app.database->AddLoggerToDatabase(rec);
    Delay(kAfterDatabasePause);

    setStage(1, 1, texts.data);
    std::int32_t d = download(rec);

    // The second unit is read only after the first downloaded with result 1.
    if (ReadLogger::IsTwoUnitType(rec.GetLoggerType()) && d == 1) {
        session.beginSecondHalf();
        setStage(3, 2, T("Reading ID Information from Logger"));
        if (rec.ReadID(true) == 2) {
            // Switches back at once; the session does so again on return but then finds the lines
            // unchanged and does not wait.
            ReadLogger::SetPortControlLines(port, true);
            closeStatus();
            cursor.reset();
            return ReadLoggerOutcome::UnitIDRefused;
        }
        setStage(3, 3, texts.setup);
        if (!rec.ReadSetup(false)) {
            ReadLogger::SetPortControlLines(port, true);
            cursor.reset();
            processMessages();
            setupFailedMessage();
            return ReadLoggerOutcome::SetupFailed;
        }
        setStage(1, 1, texts.data);
        // Replaces the first unit's result, which was 1, so the switch below judges the second
        // half.
        d = rec.DownloadChannels4to6();
        // The halves are downloaded separately and may differ in length, so channels and backups
        // are each checked and equalised if needed.
        if (!equalLengths(rec.Channels))
            rec.EqualiseChannelLengths();
        if (!equalLengths(rec.ChannelBackups))
            rec.EqualiseBackupChannelLengths();
        session.endSecondHalf();
    }

    // Results 2 to 4 end the read with the recording not yet listed, and the session frees it. Any
    // other value goes on.
    switch (d) {
    case 2:
        downloadFailedMessage(kTimeoutText);
        return ReadLoggerOutcome::TimedOut;
    case 3:
        downloadFailedMessage(kNoDataText);
        return ReadLoggerOutcome::NoData;
    case 4:
        downloadFailedMessage(kBadEndText);
        return ReadLoggerOutcome::BadEnd;
    default: break;
    }

    rec.ReleaseComPort();
    try {
        port.flushIn();
    } catch (...) {
    }
    closeStatus();
    processMessages();
    session.list();
    rec.Modified = true;

    // The recording is already listed here; the session takes it off again and frees it on return.
    if (rec.LineError) {
        cursor.reset();
        downloadFailedMessage(kLineErrorText);
        return ReadLoggerOutcome::LineError;
    }
    // True when channel 1 holds no data. A window then opens only if the interrupt log has
    // entries; with neither, the user is told that the logger is empty.
    const bool interruption = rec.Channel(1).Count() == 0;
    if (!interruption || !rec.InterruptLog.IsEmpty()) {
        rec.ReleaseReceiveBuffers();
        // On failure the session still owns the recording, and its destructor unlists and frees
        // it.
        if (!m_host.openRecordingWindow(&rec, interruption))
            return ReadLoggerOutcome::WindowFailed;
        // Must follow a successful opening, or the session would free the recording the window is
        // using.
        session.handOver();
        return ReadLoggerOutcome::Opened;
    }
    cursor.reset();
    // Copied because giveUp frees the recording, after which rec must not be touched.
    const QString name = rec.Name;
    session.giveUp();
    processMessages();
    MessageDlgEx(T("This Logger was setup for ") + name + T(", ") + T("however contains no recorded data."),
                 MsgIcon::Information, MsgButtons::OK, app.mainWindow);
    return ReadLoggerOutcome::EmptyMemory;
}

ReadLoggerOutcome ReadLoggerFlow::ReadLoggerCommand(bool fromToolbar)
{
    MainWindowState state(m_host);
    m_host.setMainWindowEnabled(false);
    const ReadLoggerOutcome outcome = ReadLogger();
    // The pause runs with the main window still disabled, as its state is restored only on
    // leaving.
    if (fromToolbar)
        Delay(kToolbarEnablePause);
    return outcome;
}

// --- Read Logger at 9600bps ---------------------------------------------------------------------

void ReadLoggerFlow::queryFirmware()
{
    TComPort& port = m_host.comPort();
    ReadLogger::SetPortControlLines(port, true);
    // Cleared first, so each early return below counts as no reply.
    FirmwareReplyOK = false;
    setStage(1, 1, T("Querying Firmware Version from Logger"));
    port.close();
    Delay(kReopenPause);
    if (port.open() != TComPort::OpenResult::Ok)
        return;
    port.flushOut();
    if (port.outBuffFree() <= 0)
        return;
    port.flushIn();
    Delay(kFirmwareWait);
    // The reply is judged as a whole once the wait is over, however it was split on the line.
    QByteArray reply;
    // The handler writes into the local reply, which is declared before the lease so that it
    // outlives it even if an exception cuts the wait short.
    TComPort::Lease lease = port.takeOver([&reply](TComPort& p, int count) { reply += p.getBlock(count); });
    port.putChar('v');
    Delay(kFirmwareWait);
    lease.release();
    // Same length limits as AcceptFirmwareReply, tested here so that the progress bar does not
    // advance for such a reply.
    if (reply.size() < 2 || reply.size() > 9)
        return;
    stepProgress(0, 79);
    QString text;
    const bool accepted = ReadLogger::AcceptFirmwareReply(reply, text);
    stepProgress(79, 100);
    if (accepted) {
        FirmwareReplyOK = true;
        FirmwareText = text;
    }
}

Firmware9600Outcome ReadLoggerFlow::ReadLoggerAt9600()
{
    Mode9600Reset mode9600Reset;
    MainWindowState state(m_host);
    FirmwareText.clear();
    try {
        queryFirmware();
    } catch (...) {
        // An exception from the port is treated like a missing reply.
        FirmwareReplyOK = false;
    }
    closeStatus();
    // Done before any message and before ReadLoggerCommand, which remembers the window state it
    // finds and would otherwise remember the one left by the query.
    state.restore();
    if (!FirmwareReplyOK) {
        // A port this user may not open, or that another program holds, was never asked: the
        // connection-error window names that cause.
        if (!PortPermission::OpenFailureText(m_host.comPort()).isEmpty())
            m_host.showCommsError();
        else
            errorMessage(T("Firmware Version could not be read."));
        return Firmware9600Outcome::NotRead;
    }
    processMessages();
    if (!ReadLogger::FirmwareReads9600(FirmwareText)) {
        ShowMessageDlg(T("This Logger does not have the required firmware version for Reading Data at 9600bps.  "
                          "Please contact Pellmor Ltd or your Local Distributor for advice."),
                       AppContext::current().mainWindow);
        return Firmware9600Outcome::WrongFirmware;
    }
    // Set only once the firmware qualifies; mode9600Reset clears it however the read ends.
    AppContext::current().Mode9600 = true;
    // The read's own result is kept here, since the value returned below says only that the read
    // ran, not that it succeeded.
    LastReadOutcome = ReadLoggerCommand(false);
    return Firmware9600Outcome::ReadLoggerRan;
}
