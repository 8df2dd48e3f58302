// Painting the time graph: six slots with their min, avg and max traces over a full recording.
#include "bench/SideBySide.h"
#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/TimeGraphPainter.h"
#include "viewer/TimeGraphView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <qcustomplot.h>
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

// The whole recording from 180 to 280 V, limits at 220 and 240 V, both markers shown.
TTimeGraphView wholeRecordingView(bool minMax, bool averages)
{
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
    view.ShowMin.fill(minMax);
    view.ShowMax.fill(minMax);
    view.ShowAvg.fill(averages);
    return view;
}

// Argument bits: 1 the min and max traces, 2 the average traces, 4 draw through an envelope kept
// between frames (a repaint at an unchanged range), 8 rebuild the envelope every frame.
void BM_DrawTimeGraph(benchmark::State& state)
{
    TSystemSettings settings;
    auto r = sixSlotRecording();
    const TTimeGraphView view = wholeRecordingView(state.range(0) & 1, state.range(0) & 2);
    const TTimeGraphStyle style = TimeGraphStyleFrom(settings);
    QImage image(1920, 1080, QImage::Format_RGB32);
    TTimeGraphEnvelope envelope;
    TTimeGraphEnvelope* kept = state.range(0) & 12 ? &envelope : nullptr;
    for (auto _ : state) {
        if (state.range(0) & 8)
            envelope.Clear();
        QPainter painter(&image);
        const TGraphMargins margins = ScreenGraphMargins(painter.fontMetrics(), r->FullScale);
        benchmark::DoNotOptimize(DrawTimeGraph(painter, 1920, 1080, margins, false, view, *r, style, kept));
    }
}
// 3, 7 and 11 are the frame that counts: six slots, three traces each, drawn without an envelope,
// from a kept one and with its rebuild. A frame that must be rebuilt (11, and the scroll, zoom,
// range and limit frames of BM_TimeGraphFrames, which time it beside QCustomPlot) is to take at
// most 5 ms and 0.3 × QCustomPlot on the same traces (BM_QCustomPlotTraces); the repaint from a
// kept envelope (7) must not get slower.
BENCHMARK(BM_DrawTimeGraph)->Arg(3)->Arg(7)->Arg(11)->Arg(2)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond);

// The same 18 traces (same readings, same colours, one-pixel aliased lines) in QCustomPlot with
// its default axes and grid.
void addTraces(QCustomPlot& plot, const TVarilog& r, const TTimeGraphStyle& style)
{
    plot.resize(1920, 1080);
    plot.setNotAntialiasedElements(QCP::aeAll);
    QVector<double> keys(Readings);
    for (int n = 0; n < Readings; ++n)
        keys[n] = n;
    for (int k = 1; k <= 6; ++k) {
        const TChannel& c = r.Channel(k);
        const auto i = static_cast<std::size_t>(k - 1);
        const std::pair<const std::vector<float>*, QColor> traces[] = {
            {&c.Average, style.AvgColour[i]}, {&c.Minimum, style.MinColour[i]}, {&c.Maximum, style.MaxColour[i]}};
        for (const auto& [list, colour] : traces) {
            QVector<double> values(list->begin(), list->end());
            QCPGraph* graph = plot.addGraph();
            graph->setPen(QPen(colour, 1));
            graph->setData(keys, values, true);
        }
    }
}

// The reference for the frame above: QCustomPlot drawing the same 18 traces with the same
// vertical range onto an image of the same size.
void BM_QCustomPlotTraces(benchmark::State& state)
{
    TSystemSettings settings;
    auto r = sixSlotRecording();
    const TTimeGraphStyle style = TimeGraphStyleFrom(settings);
    QCustomPlot plot;
    addTraces(plot, *r, style);
    plot.xAxis->setRange(0, Readings - 1);
    plot.yAxis->setRange(180, 280);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QCPPainter painter(&image);
        plot.toPainter(&painter, 1920, 1080);
    }
}
BENCHMARK(BM_QCustomPlotTraces)->Unit(benchmark::kMillisecond);

// Frames a user makes one after the other, each of which moves every trace (or, for the limits,
// the voltage traces): argument 0 a repaint with nothing changed, 1 a scroll by a screen (half the
// recording shown, from one half to the other and back), 2 zooming in and out about the middle,
// 3 a change of the vertical range, 4 a change of the upper limit, 5 a rebuild at the same range.
// Each frame is drawn through the window's kept envelope and, right beside it, by QCustomPlot at
// the same ranges; the medians, their ratio and the targets are the counters. `identical` says
// whether every frame of the first round matched the direct painter pixel for pixel.
void BM_TimeGraphFrames(benchmark::State& state)
{
    TSystemSettings settings;
    auto r = sixSlotRecording();
    const TTimeGraphStyle style = TimeGraphStyleFrom(settings);
    TTimeGraphView view = wholeRecordingView(true, true);
    const int kind = static_cast<int>(state.range(0));
    if (kind == 1)
        ZoomInAt(view, Readings / 4, Readings);
    const TTimeGraphView start = view;
    auto frame = [&](std::size_t n, TTimeGraphEnvelope& envelope) {
        view = start;
        const bool odd = n % 2 == 1;
        switch (kind) {
        case 1:
            if (odd)
                ScrollToPosition(view, 3 * Readings / 4, Readings);
            break;
        case 2:
            if (odd)
                ZoomInAt(view, Readings / 2, Readings);
            break;
        case 3:
            view.GraphHigh = odd ? 285 : 280;
            break;
        case 4:
            view.UpperTolerance = odd ? 241 : 240;
            break;
        case 5:
            envelope.Clear();
            break;
        default:
            break;
        }
    };

    QImage image(1920, 1080, QImage::Format_RGB32);
    QImage plotImage(1920, 1080, QImage::Format_RGB32);
    QCustomPlot plot;
    addTraces(plot, *r, style);
    TTimeGraphEnvelope envelope;
    auto draw = [&](TTimeGraphEnvelope* kept, QImage& target) {
        QPainter painter(&target);
        const TGraphMargins margins = ScreenGraphMargins(painter.fontMetrics(), r->FullScale);
        DrawTimeGraph(painter, 1920, 1080, margins, false, view, *r, style, kept);
    };
    bool identical = true;
    for (std::size_t n = 0; n < 4; ++n) {
        frame(n, envelope);
        draw(&envelope, image);
        draw(nullptr, plotImage);
        identical = identical && image == plotImage;
    }

    bench::SideBySide timing;
    std::size_t n = 0;
    for (auto _ : state) {
        frame(n++, envelope);
        timing.run(
            state, [&] { draw(&envelope, image); },
            [&] {
                if (getenv("OURS_ONLY")) return;
                plot.xAxis->setRange(view.FirstVisible, view.LastVisible);
                plot.yAxis->setRange(view.GraphLow, view.GraphHigh);
                QCPPainter painter(&plotImage);
                plot.toPainter(&painter, 1920, 1080);
            });
    }
    timing.report(state, "qcustomplot", 0.3, kind == 0 ? 0 : 5);
    state.counters["identical"] = identical ? 1 : 0;
}
BENCHMARK(BM_TimeGraphFrames)
    ->ArgName("frame")
    ->DenseRange(0, 5)
    ->UseManualTime()
    ->MinTime(1.5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
