#include "viewer/ui/PowerQualityChart.h"

#include "common/Translation.h"
#include "viewer/PowerSeries.h"

#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>
#include <cmath>

namespace {

constexpr double UnixEpochDays = 25569.0;  // 1 January 1970 as a day count
constexpr double SecondsPerDay = 86400.0;
constexpr int FontSize = 8;
constexpr int MinimumBand = 4;  // pixels; a smaller drag is a click
constexpr int LegendColumns = 3;
constexpr int LegendRows = 36;         // at most, beside the chart
constexpr double LegendShare = 0.25;   // of the chart's height (above or below) or width (beside)
constexpr int SmallestLegendFont = 6;  // points; a long legend gets smaller down to this
constexpr int LegendEntryFoot = 1;     // pixels of room below each legend entry's text

// Value labels with the unit behind them; power and energy count in whole steps of 1 (more when
// the range is wide), unbalance in whatever steps suit its range, with at most two decimals.
class UnitTicker final : public QCPAxisTickerFixed {
public:
    UnitTicker(QString unit, bool wholeSteps) : m_unit(std::move(unit)), m_wholeSteps(wholeSteps)
    {
        setTickStep(1.0);
        setScaleStrategy(ssMultiples);
    }

protected:
    double getTickStep(const QCPRange& range) override
    {
        return m_wholeSteps ? QCPAxisTickerFixed::getTickStep(range) : QCPAxisTicker::getTickStep(range);
    }
    QString getTickLabel(double tick, const QLocale& locale, QChar, int) override
    {
        QLocale l = locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        const double rounded = std::abs(tick) < 1e-9 ? 0.0 : tick;
        QString text = l.toString(rounded, 'f', m_wholeSteps ? 0 : 2);
        const QString point = l.decimalPoint();
        if (!m_wholeSteps && text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
        return text + m_unit;
    }

private:
    QString m_unit;
    bool m_wholeSteps;
};

QString timeFormat()
{
    const QLocale locale;
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QLatin1Char('t'));
    return locale.dateFormat(QLocale::ShortFormat) + QLatin1Char('\n') + time.trimmed();
}

QFont chartFont(const QFont& base)
{
    QFont font = base;
    font.setPointSize(FontSize);
    return font;
}

// A line series that draws each pixel column of a dense series as one stroke from its lowest to
// its highest value, joined to the next column where the last stroke ended: the picture is the same
// as drawing every reading, at a fraction of the pixels the rasteriser has to fill.
class ColumnGraph final : public QCPGraph {
public:
    ColumnGraph(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPGraph(keyAxis, valueAxis) {}

protected:
    void getOptimizedLineData(QVector<QCPGraphData>* lineData, const QCPGraphDataContainer::const_iterator& begin,
                              const QCPGraphDataContainer::const_iterator& end) const override
    {
        if (!lineData)
            return;
        if (lineStyle() != lsLine) {
            // Steps are drawn from the points themselves.
            QCPGraph::getOptimizedLineData(lineData, begin, end);
            m_dense = false;
            return;
        }
        lineData->clear();
        const QCPAxis* axis = keyAxis();
        const auto count = end - begin;
        if (!axis || count <= 0)
            return;
        const double span = std::abs(axis->coordToPixel((end - 1)->key) - axis->coordToPixel(begin->key));
        m_dense = count >= 2 * span + 2;
        if (!m_dense) {
            lineData->reserve(static_cast<int>(count));
            for (auto it = begin; it != end; ++it)
                lineData->append(*it);
            return;
        }
        lineData->reserve(static_cast<int>(2 * span) + 4);
        double last = begin->value;
        auto flush = [&](double key, double low, double high) {
            // Start the stroke at the end nearer to where the line stands.
            const bool upward = std::abs(last - low) <= std::abs(last - high);
            lineData->append(QCPGraphData(key, upward ? low : high));
            if (high != low)
                lineData->append(QCPGraphData(key, upward ? high : low));
            last = upward ? high : low;
        };
        int column = static_cast<int>(axis->coordToPixel(begin->key));
        double key = begin->key, low = begin->value, high = begin->value;
        for (auto it = begin + 1; it != end; ++it) {
            const int c = static_cast<int>(axis->coordToPixel(it->key));
            if (c != column) {
                flush(key, low, high);
                column = c;
                key = it->key;
                low = high = it->value;
            } else {
                low = std::min(low, it->value);
                high = std::max(high, it->value);
            }
        }
        flush(key, low, high);
    }

    // Dense data: each column is one run of pixels from where the line came in to the far end of
    // the column's values. The runs are written straight into an image that is then drawn in one
    // go: the rasteriser would otherwise handle every pixel of these tall, one pixel wide runs as a
    // span of its own.
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override
    {
        if (!m_dense || lines.size() < 2 || painter->antialiasing() || pen().width() > 1) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        const QRect clip = clipRect();
        struct Run {
            int x, top, bottom;
        };
        std::vector<Run> runs;
        runs.reserve(static_cast<std::size_t>(clip.width()) + 2);
        int top = clip.bottom(), bottom = clip.top();
        double previous = lines.front().y();
        const int n = static_cast<int>(lines.size());
        for (int i = 0; i < n;) {
            const int x = static_cast<int>(std::floor(lines[i].x()));
            double low = std::min(previous, lines[i].y());
            double high = std::max(previous, lines[i].y());
            int j = i + 1;
            for (; j < n && static_cast<int>(std::floor(lines[j].x())) == x; ++j) {
                low = std::min(low, lines[j].y());
                high = std::max(high, lines[j].y());
            }
            previous = lines[j - 1].y();
            i = j;
            const int y0 = std::max(clip.top(), static_cast<int>(std::floor(low)));
            const int y1 = std::min(clip.bottom(), static_cast<int>(std::floor(high)));
            if (x < clip.left() || x > clip.right() || y0 > y1)
                continue;
            runs.push_back({x, y0, y1});
            top = std::min(top, y0);
            bottom = std::max(bottom, y1);
        }
        if (runs.empty())
            return;
        const int left = runs.front().x, right = runs.back().x;
        if (m_image.width() < right - left + 1 || m_image.height() < bottom - top + 1)
            m_image = QImage(clip.size(), QImage::Format_ARGB32_Premultiplied);
        const QRect area(0, 0, right - left + 1, bottom - top + 1);
        for (int y = 0; y < area.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(m_image.scanLine(y)), area.width(), QRgb(0));
        const QRgb colour = pen().color().rgba();
        const qsizetype stride = m_image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
        auto* bits = reinterpret_cast<QRgb*>(m_image.bits());
        for (const Run& run : runs) {
            QRgb* p = bits + static_cast<qsizetype>(run.top - top) * stride + (run.x - left);
            for (int y = run.top; y <= run.bottom; ++y, p += stride)
                *p = colour;
        }
        painter->drawImage(QPoint(left, top), m_image, area);
    }

private:
    mutable bool m_dense = false;
    mutable QImage m_image;  // kept between replots, so that its memory is not allocated each time
};

// Of the chart's smaller side, the share that the 3D depth takes, the fewest pixels per depth row,
// and the share of its row that a bar's own depth fills (the rest shows the row behind).
constexpr double DepthShare = 0.15;
constexpr int MinimumRowDepth = 4;
constexpr double BarDepthShare = 0.7;

const TPowerQualityChart* chartOf(const QCPLayerable* layerable)
{
    return static_cast<const TPowerQualityChart*>(layerable->parentPlot());
}

// Bars that the 3D view draws as boxes on their series' depth row: front face in the series'
// colour, top face lighter, side face darker. In 2D they are plain bars.
class DepthBars final : public QCPBars {
public:
    DepthBars(QCPAxis* keyAxis, QCPAxis* valueAxis) : QCPBars(keyAxis, valueAxis) {}

protected:
    QRect clipRect() const override
    {
        const int depth = chartOf(this)->Depth3D();
        return QCPBars::clipRect().adjusted(0, -depth, depth, 0);
    }
    void draw(QCPPainter* painter) override
    {
        const TPowerQualityChart* chart = chartOf(this);
        const int depth = chart->Depth3D();
        const int row = chart->DepthRowOf(this);
        if (depth <= 0 || row < 0) {
            QCPBars::draw(painter);
            return;
        }
        const double rowDepth = static_cast<double>(depth) / std::max(1, chart->DepthRows());
        const QPointF shift(row * rowDepth, -row * rowDepth);
        const QPointF back(rowDepth * BarDepthShare, -rowDepth * BarDepthShare);
        QCPBarsDataContainer::const_iterator begin, end;
        getVisibleDataBounds(begin, end);
        const QColor front = brush().color();
        painter->setPen(Qt::NoPen);
        // Left to right: a bar's front face covers the side face of the bar on its left.
        for (auto it = begin; it != end; ++it) {
            const QRectF r = getBarRect(it->key, it->value).normalized().translated(shift);
            painter->setBrush(front.darker(135));
            painter->drawPolygon(QPolygonF{r.topRight(), r.topRight() + back, r.bottomRight() + back, r.bottomRight()});
            painter->setBrush(front.lighter(125));
            painter->drawPolygon(QPolygonF{r.topLeft(), r.topLeft() + back, r.topRight() + back, r.topRight()});
            painter->setBrush(front);
            painter->drawRect(r);
        }
    }
};

// The walls of the 3D view: the back wall behind the plotting rectangle, the left wall and the
// floor, with the grid lines of both axes on them. Draws nothing in 2D.
class DepthWalls final : public QCPLayerable {
public:
    explicit DepthWalls(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("background")) {}

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter* painter) override
    {
        const int depth = chartOf(this)->Depth3D();
        if (depth <= 0)
            return;
        QCPAxisRect* rect = parentPlot()->axisRect();
        const QRect front = rect->rect();
        const QPoint back(depth, -depth);
        const QPen wall(QColor(128, 128, 128), 0);
        const QPen grid(QColor(200, 200, 200), 0, Qt::DotLine);
        painter->setPen(wall);
        painter->setBrush(QColor(236, 236, 236));
        painter->drawPolygon(QPolygon{front.topLeft(), front.topLeft() + back, front.bottomLeft() + back,
                                      front.bottomLeft()});
        painter->drawPolygon(QPolygon{front.bottomLeft(), front.bottomLeft() + back, front.bottomRight() + back,
                                      front.bottomRight()});
        painter->setBrush(Qt::white);
        painter->drawRect(front.translated(back));
        painter->setPen(grid);
        QCPAxis* values = rect->axis(QCPAxis::atLeft);
        QCPAxis* times = rect->axis(QCPAxis::atBottom);
        for (double v : values->tickVector()) {
            const double y = values->coordToPixel(v);
            if (y < front.top() || y > front.bottom())
                continue;
            painter->drawLine(QPointF(front.left(), y), QPointF(front.left() + depth, y - depth));
            painter->drawLine(QPointF(front.left() + depth, y - depth), QPointF(front.right() + depth, y - depth));
        }
        for (double t : times->tickVector()) {
            const double x = times->coordToPixel(t);
            if (x < front.left() || x > front.right())
                continue;
            painter->drawLine(QPointF(x, front.bottom()), QPointF(x + depth, front.bottom() - depth));
            painter->drawLine(QPointF(x + depth, front.bottom() - depth), QPointF(x + depth, front.top() - depth));
        }
    }
};

QCPRange widened(QCPRange range)
{
    // A single point has no width; give the axis a minute either side so it can show it.
    if (range.upper - range.lower < 1e-6) {
        range.lower -= 60.0;
        range.upper += 60.0;
    }
    return range;
}

}  // namespace

