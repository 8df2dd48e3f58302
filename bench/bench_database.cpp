// A large fleet in the equipment database: 100,000 records, either 10,000 loggers with ten records
// each or 100,000 loggers with one. Opening the database window (its lists built and the window
// shown and painted), and erasing, editing or adding one record with the window open.
#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "database/DatabaseState.h"
#include "database/DatabaseView.h"
#include "database/FileLock.h"
#include "database/ui/DatabaseWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 100000;

class SilentMessages final : public IMessageService {
public:
    int show(const QString&, int, int buttons, QWidget*) override
    {
        // A box with more than an OK button gets Yes, so that a step that asks first goes ahead
        // instead of waiting for a user.
        return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Yes;
    }
};

// Newest first, as the file holds them: logger i % loggers, so every logger's records are spread
// over the whole list.
QList<TDBRec> fleet(int loggers)
{
    QList<TDBRec> list;
    list.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        // With 10,000 loggers, logger 7 gets records 7, 10,007 and so on up to 90,007, ten in all;
        // with 100,000 loggers each gets one.
        const int logger = i % loggers;
        TDBRec rec;
        // The number is padded to six digits, so logger 42 becomes VA30000 + 000042 + 0000000, and
        // the text is 20 characters long for every logger up to 99,999.
        rec.UnitID = QStringLiteral("VA30000%1").arg(logger, 6, 10, QLatin1Char('0')) + QStringLiteral("0000000");
        rec.CustomerName = QStringLiteral("Customer %1 of the region").arg(logger);
        rec.CustomerAddress1 = QStringLiteral("%1 High Street").arg(i % 977);
        rec.CustomerAddress2 = QStringLiteral("Town %1").arg(logger % 313);
        rec.CustomerPhone = QStringLiteral("01632 %1").arg(i % 99991, 6, 10, QLatin1Char('0'));
        rec.CustomerRefNo = QStringLiteral("REF-%1").arg(i);
        rec.Status = i % 3 == 0 ? QStringLiteral("In") : QStringLiteral("Out");
        // Falls by 0.05 from one record to the next, from 50,000 for record 0 to 45,000.05 for the
        // last, which gives the newest-first order.
        rec.SentDate = 45000.0 + (kRecords - i) / 20.0;
        rec.DueDate = rec.SentDate + 28;
        rec.NotesAndFile = ComposeNotesAndFile(QStringLiteral("Site survey, panel %1").arg(i % 50),
                                               QStringLiteral("site%1.vld").arg(i));
        list.push_back(std::move(rec));
    }
    return list;
}

// Puts the same records in memory and in a database file in a temporary folder, then takes the
// lock. It writes its paths and its database into the current AppContext, so main has to set one
// first, and a second fixture alive at the same time would overwrite what the first one put there.
struct Fixture {
    explicit Fixture(int loggers)
    {
        context.UserDir = dir.filePath("user/");
        context.DocsDir = dir.filePath("docs/");
        QDir().mkpath(context.UserDir);
        QDir().mkpath(context.DocsDir);
        context.DBLocation = context.DocsDir + "qvane.db";
        context.database = &database;
        database.DatabaseList = fleet(loggers);
        QString error;
        DBFile::writeFile(context.DBLocation, database.DatabaseList, error);
        TryLockDatabase(LockFileName(context.DBLocation), QStringLiteral("Bench"));
    }
    QTemporaryDir dir;
    AppContext& context = AppContext::current();
    DatabaseState database;
};

void BM_BuildLists(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    // Kept across the iterations, so each pass after the first refreshes lists that are already
    // filled.
    TDBWindowModel model;
    for (auto _ : state) {
        model.RefreshGrids(f.database.DatabaseList, 46000.0);
        benchmark::DoNotOptimize(model.Logger.recordCount());
    }
}

// What one change costs of the lists alone (one record's texts made, the lists rebuilt), and of the
// save of the whole file.
void BM_RebuildAfterOneChange(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    TDBWindowModel model;
    // The one full build stays outside the loop, so the timing covers just the change to record
    // 500 and the rebuild after it.
    model.RefreshGrids(f.database.DatabaseList, 46000.0);
    for (auto _ : state) {
        model.RecordChanged(500);
        model.Rebuild(f.database.DatabaseList, 46000.0);
        benchmark::DoNotOptimize(model.Logger.recordCount());
    }
}

void BM_SaveDatabase(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(f.database.SaveDatabase());
}

void BM_OpenWindow(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Made and destroyed inside the loop, so each iteration pays for the window's destructor
        // too.
        TFormDB window(nullptr);
        window.resize(1200, 700);
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}

// 0 erase, 1 edit (the details dialog's save), 2 add (a logger set up): with the window open.
void BM_ChangeOneRecord(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    TFormDB window(nullptr);
    window.resize(1200, 700);
    window.show();
    const int what = static_cast<int>(state.range(1));
    for (auto _ : state) {
        switch (what) {
        case 0: {
            state.PauseTiming();
            // A spare copy of the middle record goes in at 500 untimed, so that the timed part is
            // the erase alone and the list does not shrink over the iterations: 100,001 records
            // before the erase, 100,000 after it.
            f.database.DatabaseList.insert(500, f.database.DatabaseList[kRecords / 2]);
            window.RefreshGrids();
            state.ResumeTiming();
            window.DeleteRecord(500);
            break;
        }
        case 1:
            f.database.DatabaseList[500].CustomerName = QStringLiteral("Edited %1").arg(state.iterations());
            f.database.SaveDatabase();
            // The window is told which record changed only after the list has been edited and
            // saved.
            window.RecordChanged(500);
            break;
        default: {
            TDBLoggerData logger;
            logger.UnitID = QStringLiteral("VA3000000999990000000");
            logger.Status = QStringLiteral("Out");
            logger.Name = QStringLiteral("New customer");
            f.database.setHost(nullptr);
            f.database.AddLoggerToDatabase(logger);
            window.RecordAdded();
            state.PauseTiming();
            // Takes the added record off again, untimed, so that the next add starts from a list
            // of the same length. This relies on a new record going to the front of the list.
            f.database.DatabaseList.removeFirst();
            window.RefreshGrids();
            state.ResumeTiming();
            break;
        }
        }
        // Inside the timing for all three changes, so each figure includes painting the window
        // afterwards.
        benchmark::DoNotOptimize(window.grab());
    }
}

} // namespace

BENCHMARK(BM_BuildLists)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RebuildAfterOneChange)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDatabase)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWindow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Every pairing of the two lists runs, six in all: range(0) is the number of loggers and range(1)
// picks the case of the switch.
BENCHMARK(BM_ChangeOneRecord)
    ->ArgsProduct({{10000, 100000}, {0, 1, 2}})
    ->ArgNames({"loggers", "erase/edit/add"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to be set before the QApplication is built, which reads it to choose the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppContext context;
    TSystemSettings settings;
    SilentMessages messages;
    context.settings = &settings;
    context.messages = &messages;
    // Comes before the benchmarks run, because each Fixture fills in the context that
    // AppContext::current() returns.
    AppContext::setCurrent(&context);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
