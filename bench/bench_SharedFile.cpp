// A shared save (SharedFile::write) into a folder of 100,000 files beside the same save into an
// empty folder, for a 4 KiB file and for the largest recording: a save must cost the same however
// full its folder is (target: the full folder within 1.2 x the empty one). The first save into
// each folder, which clears the leftovers of earlier runs there once, is made before the timing.
#include "bench/LargestRecording.h"
#include "bench/SideBySide.h"
#include "platform/files/SharedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kFolderFiles = 100000;

// A folder of `count` empty files, as a folder of many recordings lists; the number made.
int fill(const QString& folder, int count)
{
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QFile::encodeName(folder + QStringLiteral("/site %1.vld").arg(i));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ++made;
        }
    }
    return made;
}

// The empty and the full folder, made once for the whole run: filling a folder with 100,000 files
// takes seconds, and the benchmark runs several times while its iteration count is found. They go,
// with every file in them, when the program ends.
struct Folders {
    QTemporaryDir root;
    QString empty = root.filePath(QStringLiteral("empty"));
    QString full = root.filePath(QStringLiteral("full"));
    int fullFiles = 0;

    Folders()
    {
        if (root.isValid() && QDir().mkpath(empty) && QDir().mkpath(full))
            fullFiles = fill(full, kFolderFiles);
    }
};

const Folders& folders()
{
    static const Folders made;
    return made;
}

QByteArray contentOf(int which)
{
    if (which == 0)
        return QByteArray(4096, 'x');
    QTemporaryDir dir;
    QFile file(bench::largestRecording(dir));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Argument 0: a 4 KiB file; 1: the largest recording's bytes.
void BM_SaveInAFullFolderBesideAnEmptyOne(benchmark::State& state)
{
    const QByteArray bytes = contentOf(static_cast<int>(state.range(0)));
    const Folders& f = folders();
    if (f.fullFiles != kFolderFiles) {
        state.SkipWithError("the folder of 100,000 files could not be made");
        return;
    }
    const QString inEmpty = f.empty + QStringLiteral("/qvane.db");
    const QString inFull = f.full + QStringLiteral("/qvane.db");
    SharedFile::forgetClearedFolders();
    QString error;
    if (!SharedFile::write(inEmpty, bytes, error) || !SharedFile::write(inFull, bytes, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    bench::SideBySide timing;
    for (auto _ : state)
        timing.run(
            state, [&] { benchmark::DoNotOptimize(SharedFile::write(inFull, bytes, error)); },
            [&] { benchmark::DoNotOptimize(SharedFile::write(inEmpty, bytes, error)); });
    timing.report(state, "empty_folder", 1.2);
    state.counters["folder_files"] = kFolderFiles;
    state.counters["size_KiB"] = static_cast<double>(bytes.size()) / 1024.0;
}

}  // namespace

BENCHMARK(BM_SaveInAFullFolderBesideAnEmptyOne)
    ->ArgName("largest")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
