// Memory of many recordings open at once: 32 recording windows over the sample recordings in a
// document area of 1920 × 1080, each opened maximised and painted as the main window opens a
// recording, as a user who opens a folder of recordings has them.
#include "bench/QuietWindows.h"
#include "logger/Varilogger.h"
#include "tools/samplegen/SampleRecordings.h"
#include "viewer/ui/RecordingWindow.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWindows = 32;
constexpr double kTargetMb = 200;

double residentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The sample recordings of the loggers with readings (not the interruption logger's).
QStringList loggerSamples(const QTemporaryDir& dir)
{
    QStringList samples;
    for (const QString& path : SampleRecordings::writeAll(dir.path()))
        if (path.endsWith(QStringLiteral(".vld")))
            samples << path;
    return samples;
}

// The whole process's resident memory with all windows open (what the user's system sees), and
// what each window adds above the process before the first one opened.
void BM_ThirtyTwoSampleWindows(benchmark::State& state)
{
    QTemporaryDir dir;
    const QStringList samples = loggerSamples(dir);
    for (auto _ : state) {
        QMdiArea area;
        area.resize(1920, 1080);
        area.show();
        QApplication::processEvents();
        malloc_trim(0);
        const double before = residentMb();
        for (int i = 0; i < kWindows; ++i) {
            const QString& path = samples.at(i % samples.size());
            auto recording = std::make_unique<TVarilog>();
            recording->LoadRecording(path);
            recording->FileName = path;
            auto* child = new TFormChild(static_cast<TChildHost*>(nullptr), recording.release());
            QMdiSubWindow* window = area.addSubWindow(child);
            window->setAttribute(Qt::WA_DeleteOnClose);
            child->show();
            window->showMaximized();
            area.setActiveSubWindow(window);
            QApplication::processEvents();
        }
        QApplication::processEvents();
        const double resident = residentMb();
        state.counters["resident_MB"] = resident;
        state.counters["target_MB"] = kTargetMb;
        state.counters["per_window_MB"] = (resident - before) / kWindows;
        state.counters["ratio_to_target"] = resident / kTargetMb;
    }
}

// The same recordings loaded without windows: what the recording objects alone hold.
void BM_ThirtyTwoSampleRecordings(benchmark::State& state)
{
    QTemporaryDir dir;
    const QStringList samples = loggerSamples(dir);
    for (auto _ : state) {
        malloc_trim(0);
        const double before = residentMb();
        std::vector<std::unique_ptr<TVarilog>> recordings;
        for (int i = 0; i < kWindows; ++i) {
            recordings.push_back(std::make_unique<TVarilog>());
            recordings.back()->LoadRecording(samples.at(i % samples.size()));
        }
        state.counters["per_recording_MB"] = (residentMb() - before) / kWindows;
    }
}

} // namespace

BENCHMARK(BM_ThirtyTwoSampleRecordings)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThirtyTwoSampleWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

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
