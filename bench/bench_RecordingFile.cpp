// Load and save of the largest recording: a six-channel logger with a full memory (21,508
// readings, 18 data lines each), beside inflating the same container entry alone.
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "platform/zip/ZipContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kReadings = 21508;

QString largestRecording(const QTemporaryDir& dir)
{
    TVarilog r;
    r.UnitID = QStringLiteral("XSG1FF150123456400FF");
    r.UnitID2 = QStringLiteral("XSGVFF150123457400FF");
    r.MemoryMode = 1;
    r.ResolutionUnits = 3;
    r.Resolution = 1;
    for (int c = 1; c <= 6; ++c) {
        TChannel& ch = r.ChannelBackup(c);
        for (int i = 0; i < kReadings; ++i) {
            const float avg = (c <= 3 ? 150.0f : 230.0f) + static_cast<float>(i % 97) * 0.37f;
            ch.AppendReading(avg - 2.1f, avg, avg + 3.7f);
        }
    }
    r.Channel(1).RawCount = kReadings;
    for (int i = 1; i <= 14476; i += 50)
        r.Comments.Set(i, QStringLiteral("Comment on reading %1").arg(i));
    const QString path = dir.filePath(QStringLiteral("largest.vld"));
    r.SaveToFile(path);
    return path;
}

void BM_LoadLargest(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = largestRecording(dir);
    for (auto _ : state) {
        TVarilog r;
        benchmark::DoNotOptimize(r.LoadRecording(path));
    }
}

void BM_SaveLargest(benchmark::State& state)
{
    QTemporaryDir dir;
    TVarilog r;
    r.LoadRecording(largestRecording(dir));
    const QString path = dir.filePath(QStringLiteral("saved.vld"));
    for (auto _ : state)
        benchmark::DoNotOptimize(r.SaveToFile(path));
}

void BM_InflateEntryAlone(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(largestRecording(dir));
    file.open(QIODevice::ReadOnly);
    const QByteArray archive = file.readAll();
    for (auto _ : state) {
        QByteArray text;
        benchmark::DoNotOptimize(ZipContainer::unpack(archive, QStringLiteral("data.vld"),
                                                      RecordingContainer::password(), text,
                                                      RecordingContainer::MaxFileSize));
    }
}

} // namespace

BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateEntryAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
