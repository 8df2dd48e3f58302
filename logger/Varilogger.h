#pragma once

#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/CalibrationCorrection.h"
#include "logger/ShortString.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The in-memory model of one logger recording and of the logger it came from.
//
// Text conventions. Unit IDs, the firmware text, the calibration samples and the restart reply are
// 8-bit logger text held in QString, one character per byte (Latin-1 range), as app/Utility.h does.
// The setup block (SetupText) and the receive buffers are raw bytes (char). Customer texts (name,
// address, phone, reference, notes) are ordinary program text; they pass through code page 1252
// when they enter or leave a setup block.
//
// Numbering. The arrays are 0-based (Channels[0] is channel 1, SlotEnabled[0] is slot 1); the
// accessors that take a channel, slot, buffer or reading number count from 1 as the user does.

class TComPort;
class TComPortLease;
class TVarilog;

// What reading a recording file came to.
enum class TLoadResult {
    Loaded,
    ReadFailed,      // the file could not be read (message shown)
    NewerVersion,    // a newer format than this program reads (message shown)
    TooLarge,        // larger than any recording can be (message shown)
    NoUnitID,        // the text names no logger; no message
    InvalidContent,  // a date-time, version or comment number that does not convert; the opening
                     // window reports it
};

// What the data-available handler does with arriving characters.
enum TReceiveMode : std::uint8_t {
    rmVersion = 0,
    rmUnitID = 1,
    rmSetup = 2,
    rmMemoryBlock = 3,
    rmChannel1 = 4,
    rmChannel2 = 5,
    rmChannel3 = 6,
    rmChannel4 = 7,
    rmChannel5 = 8,
    rmChannel6 = 9,
    rmIdle = 10,
    rmSending = 11,
    rmCalibrationSamples = 12,
    rmRestartReply = 13,
    rmSingleChannelBlock = 14,
};

// Texts of memory modes 1..8, indexed by MemoryMode - 1 (source texts, given to Translate when shown).
inline constexpr const char* MemoryModeTexts[8] = {
    TEXT_NOOP("Start on plug-in, stop when full"), TEXT_NOOP("Start on plug-in, stop when full"),
    TEXT_NOOP("Start on plug-in, stop when full"), TEXT_NOOP("Start on plug-in, stop when full"),
    TEXT_NOOP("Start on plug-in, stop when full"), TEXT_NOOP("Start on plug-in, stop when full"),
    TEXT_NOOP("Start on plug-in, wrap around"),    TEXT_NOOP("Start on plug-in, wrap around"),
};
// The text of a memory mode 1..8; empty for any other mode.
QString MemoryModeText(int memoryMode);

// Results of the recording window's statistics, only reserved and copied here. Reading indexes
// are 0-based within the channel's lists.
struct TChannelStatistics {
    std::int32_t LowestMinIndex = 0, HighestMinIndex = 0;
    std::int32_t LowestAvgIndex = 0, HighestAvgIndex = 0;
    std::int32_t LowestMaxIndex = 0, HighestMaxIndex = 0;
    std::int32_t LowestIndex = 0, HighestIndex = 0;
    float LowestValue = 0, HighestValue = 0;
    float MinSum = 0, AvgSum = 0, MaxSum = 0;
    double MinMean = 0, AvgMean = 0, MaxMean = 0;
    double OverallAverage = 0;  // the channel's overall average, a copy of AvgMean
    float LowestMin = 0;
};

// One channel of a recording: average, minimum and maximum of each reading.
class TChannel {
public:
    static constexpr int HistogramBins = 3001;  // values 0..3000
    enum HistogramIndex { MinHistogramIndex = 0, AvgHistogramIndex = 1, MaxHistogramIndex = 2 };
    using Histogram = std::vector<std::int32_t>;

    TChannel();

