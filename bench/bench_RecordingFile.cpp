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

#include <malloc.h>

#include <fstream>
#include <string>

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

// The save's reference: deflating the same text into the same container entry alone.
void BM_DeflateEntryAlone(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(largestRecording(dir));
    file.open(QIODevice::ReadOnly);
    QByteArray text;
    ZipContainer::unpack(file.readAll(), QStringLiteral("data.vld"), RecordingContainer::password(), text,
                         RecordingContainer::MaxFileSize);
    for (auto _ : state) {
        QByteArray archive;
        benchmark::DoNotOptimize(
            ZipContainer::pack(text, QStringLiteral("data.vld"), RecordingContainer::password(), archive));
    }
}

// A figure of the process's memory status in kB ("VmRSS", "VmHWM").
double statusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::stod(line.substr(key.size() + 1));
    return 0;
}

// The most memory a load takes above what the process held before it, beside the size of the
// recording text: the resident peak is reset just before the load, with the heap trimmed first so
// that pages freed by the fixture cannot hide what the load takes. The recording object exists
// before (as in the window that opens a file), so its fixed memory-image buffers are baseline.
void BM_LoadLargestPeakMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = largestRecording(dir);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray text;
    ZipContainer::unpack(file.readAll(), QStringLiteral("data.vld"), RecordingContainer::password(), text,
                         RecordingContainer::MaxFileSize);
    const double textMb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    text = QByteArray();
    for (auto _ : state) {
        TVarilog r;
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = statusKb("VmRSS");
        benchmark::DoNotOptimize(r.LoadRecording(path));
        const double peakMb = (statusKb("VmHWM") - before) / 1024.0;
        state.counters["peak_MB"] = peakMb;
        state.counters["text_MB"] = textMb;
        state.counters["peak_per_text"] = peakMb / textMb;
    }
}

} // namespace

BENCHMARK(BM_LoadLargestPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateEntryAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflateEntryAlone)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