TPowerQualityChart::TPowerQualityChart(Unit unit, QWidget* parent) : QCustomPlot(parent), m_unit(unit)
{
    holdBuffers(true);  // until first shown
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        if (m_buffersHeld)
            mPaintBuffers.clear();
    });
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setInteractions(QCP::Interactions());
    setAutoAddPlottableToLegend(false);
    setNoAntialiasingOnDrag(true);
    // Thousands of readings per series: plain polylines keep a full replot quick.
    setPlottingHint(QCP::phFastPolylines, true);
    setNotAntialiasedElements(QCP::aePlottables);
    axisRect()->setBackground(Qt::white);
    const char* suffix = unit == Unit::Percent    ? "%"
                         : unit == Unit::Kilowatt ? "kW"
                         : unit == Unit::Volt     ? "V"
                                                  : "kWh";
    yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new UnitTicker(QString::fromLatin1(suffix), unit != Unit::Percent)));
    auto dateTicker = QSharedPointer<QCPAxisTickerDateTime>::create();
    dateTicker->setDateTimeSpec(Qt::UTC);
    dateTicker->setTickCount(6);
    xAxis->setTicker(dateTicker);
    legend->setVisible(true);
    legend->setFont(chartFont(font()));
    m_band = new QRubberBand(QRubberBand::Rectangle, this);
    QPalette pal = m_band->palette();
    pal.setColor(QPalette::Highlight, Qt::blue);
    m_band->setPalette(pal);
    SetLegendSide(Qt::TopEdge);
    SetupAxes();
    new DepthWalls(this);  // owned by the plot, drawn over the plotting rectangle's background
    connect(this, &QCustomPlot::beforeReplot, this, [this] {
        updateDepth();
        fitLegend();
    });
}

