// The memory decoder of TVarilog: turns the receive buffers of a download into channels of
// scaled readings (with their uncorrected copies) or into the interruption logger's events.

#include "logger/Varilogger.h"

#include "common/Messages.h"
#include "common/Translation.h"
#include "logger/DecoderArms.h"
#include "logger/MemoryRecords.h"
#include "logger/Scaling.h"

#include <string_view>

using namespace DecoderArms;

namespace {

constexpr const char* kIncorrectSetupText =
    TEXT_NOOP("The Logger's Setup Information contains incorrect data.  Please attempt to Read Data from this "
    "Logger again.  If problems persist, please contact your local distributor or Pellmor Ltd. for "
    "more information.");

// The two-unit voltage-and-current models, named by the message about a second unit without arm.
constexpr const char* kTwoUnitVoltageCurrentModels = "VC6 / VC6B";

// Half a millisecond in days: event times equal to the reference time within this are "at" it.
constexpr double kSameTimeDays = 0.0005 / 86400.0;

// The view covers only the first Count characters of Data and copies nothing, so it holds good
// only while the buffer stays unchanged.
std::string_view blockText(const TRecData128k& buffer)
{
    return {buffer.Data.data(), static_cast<std::size_t>(buffer.Count)};
}

// QString::mid counts from 0 while unit ID positions count from 1, so mid(16, 2) yields positions
// 17 and 18 and mid(4, 2) yields 5 and 6. An ID too short for them gives an empty or shortened
// text; an empty one is refused later by parseCalibrationHex.
CalibrationTexts calibrationTexts(const QString& unitID)
{
    CalibrationTexts texts;
    TVarilog::ExtractCalibrationValues(unitID, texts.fullScale, texts.channel1, texts.channel2,
                                       texts.channel3);
    texts.raw17_18 = unitID.mid(16, 2);
    texts.raw5_6 = unitID.mid(4, 2);
    return texts;
}

// Runs the record loop of one reading arm over its blocks.
class ReadingArmRunner {
public:
    // Scaling settings and calibration texts are taken once here, so all blocks of a run are
    // scaled alike. The log, arm and correction are held by reference and must outlive the runner.
    ReadingArmRunner(TVarilog& log, const Arm& arm, TLoggerType type,
                     const TCalibrationCorrection& correction)
        : m_log(log), m_arm(arm), m_type(type), m_correction(correction),
          m_settings(ScalingSettings::current()), m_texts(calibrationTexts(log.UnitID))
    {
    }

    // False when a calibration value of the unit ID is not a hex number: the decode stops there.
    bool run()
    {
        std::vector<MemoryRecords::ReadingRecord> records;
        for (int b = 0; b < m_arm.blockCount; ++b) {
            const Block& block = m_arm.blocks[static_cast<std::size_t>(b)];
            records.clear();
            MemoryRecords::readReadingBlock(blockText(m_log.ReceiveBuffer(block.buffer)), m_arm.format,
                                            records);
            // An empty block is skipped before its calibration is read, so a bad divisor for a
            // channel without readings does not stop the decode.
            if (records.empty())
                continue;
            if (!readCalibration(block))
                return false;
            // Target t starts at value 3 * t of the record: the first target takes values 0 to 2
            // and a second one takes 3 to 5.
            for (const auto& record : records)
                for (int t = 0; t < block.targetCount; ++t)
                    append(block.targets[static_cast<std::size_t>(t)], m_divisors[t], record, 3 * t);
        }
        return true;
    }

private:
    // Fills m_fullScale and m_divisors for the block about to be appended, so it must run before
    // append. Both are parsed afresh for each block that has records.
    bool readCalibration(const Block& block)
    {
        if (!parseCalibrationHex(m_texts.fullScale, m_fullScale))
            return false;
        // The factor applies to the value just parsed, so it does not build up from block to
        // block: hex 1E gives 30, then 300, for the second block as for the first.
        if (m_arm.fullScaleTimes10)
            m_fullScale *= 10;
        for (int t = 0; t < block.targetCount; ++t)
            if (!parseCalibrationHex(divisorText(m_texts, block.targets[static_cast<std::size_t>(t)].divisor),
                                     m_divisors[t]))
                return false;
        return true;
    }

