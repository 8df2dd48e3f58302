/*
 * Builds six recordings in memory from computed readings and saves them into one folder. Five come
 * from the table of loggers: each entry becomes a TVarilog whose channels are filled from a
 * sine-based daily curve. The sixth holds an interruption log in place of channel readings. Both
 * kinds share the same header fields. An earlier copy is cleared before each save, and the first
 * save that fails ends the run.
 */
#include "tools/samplegen/SampleRecordings.h"

#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <memory>
#include <numbers>

namespace SampleRecordings {
namespace {

constexpr int kReadings = 1008;  // one week at ten-minute averages

enum class Kind { Voltage, Current };

struct Sample {
    const char* fileName;
    const char* unitID;
    const char* unitID2;
    int memoryMode;
    // Entries left out of an initialiser become zero, which is Kind::Voltage, so only the first
    // `channels` of them mean anything.
    Kind kinds[6];
    int channels;
};

// main() expects six paths back, these five and the interruption file, so an entry added here has
// to raise that number as well.
const Sample kSamples[] = {
    {"Sample Single Phase Voltage.vld", "VA3AFF45010427E6B4FF", "", 1, {Kind::Voltage}, 1},
    {"Sample Three Phase Voltage.vld", "XT9AB145Z20517E6A79C", "", 1,
     {Kind::Voltage, Kind::Voltage, Kind::Voltage}, 3},
    {"Sample Three Phase Current.vld", "XCT1D32505C2E00AE8CF", "", 1,
     {Kind::Current, Kind::Current, Kind::Current}, 3},
    {"Sample Voltage and Current.vld", "XM2AD72560817AE6B4FF", "", 3, {Kind::Voltage, Kind::Current}, 2},
    {"Sample Six Channel.vld", "XSG1C41500318A0AD7CB", "XSGVB215Z0318AE6A9BF", 1,
     {Kind::Current, Kind::Current, Kind::Current, Kind::Voltage, Kind::Voltage, Kind::Voltage}, 6},
};

// A daily cycle with a little deterministic ripple; each channel a little apart.
float average(Kind kind, int channel, int reading)
{
    // A day holds 144 ten-minute readings, so kReadings gives exactly seven cycles. Channel 1 at
    // reading 0 has a cycle of -0.927 and a ripple of 0.505, which makes 240.7 as a voltage and
    // 17.6 as a current: the voltage dips where the current peaks.
    const double day = reading / 144.0;
    const double cycle = std::sin(2 * std::numbers::pi * (day - 0.3) + channel * 0.7);
    const double ripple = std::sin(reading * 0.37 + channel) * 0.6;
    if (kind == Kind::Voltage)
        return static_cast<float>(std::round((236.0 - 4.5 * cycle + ripple) * 10) / 10);
    // The sum cannot fall below 42 - 28 - 1.8 = 12.2, so the clamp matters only if these constants
    // change.
    return static_cast<float>(std::round(std::fmax(0.0, 42.0 + 28.0 * cycle + 3 * ripple) * 10) / 10);
}

void setCommonFields(TVarilog& r, const char* unitID, const char* unitID2, int memoryMode)
{
    r.UnitID = QString::fromLatin1(unitID);
    r.UnitID2 = QString::fromLatin1(unitID2);
    r.MemoryMode = memoryMode;
    r.ResolutionUnits = 3;
    r.Resolution = 10;
    r.StartTimeCount = 600;
    r.SetRefDateAndTimeText(QStringLiteral("02/03/2009 09:15:00"));
    r.SetStopDateTimeText(QStringLiteral("09/03/2009 09:45:00"));
    r.SetName(QStringLiteral("Sample Site"));
    r.SetAddress(QStringLiteral("Unit 4, Riverside Works"), QStringLiteral("Mill Lane"), QStringLiteral("Northam"),
                 QString(), QString());
    r.PhoneNo = QStringLiteral("01632 960123");
    r.RefNo = QStringLiteral("SAMPLE-001");
    r.Notes = {QStringLiteral("Sample recording made for trying the program."),
               QStringLiteral("Logger fitted at the main distribution board.")};
}

std::unique_ptr<TVarilog> loggerSample(const Sample& s)
{
    auto r = std::make_unique<TVarilog>();
    setCommonFields(*r, s.unitID, s.unitID2, s.memoryMode);
    for (int c = 1; c <= s.channels; ++c) {
        TChannel& ch = r->ChannelBackup(c);
        for (int i = 0; i < kReadings; ++i) {
            const float avg = average(s.kinds[c - 1], c, i);
            const float spread = s.kinds[c - 1] == Kind::Voltage ? 2.5f : avg * 0.15f;
            // A voltage average of 240.0 gets 237.5 and 243.5 around it, a current average of 40.0
            // gets 34.0 and 48.4.
            ch.AppendReading(std::fmax(0.0f, avg - spread), avg, avg + spread * 1.4f);
        }
    }
    r->Channel(1).RawCount = kReadings;
    r->Comments.Set(37, QStringLiteral("Heating switched on"));
    r->Comments.Set(500, QStringLiteral("Site visit"));
    return r;
}

std::unique_ptr<TVarilog> interruptionSample()
{
    auto r = std::make_unique<TVarilog>();
    setCommonFields(*r, "VI5AFF45040C15E6B9FF", "", 1);
    r->ThresholdVoltage = 195;
    double start = 0;
    TVarilog::ParseDateTimeText(QStringLiteral("02/03/2009 09:15:00"), start);
    r->StartDateTime = start;
    // Outages of a few seconds to a few hours over the week.
    const double outages[][2] = {{0.61, 4.0 / 86400}, {1.98, 0.2}, {3.42, 95.0 / 86400}, {5.07, 0.04}};
    // Both columns are in days: the offset from the start, then the length. The four outages last
    // 4 s, 4.8 h, 95 s and 57.6 min, and they stand in time order, so the log is filled in time
    // order too.
    for (const auto& o : outages) {
        r->InterruptLog.Add(start + o[0], false);
        r->InterruptLog.Add(start + o[0] + o[1], true);
    }
    r->StopDateTime = start + 7;
    return r;
}

} // namespace

namespace {

// Each sample is written anew: the old one of an earlier build is no recording a user made, so no
// backup copy of it is kept (it would be installed beside the samples and seeded into new users).
void clearEarlier(const QString& path)
{
    // remove() returns false when there is no such file, as on a first run, so the results are not
    // looked at.
    QFile::remove(path);
    QFile::remove(RecordingContainer::backupPath(path));
}

} // namespace

QStringList writeAll(const QString& folder)
{
    QStringList written;
    const QDir dir(folder);
    for (const Sample& s : kSamples) {
        const QString path = dir.filePath(QString::fromLatin1(s.fileName));
        clearEarlier(path);
        if (!loggerSample(s)->SaveToFile(path))
            return written;
        written << path;
    }
    const QString path = dir.filePath(QStringLiteral("Sample Interruption.itd"));
    clearEarlier(path);
    if (interruptionSample()->SaveToFile(path))
        written << path;
    return written;
}

} // namespace SampleRecordings
