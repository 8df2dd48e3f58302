#pragma once

#include "logger/Varilogger.h"

#include <QString>
#include <functional>
#include <ostream>
#include <memory>
#include <vector>

// Recordings built in memory the way a load or a download leaves them: captions, slots, ranges,
// line-to-line channels and readings on both the shown and the saved channels.
namespace ViewerFixtures {

// Unit IDs of one logger of each family: prefix, calibration values, plug 1, 50 Hz, serial 12345.
inline const QString SingleVoltage = QStringLiteral("VA3AFF150123456400FF");  // type 0
inline const QString ThreePhase = QStringLiteral("XT9AFF150123456400FF");     // type 9
inline const QString ThreeCurrents = QStringLiteral("XCT1FF150123456400FF");  // type 11
inline const QString VoltageAndCurrent = QStringLiteral("XM2AFF150123456400FF");  // type 17
inline const QString TwoUnit = QStringLiteral("XSG1FF150123456400FF");        // type 20: currents
inline const QString TwoUnit2 = QStringLiteral("XSGVFF160123457400FF");       // ... its voltage unit
inline const QString DCVoltage = QStringLiteral("XD6AFF150123456400FF");      // type 30

// The average of reading i of channel c.
using Values = std::function<float(int channel, int reading)>;

inline float steady(int channel, int reading)
{
    return 230.0f + static_cast<float>(channel) + static_cast<float>(reading % 7) * 0.5f;
}

inline std::unique_ptr<TVarilog> makeRecording(const QString& unitID, int readings,
                                              const Values& values = steady, int memoryMode = 5)
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = unitID;
    if (unitID == TwoUnit)
        r->UnitID2 = TwoUnit2;
    r->MemoryMode = memoryMode;
    r->ResolutionUnits = 2;
    r->Resolution = 10;
    r->StartTimeCount = 60;
    r->SetRefDateAndTimeText(QStringLiteral("01/02/2009 10:30:00"));
    r->SetName(QStringLiteral("Acme Ltd"));
    r->SetAddress(QStringLiteral("1 High Street"), QStringLiteral("Townsville"), QString(), QString(), QString());
    r->SetPhoneNo(QStringLiteral("01234 567890"));
    r->SetRefNo(QStringLiteral("R-17"));
    r->SetChannelCaptions();
    for (int c = 1; c <= 6; ++c) {
        if (!r->ChannelSettings.SlotEnabled[static_cast<std::size_t>(c - 1)])
            continue;
        for (int i = 0; i < readings; ++i) {
            const float avg = values(c, i);
            r->Channel(c).AppendReading(avg - 1.0f, avg, avg + 1.0f);
            r->ChannelBackup(c).AppendReading(avg - 1.0f, avg, avg + 1.0f);
        }
        r->Channel(c).RawCount = readings;
    }
    if (r->ChannelSettings.LineToLine13)
        r->ComputeLineToLineVoltages(false);
    if (r->ChannelSettings.LineToLine46)
        r->ComputeLineToLineVoltages(true);
    r->SetChannelRanges();
    return r;
}

inline std::vector<float> toFloats(std::initializer_list<double> values)
{
    std::vector<float> out;
    for (double v : values)
        out.push_back(static_cast<float>(v));
    return out;
}

} // namespace ViewerFixtures

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