    // Returns the corrected reading and hands back the uncorrected one through the last parameter.
    // Callers therefore push the result first and the uncorrected copy after it.
    float scale(const Target& target, std::int32_t divisor, double root, float& uncorrected) const
    {
        return ScaleReading(m_settings, divisor, m_fullScale, root, target.isCurrent, m_type,
                            m_correction, target.correctionChannel, uncorrected);
    }

    // Appends values first..first+2 (average, minimum, maximum) of a record to the target channel.
    void append(const Target& target, std::int32_t divisor, const MemoryRecords::ReadingRecord& record,
                int first)
    {
        // Channel and backup grow in step, one entry per list for each record, so the same index
        // means the same record in both. The caller must have cleared them, as the test for an
        // empty minimum list recognises the first record by it.
        TChannel& channel = m_log.Channel(target.channel);
        TChannel& backup = m_log.ChannelBackup(target.channel);
        float uncorrected = 0;
        channel.Average.push_back(scale(target, divisor, record.roots[first], uncorrected));
        backup.Average.push_back(uncorrected);
        // The first reading of a block has no minimum of its own: it takes the first average.
        if (channel.Minimum.empty()) {
            // The average was pushed just above, so front() has an element to return. With a first
            // average of 230 the first minimum is 230 too, whatever the record holds in its
            // minimum place.
            channel.Minimum.push_back(channel.Average.front());
            backup.Minimum.push_back(backup.Average.front());
        } else {
            channel.Minimum.push_back(scale(target, divisor, record.roots[first + 1], uncorrected));
            backup.Minimum.push_back(uncorrected);
        }
        channel.Maximum.push_back(scale(target, divisor, record.roots[first + 2], uncorrected));
        backup.Maximum.push_back(uncorrected);
    }

    TVarilog& m_log;
    const Arm& m_arm;
    TLoggerType m_type;
    const TCalibrationCorrection& m_correction;
    ScalingSettings m_settings;
    CalibrationTexts m_texts;
    std::int32_t m_fullScale = 0;
    // Indexed by the target's place in the block, not by channel number; two entries match the two
    // targets a Block can hold.
    std::int32_t m_divisors[2] = {0, 0};
};

// Both ends are included and channels count from 1. The backups are cleared along with the
// readings so that the two sets stay in step.
void clearChannels(TVarilog& log, int first, int last)
{
    for (int c = first; c <= last; ++c) {
        log.Channel(c).ClearReadings();
        log.ChannelBackup(c).ClearReadings();
    }
}

void clearLineToLine(TVarilog& log)
{
    for (TChannel& channel : log.LineToLine)
        channel.ClearReadings();
}

// Compares each later channel with the first, which is enough to prove them all equal. Channel
// numbers start at 1 and array places at 0, hence the - 1: for channels 1 to 3, places 1 and 2 are
// compared with place 0.
bool sameLengths(const std::array<TChannel, 6>& channels, int first, int last)
{
    for (int c = first + 1; c <= last; ++c)
        if (channels[static_cast<std::size_t>(c - 1)].Count() != channels[static_cast<std::size_t>(first - 1)].Count())
            return false;
    return true;
}

// Brings the channels of a finished arm to a common length. Readings and backups are tested
// separately, and the trimming is called only for a set whose lengths differ.
void finish(TVarilog& log, Finish step)
{
    switch (step) {
    case Finish::None:
        break;
    case Finish::TrimTwo:
        if (!sameLengths(log.Channels, 1, 2))
            log.TrimChannels2();
        if (!sameLengths(log.ChannelBackups, 1, 2))
            log.TrimBackupChannels2();
        break;
    case Finish::TrimThree:
    case Finish::TrimThreeLineToLine:
        if (!sameLengths(log.Channels, 1, 3))
            log.TrimChannels3();
        if (!sameLengths(log.ChannelBackups, 1, 3))
            log.TrimBackupChannels3();
        // Line-to-line voltages combine several channels, so they are computed after the lengths
        // have been matched.
        if (step == Finish::TrimThreeLineToLine)
            log.ComputeLineToLineVoltages(false);
        break;
    case Finish::Equalise:
    case Finish::EqualiseLineToLine:
        if (!sameLengths(log.Channels, 1, 6))
            log.EqualiseChannelLengths();
        if (!sameLengths(log.ChannelBackups, 1, 6))
            log.EqualiseBackupChannelLengths();
        if (step == Finish::EqualiseLineToLine)
            log.ComputeLineToLineVoltages(true);
        break;
    }
}

// Adds the events of buffer 1 to the interruption log by time. The list must have been cleared by
// the caller, since events are inserted among whatever it holds.
void decodeEvents(TVarilog& log)
{
    std::vector<TInterruptItem>& items = log.InterruptLog.Items;
    for (const MemoryRecords::EventRecord& event :
         MemoryRecords::readEventBlock(blockText(log.ReceiveBuffer(1)))) {
        const double time = event.dateTime();
        // The tolerance absorbs rounding in times held as days: an event 0.3 ms before the
        // reference time is kept, one 1 ms before it is dropped.
        if (time < log.RefDateAndTime - kSameTimeDays)
            continue;  // before the recording began
        // The place is looked up again for each event because the list has grown since the last
        // one, and the lambda reads its current times.
        const int at = MemoryRecords::eventInsertIndex(
            static_cast<int>(items.size()), [&](int i) { return items[static_cast<std::size_t>(i)].Time; }, time);
        items.insert(items.begin() + at, TInterruptItem{time, event.supplyOn});
    }
}

// Runs a reading arm; on a bad calibration value tells the user and clears the arm's channels, so
// that the read reports failure instead of showing channels without ranges.
bool runReadingArm(TVarilog& log, const Arm& arm, TLoggerType type,
                   const TCalibrationCorrection& correction, int firstChannel, int lastChannel)
{
    if (ReadingArmRunner(log, arm, type, correction).run())
        return true;
    MessageDlgEx(Translate(kIncorrectSetupText), MsgIcon::Error, MsgButtons::OK);
    // Blocks before the failing one may already have appended readings, so the whole range of the
    // unit is cleared.
    clearChannels(log, firstChannel, lastChannel);
    return false;
}

}  // namespace

