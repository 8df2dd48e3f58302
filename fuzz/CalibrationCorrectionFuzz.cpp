// The calibration-correction file; the first byte chooses the logger type it is read for.
#include "fuzz/FuzzSupport.h"
#include "logger/CalibrationCorrection.h"
#include "platform/codepage/CodePage.h"

#include <QRegularExpression>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FuzzSupport::ensureContext();
    const int type = static_cast<int>(data[0] % 43) - 1;  // -1 reads the versions only
    const QString text = CodePage::toUnicode(FuzzSupport::bytes(data + 1, size - 1), 1252);
    TCalibrationCorrection correction;
    correction.LoadFromLines(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))), type);
    double offset = 0, divisor = 0;
    for (int channel = 1; channel <= 3; ++channel)
        correction.PairFor(channel, offset, divisor);
    return 0;
}