    std::vector<float> Average;
    std::vector<float> Minimum;
    std::vector<float> Maximum;
    TChannelStatistics Statistics;
    std::array<Histogram, 3> Histograms;  // minimum, average, maximum; HistogramBins counts each
    float HistogramPeak = 0;
    std::int32_t ValidCount = 0;  // readings shown; 0: as many as Average holds
    std::int32_t RawCount = 0;    // readings before trailing empty ones were trimmed
    std::int32_t Range = 0;       // full-scale range
    QString Caption;              // "L", "A" or "E/G"
    QString UnitText;             // "V" or "A"
    QString Number;               // "1", "2", "3" or empty
    std::int32_t UnitNumber = 0;  // 1 or 2 on a logger of two current units (six currents), else 0

    // Readings held (the length of the average list).
    int Count() const { return static_cast<int>(Average.size()); }
    // ValidCount, or the length of the average list when ValidCount is 0.
    int ShownCount() const { return ValidCount != 0 ? ValidCount : Count(); }
    // Empties the three lists (their room stays).
    void ClearReadings();
    // Appends one reading to the three lists.
    void AppendReading(float minimum, float average, float maximum);
    // Cuts each of the three lists to at most n entries.
    void TruncateTo(int n);

    // The names the recording viewers use for the same members.
    std::vector<float>& Min() { return Minimum; }
    std::vector<float>& Avg() { return Average; }
    std::vector<float>& Max() { return Maximum; }
    const std::vector<float>& Min() const { return Minimum; }
    const std::vector<float>& Avg() const { return Average; }
    const std::vector<float>& Max() const { return Maximum; }
    Histogram& MinHistogram() { return Histograms[MinHistogramIndex]; }
    Histogram& AvgHistogram() { return Histograms[AvgHistogramIndex]; }
    Histogram& MaxHistogram() { return Histograms[MaxHistogramIndex]; }
    const Histogram& MinHistogram() const { return Histograms[MinHistogramIndex]; }
    const Histogram& AvgHistogram() const { return Histograms[AvgHistogramIndex]; }
    const Histogram& MaxHistogram() const { return Histograms[MaxHistogramIndex]; }
    float& TallestBin() { return HistogramPeak; }
    float TallestBin() const { return HistogramPeak; }
    const QString& CaptionLetter() const { return Caption; }
    const QString& UnitLetter() const { return UnitText; }
    const QString& NumberText() const { return Number; }
    // " - Unit 1" or " - Unit 2" on a logger of two current units, whose units both name their
    // channels A1-A3; empty on any other. It follows the whole name of a column or row ("A1min -
    // Unit 2", "A1 - Unit 2").
    QString UnitSuffix() const;
};

// What each of the six display slots of a recording window shows.
class TChannelSettings {
public:
    explicit TChannelSettings(TVarilog* owner = nullptr) : Owner(owner) {}

    std::array<bool, 6> SlotEnabled{};
    std::array<std::int32_t, 6> SlotKind{};  // 0 voltage, 1 current
    bool LineToLineView = false;
    // GraphLow, GraphHigh, LineGraphLow, LineGraphHigh.
    std::array<std::int32_t, 4> AxisLimits{};
    // UpperLimit, LowerLimit (phase view), LineUpperLimit, LineLowerLimit (line-to-line view).
    std::array<std::int32_t, 4> ToleranceLimits{};
    bool LineToLine13 = false;  // line-to-line channels exist for the phase voltages in channels 1-3
    bool LineToLine46 = false;  // ... in channels 4-6
    QString RangeText;          // "0-1000A", "0-2000A", "0-3000A", "0-300A" or empty
    bool PowerCapable = false;
    TVarilog* Owner = nullptr;  // not owned

