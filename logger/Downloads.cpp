// The memory downloads of TVarilog: each sends its download command, switches the port to the
// command's speed, collects the dump in a receive buffer until two EOT characters, 15 s of silence
// or a line error end it, returns the port to 9600 baud, judges the block and, after the last good
// block, hands the text to the decoder.

#include "logger/Varilogger.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/MemoryDownloads.h"
#include "platform/Rounding.h"
#include "platform/serial/ComPort.h"

#include <string_view>

using namespace MemoryDownloads;

namespace {

void processMessages()
{
    AppContext& context = AppContext::current();
    (context.clock ? *context.clock : AppContext::systemClock()).processEvents();
}

void showStatus(const QString& text)
{
    if (IProgressService* progress = AppContext::current().progress)
        progress->showStatus(text);
}

// Without loaded settings the speed setting counts as 1, which means 57600 baud unless 9600-baud
// mode is on.
DownloadSpeed configuredSpeed()
{
    const AppContext& context = AppContext::current();
    const std::int32_t corvexSpeed = context.settings ? context.settings->CorvexSpeed : 1;
    return downloadSpeed(context.Mode9600, corvexSpeed);
}

std::string_view blockText(const TRecData128k& buffer)
{
    return {buffer.Data.data(), static_cast<std::size_t>(buffer.Count)};
}

// Does nothing without a port, so receiveBlocks can call it before receiveBlock reports the
// missing port.
void setBaud(TVarilog& log, int baud)
{
    if (log.Port)
        log.Port->setBaud(baud);
}

// The start of every progress text of a block: model, serial number and, for a per-channel
// download, the block's channel.
QString statusPrefix(const TVarilog& log, const QString& channelText)
{
    QString model, serial, suffix;
    log.GetModelName(model, serial, suffix);
    QString prefix = Translate("Reading Data from Logger") + QStringLiteral(" - ") + model +
                     suffix + QStringLiteral(" - ") + serial + QStringLiteral(" - ");
    if (!channelText.isEmpty())
        prefix += channelText + QStringLiteral(" - ");  // translated where it is made
    return prefix;
}

// The buffer says where the text goes, while unitChannel picks the command letter within a unit.
// Channel 5 thus uses buffer 6 and unit channel 2, whose letter at 57600 baud is R.
struct BlockRequest {
    int buffer;  // 1..7
    TReceiveMode mode;
    int unitChannel;  // 1..3
    QString channelText;
};

// Receives one block into its buffer and judges it.
BlockOutcome receiveBlock(TVarilog& log, const BlockRequest& request, DownloadSpeed speed)
{
    const SpeedInfo& info = speedInfo(speed);
    const QString prefix = statusPrefix(log, request.channelText);
    TRecData128k& buffer = log.ReceiveBuffer(request.buffer);
    TComPort* port = log.Port;
    // The mode is set before the command goes out, so it already names this block when the first
    // characters arrive.
    log.ReceiveMode = request.mode;
    log.ReceivedCount = 1;
    // A missing port is reported as a timeout at once, without waiting for the silence limit.
    if (!port)
        return BlockOutcome::TimedOut;
    // Leftover characters from earlier traffic would otherwise be taken for the start of this
    // block.
    port->flushIn();
    port->flushOut();
    port->clearLineError();  // an error from before the command is none of this block's
    // The letter is sent at command speed; the port changes speed afterwards, for the answer.
    port->putChar(downloadCommand(request.unitChannel, speed));
    port->setBaud(info.baud);

    int threshold = 0;
    int lastCount = 0;
    bool done = false;
    bool timedOut = false;
    StartTimer();
    while (!done) {
        // Two hex characters make one byte, hence the halving. The first text appears once one
        // byte is in, the next when the bytes exceed 300. The threshold rises by one step per
        // pass, so after a large burst it catches up over several passes.
        if (RoundHalfEven(buffer.Count / 2.0) > threshold) {
            showStatus(prefix + kilobytesText(buffer.Count) + Translate(" Kb received") +
                       QStringLiteral(" - ") + QLatin1String(info.text));
            threshold += kStatusStepBytes;
        }
        const int lineError = port->lineError();
        if (lineError != 0 && !log.LineError) {
            log.LineError = true;
            log.LineErrorCode = lineError;
            // Leaves timedOut false, so the text received so far is judged by its content: an
            // empty buffer gives Nothing, a text broken off before its EOT gives BadEnd.
            break;
        }
        const int count = buffer.Count;
        if (endsWithTwoEots(blockText(buffer)))
            done = true;
        // New characters restart the timer, so the limit measures silence and not the length of
        // the whole download.
        if (count > lastCount) {
            StartTimer();
            lastCount = count;
        } else if (TimerExpired(kSilenceTimeoutMs)) {
            done = true;
            timedOut = true;
        }
        // The loop only watches the buffer and does not fill it; pending events must be handled
        // between checks for the program to go on working.
        processMessages();
    }
    // All ways out of the loop pass here, so the next command finds the port at command speed
    // again.
    port->setBaud(kCommandBaud);
    return judgeBlock(blockText(buffer), timedOut);
}

// Both ranges include their ends. Emptying the buffers matters because the receive loop judges a
// buffer by its whole content, and old text would count as received.
void clearDownload(TVarilog& log, int firstBuffer, int lastBuffer, int firstChannel, int lastChannel)
{
    for (int b = firstBuffer; b <= lastBuffer; ++b)
        log.ReceiveBuffer(b).Clear();
    for (int c = firstChannel; c <= lastChannel; ++c) {
        log.Channel(c).ClearReadings();
        log.ChannelBackup(c).ClearReadings();
    }
}

// Receives the blocks in order; a block that is not good ends the download with its result.
std::int32_t receiveBlocks(TVarilog& log, const std::vector<BlockRequest>& requests, DownloadSpeed speed,
                           bool idleAfterEach)
{
    // Returns 0 only when all blocks were good. A NO DATA answer gives drDone, which is 1 and thus
    // not 0, so the callers return it without decoding and the cleared channels stay empty.
    for (const BlockRequest& request : requests) {
        setBaud(log, kCommandBaud);
        const BlockOutcome outcome = receiveBlock(log, request, speed);
        if (outcome != BlockOutcome::Good)
            return resultOf(outcome);
        if (idleAfterEach)
            log.ReceiveMode = rmIdle;
    }
    return 0;
}

enum class Half { First, Second };

std::int32_t decode(TVarilog& log, Half half)
{
    showStatus(Translate("Processing Data - Please Wait..."));
    if (half == Half::First)
        log.DecodeDownload();
    else
        log.DecodeSecondHalf();
    log.BackupChannels(true);
    log.ReceiveMode = rmIdle;
    return drDone;
}

}  // namespace