double TPowerQualityChart::ToKey(double days)
{
    return (days - UnixEpochDays) * SecondsPerDay;
}

double TPowerQualityChart::ToDays(double key)
{
    return key / SecondsPerDay + UnixEpochDays;
}

void TPowerQualityChart::SetupAxes()
{
    const QFont font = chartFont(this->font());
    for (QCPAxis* axis : {xAxis, yAxis}) {
        axis->setTickLabelFont(font);
        axis->setLabelFont(font);
    }
    if (auto ticker = xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>())
        ticker->setDateTimeFormat(timeFormat());
    const char* title = m_unit == Unit::Percent    ? TEXT_NOOP("Voltage Unbalance (%)")
                        : m_unit == Unit::Kilowatt ? TEXT_NOOP("Power (kW)")
                        : m_unit == Unit::Volt     ? TEXT_NOOP("Voltage and Current")
                                                   : TEXT_NOOP("Energy (kWh)");
    yAxis->setLabel(Translate(title));
    xAxis->setLabel(Translate("Time"));
    replot(rpQueuedReplot);
}

void TPowerQualityChart::ClearSeries()
{
    clearPlottables();
    m_order.clear();
    rebuildLegend();
}

void TPowerQualityChart::rebuildLegend()
{
    // Without readings the time axis has no times of its own: it would label the day counts
    // from zero, 1 January 1970.
    const bool hasData = std::any_of(m_order.begin(), m_order.end(), [](const QCPAbstractPlottable* series) {
        bool found = false;
        series->getKeyRange(found);
        return found;
    });
    xAxis->setTickLabels(hasData);
    refillLegend();
}

