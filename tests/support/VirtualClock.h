#pragma once

#include "common/Services.h"

#include <cstdint>
#include <functional>
#include <map>

// Time that moves only when a wait loop lets events run: each processEvents() pumps Qt's events
// and moves the clock on by one step, running every scheduled action that falls due. A 15 s
// time-out thus costs a few thousand loop turns, not 15 s.
class VirtualClock final : public IClock {
public:
    std::uint32_t tickCount() override { return m_ticks; }
    void processEvents() override;
    double now() override;

    // Moves time on by `ms`, running the actions that fall due in their order.
    void advance(std::uint32_t ms);
    // Runs `action` once `delayMs` from now (on a later processEvents or advance).
    void schedule(std::uint32_t delayMs, std::function<void()> action);
    void cancelAll() { m_actions.clear(); }

    void setTicks(std::uint32_t ticks) { m_ticks = ticks; }
    // Wall-clock time at the current tick, as a day count from 30 December 1899.
    void setNow(double days);
    void setStep(std::uint32_t ms) { m_step = ms; }
    // Total virtual milliseconds that have passed (does not wrap).
    std::uint64_t elapsed() const { return m_elapsed; }

private:
    std::uint32_t m_ticks = 0;
    std::uint64_t m_elapsed = 0;
    std::uint32_t m_step = 1;
    double m_baseDays = 46000.5;  // 9 December 2025, noon
    std::uint64_t m_baseElapsed = 0;
    std::multimap<std::uint64_t, std::function<void()>> m_actions;
};
