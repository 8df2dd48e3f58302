// Painting the time graph: six slots with their min, avg and max traces over a full recording.
#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/TimeGraphPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {

constexpr int Readings = 21508;

std::unique_ptr<TVarilog> sixSlotRecording()
{
    auto r = std::make_unique<TVarilog>();
    r->FullScale = 1000;
    r->MemoryMode = 2;
    r->RefDateAndTime = 46174.0;
    for (int k = 1; k <= 6; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        r->ChannelSettings.SlotEnabled[i] = true;
        r->ChannelSettings.SlotKind[i] = k <= 3 ? 1 : 0;
        TChannel& c = r->Channel(k);
        c.Caption = k <= 3 ? QStringLiteral("A") : QStringLiteral("L");
        c.UnitText = k <= 3 ? QStringLiteral("A") : QStringLiteral("V");
        c.Number = QString::number((k - 1) % 3 + 1);
        for (int n = 0; n < Readings; ++n) {
            const float avg = 230.0f + 12.0f * std::sin(n * 0.01f + k) + 3.0f * std::sin(n * 0.37f);
            c.AppendReading(avg - 6.0f, avg, avg + 7.0f);
        }
        c.ValidCount = Readings;
    }
    return r;
}

void BM_DrawTimeGraph(benchmark::State& state)
{
    TSystemSettings settings;
    auto r = sixSlotRecording();
    TTimeGraphView view;
    view.PaintEnabled = true;
    view.ValueFormat = QStringLiteral("0.0");
    view.LastVisible = Readings - 1;
    view.GraphLow = 180;
    view.GraphHigh = 280;
    view.Nominal = 230;
    view.UpperTolerance = 240;
    view.LowerTolerance = 220;
    view.Marker1Row = Readings / 3;
    view.Marker2Row = 2 * (Readings / 3);
    // Argument bits: 1 the min and max traces, 2 the average traces.
    view.ShowMin.fill(state.range(0) & 1);
    view.ShowMax.fill(state.range(0) & 1);
    view.ShowAvg.fill(state.range(0) & 2);
    const TTimeGraphStyle style = TimeGraphStyleFrom(settings);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        const TGraphMargins margins = ScreenGraphMargins(painter.fontMetrics(), r->FullScale);
        benchmark::DoNotOptimize(DrawTimeGraph(painter, 1920, 1080, margins, false, view, *r, style));
    }
}
// Arg 3 is the case that must stay under 15 ms: six slots, three traces each.
BENCHMARK(BM_DrawTimeGraph)->Arg(3)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