QCPGraph* TPowerQualityChart::AddLineSeries(const TPowerSeries& series)
{
    auto* graph = new ColumnGraph(xAxis, yAxis);
    graph->setName(series.Title);
    graph->setPen(QPen(series.Colour, 1));
    graph->setAdaptiveSampling(true);
    QVector<double> keys(series.Count()), values(series.Count());
    for (int i = 0; i < series.Count(); ++i) {
        keys[i] = ToKey(series.Times[static_cast<std::size_t>(i)]);
        values[i] = series.Values[static_cast<std::size_t>(i)];
    }
    graph->setData(keys, values, true);
    graph->setVisible(series.Active);
    m_order.push_back(graph);
    rebuildLegend();
    return graph;
}

QCPGraph* TPowerQualityChart::AddStairSeries(const TPowerSeries& series)
{
    QCPGraph* graph = AddLineSeries(series);
    graph->setLineStyle(QCPGraph::lsStepLeft);
    return graph;
}

void TPowerQualityChart::RemoveSeries(QCPAbstractPlottable* series)
{
    if (!series)
        return;
    m_order.erase(std::remove(m_order.begin(), m_order.end(), series), m_order.end());
    removePlottable(series);
    rebuildLegend();
    replot(rpQueuedReplot);
}

QCPBars* TPowerQualityChart::AddBarSeries(const TPowerSeries& series, double width)
{
    auto* bars = new DepthBars(xAxis, yAxis);
    bars->setName(series.Title);
    bars->setPen(Qt::NoPen);
    bars->setBrush(series.Colour);
    bars->setWidthType(QCPBars::wtPlotCoords);
    bars->setWidth(width * SecondsPerDay);
    QVector<double> keys(series.Count()), values(series.Count());
    for (int i = 0; i < series.Count(); ++i) {
        keys[i] = ToKey(series.Times[static_cast<std::size_t>(i)]);
        values[i] = series.Values[static_cast<std::size_t>(i)];
    }
    bars->setData(keys, values, true);
    bars->setVisible(series.Active);
    m_order.push_back(bars);
    rebuildLegend();
    return bars;
}

