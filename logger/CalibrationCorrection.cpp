/*
 * Finds the correction block of one logger type in a text file and hands out an offset and divisor
 * for each channel. LoadForLoggerType locates and reads the file, then LoadFromLines checks the
 * header, searches the blocks and passes the chosen one to readBlock, which stores pairs through
 * setPair. PairFor answers from those pairs once Loaded is true and otherwise gives the default
 * pair. The version texts are filled before the block search, so they can be read even when no
 * block matches.
 */
#include "logger/CalibrationCorrection.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/TaggedLine.h"
#include "common/Translation.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kFileName = QStringLiteral("CalibrationCorrection.dat");
const QString kBlockStart = QStringLiteral("[LoggerDataStart]");
const QString kBlockEnd = QStringLiteral("[LoggerDataEnd]");
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

// For channel 2 and "Start" this gives [Channel2Start]. Callers compare whole lines with it, so a
// trailing blank prevents a match.
QString sectionLine(int channelNo, const char* what)
{
    return QStringLiteral("[Channel%1%2]").arg(channelNo).arg(QLatin1String(what));
}

// Up to `count` characters after `prefix` on the first line that starts with it.
QString headerValue(const QStringList& lines, const QString& prefix, qsizetype count, bool& found)
{
    // The prefix must begin the line, so "Data Version 2.03.01" is not taken for "Version ".
    for (const QString& line : lines) {
        if (line.startsWith(prefix)) {
            found = true;
            return line.mid(prefix.size(), count);
        }
    }
    found = false;
    return {};
}

QStringList readLines(const QString& path)
{
    // Only a regular file is read: a fifo or a device at the name reads as no file.
    QByteArray bytes;
    // Asking for one byte above the limit lets the size test tell a file of exactly 16777216
    // bytes, which passes, from a larger one, which reads as no lines.
    QString error;
    if (SharedFile::read(path, bytes, error, kMaxFileSize + 1) != SharedFile::ReadOutcome::Read
        || bytes.size() > kMaxFileSize)
        return {};
    const QString text = CodePage::toUnicode(bytes);
    // The pair \r\n must come first; otherwise each such line end would split twice and add an
    // empty line.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    // A closing line end leaves one empty text after the split, which is not a line. Empty input
    // thus gives an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString TCalibrationCorrection::FilePath()
{
    const AppContext& context = AppContext::current();
    // The program's folder wins over the user's. An empty folder is skipped, since the bare name
    // would be looked up in the current directory.
    for (const QString& folder : {context.ProgramDir, context.UserDir}) {
        if (!folder.isEmpty() && QFileInfo(folder + kFileName).isFile())
            return folder + kFileName;
    }
    return {};
}

TCalibrationCorrection TCalibrationCorrection::ReadVersions()
{
    TCalibrationCorrection correction;
    try {
        // Loaded stays false here while the version texts are filled.
        correction.LoadForLoggerType(-1);  // no block has this type: only the version texts are read
    } catch (...) {
        correction.DataVersion.clear();
    }
    return correction;
}

void TCalibrationCorrection::LoadForLoggerType(std::int32_t loggerType)
{
    FileVersion.clear();
    DataVersion.clear();
    DataDate.clear();
    const QString path = FilePath();
    // A missing file is no error and shows no message; a file that is there but gives no lines
    // does show one, through the empty version below.
    if (path.isEmpty()) {
        Loaded = false;
        return;
    }
    LoadFromLines(readLines(path), loggerType);
}

void TCalibrationCorrection::LoadFromLines(const QStringList& lines, std::int32_t loggerType)
{
    FileVersion.clear();
    DataVersion.clear();
    DataDate.clear();
    bool found = false;
    FileVersion = headerValue(lines, QStringLiteral("Version "), 7, found);
    if (FileVersion.isEmpty()) {
        ShowMessageDlg(Translate(
                           "The Calibration Correction file is either corrupted or blank, or was created with a "
                           "different version of PROGRAM_NAME.  Please ensure you are using the latest version of "
                           "PROGRAM_NAME.")
                       + QStringLiteral("\n\n")
                       + Translate(
                           "If you are using the latest version please contact Support for assistance."));
        Loaded = false;
        return;
    }
    DataVersion = headerValue(lines, QStringLiteral("Data Version "), 7, found);
    DataDate = headerValue(lines, QStringLiteral("Data Date "), 11, found);
    if (FileVersion != QLatin1String("1.00.00")) {
        ShowMessageDlg(Translate(
            "The Calibration Correction file was created with a different version of PROGRAM_NAME.  Please "
            "upgrade to a newer version to open the Calibration Correction file."));
        return;
    }

    // The first block that serves the type counts.
    qsizetype start = -1;
    qsizetype end = -1;
    bool blockFound = false;
    // Blocks are scanned whole, so LoggerType may stand anywhere in one, and the scan runs on
    // after a match because the end line is still needed. A block of another type is skipped by
    // moving i to its end. A block without an end line stops the search and is not used, even if
    // its type matched.
    for (qsizetype i = 0; i < lines.size() && !blockFound; ++i) {
        if (lines.at(i) != kBlockStart)
            continue;
        start = i;
        end = -1;
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            if (lines.at(j) == kBlockEnd) {
                end = j;
                break;
            }
            std::int32_t type = 0;
            if (GetTaggedInteger(QStringLiteral("LoggerType="), lines.at(j), type) && type == loggerType)
                blockFound = true;
        }
        if (end < 0)
            break;
        if (!blockFound)
            i = end;
    }
    if (!blockFound || start < 0 || end < 0) {
        Loaded = false;
        return;
    }
    readBlock(lines, start, end);
    Loaded = true;
}

