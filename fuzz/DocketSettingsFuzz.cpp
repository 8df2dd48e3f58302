// The dispatch-docket settings "docket.ini", edited by hand or by another program: read as the
// docket reads it, written back as its setup dialog writes it, and read again; every value read
// once must come back the same (a line break inside a value is stored as a blank).
#include "database/DocketSettings.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <cstdlib>

namespace {

// Whether `read` is `value` as a settings file stores it.
bool stored(const QString& value, const QString& read)
{
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line == read;
}

bool same(const TDocketSettings& a, const TDocketSettings& b)
{
    if (!stored(a.Title, b.Title) || !stored(a.ReturnHeading, b.ReturnHeading) || !stored(a.CustomerHeading, b.CustomerHeading)
        || !stored(a.DeliveryInstructionsTitle, b.DeliveryInstructionsTitle) || !stored(a.Notes, b.Notes)
        || a.PrintSetupSummary != b.PrintSetupSummary)
        return false;
    for (std::size_t i = 0; i < a.ReturnLines.size(); ++i) {
        if (!stored(a.ReturnLines[i], b.ReturnLines[i]))
            return false;
    }
    for (int i = 0; i < TDocketSettings::InstructionCount; ++i) {
        const auto& x = a.Instructions[static_cast<std::size_t>(i)];
        const auto& y = b.Instructions[static_cast<std::size_t>(i)];
        if (!stored(x.Text, y.Text) || x.UseCustomImage != y.UseCustomImage || !stored(x.CustomImagePath, y.CustomImagePath))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    const QString path = FuzzSupport::writeScratch(data, size, QStringLiteral("docket.ini"));
    const TDocketSettings first = TDocketSettings::load(path);
    for (int i = 0; i < TDocketSettings::InstructionCount; ++i)
        IsBitmapFileName(first.Instructions[static_cast<std::size_t>(i)].CustomImagePath);
    const QString copy = FuzzSupport::writeScratch(nullptr, 0, QStringLiteral("docket-copy.ini"));
    if (first.save(copy, 1) && !same(first, TDocketSettings::load(copy)))
        std::abort();
    return 0;
}
