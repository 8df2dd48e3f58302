/*
 * Keeps virtual time and runs scheduled actions as advance() passes their due times.
 */
#include "tests/support/VirtualClock.h"

#include <QCoreApplication>

void VirtualClock::processEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    advance(m_step);
}

void VirtualClock::advance(std::uint32_t ms)
{
    const std::uint64_t target = m_elapsed + ms;
    while (!m_actions.empty() && m_actions.begin()->first <= target) {
        auto it = m_actions.begin();
        const std::uint64_t at = it->first;
        auto action = std::move(it->second);
        // Taken out before it runs, so the action may itself schedule or cancel; one it adds
        // within the target still runs in this loop.
        m_actions.erase(it);
        m_ticks += static_cast<std::uint32_t>(at - m_elapsed);
        m_elapsed = at;
        action();
    }
    m_ticks += static_cast<std::uint32_t>(target - m_elapsed);
    m_elapsed = target;
}

void VirtualClock::schedule(std::uint32_t delayMs, std::function<void()> action)
{
    m_actions.emplace(m_elapsed + delayMs, std::move(action));
}

double VirtualClock::now()
{
    // Counts from the last setNow(): 43,200,000 ms after setNow(46000.5) gives 46001.0.
    return m_baseDays + static_cast<double>(m_elapsed - m_baseElapsed) / 86400000.0;
}

void VirtualClock::setNow(double days)
{
    m_baseDays = days;
    m_baseElapsed = m_elapsed;
}