    // The channel that slot 1..6 shows, or nullptr when the slot is off.
    TChannel* GetChannel(int slot) const;
    TChannel* GetChannel1() const { return GetChannel(1); }
    TChannel* GetChannel2() const { return GetChannel(2); }
    TChannel* GetChannel3() const { return GetChannel(3); }
    TChannel* GetChannel4() const { return GetChannel(4); }
    TChannel* GetChannel5() const { return GetChannel(5); }
    TChannel* GetChannel6() const { return GetChannel(6); }
    // 0 voltage only (also when no slot is on), 1 current only, 2 both.
    int GetSelectedKind() const;

    // The names the recording viewers use for the same members.
    std::array<std::int32_t, 6>& SlotQuantity() { return SlotKind; }
    const std::array<std::int32_t, 6>& SlotQuantity() const { return SlotKind; }
    bool& LineToLineOnSlots1to3() { return LineToLine13; }
    bool& LineToLineOnSlots4to6() { return LineToLine46; }
    bool LineToLineOnSlots1to3() const { return LineToLine13; }
    bool LineToLineOnSlots4to6() const { return LineToLine46; }
    std::int32_t& GraphLow() { return AxisLimits[0]; }
    std::int32_t& GraphHigh() { return AxisLimits[1]; }
    std::int32_t& LineGraphLow() { return AxisLimits[2]; }
    std::int32_t& LineGraphHigh() { return AxisLimits[3]; }
    std::int32_t& UpperLimit() { return ToleranceLimits[0]; }
    std::int32_t& LowerLimit() { return ToleranceLimits[1]; }
    std::int32_t& LineUpperLimit() { return ToleranceLimits[2]; }
    std::int32_t& LineLowerLimit() { return ToleranceLimits[3]; }
};

// The receive buffer of one downloaded memory block. Characters are appended at Count; one that
// arrives when the buffer is full is dropped. The room is taken at the first character, so that a
// recording opened from a file, which never downloads, holds none.
class TRecData128k {
public:
    static constexpr int Capacity = 260604;

    std::vector<char> Data;  // empty until the first character, then Capacity characters
    std::int32_t Count = 0;

    // Count := 0; the characters stay but count no more.
    void Clear() { Count = 0; }
    // Count := 0 and the room given back.
    void Release()
    {
        Count = 0;
        std::vector<char>().swap(Data);  // `Data = {}` would keep the room
    }
    bool IsFull() const { return Count >= Capacity; }
    // False when the character was dropped.
    bool Append(char ch)
    {
        if (Count >= Capacity)
            return false;
        if (Data.empty())
            Data.resize(Capacity);
        Data[static_cast<std::size_t>(Count++)] = ch;
        return true;
    }
    // Appends what fits; returns how many characters were stored.
    int Append(const char* data, int length);
    // The stored characters (a copy).
    QByteArray Bytes() const { return QByteArray(Data.data(), Count); }
};

// One supply event of the interruption logger.
struct TInterruptItem {
    double Time = 0;        // date-time of the event
    bool SupplyOn = false;  // true: the supply came on

    double DateTime() const { return Time; }
    std::uint8_t State() const { return SupplyOn ? 1 : 0; }
};

// The supply events of an interruption-logger recording, in time order (kept so by whoever adds
// them), counted and indexed from 0.
class TInterruptLog {
public:
    std::vector<TInterruptItem> Items;

    int Count() const { return static_cast<int>(Items.size()); }
    bool IsEmpty() const { return Items.empty(); }
    const TInterruptItem& operator[](int i) const { return Items[static_cast<std::size_t>(i)]; }
    void Add(double time, bool supplyOn) { Items.push_back({time, supplyOn}); }
    void Clear() { Items.clear(); }
};

// One comment per reading, for readings 1..14476. Reading numbers outside that range read as an
// empty comment and cannot be set.
class TComments {
public:
    static constexpr int Capacity = 14476;


    const QString& operator[](int reading) const;
    bool Set(int reading, const QString& text);
    static bool InRange(int reading) { return reading >= 1 && reading <= Capacity; }
    void Clear();
    int Size() const { return Capacity; }

private:
    std::vector<QString> m_texts;  // empty until the first comment is set
};

