/*
 * Turns an absolute wake time into a one-shot precise timer delay, zero when already past.
 */
#include "tools/vlsim/SimTime.h"

#include <QTimer>

void RealTimeSource::wakeAt(std::uint64_t ms, std::function<void()> action)
{
    const std::uint64_t now = nowMs();
    const int delay = ms > now ? static_cast<int>(ms - now) : 0;
    QTimer::singleShot(delay, Qt::PreciseTimer, std::move(action));
}