void TPowerQualityChart::SetSeriesShown(QCPAbstractPlottable* series, bool shown)
{
    series->setVisible(shown);
    rebuildLegend();
    replot(rpQueuedReplot);
}

void TPowerQualityChart::SetLegendReversed(bool reversed)
{
    m_legendReversed = reversed;
    rebuildLegend();
}

void TPowerQualityChart::refillLegend()
{
    legend->clearItems();
    std::vector<QCPAbstractPlottable*> order = m_order;
    if (m_legendReversed)
        std::reverse(order.begin(), order.end());
    for (QCPAbstractPlottable* series : order)
        if (series->visible())
            series->addToLegend();
    // The chart clips each entry one pixel above its bottom edge, which an entry only as high as
    // its text would lose the lowest pixels of (an underscore, the foot of a "g") to; a little room
    // below keeps every title whole.
    for (int i = 0; i < legend->itemCount(); ++i)
        if (QCPAbstractLegendItem* entry = legend->item(i))
            entry->setMargins(QMargins(0, 0, 0, LegendEntryFoot));
}

void TPowerQualityChart::SetLegendShown(bool shown)
{
    m_legendShown = shown;
    SetLegendSide(m_legendSide);
}

void TPowerQualityChart::SetLegendSide(Qt::Edge side)
{
    m_legendSide = side;
    // The legend stands beside the plotting rectangle, not over it; hidden, it gives its room back.
    if (QCPLayout* holder = legend->layout())
        holder->take(legend);
    if (m_legendHolder) {
        if (QCPLayout* grid = m_legendHolder->layout())
            grid->take(m_legendHolder);
        delete m_legendHolder;  // with its spacers; the legend is out of it already
        m_legendHolder = nullptr;
    }
    plotLayout()->simplify();
    legend->setVisible(m_legendShown);
    if (!m_legendShown) {
        axisRect()->insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
        replot(rpQueuedReplot);
        return;
    }
    const bool across = side == Qt::TopEdge || side == Qt::BottomEdge;
    legend->setFillOrder(across ? QCPLegend::foColumnsFirst : QCPLegend::foRowsFirst, false);
    legend->setWrap(across ? LegendColumns : LegendRows);
    // The legend sits between two spacers: a cell of the plot's layout is no wider (or taller) than
    // its narrowest element allows, and a short legend would squeeze the plotting rectangle.
    m_legendHolder = new QCPLayoutGrid;
    m_legendHolder->setMargins(QMargins());
    m_legendHolder->setRowSpacing(0);
    m_legendHolder->setColumnSpacing(0);
    if (across) {
        m_legendHolder->addElement(0, 0, new QCPLayoutElement(this));
        m_legendHolder->addElement(0, 1, legend);
        m_legendHolder->addElement(0, 2, new QCPLayoutElement(this));
    } else {
        m_legendHolder->addElement(0, 0, new QCPLayoutElement(this));
        m_legendHolder->addElement(1, 0, legend);
        m_legendHolder->addElement(2, 0, new QCPLayoutElement(this));
    }
    QCPLayoutGrid* grid = plotLayout();
    switch (side) {
    case Qt::TopEdge:
        grid->insertRow(0);
        grid->addElement(0, 0, m_legendHolder);
        grid->setRowStretchFactor(0, 0.001);
        break;
    case Qt::BottomEdge:
        grid->addElement(grid->rowCount(), 0, m_legendHolder);
        grid->setRowStretchFactor(grid->rowCount() - 1, 0.001);
        break;
    case Qt::LeftEdge:
        grid->insertColumn(0);
        grid->addElement(0, 0, m_legendHolder);
        grid->setColumnStretchFactor(0, 0.001);
        break;
    case Qt::RightEdge:
        grid->addElement(0, grid->columnCount(), m_legendHolder);
        grid->setColumnStretchFactor(grid->columnCount() - 1, 0.001);
        break;
    }
    replot(rpQueuedReplot);
}