// One logger recording in memory and the link to the logger it came from.
class TVarilog {
public:
    static constexpr int SetupTextSize = 513;
    using SetupBlock = std::array<char, SetupTextSize>;

    TVarilog();
    ~TVarilog();
    TVarilog(const TVarilog&) = delete;
    TVarilog& operator=(const TVarilog&) = delete;

    // --- Fields -----------------------------------------------------------------------------

    TComPort* Port = nullptr;  // not owned
    bool RawChars = false;
    bool QuickMode = false;
    TCalibrationCorrection Correction1;  // channels 1-3
    TCalibrationCorrection Correction2;  // channels 4-6 (second unit of a two-unit logger)
    // Transfer buffer of the setup block, indexed from 0; a NUL ends its text.
    SetupBlock SetupText{};
    ShortString<22> UnitID;
    ShortString<22> UnitID2;
    // The unit ID of the last ID reply on this connection that was accepted (whole, equal to the
    // expected ID and, when checked, valid); Connect empties it, a reply that is not accepted
    // leaves it as it was. A setup block read after it must carry this ID.
    QString ReportedUnitID;
    // The one identity of this connection: the ID accepted by Connect's last read (the wake-up
    // read of the program's first connection does not count), or after WriteID the ID written.
    // Every later ID reply on the connection is compared with it, and one that differs is a
    // failed read that leaves UnitID at this ID. Empty when nothing is expected; the control lines
    // switched to another unit since it was set start a new one there.
    QString ExpectedUnitID;
    // The ID reply as it arrives; it becomes UnitID only once it has come whole.
    QString IDReply;
    ShortString<255> FirmwareVersion;
    // 0: the whole memory; 1-3: channels 1-3; 4-6: channels 4-6 (see ReceiveBuffer()).
    std::array<TRecData128k, 7> ReceiveBuffers;
    ShortString<255> CalibrationSamples;
    std::array<TChannel, 6> Channels;        // corrected values, the ones shown
    std::array<TChannel, 6> ChannelBackups;  // uncorrected values, the ones saved
    std::array<TChannel, 3> LineToLine;      // 1-2, 2-3, 3-1
    TInterruptLog InterruptLog;
    TReceiveMode ReceiveMode = rmIdle;
    std::int32_t ReceivedCount = 1;
    TComments Comments;
    bool Modified = false;
    QString FileName;
    QStringList Notes;
    ShortString<10> Status;
    ShortString<55> Address1, Address2, Address3, Address4, Address5;
    ShortString<26> RefNo;
    ShortString<20> PhoneNo;
    ShortString<35> Name;
    std::int32_t MemoryMode = 0;
    std::int32_t Resolution = 0;
    std::int32_t ResolutionUnits = 0;  // 2 seconds, otherwise minutes
    std::int32_t StartTimeCount = 0;
    std::int32_t StopTimeCount = 0;
    std::int32_t BrownOutVoltage = 0;
    std::int32_t WrapArounds = 0;
    std::int32_t MemoryOffset = 0;
    double RefDateAndTime = 0;
    double DueDate = 0;
    std::int32_t SetupReadLength = 192;
    std::int32_t SetupSendLength = 179;
    std::int32_t SetupSendStart = 13;
    std::int32_t IDSendLength = 20;
    std::int32_t LineErrorCode = 0;
    bool LineError = false;
    std::int32_t CalibrationSampleLength = 40;
    std::int32_t ThresholdCount = 0;
    std::int32_t ThresholdVoltage = 0;
    double StartDateTime = 0;
    double StopDateTime = 0;
    bool RestartSeen = false;
    QString RestartReply;
    bool QuietIDRead = false;
    bool StopSending = false;
    QString SetupSummary;
    std::int32_t FullScale = 0;
    std::int32_t PowerVoltageDefault = 0;
    std::int32_t PowerFactorDefault = 0;
    TChannelSettings ChannelSettings{this};

