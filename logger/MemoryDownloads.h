#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The memory-download commands of the loggers: which letter asks which channel of a unit at which
// speed, and how a received block is judged. The downloads themselves are operations of TVarilog
// (logger/Downloads.cpp); the simulated logger answers the same letters.
namespace MemoryDownloads {

enum class DownloadSpeed : std::uint8_t { Baud19200, Baud57600, Baud9600 };

struct SpeedInfo {
    DownloadSpeed speed;
    std::int32_t baud;
    const char* text;  // shown in the progress text
};

inline constexpr std::array<SpeedInfo, 3> kSpeeds{{
    {DownloadSpeed::Baud19200, 19200, "19.2kbps"},
    {DownloadSpeed::Baud57600, 57600, "56kbps"},
    {DownloadSpeed::Baud9600, 9600, "9.6kbps"},
}};

// Commands are sent, and the port returns after every block, at this speed.
inline constexpr std::int32_t kCommandBaud = 9600;

// Command letters by the channel within a unit (row: whole memory or channel 1/4, channel 2/5,
// channel 3/6) and by speed (column, in DownloadSpeed order).
inline constexpr std::array<std::array<char, 3>, 3> kDownloadCommands{{
    {'3', '4', '9'},
    {'W', 'R', 'I'},
    {'S', 'F', 'K'},
}};

constexpr const SpeedInfo& speedInfo(DownloadSpeed speed)
{
    return kSpeeds[static_cast<std::size_t>(speed)];
}

// unitChannel: 1..3, the channel within its unit (1 also for the whole memory).
constexpr char downloadCommand(int unitChannel, DownloadSpeed speed)
{
    return kDownloadCommands[static_cast<std::size_t>(unitChannel - 1)][static_cast<std::size_t>(speed)];
}

struct CommandInfo {
    int unitChannel;
    DownloadSpeed speed;
};

// What a received download letter asks for; none when it is no download command.
std::optional<CommandInfo> commandInfo(char letter);

// The speed of the downloads: 9600 while the 9600-baud read runs, else the CorvexSpeed setting
// (0: 19200, anything else: 57600). The 32kb loggers (types 0 and 4) always load at 19200 except
// in 9600-baud mode.
DownloadSpeed downloadSpeed(bool mode9600, std::int32_t corvexSpeed);
DownloadSpeed singleBlockSpeed(std::int32_t loggerType, bool mode9600, std::int32_t corvexSpeed);

// A block ends on two EOT characters, on 15 s without a new character or on a line error.
inline constexpr std::uint32_t kSilenceTimeoutMs = 15000;
// The progress text is rebuilt each time the received bytes pass the next step of this many.
inline constexpr int kStatusStepBytes = 300;

// Results of a download, and of one block.
enum DownloadResult : std::int32_t { drDone = 1, drTimeOut = 2, drNothing = 3, drBadEnd = 4 };
enum class BlockOutcome : std::uint8_t { Good, NoData, TimedOut, Nothing, BadEnd };

bool endsWithTwoEots(std::string_view data);
BlockOutcome judgeBlock(std::string_view data, bool timedOut);
// The download result that a block outcome ends the download with (Good: none, the download goes on).
std::int32_t resultOf(BlockOutcome outcome);

// "12.3": the received bytes in kilobytes, one decimal, in the system's number format.
QString kilobytesText(int hexCharacters);

// The blocks of a first unit's per-channel download: 1 for type 10, 2 for types 17 and 31, else 3.
int firstUnitChannelCount(std::int32_t loggerType);
// The channel text of a block, "Channel 2/3"; channel is 1..6.
QString channelText(std::int32_t loggerType, int channel);

}  // namespace MemoryDownloads