void TPowerQualityChart::fitLegend()
{
    const int count = legend->itemCount();
    if (!m_legendShown || count == 0)
        return;
    const bool across = m_legendSide == Qt::TopEdge || m_legendSide == Qt::BottomEdge;
    const QMargins margins = legend->margins();
    // The grid places its items when they are added: a new wrap needs them placed again.
    const auto setWrap = [this](int wrap) {
        if (legend->wrap() == wrap)
            return;
        legend->setWrap(wrap);
        legend->setFillOrder(legend->fillOrder(), true);
    };
    QFont font = chartFont(this->font());
    for (int points = FontSize; points >= SmallestLegendFont; --points) {
        font.setPointSize(points);
        legend->setFont(font);
        // A symbol no taller than the text, so that the rows are as high as their text needs.
        const int text = QFontMetrics(font).height();
        legend->setIconSize(QSize(2 * text, text * 2 / 3));
        QSize item;
        for (int i = 0; i < count; ++i)
            if (QCPAbstractLegendItem* entry = legend->item(i))
                item = item.expandedTo(entry->minimumOuterSizeHint());
        const int itemWidth = item.width() + legend->columnSpacing();
        const int itemHeight = item.height() + legend->rowSpacing();
        if (itemWidth <= 0 || itemHeight <= 0)
            return;
        if (across) {
            // As many columns as the width holds, so the rows stay few.
            const int room = width() - margins.left() - margins.right() - 8;
            const int columns = std::clamp(room / itemWidth, 1, count);
            const int rows = (count + columns - 1) / columns;
            setWrap(columns);
            if (rows * itemHeight + margins.top() + margins.bottom() <= LegendShare * height())
                return;
        } else {
            // As many rows as the height holds, so the columns stay few.
            const int room = height() - margins.top() - margins.bottom() - 8;
            const int rows = std::clamp(room / itemHeight, 1, LegendRows);
            const int columns = (count + rows - 1) / rows;
            setWrap(rows);
            if (columns * itemWidth + margins.left() + margins.right() <= LegendShare * width())
                return;
        }
    }
}

void TPowerQualityChart::RotateSeriesOrder()
{
    if (m_order.size() < 2)
        return;
    std::rotate(m_order.begin(), m_order.end() - 1, m_order.end());
    // A layerable moved to another layer goes to its end: moving each in turn redraws them in order.
    QCPLayer* main = m_order.front()->layer();
    QCPLayer* other = layer(QStringLiteral("axes"));
    for (QCPAbstractPlottable* series : m_order) {
        series->setLayer(other);
        series->setLayer(main);
    }
    replot(rpQueuedReplot);
}

void TPowerQualityChart::SetView3D(bool on)
{
    m_view3D = on;
    updateDepth();
    replot(rpQueuedReplot);
}

int TPowerQualityChart::Depth3D() const
{
    return m_depth;
}

int TPowerQualityChart::DepthRows() const
{
    return static_cast<int>(std::count_if(m_order.begin(), m_order.end(), [](auto* s) { return s->visible(); }));
}

int TPowerQualityChart::DepthRowOf(const QCPAbstractPlottable* series) const
{
    if (!series->visible())
        return -1;
    // The series drawn last stands in front; each one drawn before it one row further back.
    int row = 0;
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        if (*it == series)
            return row;
        if ((*it)->visible())
            ++row;
    }
    return -1;
}

void TPowerQualityChart::updateDepth()
{
    int depth = 0;
    if (m_view3D) {
        const int rows = std::max(1, DepthRows());
        const int share = static_cast<int>(DepthShare * std::min(width(), height()));
        depth = std::max(share / rows, MinimumRowDepth) * rows;
    }
    m_depth = depth;
    axisRect()->setMinimumMargins(depth > 0 ? QMargins(0, depth + 2, depth + 2, 0) : QMargins());
    for (QCPAxis* axis : {xAxis, yAxis})
        axis->grid()->setVisible(depth == 0);
}

