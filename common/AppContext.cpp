#include "common/AppContext.h"

#include "common/SystemSettings.h"
#include "platform/serial/ComPort.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

namespace {

AppContext* g_current = nullptr;

class SystemClock final : public IClock {
public:
    SystemClock() { m_timer.start(); }
    std::uint32_t tickCount() override
    {
        return static_cast<std::uint32_t>(m_timer.elapsed() + m_offset);
    }
    void processEvents() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A wait loop must not spin a core at full load.
        QThread::usleep(500);
    }
    double now() override
    {
        const QDateTime dt = QDateTime::currentDateTime();
        static const QDate epoch(1899, 12, 30);
        const qint64 days = epoch.daysTo(dt.date());
        return static_cast<double>(days) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }

private:
    QElapsedTimer m_timer;
    qint64 m_offset = 0;
};

// The device bound to port `number` by the [Ports] key COMn of qvane.ini in the current context's
// UserDir, read afresh at each open so that a binding made while the program runs takes effect.
QString portDeviceSetting(int number)
{
    return ReadPortBinding(AppContext::current(), number);
}

} // namespace

AppContext::AppContext()
{
    TComPort::setDeviceSettingReader(portDeviceSetting);
}
AppContext::~AppContext()
{
    if (g_current == this)
        g_current = nullptr;
}

AppContext& AppContext::current()
{
    static AppContext fallback;
    if (g_current)
        return *g_current;
    if (!fallback.clock)
        fallback.clock = &systemClock();
    return fallback;
}

void AppContext::setCurrent(AppContext* context)
{
    g_current = context;
    if (context && !context->clock)
        context->clock = &systemClock();
}

IClock& AppContext::systemClock()
{
    static SystemClock clock;
    return clock;
}