    // --- Numbered access ---------------------------------------------------------------------

    TChannel& Channel(int number) { return Channels.at(static_cast<std::size_t>(number - 1)); }
    TChannel& ChannelBackup(int number) { return ChannelBackups.at(static_cast<std::size_t>(number - 1)); }
    TChannel& LineToLineChannel(int number) { return LineToLine.at(static_cast<std::size_t>(number - 1)); }
    const TChannel& Channel(int number) const { return Channels.at(static_cast<std::size_t>(number - 1)); }
    const TChannel& ChannelBackup(int number) const
    {
        return ChannelBackups.at(static_cast<std::size_t>(number - 1));
    }
    const TChannel& LineToLineChannel(int number) const
    {
        return LineToLine.at(static_cast<std::size_t>(number - 1));
    }
    TChannel& LineToLine12() { return LineToLine[0]; }
    TChannel& LineToLine23() { return LineToLine[1]; }
    TChannel& LineToLine31() { return LineToLine[2]; }
    // Receive buffer 1..7.
    TRecData128k& ReceiveBuffer(int number) { return ReceiveBuffers.at(static_cast<std::size_t>(number - 1)); }
    // Gives back the room of every memory image once the download is decoded; a recording kept
    // open needs only its readings (up to 1.8 MB a window otherwise).
    void ReleaseReceiveBuffers();
    // The text of SetupText up to its NUL.
    QByteArray SetupTextBytes() const;

    // --- Customer and setup fields ------------------------------------------------------------

    QString GetName() const { return Name; }
    void SetName(const QString& text) { Name = text; }
    void GetAddress(QString& a1, QString& a2, QString& a3, QString& a4, QString& a5) const;
    void SetAddress(const QString& a1, const QString& a2, const QString& a3, const QString& a4,
                    const QString& a5);
    // The address lines joined by CR LF, stopping before the first empty line.
    QString GetAddressText() const;
    QString GetPhoneNo() const { return PhoneNo; }
    void SetPhoneNo(const QString& text) { PhoneNo = text; }
    QString GetRefNo() const { return RefNo; }
    void SetRefNo(const QString& text) { RefNo = text; }

    std::int32_t GetMemoryMode() const { return MemoryMode; }
    void SetMemoryMode(std::int32_t v) { MemoryMode = v; }
    std::int32_t GetResolutionUnits() const { return ResolutionUnits; }
    void SetResolutionUnits(std::int32_t v) { ResolutionUnits = v; }
    std::int32_t GetResolution() const { return Resolution; }
    void SetResolution(std::int32_t v) { Resolution = v; }
    std::int32_t GetStartTimeCount() const { return StartTimeCount; }
    void SetStartTimeCount(std::int32_t v) { StartTimeCount = v; }
    std::int32_t GetStopTimeCount() const { return StopTimeCount; }
    void SetStopTimeCount(std::int32_t v) { StopTimeCount = v; }
    std::int32_t GetBrownOutVoltage() const { return BrownOutVoltage; }
    void SetBrownOutVoltage(std::int32_t v) { BrownOutVoltage = v; }
    std::int32_t GetWrapArounds() const { return WrapArounds; }
    void SetWrapArounds(std::int32_t v) { WrapArounds = v; }
    std::int32_t GetMemoryOffset() const { return MemoryOffset; }
    void SetMemoryOffset(std::int32_t v) { MemoryOffset = v; }

    // "dd/mm/yyyy hh:mm:ss" with the system's date and time separators.
    QString GetRefDateAndTimeText() const { return FormatDateTimeText(RefDateAndTime); }
    QString GetStartDateTimeText() const { return FormatDateTimeText(StartDateTime); }
    QString GetStopDateTimeText() const { return FormatDateTimeText(StopDateTime); }
    // Read by fixed positions, whatever the separators. On a text that does not convert the field
    // becomes the current time and the result is false.
    bool SetRefDateAndTimeText(const QString& text) { return SetDateTimeField(RefDateAndTime, text); }
    bool SetStartDateTimeText(const QString& text) { return SetDateTimeField(StartDateTime, text); }
    bool SetStopDateTimeText(const QString& text) { return SetDateTimeField(StopDateTime, text); }

