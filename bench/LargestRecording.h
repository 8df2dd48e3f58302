#pragma once

// The largest recording the program meets: a six-channel logger with a full memory (21,508
// readings per channel) and a comment on every 50th reading, saved as a recording file. The noisy
// one has readings that vary at random from one to the next, so that its text compresses about as
// badly as a real recording's can.
#include "logger/Varilogger.h"

#include <QTemporaryDir>

#include <cstdint>

namespace bench {

constexpr int kReadings = 21508;

inline QString largestRecording(const QTemporaryDir& dir, bool noisy = false)
{
    TVarilog r;
    r.UnitID = QStringLiteral("XSG1FF150123456400FF");
    r.UnitID2 = QStringLiteral("XSGVFF150123457400FF");
    r.MemoryMode = 1;
    r.ResolutionUnits = 3;
    r.Resolution = 1;
    std::uint32_t seed = 12345;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int c = 1; c <= 6; ++c) {
        TChannel& ch = r.ChannelBackup(c);
        for (int i = 0; i < kReadings; ++i) {
            const float avg = (c <= 3 ? 150.0f : 230.0f)
                              + (noisy ? noise() * 40.0f : static_cast<float>(i % 97) * 0.37f);
            ch.AppendReading(avg - 2.1f, avg, avg + 3.7f);
        }
    }
    r.Channel(1).RawCount = kReadings;
    for (int i = 1; i <= 14476; i += 50)
        r.Comments.Set(i, QStringLiteral("Comment on reading %1").arg(i));
    const QString path = dir.filePath(noisy ? QStringLiteral("noisy.vld") : QStringLiteral("largest.vld"));
    r.SaveToFile(path);
    return path;
}

} // namespace bench
