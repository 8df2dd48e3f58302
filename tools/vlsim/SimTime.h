#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

// The simulated logger's sense of time: the virtual clock in tests, real time in vlsim.
class SimTimeSource {
public:
    virtual ~SimTimeSource() = default;
    virtual std::uint64_t nowMs() = 0;
    // Runs `action` once at `ms` (or as soon as possible when that has passed).
    virtual void wakeAt(std::uint64_t ms, std::function<void()> action) = 0;
};

// Real milliseconds on Qt's event loop.
class RealTimeSource final : public SimTimeSource {
public:
    RealTimeSource() { m_timer.start(); }
    std::uint64_t nowMs() override { return static_cast<std::uint64_t>(m_timer.elapsed()); }
    void wakeAt(std::uint64_t ms, std::function<void()> action) override;

private:
    QElapsedTimer m_timer;
};