    static QString FormatDateTimeText(double dateTime);
    // Parses "dd/mm/yyyy hh:mm:ss" by fixed positions; false when a part is not a number or the
    // date or time is invalid.
    static bool ParseDateTimeText(const QString& text, double& dateTime);

    // --- Logger identity ---------------------------------------------------------------------

    TLoggerType GetLoggerType(int& plugType) const;
    TLoggerType GetLoggerType() const;
    TLoggerType GetLoggerType2(int& plugType) const;
    TLoggerType GetLoggerType2() const;
    // False for the old short-ID loggers (character 3 of the unit ID is "1").
    bool HasLongID() const;

    // --- Channel bookkeeping -----------------------------------------------------------------

    void BackupChannels(bool headersOnly);
    static void CopyChannel(TChannel& dest, const TChannel& source, bool headersOnly);
    void TrimChannels2();
    void TrimChannels3();
    void TrimBackupChannels2();
    void TrimBackupChannels3();
    void EqualiseChannelLengths();
    void EqualiseBackupChannelLengths();
    // Fills the line-to-line channels from channels 1-3 (or 4-6): their lists are replaced, so
    // they always hold exactly as many readings as the source channels.
    void ComputeLineToLineVoltages(bool fromChannels4to6);

    // --- Per-type set-up ---------------------------------------------------------------------

    void SetChannelCaptions();
    void SetChannelRanges();

    // --- Time helpers ------------------------------------------------------------------------

    std::int32_t GetIntervalSeconds() const;
    double GetStartTime() const;
    double GetFirstSampleTime() const;
    double GetLastSampleTime() const;

    // --- Setup block and unit-ID codec (SetupCodec.cpp) --------------------------------------

    // Decodes SetupText into the fields; false when any field failed to convert.
    bool DecodeSetup(bool showMessages);
    // Builds the block to send. Refuses (message, false, nothing changed) when a value does not
    // fit its digits.
    bool BuildSetup(SetupBlock& block);
    // The model text, the serial number (unit-ID characters 10 to 14, a character that prints
    // nothing shown as "?") and the suffix, for the progress texts.
    void GetModelName(QString& modelName, QString& serialNo, QString& suffix) const;
    static void ExtractCalibrationValues(const QString& unitID, QString& fullScale, QString& channel1,
                                         QString& channel2, QString& channel3);
    static void EncodeCalibrationID(const QString& unitID, const QString& fullScale,
                                    const QString& channel1, const QString& channel2,
                                    const QString& channel3, QString& newUnitID);
    // Key must start the line (after blanks), compared without regard to case.
    static bool ReadKeyString(const QString& key, const QString& line, QString& value);
    static bool ReadKeyInteger(const QString& key, const QString& line, std::int32_t& value);

    // --- Memory downloads (Downloads.cpp) -----------------------------------------------------

    // Each downloads its blocks over Port and decodes them: 1 done (or the logger has no data),
    // 2 time-out, 3 nothing received, 4 bad end of block.
    std::int32_t DownloadSingleBlock();
    std::int32_t DownloadSingleChannel();   // type 18
    std::int32_t DownloadChannels1to3();
    std::int32_t DownloadChannels4to6();    // the second unit of a two-unit logger

    // --- Memory decoder (Decoder.cpp) ---------------------------------------------------------

    // Receive buffer 1 (or 2-4) into channels 1-3 or the interruption logger's events.
    void DecodeDownload();
    // Receive buffers 5-7 of a two-unit logger into channels 4-6, while UnitID is the second unit's.
    void DecodeSecondHalf();

