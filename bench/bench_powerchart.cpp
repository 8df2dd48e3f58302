// Replotting the Power chart at 1920×1080. The figure that counts is the largest recording (a
// full six-channel memory, 21,508 readings per channel, three power series of current × voltage):
// a full replot must stay under 15 ms. The second case is a harder one of six noisy current series
// of the same length.
#include "LargestRecording.h"

#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "viewer/PowerQuality.h"
#include "viewer/PowerSeries.h"
#include "viewer/ui/PowerQualityChart.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

std::unique_ptr<TVarilog> largest()
{
    // The folder and the recording in it are deleted on return, so the caller works only with what
    // LoadFromFile brought into memory.
    QTemporaryDir dir;
    auto r = std::make_unique<TVarilog>();
    r->LoadFromFile(bench::largestRecording(dir));
    return r;
}

std::unique_ptr<TVarilog> sixNoisyCurrents()
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = QStringLiteral("XSH1FF150123456400FF");
    r->UnitID2 = r->UnitID;
    r->MemoryMode = 1;
    r->ResolutionUnits = 3;
    r->Resolution = 1;
    r->RefDateAndTime = 46174.0;
    r->SetChannelCaptions();
    for (int k = 1; k <= 6; ++k)
        for (int n = 0; n < bench::kReadings; ++n) {
            // A slow wave of about 1571 readings, shifted by k for each channel, carries a ripple
            // of about 17 readings. The average stays between 101 and 199, and the minimum and
            // maximum lie 5 below and above it.
            const float avg = 150.0f + 40.0f * std::sin(n * 0.004f + k) + 9.0f * std::sin(n * 0.37f);
            r->Channel(k).AppendReading(avg - 5.0f, avg, avg + 5.0f);
        }
    return r;
}

// Everything up to the first replot is preparation and is not timed. The readings become power
// lists, then series, then graphs on the chart, and the loop only redraws them.
void replot(benchmark::State& state, const TVarilog& r, int expectedSeries)
{
    TSystemSettings settings;
    const TPowerLists power = CalculatePower(r, 230);
    const TPowerSeriesList series = BuildPowerSeries(r, power, 95, PowerSeriesColours(settings));
    TPowerQualityChart chart(TPowerQualityChart::Unit::Kilowatt);
    chart.resize(1920, 1080);
    chart.show();
    std::vector<QCPGraph*> plots;
    // The list can hold empty entries; they are passed over, so plots counts only the series
    // really drawn.
    for (const auto& s : series)
        if (s)
            plots.push_back(chart.AddLineSeries(*s));
    // Fitting waits until all graphs are added, and ZoomOut follows the last fit, so the timed
    // view is set with every series present.
    for (QCPGraph* plot : plots)
        chart.FitSeries(plot);
    chart.ZoomOut();
    // Guards the figure: a chart with fewer series or readings would replot faster and seem to
    // meet the target. After SkipWithError the timed loop does not run.
    if (static_cast<int>(plots.size()) != expectedSeries || power.PowerCount != bench::kReadings)
        state.SkipWithError("the recording does not give the power series expected");
    // One untimed replot takes the costs of the first drawing out of the measurement.
    // rpImmediateRefresh repaints within the call instead of queueing the repaint, so the loop
    // times it as well.
    chart.replot(QCustomPlot::rpImmediateRefresh);
    for (auto _ : state)
        chart.replot(QCustomPlot::rpImmediateRefresh);
}

void BM_ReplotPowerChartLargestRecording(benchmark::State& state)
{
    const auto r = largest();
    replot(state, *r, 3);
}
BENCHMARK(BM_ReplotPowerChartLargestRecording)->Unit(benchmark::kMillisecond);

void BM_ReplotPowerChartSixNoisyCurrents(benchmark::State& state)
{
    const auto r = sixNoisyCurrents();
    replot(state, *r, 6);
}
BENCHMARK(BM_ReplotPowerChartSixNoisyCurrents)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name when QApplication is constructed, so this must come first; the
    // chart can then be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
