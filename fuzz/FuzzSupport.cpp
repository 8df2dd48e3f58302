/*
 * Keeps one program context for a whole fuzz process: settings, silent message answers and a
 * temporary folder. The first call to ensureContext or writeScratch builds it and puts it in force
 * through AppContext::setCurrent, and later calls reuse it. One folder serves as user folder,
 * documents folder and home of the scratch files. Example logger identities come from simulated
 * loggers and sit in a table of their own, independent of the context.
 */
#include "fuzz/FuzzSupport.h"

#include "common/AppContext.h"
#include "common/Services.h"
#include "common/SystemSettings.h"
#include "tools/vlsim/SimLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <memory>

namespace {

// Answers every message with its least committing button, as a user who reads nothing would.
class QuietMessages final : public IMessageService {
public:
    int show(const QString&, int, int buttons, QWidget*) override
    {
        if (buttons & MsgButtons::No)
            return MsgResult::No;
        if (buttons & MsgButtons::Cancel)
            return MsgResult::Cancel;
        return MsgResult::OK;
    }
};

// The simulated logger's clock never runs here: nothing is sent on a line.
class StillTime final : public SimTimeSource {
public:
    std::uint64_t nowMs() override { return 0; }
    void wakeAt(std::uint64_t, std::function<void()>) override {}
};

struct Context {
    Context()
    {
        // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
        // must be static.
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = std::make_unique<QCoreApplication>(argc, argv);
        settings.LanguageCode = 2;
        context.settings = &settings;
        context.messages = &messages;
        // Code such as TCalibrationCorrection::FilePath appends a bare file name, so the folder
        // must end in a slash.
        context.UserDir = folder.path() + QStringLiteral("/");
        context.DocsDir = folder.path() + QStringLiteral("/");
        context.LanguageCode = 2;
        AppContext::setCurrent(&context);
    }
    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir folder;
    TSystemSettings settings;
    QuietMessages messages;
    AppContext context;
};

Context& context()
{
    static Context c;
    return c;
}

} // namespace

namespace FuzzSupport {

void ensureContext()
{
    context();
}

QString writeScratch(const std::uint8_t* data, std::size_t size, const QString& name)
{
    const QString path = context().folder.filePath(name);
    QFile file(path);
    // Inputs reuse the same name, so without Truncate a short one would keep the tail of a longer
    // one before it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

QByteArray exampleUnitId(int type, int unit)
{
    static std::array<std::array<QByteArray, 2>, 42> ids = [] {
        std::array<std::array<QByteArray, 2>, 42> all;
        StillTime time;
        for (int t = 0; t < 42; ++t) {
            SimLogger sim(time, t);
            all[static_cast<std::size_t>(t)][0] = sim.unit(0).unitId;
            all[static_cast<std::size_t>(t)][1] = sim.isTwoUnit() ? sim.unit(1).unitId : sim.unit(0).unitId;
        }
        return all;
    }();
    // The type must not be negative; 43 wraps to 1. A one-unit logger gives unit 0's identity for
    // either unit.
    return ids[static_cast<std::size_t>(type % 42)][static_cast<std::size_t>(unit & 1)];
}

} // namespace FuzzSupport
