// Load and save of the largest recording: a six-channel logger with a full memory (21,508
// readings, 18 data lines each), beside inflating the same container entry alone.
#include "bench/LargestRecording.h"
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "platform/zip/ZipContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::kReadings;
using bench::largestRecording;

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
