/*
 * Turns typed text and stored settings into values within bounds, and checks a logo file and a COM
 * port before they are accepted. Typed reals pass through ParseTypedReal, and IsTooLargeReal then
 * tells a huge number from text that is no number. TAveragingDefault moves between the three
 * stored integers and its own fields through fromStored and store, with its setters holding the
 * period within the unit's limit. CheckLogoFile relies on LoadLogoBitmap, and PortTestQuestion
 * words the result that TestComPort gives.
 */
#include "common/OptionsRules.h"

#include "common/NumberFormat.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "platform/serial/ComPort.h"
#include "platform/files/SharedFile.h"

#include <QFileInfo>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

// The comparison is done in 64 bits and narrowed afterwards, when the result already lies between
// two int values. The minimum must not exceed the maximum.
int ClampInteger(long long value, int minimum, int maximum)
{
    return static_cast<int>(std::clamp<long long>(value, minimum, maximum));
}

int ClampTypedInteger(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    const QString trimmed = text.trimmed();
    const long long value = trimmed.toLongLong(&ok);
    if (ok)
        return ClampInteger(value, minimum, maximum);
    // A number too long for 64 bits is still a number: its sign tells the bound.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    // Twenty nines overflow toLongLong but match the pattern, so they give the maximum, and with a
    // minus sign the minimum.
    if (digits.match(trimmed).hasMatch())
        return trimmed.startsWith(QLatin1Char('-')) ? minimum : maximum;
    return minimum;
}

// Tries the user's own format first and changes the separator only if that fails. Where the
// decimal separator is a comma, "2.5" fails, becomes "2,5" and gives 2.5.
bool ParseTypedReal(const QString& text, double& value)
{
    if (!TryStrToFloat(text.trimmed(), value)) {
        QString swapped = text.trimmed();
        const QString sep = SystemDecimalSeparator();
        // Replaces every occurrence, so "1.2.3" still fails on the second try. Taking the first
        // character is possible because SystemDecimalSeparator falls back to "." instead of
        // returning empty text.
        swapped.replace(sep == QLatin1String(",") ? QLatin1Char('.') : QLatin1Char(','), sep.at(0));
        if (!TryStrToFloat(swapped, value))
            return false;
    }
    return !std::isnan(value);
}

bool IsTooLargeReal(const QString& text)
{
    // Digits a double cannot hold are still a number: larger than any bound.
    static const QRegularExpression digits(QStringLiteral("^[+]?[0-9]+([.,][0-9]*)?$"));
    double value = 0;
    // The pattern admits no minus sign, so a huge negative number is not reported here and
    // ClampTypedReal gives the minimum for it.
    return !ParseTypedReal(text, value) && digits.match(text.trimmed()).hasMatch();
}

double ClampTypedReal(const QString& text, double minimum, double maximum)
{
    double value = 0;
    if (!ParseTypedReal(text, value))
        return IsTooLargeReal(text) ? maximum : minimum;
    return std::clamp(value, minimum, maximum);
}

TAveragingDefault TAveragingDefault::fromStored(int resolution, int value, int units)
{
    TAveragingDefault d;
    if (resolution == 2) {
        d.EN50160 = false;
        // The unit must be set before the period is clamped, because limit() depends on it: a
        // stored 90 becomes 60 with seconds and 15 with minutes. Any unit other than 2 counts as
        // minutes.
        d.Minutes = units != 2;
        d.Period = ClampInteger(value, 1, d.limit());
    } else {
        d.EN50160 = true;
        d.Minutes = true;
        d.Period = 10;
    }
    return d;
}

// With EN50160 on, Period and Minutes are ignored and the fixed values 3, 10, 3 are written, which
// fromStored reads back as EN50160 with 10 minutes.
void TAveragingDefault::store(int& resolution, int& value, int& units) const
{
    if (EN50160) {
        resolution = 3;
        value = 10;
        units = 3;
    } else {
        resolution = 2;
        value = Period;
        units = Minutes ? 3 : 2;
    }
}

// Choosing minutes sets the period to 1 even if minutes were already chosen. Going to seconds
// keeps the number, so 15 minutes becomes 15 seconds.
void TAveragingDefault::setUnit(bool minutes)
{
    Minutes = minutes;
    if (minutes)
        Period = 1;
    Period = ClampInteger(Period, 1, limit());
}

void TAveragingDefault::setPeriod(int period)
{
    if (Minutes && period > MaxMinutes)
        period = MaxMinutes;
    // Also raises 0 or a negative period to 1, and cuts 90 seconds to 60.
    Period = ClampInteger(period, 1, limit());
}

namespace {
// Each pair is minus, then plus. The row number is the button index for both functions below, so
// the order must match the buttons.
constexpr int kBands[EN50160BandCount][2] = {{10, 10}, {6, 10}, {6, 6}, {10, 6}};
}

// The pair (6, 6) gives 2, and EN50160BandPair turns 2 back into (6, 6). An unlisted pair such as
// (8, 8) gives 0 and so comes back as (10, 10).
int EN50160BandIndex(int minusNominal, int plusNominal)
{
    for (int i = 0; i < EN50160BandCount; ++i)
        if (kBands[i][0] == minusNominal && kBands[i][1] == plusNominal)
            return i;
    return 0;
}

void EN50160BandPair(int index, int& minusNominal, int& plusNominal)
{
    if (index < 0 || index >= EN50160BandCount)
        index = 0;
    minusNominal = kBands[index][0];
    plusNominal = kBands[index][1];
}

bool LoadLogoBitmap(const QString& fileName, QImage& image)
{
    // Read as bytes first: only a regular file is opened, never a fifo or a device at the name.
    QByteArray bytes = SharedFile::readBytes(fileName);
    // The buffer works on bytes without copying it, so bytes must outlive the reader.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    // A PNG renamed to .bmp therefore fails to load. The image is overwritten even then, with a
    // null one.
    reader.setDecideFormatFromContent(false);
    image = reader.read();
    return !image.isNull();
}

// The name is checked before the content, so a file is read only if its suffix fits. A folder
// counts as Nothing, and "logo.old.BMP" passes the suffix check.
TLogoCheck CheckLogoFile(const QString& fileName)
{
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return TLogoCheck::Nothing;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        return TLogoCheck::NotBitmap;
    QImage image;
    return LoadLogoBitmap(fileName, image) ? TLogoCheck::Valid : TLogoCheck::Invalid;
}

// Blocks for the two delays. The port is closed before its number changes, and it keeps the tested
// number afterwards, so a caller that wants the old one must set it again.
TPortTest TestComPort(TComPort& port, int number)
{
    port.close();
    Delay(200);
    port.setComNumber(number);
    TPortTest result = TPortTest::Opened;
    switch (port.open()) {
    case TComPort::OpenResult::Ok:
        break;
    case TComPort::OpenResult::InUse:
        result = TPortTest::InUse;
        break;
    default:
        result = TPortTest::Failed;
        break;
    }
    // Reached on every outcome, so a failed open is followed by the same close and pause as a
    // successful one.
    port.close();
    Delay(200);
    return result;
}

// The empty text for Opened tells the caller that there is nothing to ask.
QString PortTestQuestion(TPortTest result, int number)
{
    switch (result) {
    case TPortTest::Opened:
        return {};
    case TPortTest::InUse:
        return Translate("The selected COM Port is in use.") + QStringLiteral("\r\n\r\n")
               + Translate("Are you sure you want to use the COM Port?");
    case TPortTest::Failed:
        break;
    }
    return Translate("COM Port ") + QString::number(number)
           + Translate(" could not be opened.  Are you sure you want to use it?");
}
