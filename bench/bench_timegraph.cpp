// Painting the time graph: six slots with their min, avg and max traces over a full recording.
#include "common/SystemSettings.h"
#include "logger/Varilogger.h"
#include "viewer/ChannelStatistics.h"
#include "viewer/TimeGraphPainter.h"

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

// Argument bits: 1 the min and max traces, 2 the average traces, 4 draw through an envelope kept
// between frames (a repaint at an unchanged range), 8 rebuild the envelope every frame.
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
    view.ShowMin.fill(state.range(0) & 1);
    view.ShowMax.fill(state.range(0) & 1);
    view.ShowAvg.fill(state.range(0) & 2);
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
// from a kept one and with its rebuild. 7 must stay under 5 ms and under half of the same traces
// in QCustomPlot (BM_QCustomPlotTraces).
BENCHMARK(BM_DrawTimeGraph)->Arg(3)->Arg(7)->Arg(11)->Arg(2)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond);

// The reference for the frame above: QCustomPlot drawing the same 18 traces (same readings, same
// colours, one-pixel aliased lines, the same vertical range) with its default axes and grid onto
// an image of the same size.
void BM_QCustomPlotTraces(benchmark::State& state)
{
    TSystemSettings settings;
    auto r = sixSlotRecording();
    const TTimeGraphStyle style = TimeGraphStyleFrom(settings);
    QCustomPlot plot;
    plot.resize(1920, 1080);
    plot.setNotAntialiasedElements(QCP::aeAll);
    QVector<double> keys(Readings);
    for (int n = 0; n < Readings; ++n)
        keys[n] = n;
    for (int k = 1; k <= 6; ++k) {
        const TChannel& c = r->Channel(k);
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
    plot.xAxis->setRange(0, Readings - 1);
    plot.yAxis->setRange(180, 280);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QCPPainter painter(&image);
        plot.toPainter(&painter, 1920, 1080);
    }
}
BENCHMARK(BM_QCustomPlotTraces)->Unit(benchmark::kMillisecond);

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
