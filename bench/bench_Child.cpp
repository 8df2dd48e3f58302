// Opening the largest recording into a shown recording window: load, the window's construction
// with its recalculation chain, and the first paint of what the window shows.
#include "app/AppContext.h"
#include "app/SystemSettings.h"
#include "logger/Varilogger.h"
#include "viewer/Child.h"

#include <QApplication>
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
            // A sawtooth on a base of 150 or 230: reading 96 of channel 1 averages 150 + 96 x 0.37
            // = 185.52, and reading 97 is back at 150.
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

// Messages answer OK: the benchmark opens a good file and asks nothing.
class SilentMessages final : public IMessageService {
public:
    int show(const QString&, int, int, QWidget*) override { return MsgResult::OK; }
};

void BM_OpenLargestIntoWindow(benchmark::State& state)
{
    // Its destructor removes the folder and the recording in it, so it has to outlive the loop
    // that loads the file.
    QTemporaryDir dir;
    const QString path = largestRecording(dir);
    for (auto _ : state) {
        auto recording = std::make_unique<TVarilog>();
        recording->LoadRecording(path);
        recording->FileName = path;
        // release() gives up ownership, so nothing in this function deletes the recording once the
        // window has the pointer.
        TFormChild child(static_cast<TChildHost*>(nullptr), recording.release());
        child.resize(1024, 700);
        child.show();
        // grab() renders the window at once into a pixmap, so the paint is timed although no event
        // loop runs.
        benchmark::DoNotOptimize(child.grab());
    }
}

} // namespace

BENCHMARK(BM_OpenLargestIntoWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is built, so this has to come
    // first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppContext context;
    TSystemSettings settings;
    SilentMessages messages;
    context.settings = &settings;
    context.messages = &messages;
    AppContext::setCurrent(&context);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared while the context still exists, so that the current pointer does not outlive these
    // locals.
    AppContext::setCurrent(nullptr);
    return 0;
}
