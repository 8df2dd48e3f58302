// Opening the largest recording into a shown recording window: load, the window's construction
// with its recalculation chain, and the first paint of what the window shows.
#include "bench/LargestRecording.h"
#include "bench/QuietWindows.h"
#include "logger/Varilogger.h"
#include "viewer/ui/RecordingWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::kReadings;
using bench::largestRecording;

void BM_OpenLargestIntoWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = largestRecording(dir);
    for (auto _ : state) {
        auto recording = std::make_unique<TVarilog>();
        recording->LoadRecording(path);
        recording->FileName = path;
        TFormChild child(static_cast<TChildHost*>(nullptr), recording.release());
        child.resize(1024, 700);
        child.show();
        benchmark::DoNotOptimize(child.grab());
    }
}

} // namespace

BENCHMARK(BM_OpenLargestIntoWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietWindows quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