    // --- Recording file (RecordingFile.cpp) -------------------------------------------------

    // Writes the recording file, or the event report for an interruption recording saved under a
    // ".txt" name. True when the file was written; on failure the message has been shown and the
    // file on disk is as it was.
    bool SaveToFile(const QString& fileName);
    // Reads a recording file into this new recording. Shows its own messages, but none for
    // InvalidContent, which the caller reports.
    TLoadResult LoadRecording(const QString& fileName);
    // The same, reporting InvalidContent too ("Problem reading file - may not be valid."); true
    // when the recording was read.
    bool LoadFromFile(const QString& fileName);

    // --- Serial protocol (VariloggerProtocol.cpp) ---------------------------------------------

    // Takes the port's data-available handler for this recording; it goes back to the port's
    // default handler with ReleaseComPort() or when the recording is destroyed.
    void SetComPort(TComPort* port);
    void ReleaseComPort();
    void ComPortTriggerAvail(TComPort& port, int count);
    // 0 no port, 1 connected, 2 port busy or no complete unit ID, 4 unit ID refused. It shows no
    // message of its own: a port that could not be opened is told by the caller, which learns why
    // from the port's lastOpenResult().
    std::uint8_t Connect();
    std::uint8_t ReadVersion();
    // 1 read (and accepted), 2 refused by ValidateUnitID, 3 no complete reply or one whose first
    // comparedLength characters differ from ExpectedUnitID (told before any validation message;
    // UnitID then holds the expected ID).
    std::uint8_t ReadID(bool validate, int comparedLength = 20);
    // Sends "1" and waits for the reply in IDReply; true when it came whole in time. It judges
    // nothing: UnitID and the connection's identity stay as they were. For a caller that shows
    // what the logger answers and compares the replies itself.
    bool ReceiveIDReply();
    // False for an incomplete block, a field that does not convert, or a block whose first
    // comparedIDLength characters differ from the identity accepted last (ReportedUnitID), or
    // when none was accepted on this connection: such a block is decoded not at all.
    bool ReadSetup(bool showMessages, int comparedIDLength = 20);
    // False when the logger interrupted the sending (the send delay has been raised). Either way
    // the ID sent is what the connection expects from then on.
    bool WriteID();
    bool SetClock();
    bool WriteSetup();
    bool WaitRestart();
    void SendCommand7();
    bool ReadCalibrationSamples();
    std::int32_t GetCalibrationReading1() const;
    std::int32_t GetCalibrationReading2() const;
    std::int32_t GetCalibrationReading3() const;
    // The reading of channel 1, 2 or 3 when each of its ten samples is whole hex and lies near
    // the median of the ten (see soundMeanRoot); empty for a reply garbled on the line.
    std::optional<std::int32_t> SoundCalibrationReading(int channel) const;

    // The receive handlers of the modes, one chunk of characters each.
    void ReceiveVersion(const char* data, int count);
    void ReceiveID(const char* data, int count);
    void ReceiveSetup(const char* data, int count);
    void ReceiveBlock(TRecData128k& buffer, const char* data, int count);
    void ReceiveDuringSend(const char* data, int count);
    void ReceiveCalibrationSamples(const char* data, int count);
    void ReceiveRestartReply(const char* data, int count);

private:
    static bool SetDateTimeField(double& field, const QString& text);
    void EqualiseLengths(std::array<TChannel, 6>& channels);
    bool PacedSend(char first, char second, bool pauseAfterPair, const QByteArray& payload, int firstProgress);
    char Stored(char ch) const;
    void ExpectIdentity(const QString& id);

    // Whether the next accepted ID reply sets ExpectedUnitID (Connect's own read, or the first
    // read after the control lines changed unit), and the lines ExpectedUnitID was read on.
    bool m_learnIdentity = false;
    bool m_identityRts = true;
    bool m_identityDtr = false;

    std::shared_ptr<TComPortLease> m_portLease;
};