void TCalibrationCorrection::readBlock(const QStringList& lines, qsizetype start, qsizetype end)
{
    // Lines take effect in order: a channel section counts only if LoggerChannels already covers
    // it. With LoggerChannels=2, [Channel3Start] is passed over.
    for (qsizetype i = start + 1; i < end; ++i) {
        const QString& line = lines.at(i);
        QString text;
        if (GetTaggedInteger(QStringLiteral("LoggerType="), line, LoggerType)
            || GetTaggedString(QStringLiteral("LoggerCode="), line, LoggerCode)
            || GetTaggedString(QStringLiteral("LoggerName="), line, LoggerName)
            || GetTaggedInteger(QStringLiteral("LoggerChannels="), line, LoggerChannels))
            continue;
        for (int k = 1; k <= 3; ++k) {
            if (line != sectionLine(k, "Start") || LoggerChannels < k)
                continue;
            // A section without a pair line still sets its channel, with the default 3 and 100.
            double offset = DefaultOffset;
            double divisor = DefaultDivisor;
            const QString sectionEnd = sectionLine(k, "End");
            qsizetype j = i + 1;
            // The last line with a comma wins: "1,50" followed by "2.5,100" gives offset 2.5 and
            // divisor 100. The block's end also closes a section that lacks its own end line.
            for (; j < end && lines.at(j) != sectionEnd; ++j) {
                const qsizetype comma = lines.at(j).indexOf(QLatin1Char(','));
                if (comma < 0)
                    continue;
                offset = StrToFloatTolerant(lines.at(j).left(comma));
                divisor = StrToFloatTolerant(lines.at(j).mid(comma + 1));
            }
            setPair(k, offset, divisor);
            // Continues after the section, so its lines are not read a second time as block lines.
            i = j;
            break;
        }
    }
}

void TCalibrationCorrection::setPair(int channelNo, double offset, double divisor)
{
    switch (channelNo) {
    case 1: Offset1 = offset; Divisor1 = divisor; break;
    case 2: Offset2 = offset; Divisor2 = divisor; break;
    case 3: Offset3 = offset; Divisor3 = divisor; break;
    // Leaving here keeps a channel outside 1 to 3 from indexing m_pairSet.
    default: return;
    }
    m_pairSet[channelNo - 1] = true;
}

void TCalibrationCorrection::PairFor(int channelNo, double& offset, double& divisor) const
{
    // The defaults go in first, so every early return still leaves a usable pair: 3 / 100, or 3%
    // of the distance to full scale.
    offset = DefaultOffset;
    divisor = DefaultDivisor;
    // The range tests must stand before m_pairSet, because they guard its index.
    if (!Loaded || channelNo < 1 || channelNo > 3 || LoggerChannels < channelNo || !m_pairSet[channelNo - 1])
        return;
    const double offsets[3] = {Offset1, Offset2, Offset3};
    const double divisors[3] = {Divisor1, Divisor2, Divisor3};
    offset = offsets[channelNo - 1];
    divisor = divisors[channelNo - 1];
}