void TPowerQualityChart::resizeEvent(QResizeEvent* event)
{
    updateDepth();
    QCustomPlot::resizeEvent(event);
}

void TPowerQualityChart::showEvent(QShowEvent* event)
{
    holdBuffers(false);
    QCustomPlot::showEvent(event);
    replot();
}

void TPowerQualityChart::hideEvent(QHideEvent* event)
{
    QCustomPlot::hideEvent(event);
    holdBuffers(true);
}

void TPowerQualityChart::holdBuffers(bool hold)
{
    m_buffersHeld = hold;
    // The layers find their buffers again at the next replot.
    if (hold)
        mPaintBuffers.clear();
}

bool TPowerQualityChart::seriesExtent(const QCPAbstractPlottable* series, QCPRange& keys, QCPRange& values) const
{
    bool foundKeys = false, foundValues = false;
    keys = series->getKeyRange(foundKeys);
    values = series->getValueRange(foundValues);
    // A bar stands on both sides of its time: the axis must hold all of the first and last bar.
    // The bars' own key range already takes in their width, but measured in pixels of the axis
    // as it stands (nothing before the chart is laid out), so a second fit would widen the axis
    // again: the times alone and the width in days give the same axis every time.
    if (const auto* bars = qobject_cast<const QCPBars*>(series)) {
        keys = bars->data()->keyRange(foundKeys);
        keys.lower -= bars->width() / 2;
        keys.upper += bars->width() / 2;
    }
    return foundKeys && foundValues;
}

void TPowerQualityChart::FitSeries(QCPAbstractPlottable* series)
{
    QCPRange keys, values;
    if (seriesExtent(series, keys, values)) {
        const TAxisRange range = FittedValueRange(values.lower, values.upper);
        yAxis->setRange(range.Low, range.High);
    }
    FitTimeAxis();
}

void TPowerQualityChart::FitTimeAxis()
{
    bool found = false;
    QCPRange all;
    for (QCPAbstractPlottable* series : m_order) {
        QCPRange keys, values;
        if (!series->visible() || !seriesExtent(series, keys, values))
            continue;
        if (!found)
            all = keys;
        else
            all.expand(keys);
        found = true;
    }
    if (found)
        xAxis->setRange(widened(all));
}

void TPowerQualityChart::ZoomOut()
{
    bool found = false;
    QCPRange allKeys, allValues;
    for (QCPAbstractPlottable* series : m_order) {
        QCPRange keys, values;
        if (!series->visible() || !seriesExtent(series, keys, values))
            continue;
        if (!found) {
            allKeys = keys;
            allValues = values;
        } else {
            allKeys.expand(keys);
            allValues.expand(values);
        }
        found = true;
    }
    if (!found)
        return;
    const TAxisRange range = FittedValueRange(allValues.lower, allValues.upper);
    yAxis->setRange(range.Low, range.High);
    xAxis->setRange(widened(allKeys));
    replot(rpQueuedReplot);
}

TAxisRange TPowerQualityChart::TimeRange() const
{
    return {ToDays(xAxis->range().lower), ToDays(xAxis->range().upper)};
}

void TPowerQualityChart::SetTimeRange(const TAxisRange& range)
{
    xAxis->setRange(ToKey(range.Low), ToKey(range.High));
    replot(rpQueuedReplot);
}

TAxisRange TPowerQualityChart::ValueRange() const
{
    return {yAxis->range().lower, yAxis->range().upper};
}

double TPowerQualityChart::TimeAt(int x) const
{
    return ToDays(xAxis->pixelToCoord(x));
}

QRect TPowerQualityChart::PlotRect() const
{
    return axisRect()->rect();
}

void TPowerQualityChart::SetCrossCursor(bool on)
{
    m_crossCursor = on;
    if (!on)
        CrossCursorPos = QPoint(-1, -1);
    update();
}

