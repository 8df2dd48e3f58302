// A download of a full memory block at 57600 baud from the simulated logger of tools/vlsim, over
// a real pseudo-terminal in real time. Target: no more than 2 % longer than the wire time of the
// block's characters (10 bits each). One iteration takes about 45 s.
#include "common/AppContext.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"
#include "tools/vlsim/PtyServer.h"
#include "tools/vlsim/SimLogger.h"
#include "tools/vlsim/SimTime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The number only links bindDevice, setComNumber and unbind; all three must use the same one.
constexpr int kCom = 77;

void BM_DownloadFullBlockAt57600(benchmark::State& state)
{
    QTemporaryDir dir;
    AppContext context;
    context.ProgramDir = dir.path() + QLatin1Char('/');
    context.UserDir = context.ProgramDir;
    AppContext::setCurrent(&context);

    RealTimeSource time;
    SimLogger sim(time, 18);  // one 18-digit block, downloaded as a single channel
    // QV_BENCH_RECORDS makes a shorter block, for a quick look.
    const int records = qEnvironmentVariableIntValue("QV_BENCH_RECORDS") > 0
                            ? qEnvironmentVariableIntValue("QV_BENCH_RECORDS")
                            : (TRecData128k::Capacity - 2) / 18;
    // The record count chosen here also sets the expected wire time and the completeness check
    // below, so all three must come from the same variable.
    sim.unit(0).channels[0] = SimLogger::makeReadings(records, 1800);
    PtyServer server(sim);
    if (!server.open()) {
        state.SkipWithError(server.errorString().toStdString().c_str());
        return;
    }
    // The binding must exist before the port opens, because the pseudo-terminal's path is known
    // only once the server has opened it.
    TComPort::bindDevice(kCom, server.slavePath());
    TComPort port;
    port.setComNumber(kCom);
    if (port.open() != TComPort::OpenResult::Ok) {
        state.SkipWithError("the pseudo-terminal did not open");
        return;
    }
    TVarilog log;
    // The ID and memory mode are taken from the simulated unit, so that both ends agree on what is
    // downloaded without a connection step first.
    log.UnitID = QString::fromLatin1(sim.unit(0).unitId);
    log.MemoryMode = sim.unit(0).memoryMode();
    log.SetComPort(&port);

    const double characters = records * 18.0 + 2;
    // Each character costs 10 bits on the line. With QV_BENCH_RECORDS at 1000 that is 18002
    // characters, 180020 bits and about 3.13 s.
    const double wireSeconds = characters * 10 / 57600;
    double ratio = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const int result = log.DownloadSingleChannel();
        const double seconds = timer.nsecsElapsed() / 1e9;
        // A result of 1 is not enough: the decoded count must match too, or a short download would
        // pass as a fast one.
        if (result != 1 || log.Channel(1).Count() != records) {
            const std::string why = "the download did not complete: result " + std::to_string(result) +
                                    ", " + std::to_string(log.ReceiveBuffer(1).Count) + " characters, " +
                                    std::to_string(log.Channel(1).Count()) + " readings";
            state.SkipWithError(why.c_str());
            // QV_BENCH_DUMP names a file for the characters received; the simulator's own dump
            // goes beside it with ".sent" added, so that the two can be compared.
            if (qEnvironmentVariableIsSet("QV_BENCH_DUMP")) {
                QFile got(qEnvironmentVariable("QV_BENCH_DUMP"));
                if (got.open(QIODevice::WriteOnly))
                    got.write(log.ReceiveBuffer(1).Bytes());
                QFile sent(qEnvironmentVariable("QV_BENCH_DUMP") + QStringLiteral(".sent"));
                if (sent.open(QIODevice::WriteOnly))
                    sent.write(sim.dumpFor(0, 0));
            }
        }
        // 1.0 is the bare wire time, so the target is met up to 1.02.
        ratio = seconds / wireSeconds;
        // With UseManualTime this is the time reported, which leaves out the check and the dump.
        state.SetIterationTime(seconds);
    }
    state.counters["wire_s"] = wireSeconds;
    state.counters["ratio"] = ratio;
    // Taken down in reverse order: the log lets go of the port before it closes, and the context
    // is withdrawn before the local object it points to ends.
    log.ReleaseComPort();
    port.close();
    TComPort::unbind(kCom);
    AppContext::setCurrent(nullptr);
}
// One iteration is fixed, or the library would choose the count itself and could repeat a download
// of this length.
BENCHMARK(BM_DownloadFullBlockAt57600)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    // The system clock's processEvents pumps Qt events only while an application object exists, so
    // it is made before the benchmarks run.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
