#pragma once

// Timing two pieces of work against each other on a machine shared with other jobs: each
// iteration runs both, one right after the other, and the figures are the medians of each, so
// that a burst of load elsewhere slows both alike and drops out of the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class SideBySide {
public:
    // Runs `ours` and `reference` once each, `ours` first on even iterations and second on odd
    // ones; the manual iteration time is that of `ours`.
    template <class Ours, class Reference>
    void run(benchmark::State& state, Ours&& ours, Reference&& reference)
    {
        const bool oursFirst = m_ours.size() % 2 == 0;
        double o = 0, r = 0;
        if (oursFirst) {
            o = seconds(ours);
            r = seconds(reference);
        } else {
            r = seconds(reference);
            o = seconds(ours);
        }
        m_ours.push_back(o);
        m_reference.push_back(r);
        state.SetIterationTime(o);
    }

    // Writes the medians in milliseconds, their ratio and the target beside it.
    void report(benchmark::State& state, const std::string& reference, double targetRatio,
                double targetMs = 0) const
    {
        if (m_ours.empty())
            return;
        const double o = median(m_ours), r = median(m_reference);
        state.counters["ours_ms"] = o * 1e3;
        state.counters[reference + "_ms"] = r * 1e3;
        state.counters["ratio"] = o / r;
        state.counters["target_ratio"] = targetRatio;
        if (targetMs > 0)
            state.counters["target_ms"] = targetMs;
    }

private:
    template <class F>
    static double seconds(F&& f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static double median(std::vector<double> values)
    {
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_ours, m_reference;
};

} // namespace bench
