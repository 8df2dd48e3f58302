#pragma once

#include "logger/Varilogger.h"

#include <memory>
#include <vector>

// Small recordings for the viewer tests: slots and channels set by hand, so a test states exactly
// which readings a channel holds.
namespace fixture {

// A recording of `slotCount` enabled slots (1..6), all voltages unless `currentSlots` says otherwise,
// captions L1.. (or A1.. for currents), full scale 1000, one reading every 600 s from
// 1 June 2026 00:00 on.
inline std::unique_ptr<TVarilog> MakeRecording(int slotCount, std::vector<int> currentSlots = {})
{
    auto r = std::make_unique<TVarilog>();
    r->FullScale = 1000;
    r->MemoryMode = 2;  // ten-minute readings
    r->RefDateAndTime = 46174.0;  // 1 June 2026
    TChannelSettings& cs = r->ChannelSettings;
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        cs.SlotEnabled[i] = k <= slotCount;
        bool current = false;
        for (int c : currentSlots)
            current = current || c == k;
        cs.SlotKind[i] = current ? 1 : 0;
        TChannel& ch = r->Channel(k);
        ch.Caption = current ? QStringLiteral("A") : QStringLiteral("L");
        ch.UnitText = current ? QStringLiteral("A") : QStringLiteral("V");
        ch.Number = QString::number((k - 1) % 3 + 1);
        ch.Range = 1000;
    }
    for (int k = 1; k <= 3; ++k) {
        TChannel& ch = r->LineToLineChannel(k);
        ch.Caption = QStringLiteral("L");
        ch.UnitText = QStringLiteral("V");
        ch.Number = QString::number(k);
        ch.Range = 1000;
    }
    return r;
}

// Sets a channel's readings and makes them all valid.
inline void SetReadings(TChannel& c, const std::vector<float>& mins, const std::vector<float>& avgs,
                        const std::vector<float>& maxs)
{
    c.Minimum = mins;
    c.Average = avgs;
    c.Maximum = maxs;
    c.ValidCount = static_cast<std::int32_t>(avgs.size());
    c.RawCount = c.ValidCount;
}

// The same value in all three lists.
inline void SetReadings(TChannel& c, const std::vector<float>& values)
{
    SetReadings(c, values, values, values);
}

}  // namespace fixture
