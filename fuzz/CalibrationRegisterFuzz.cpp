// The calibration register "calibration.dat", edited by hand, damaged or written by another
// program: read as the manager and the alarm read it, written back as the manager writes it, and
// read again; what was read once must come back the same.
#include "common/AppContext.h"
#include "database/CalibrationRegister.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <cmath>
#include <cstdlib>

namespace {

void writeRegister(const QByteArray& bytes)
{
    QFile file(TCalibrationRegister::FileName());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray registerBytes(const TCalibrationItemList& list)
{
    QByteArray bytes;
    for (const QString& line : TCalibrationRegister::RegisterLines(list))
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    writeRegister(FuzzSupport::bytes(data, size));
    TCalibrationItemList first;
    TCalibrationRegister::LoadItems(first);
    CalibrationAlarm::Due();

    writeRegister(registerBytes(first));
    TCalibrationItemList second;
    if (!TCalibrationRegister::LoadItems(second) || second.size() != first.size())
        std::abort();
    for (std::size_t i = 0; i < first.size(); ++i) {
        const TCalibrationItem& a = *first[i];
        const TCalibrationItem& b = *second[i];
        if (a.LoggerType != b.LoggerType || a.PlugType != b.PlugType || a.Frequency != b.Frequency
            || a.CalibrationAlarm != b.CalibrationAlarm
            || std::trunc(a.LastCalibrationDate) != b.LastCalibrationDate
            || std::trunc(a.NextCalibrationDate) != b.NextCalibrationDate)
            std::abort();
    }
    QFile::remove(TCalibrationRegister::FileName());
    return 0;
}