// Decodes a one-unit logger or the first unit of a pair. Old results go first, then the type
// selects both the correction and the arm. An event log returns early without channel ranges or
// captions, while an arm of kind Nothing leaves the channels empty but still sets both.
void TVarilog::DecodeDownload()
{
    InterruptLog.Clear();
    clearChannels(*this, 1, 3);
    clearLineToLine(*this);
    const TLoggerType type = GetLoggerType();
    Correction1.LoadForLoggerType(type);
    const Arm& arm = firstUnitArm(type, GetMemoryMode());
    if (arm.kind == Kind::Events) {
        decodeEvents(*this);
        return;
    }
    if (arm.kind == Kind::Readings) {
        if (!runReadingArm(*this, arm, type, Correction1, 1, 3))
            return;
        finish(*this, arm.finish);
    }
    SetChannelRanges();
    SetChannelCaptions();
}

// Decodes the second unit into channels 4 to 6 and leaves channels 1 to 3 alone. The finishing
// steps compare all six channels, so the first unit should have been decoded before this call.
void TVarilog::DecodeSecondHalf()
{
    clearChannels(*this, 4, 6);
    clearLineToLine(*this);
    const TLoggerType type = GetLoggerType();
    Correction2.LoadForLoggerType(type);
    const Arm& arm = secondUnitArm(type);
    // The channels are already cleared at this point, so a refused type leaves channels 4 to 6
    // empty after the message.
    if (arm.kind != Kind::Readings) {
        ShowMessageDlg(Translate("An error occured while processing downloaded data from the "
                                 "Varilog %1.  Please contact Pellmor Ltd for support.")
                           .arg(QLatin1String(kTwoUnitVoltageCurrentModels)));
        return;
    }
    if (!runReadingArm(*this, arm, type, Correction2, 4, 6))
        return;
    finish(*this, arm.finish);
    SetChannelRanges();
    SetChannelCaptions();
}
