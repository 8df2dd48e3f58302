// Decoding a full memory: all seven receive buffers full of 18-digit records, as a two-unit
// logger's six channel blocks plus a whole-memory block. Target: under 20 ms in all.
#include "common/AppContext.h"
#include "logger/MemoryRecords.h"
#include "logger/Varilogger.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// A buffer's worth of records whose values vary from record to record.
std::string fullBlock(std::uint32_t level)
{
    // Integer division drops a partial record, so a block holds only whole records and stays
    // within Capacity.
    const int records = TRecData128k::Capacity / MemoryRecords::layoutOf(MemoryRecords::RecordFormat::Reading18).length;
    std::string text;
    text.reserve(TRecData128k::Capacity);
    for (int i = 0; i < records; ++i) {
        // r runs through 97 values and starts again; the three fields are the squares of r, r - 5
        // and r + 5. At level 700 the first record holds 490000, 483025 and 497025, and the
        // largest square is 801 * 801 = 641601, so all fields keep six digits.
        const std::uint32_t r = level + static_cast<std::uint32_t>(i % 97);
        text += MemoryRecords::encodeReadingRecord(MemoryRecords::RecordFormat::Reading18,
                                                   {r * r, (r - 5) * (r - 5), (r + 5) * (r + 5), 0, 0, 0});
    }
    return text;
}

void fill(TVarilog& log, int buffer, const std::string& text)
{
    TRecData128k& b = log.ReceiveBuffer(buffer);
    b.Clear();
    b.Append(text.data(), static_cast<int>(text.size()));
}

class BenchContext {
public:
    // setCurrent keeps only the pointer, so this object must outlive the code that asks for the
    // current context; the destructor withdraws it before the members go. The slash is added
    // because the context's folders end with a separator.
    BenchContext()
    {
        context.ProgramDir = dir.path() + QLatin1Char('/');
        context.UserDir = context.ProgramDir;
        AppContext::setCurrent(&context);
    }
    ~BenchContext() { AppContext::setCurrent(nullptr); }

private:
    QTemporaryDir dir;
    AppContext context;
};

void BM_DecodeFullMemory(benchmark::State& state)
{
    BenchContext context;
    TVarilog log;
    const std::string block = fullBlock(700);
    // Filled once, outside the timed loop: each iteration decodes the same characters again, and
    // only the unit ID and the decode call change.
    for (int b = 1; b <= 7; ++b)
        fill(log, b, block);
    std::int64_t readings = 0;
    for (auto _ : state) {
        log.UnitID = QStringLiteral("XV8AFF25051862E6D8FF");  // one block: buffer 1
        log.DecodeDownload();
        readings += log.Channel(1).Count();
        log.UnitID = QStringLiteral("XSG1C41500318A0AD7CB");  // first unit: buffers 2-4
        log.DecodeDownload();
        log.UnitID = QStringLiteral("XSGVB215Z0318AE6A9BF");  // second unit: buffers 5-7
        log.DecodeSecondHalf();
        // Every buffer holds the same block, so one channel's count stands for all six. The count
        // of the whole-memory block is taken earlier, before the next decode replaces channel 1.
        readings += 6 * log.Channel(1).Count();
        benchmark::DoNotOptimize(log.LineToLineChannel(1).Average.data());
    }
    state.counters["readings"] = benchmark::Counter(static_cast<double>(readings), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeFullMemory)->Unit(benchmark::kMillisecond);

void BM_ReadRecordsOfOneBlock(benchmark::State& state)
{
    const std::string block = fullBlock(700);
    // Kept outside the loop because clear() leaves the capacity in place, so later passes need not
    // grow the vector again.
    std::vector<MemoryRecords::ReadingRecord> records;
    for (auto _ : state) {
        records.clear();
        MemoryRecords::readReadingBlock(block, MemoryRecords::RecordFormat::Reading18, records);
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_ReadRecordsOfOneBlock)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