// Loads the whole memory into buffer 1. It has its own choice of speed because logger types 0 and
// 4 stay at 19200 baud where others may use 57600.
std::int32_t TVarilog::DownloadSingleBlock()
{
    clearDownload(*this, 1, 1, 1, 3);
    const AppContext& context = AppContext::current();
    const std::int32_t corvexSpeed = context.settings ? context.settings->CorvexSpeed : 1;
    const DownloadSpeed speed = singleBlockSpeed(GetLoggerType(), context.Mode9600, corvexSpeed);
    const BlockOutcome outcome = receiveBlock(*this, {1, rmMemoryBlock, 1, {}}, speed);
    if (outcome != BlockOutcome::Good)
        return resultOf(outcome);
    return decode(*this, Half::First);
}

std::int32_t TVarilog::DownloadSingleChannel()
{
    clearDownload(*this, 1, 1, 1, 3);
    if (const std::int32_t failed =
            receiveBlocks(*this, {{1, rmSingleChannelBlock, 1, QStringLiteral("Channel 1/1")}},
                          configuredSpeed(), true))
        return failed;
    return decode(*this, Half::First);
}

std::int32_t TVarilog::DownloadChannels1to3()
{
    // Buffer 1 belongs to the whole-memory and single-channel downloads, so channel c goes to
    // buffer c + 1. Type 17 makes two requests, for buffers 2 and 3, and buffer 4 stays empty.
    clearDownload(*this, 2, 4, 1, 3);
    const TLoggerType type = GetLoggerType();
    static constexpr TReceiveMode kModes[3] = {rmChannel1, rmChannel2, rmChannel3};
    std::vector<BlockRequest> requests;
    for (int c = 1; c <= firstUnitChannelCount(type); ++c)
        requests.push_back({c + 1, kModes[c - 1], c, channelText(type, c)});
    if (const std::int32_t failed = receiveBlocks(*this, requests, configuredSpeed(), true))
        return failed;
    return decode(*this, Half::First);
}

// Asks for three blocks whatever the type, and clears only the second unit's buffers and channels,
// so the first unit's readings remain for the decoder to match lengths with.
std::int32_t TVarilog::DownloadChannels4to6()
{
    clearDownload(*this, 5, 7, 4, 6);
    const TLoggerType type = GetLoggerType();
    static constexpr TReceiveMode kModes[3] = {rmChannel4, rmChannel5, rmChannel6};
    std::vector<BlockRequest> requests;
    for (int c = 1; c <= 3; ++c)
        requests.push_back({c + 4, kModes[c - 1], c, channelText(type, c + 3)});
    if (const std::int32_t failed = receiveBlocks(*this, requests, configuredSpeed(), true))
        return failed;
    return decode(*this, Half::Second);
}