void TPowerQualityChart::CopyTo(TPowerQualityChart& target) const
{
    target.ClearSeries();
    target.SetupAxes();
    for (QCPAbstractPlottable* series : m_order) {
        QCPAbstractPlottable* copy = nullptr;
        if (auto* graph = qobject_cast<QCPGraph*>(series)) {
            auto* g = new ColumnGraph(target.xAxis, target.yAxis);
            g->setData(graph->data());  // shared, not copied
            g->setAdaptiveSampling(true);
            g->setLineStyle(graph->lineStyle());
            copy = g;
        } else if (auto* bars = qobject_cast<QCPBars*>(series)) {
            auto* b = new DepthBars(target.xAxis, target.yAxis);
            b->setData(bars->data());
            b->setWidthType(bars->widthType());
            b->setWidth(bars->width());
            copy = b;
        }
        if (!copy)
            continue;
        copy->setName(series->name());
        copy->setPen(series->pen());
        copy->setBrush(series->brush());
        copy->setVisible(series->visible());
        target.m_order.push_back(copy);
    }
    target.xAxis->setRange(xAxis->range());
    target.yAxis->setRange(yAxis->range());
    target.m_legendReversed = m_legendReversed;
    target.m_view3D = m_view3D;
    target.m_legendShown = true;  // a report always names its series
    target.rebuildLegend();
    target.SetLegendSide(m_legendSide);
    target.updateDepth();
}

// --- Mouse ---------------------------------------------------------------------------------------

void TPowerQualityChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_bandStart = event->pos();
        m_band->setGeometry(QRect(m_bandStart, QSize()));
        m_band->show();
    } else if (event->button() == Qt::RightButton) {
        m_panning = true;
        m_panStart = event->pos();
        m_panKeys = xAxis->range();
        m_panValues = yAxis->range();
    }
    event->accept();
}

void TPowerQualityChart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->pos();
    if (m_band->isVisible())
        m_band->setGeometry(QRect(m_bandStart, pos).normalized());
    if (m_panning) {
        const double dKeys = xAxis->pixelToCoord(m_panStart.x()) - xAxis->pixelToCoord(pos.x());
        const double dValues = yAxis->pixelToCoord(m_panStart.y()) - yAxis->pixelToCoord(pos.y());
        xAxis->setRange(m_panKeys.lower + dKeys, m_panKeys.upper + dKeys);
        yAxis->setRange(m_panValues.lower + dValues, m_panValues.upper + dValues);
        replot(rpQueuedReplot);
        emit Scrolled();
    }
    // In 3D the cross cursor runs over the back wall: the mouse point moved back by the offsets
    // must lie in the plotting rectangle, and the read-out takes that point.
    const QPoint front(pos.x() - m_depth, pos.y() + m_depth);
    if (m_crossCursor && PlotRect().contains(front)) {
        CrossCursorPos = pos;
        update();
        emit CursorMoved(front);
    }
    event->accept();
}

void TPowerQualityChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_band->isVisible()) {
        m_band->hide();
        const QPoint end = event->pos();
        if (end.x() < m_bandStart.x() - MinimumBand) {
            ZoomOut();
            emit UndoZoomed();
        } else if (end.x() - m_bandStart.x() > MinimumBand && std::abs(end.y() - m_bandStart.y()) > MinimumBand) {
            const QRect r = QRect(m_bandStart, end).normalized();
            xAxis->setRange(xAxis->pixelToCoord(r.left()), xAxis->pixelToCoord(r.right()));
            yAxis->setRange(yAxis->pixelToCoord(r.bottom()), yAxis->pixelToCoord(r.top()));
            replot(rpQueuedReplot);
            emit Zoomed();
        }
    } else if (event->button() == Qt::RightButton) {
        m_panning = false;
    }
    event->accept();
}

void TPowerQualityChart::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void TPowerQualityChart::paintEvent(QPaintEvent* event)
{
    QCustomPlot::paintEvent(event);
    if (!m_crossCursor || CrossCursorPos.x() < 0)
        return;
    const QRect plot = PlotRect().translated(m_depth, -m_depth);  // the back wall in 3D
    if (!plot.contains(CrossCursorPos))
        return;
    QPainter painter(this);
    painter.setPen(QPen(m_crossColour, 1, Qt::SolidLine));
    painter.drawLine(CrossCursorPos.x(), plot.top(), CrossCursorPos.x(), plot.bottom());
    painter.drawLine(plot.left(), CrossCursorPos.y(), plot.right(), CrossCursorPos.y());
}
