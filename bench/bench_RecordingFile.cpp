// Load and save of the largest recording: a six-channel logger with a full memory (21,508
// readings, 18 data lines each), beside inflating the same container entry alone.
#include "bench/LargestRecording.h"
#include "bench/SideBySide.h"
#include "logger/RecordingContainer.h"
#include "logger/Varilogger.h"
#include "platform/zip/ZipContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <zip.h>
#include <zlib.h>

#include <fstream>
#include <string>
#include <vector>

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

// The open's reference: libzip itself opening the archive in memory and inflating the entry,
// with its own CRC check, into a buffer of the entry's size.
bool libzipInflate(const QByteArray& archive, QByteArray& text)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()),
                                                    0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        return false;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    bool ok = zip_stat(zip, "data.vld", 0, &stat) == 0;
    zip_file_t* entry = ok ? zip_fopen_encrypted(zip, "data.vld", 0, RecordingContainer::password().constData())
                           : nullptr;
    if (entry) {
        text = QByteArray(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
        zip_int64_t done = 0;
        for (zip_int64_t got = 1; got > 0 && done < text.size(); done += got)
            got = zip_fread(entry, text.data() + done, static_cast<zip_uint64_t>(text.size() - done));
        char extra = 0;
        ok = done == text.size() && zip_fread(entry, &extra, 1) == 0;  // reading on to the end checks the CRC
        zip_fclose(entry);
    }
    zip_discard(zip);
    return ok && entry;
}

void BM_InflateEntryAlone(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(largestRecording(dir));
    file.open(QIODevice::ReadOnly);
    const QByteArray archive = file.readAll();
    for (auto _ : state) {
        QByteArray text;
        benchmark::DoNotOptimize(libzipInflate(archive, text));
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

QByteArray entryText(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray text;
    ZipContainer::unpack(file.readAll(), QStringLiteral("data.vld"), RecordingContainer::password(), text,
                         RecordingContainer::MaxFileSize);
    return text;
}

// zlib's raw deflate of `text` at the given level into one buffer, as a ZIP entry holds it.
std::size_t deflateAlone(const QByteArray& text, int level, std::vector<unsigned char>& out)
{
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    out.resize(deflateBound(&z, static_cast<uLong>(text.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.constData()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    const std::size_t size = z.total_out;
    deflateEnd(&z);
    return size;
}

// The save of the whole recording file (text, deflate, encryption, checksum, the file written and
// moved into place) beside zlib deflating the same text at the level the file is written at
// (zlib's normal level 6). Argument 1: the noisy recording.
void BM_SaveBesideDeflate(benchmark::State& state)
{
    QTemporaryDir dir;
    TVarilog r;
    r.LoadRecording(largestRecording(dir, state.range(0) == 1));
    const QString path = dir.filePath(QStringLiteral("saved.vld"));
    r.SaveToFile(path);
    const QByteArray text = entryText(path);
    std::vector<unsigned char> out;
    bench::SideBySide timing;
    for (auto _ : state)
        timing.run(
            state, [&] { benchmark::DoNotOptimize(r.SaveToFile(path)); },
            [&] { benchmark::DoNotOptimize(deflateAlone(text, 6, out)); });
    timing.report(state, "zlib6", 1.3);
    state.counters["text_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}

// The open of the recording file (reading the file, inflating, decoding every value, the
// calibration correction) beside libzip inflating the same entry from memory (libzipInflate,
// libzip's own inflate and CRC check, which the open no longer goes through). Argument 1: the
// noisy recording. Target 4 (stretch 3); the noisy one, whose inflate takes longer, near 1.2.
void BM_LoadBesideInflate(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = largestRecording(dir, state.range(0) == 1);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray archive = file.readAll();
    if (QByteArray text; !libzipInflate(archive, text) || text.isEmpty()) {
        state.SkipWithError("libzip could not read the entry");
        return;
    }
    bench::SideBySide timing;
    for (auto _ : state)
        timing.run(
            state,
            [&] {
                TVarilog r;
                benchmark::DoNotOptimize(r.LoadRecording(path));
            },
            [&] {
                QByteArray text;
                benchmark::DoNotOptimize(libzipInflate(archive, text));
            });
    timing.report(state, "inflate", state.range(0) == 1 ? 1.2 : 4.0);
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
BENCHMARK(BM_SaveBesideDeflate)
    ->ArgName("noisy")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBesideInflate)
    ->ArgName("noisy")
    ->DenseRange(0, 1)
    ->UseManualTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
