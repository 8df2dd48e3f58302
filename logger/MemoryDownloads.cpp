/*
 * Holds the rules of a download that need no port: its speed, its end, its verdict and its
 * progress text. The receive loop asks endsWithTwoEots while characters arrive and passes the
 * collected text to judgeBlock; resultOf then turns an outcome other than Good into the code that
 * ends the download. No state is kept between calls.
 */
#include "logger/MemoryDownloads.h"

#include "common/Translation.h"
#include "platform/Rounding.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace MemoryDownloads {

namespace {

constexpr char kEot = '\x04';
constexpr std::string_view kNoData = "NO DATA";

bool among(std::int32_t type, std::initializer_list<std::int32_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool startsWithNoData(std::string_view data)
{
    // Guards the loop below from reading past a short text. Only the beginning is compared,
    // without regard to case, so the EOT characters may follow.
    if (data.size() < kNoData.size())
        return false;
    for (std::size_t i = 0; i < kNoData.size(); ++i) {
        char c = data[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c != kNoData[i])
            return false;
    }
    return true;
}

}  // namespace

// Searches the command table backwards: R stands in the second row and second column, so it gives
// unit channel 2 at 57600 baud. Case matters, and a lower-case r gives no result.
std::optional<CommandInfo> commandInfo(char letter)
{
    for (std::size_t row = 0; row < kDownloadCommands.size(); ++row)
        for (std::size_t col = 0; col < kSpeeds.size(); ++col)
            if (kDownloadCommands[row][col] == letter)
                return CommandInfo{static_cast<int>(row) + 1, kSpeeds[col].speed};
    return std::nullopt;
}

DownloadSpeed downloadSpeed(bool mode9600, std::int32_t corvexSpeed)
{
    if (mode9600)
        return DownloadSpeed::Baud9600;
    return corvexSpeed != 0 ? DownloadSpeed::Baud57600 : DownloadSpeed::Baud19200;
}

DownloadSpeed singleBlockSpeed(std::int32_t loggerType, bool mode9600, std::int32_t corvexSpeed)
{
    if (!mode9600 && (loggerType == 0 || loggerType == 4))
        return DownloadSpeed::Baud19200;
    return downloadSpeed(mode9600, corvexSpeed);
}

bool endsWithTwoEots(std::string_view data)
{
    // At least three characters are needed, so two EOTs with nothing before them do not end the
    // block.
    return data.size() > 2 && data[data.size() - 1] == kEot && data[data.size() - 2] == kEot;
}

BlockOutcome judgeBlock(std::string_view data, bool timedOut)
{
    // The order decides: a timeout outranks any text received, and the empty test must precede the
    // look at the last character.
    if (timedOut)
        return BlockOutcome::TimedOut;
    if (data.empty())
        return BlockOutcome::Nothing;
    const std::size_t n = data.size();
    // Looser than the test that ends the loop: one EOT in either of the last two places is enough.
    const bool eotAtEnd = data[n - 1] == kEot || (n >= 2 && data[n - 2] == kEot);
    if (!eotAtEnd)
        return BlockOutcome::BadEnd;
    if (startsWithNoData(data))
        return BlockOutcome::NoData;
    return BlockOutcome::Good;
}

std::int32_t resultOf(BlockOutcome outcome)
{
    switch (outcome) {
    case BlockOutcome::TimedOut:
        return drTimeOut;
    case BlockOutcome::Nothing:
        return drNothing;
    case BlockOutcome::BadEnd:
        return drBadEnd;
    case BlockOutcome::NoData:
    case BlockOutcome::Good:
        break;
    }
    return drDone;
}

QString kilobytesText(int hexCharacters)
{
    const int bytes = RoundHalfEven(hexCharacters / 2.0);
    const double kb = bytes / 1024.0;
    // One decimal, but never more than four significant digits.
    const int intDigits = kb < 1 ? 1 : static_cast<int>(std::floor(std::log10(kb))) + 1;
    const int decimals = std::clamp(4 - intDigits, 0, 1);
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(kb, 'f', decimals);
}

int firstUnitChannelCount(std::int32_t loggerType)
{
    if (loggerType == 10)
        return 1;
    if (loggerType == 17 || loggerType == 31)
        return 2;
    return 3;
}

QString channelText(std::int32_t loggerType, int channel)
{
    int of = firstUnitChannelCount(loggerType);
    // Types that pair two units count to 6 even for their first three channels: channel 2 of type
    // 20 reads 2/6, of type 17 it reads 2/2.
    if (channel > 3 || among(loggerType, {20, 21, 22, 25, 26, 27, 28, 39, 40, 41}))
        of = 6;
    return Translate("Channel %1/%2").arg(channel).arg(of);
}

}  // namespace MemoryDownloads
