#include "viewer/TimeGraphPainter.h"

#include "common/SystemSettings.h"
#include "common/WorkerPool.h"
#include "common/Translation.h"
#include "logger/Varilogger.h"
#include "platform/Rounding.h"
#include "viewer/ValueTexts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <unordered_map>
#include <cmath>
#include <vector>

TTimeGraphStyle TimeGraphStyleFrom(const TSystemSettings& s)
{
    TTimeGraphStyle st;
    for (std::size_t k = 0; k < 6; ++k) {
        st.AvgColour[k] = ColorFromTColor(s.VoltageOK[k]);
        st.MinColour[k] = ColorFromTColor(s.MinVoltage[k]);
        st.MaxColour[k] = ColorFromTColor(s.MaxVoltage[k]);
    }
    st.OverTolerance = ColorFromTColor(s.OverTolerance);
    st.UnderTolerance = ColorFromTColor(s.UnderTolerance);
    st.Tolerance = ColorFromTColor(s.Tolerance);
    st.Locked = ColorFromTColor(s.Locked);
    st.Nominal = ColorFromTColor(s.Nominal);
    st.NominalBand = ColorFromTColor(s.NominalBand);
    st.Markers = ColorFromTColor(s.Vertical_Lines);
    st.GraphLineWidth = s.GraphLineWidth;
    st.ScaleLineWidth = s.ScaleLineWidth;
    st.ToleranceLineWidth = s.ToleranceLineWidth;
    st.NominalLineWidth = s.NominalLineWidth;
    st.PlusNominal = s.PlusNominal;
    st.MinusNominal = s.MinusNominal;
    st.BandOnScreen = s.ShowYellowEN50160RegionOnDisplay;
    st.BandInPrint = s.ShowYellowEN50160RegionOnPrint;
    st.AnomalyComment = s.CommentOutOfToleranceValuesString;
    return st;
}

QColor TimeGraphBackground()
{
    return QColor(227, 239, 255);
}

namespace {

int leftMarginFor(const QFontMetrics& fm, int fullScale)
{
    if (fullScale >= 10000)
        return fm.horizontalAdvance(QStringLiteral("XXXXXX"));
    if (fullScale < 1000)
        return fm.horizontalAdvance(QStringLiteral("XXXX"));
    return fm.horizontalAdvance(QStringLiteral("XXXXX"));
}

}  // namespace

TGraphMargins ScreenGraphMargins(const QFontMetrics& fm, int fullScale)
{
    TGraphMargins m;
    m.Right = 2 * fm.horizontalAdvance(QStringLiteral("XX/XX/XXXI"));
    m.Left = leftMarginFor(fm, fullScale);
    m.Bottom = 2 * fm.height();
    m.Top = fm.height();
    return m;
}

TGraphMargins ReportGraphMargins(const QFontMetrics& fm, int fullScale)
{
    TGraphMargins m;
    m.Left = leftMarginFor(fm, fullScale);
    m.Top = fm.height();
    m.Bottom = 2 * fm.height();
    m.Right = fm.horizontalAdvance(QStringLiteral("XXXVXX XXXXXX"));
    return m;
}

namespace {

enum class Align { Left, Right, Centre };

// RoundHalfEven for values well inside ±2^51, without a library call: adding 1.5 × 2^52 leaves no
// fraction bits, so the sum is rounded to an integer in the default mode (halves to even), as
// nearbyint rounds. The painter rounds twice per reading and trace, so this is most of a trace.
inline int roundSmall(double value)
{
    constexpr double shifter = 6755399441055744.0;  // 1.5 × 2^52
    return static_cast<int>((value + shifter) - shifter);
}

// A value's height above the plot's bottom in pixels. A reading far beyond the range (a huge or an
// infinite value from a damaged file) still runs off the plot's edge, but its pixel stays well
// inside the integer coordinates.
int pixelOffset(double offset)
{
    constexpr double far = 1 << 20;
    if (std::isnan(offset))
        return 0;
    return roundSmall(std::clamp(offset, -far, far));
}

// Copies a picture's bytes; a large one in bands, one per drawing thread.
void copyBytes(uchar* to, const uchar* from, std::size_t bytes)
{
    constexpr std::size_t Shared = std::size_t{1} << 20;  // worth handing over from this size on
    TWorkerPool& pool = TWorkerPool::Shared();
    if (bytes < Shared || pool.Threads() < 2) {
        std::memcpy(to, from, bytes);
        return;
    }
    const int bands = pool.Threads();
    const std::size_t per = (bytes / static_cast<std::size_t>(bands) + 63) & ~std::size_t{63};
    pool.Run(bands, [&](int k) {
        const std::size_t at = static_cast<std::size_t>(k) * per;
        if (at < bytes)
            std::memcpy(to + at, from + at, std::min(per, bytes - at));
    });
}

// Everything the picture under the overview and the traces follows from.
struct LayerKey {
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
    int dpi = 0;
    QFont font;
    std::array<int, 10> geometry{};
    QRgb band = 0;
    std::array<int, 4> settings{};
    bool operator==(const LayerKey&) const = default;
};

// A picture kept between paints for the paint its key describes. A frame that moved the ranges (a
// scroll, a zoom) is likely followed by another move, so a picture is kept only once a paint finds
// the same key as the last one that drew it.
struct KeptPicture {
    QImage image;
    LayerKey key;
    bool kept = false;
    LayerKey last;  // of the last paint that drew the picture itself

    bool matches(const LayerKey& k) const { return kept && key == k; }
    void restoreInto(QImage& target) const
    {
        copyBytes(target.bits(), image.constBits(), static_cast<std::size_t>(target.sizeInBytes()));
    }
    void keep(const QImage& target, const LayerKey& k)
    {
        if (image.size() != target.size() || image.format() != target.format())
            image = QImage(target.size(), target.format());
        copyBytes(image.bits(), target.constBits(), static_cast<std::size_t>(target.sizeInBytes()));
        key = k;
        kept = true;
    }
};

// Writes the runs of the traces straight into a 32-bit image painted without transform or
// outside clipping: the runs are most of a dense trace's pixels, and the raster engine's per-pixel
// line path is several times slower than a store.
class RunWriter {
public:
    RunWriter(QPainter& p, const QRect& clip, bool callerClips)
    {
        if (callerClips || p.device()->devType() != QInternal::Image || !p.worldTransform().isIdentity())
            return;
        QImage* image = static_cast<QImage*>(p.device());
        const QImage::Format f = image->format();
        if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32)
            || image->devicePixelRatio() != 1.0 || !image->isDetached())
            return;
        m_base = image->bits();
        m_stride = image->bytesPerLine();
        m_image = image->rect();
        m_clip = clip.intersected(m_image);
    }
    bool active() const { return m_base != nullptr; }
    const QRect& clip() const { return m_clip; }
    const QRect& imageRect() const { return m_image; }
    bool usable(const QColor& colour, int width) const { return m_base && width == 1 && colour.alpha() == 255; }
    // Queues `runs` (which must stay as they are until flush()) in `colour` after what is queued.
    void fill(const std::vector<QRect>& runs, const QColor& colour)
    {
        if (!runs.empty())
            m_queued.push_back({&runs, colour.rgba()});
    }
    // Writes what is queued, in order where runs overlap. The runs are mostly one pixel wide and
    // tall, so storing them one after the other would touch a new cache line per pixel; they are
    // written instead in strips a cache line wide, in which every trace's pixels meet the lines
    // the earlier traces brought in. A wide plot's strips are shared out in whole strips among the
    // drawing threads, so no two write the same pixel, and each keeps the order within a strip.
    void flush()
    {
        if (m_queued.empty())
            return;
        if (m_clip.isEmpty()) {
            m_queued.clear();
            return;
        }
        const int strips = (m_clip.width() + Strip - 1) / Strip;
        TWorkerPool& pool = TWorkerPool::Shared();
        const int parts = strips >= MinStripsToShare ? std::min(pool.Threads(), strips) : 1;
        if (parts <= 1) {
            writeStrips(0, strips);
        } else {
            pool.Run(parts, [&](int k) { writeStrips(strips * k / parts, strips * (k + 1) / parts); });
        }
        m_queued.clear();
    }

private:
    static constexpr int Strip = 16;  // pixels of 32 bits in a cache line
    static constexpr int MinStripsToShare = 16;
    struct Queued {
        const std::vector<QRect>* runs;
        QRgb pixel;
    };
    struct Entry {
        const QRect* run;
        QRgb pixel;
    };
    struct Scratch {
        std::vector<std::uint32_t> start, at;
        std::vector<Entry> entries;
    };
    static Scratch& scratch()
    {
        static thread_local Scratch s;
        return s;
    }
    // Writes what is queued inside the strips first .. end - 1 (counted from the clip's left).
    void writeStrips(int first, int end) const
    {
        const int left = m_clip.left() + first * Strip;
        const int right = std::min(m_clip.left() + end * Strip - 1, m_clip.right());
        const auto stripOf = [left](int x) { return static_cast<std::size_t>((x - left) / Strip); };
        const std::size_t strips = static_cast<std::size_t>(end - first);
        Scratch& own = scratch();
        std::vector<std::uint32_t>& start = own.start;
        std::vector<Entry>& entries = own.entries;
        start.assign(strips + 1, 0);
        auto eachRun = [&](auto&& f) {
            for (const Queued& q : m_queued)
                for (const QRect& r : *q.runs) {
                    const int l = std::max(r.left(), left);
                    const int rr = std::min(r.right(), right);
                    if (l > rr || r.bottom() < m_clip.top() || r.top() > m_clip.bottom())
                        continue;
                    for (std::size_t s = stripOf(l); s <= stripOf(rr); ++s)
                        f(s, r, q.pixel);
                }
        };
        eachRun([&](std::size_t s, const QRect&, QRgb) { ++start[s + 1]; });
        for (std::size_t s = 1; s <= strips; ++s)
            start[s] += start[s - 1];
        entries.resize(start[strips]);
        std::vector<std::uint32_t>& at = own.at;
        at.assign(start.begin(), start.end() - 1);
        eachRun([&](std::size_t s, const QRect& r, QRgb pixel) { entries[at[s]++] = {&r, pixel}; });
        for (std::size_t s = 0; s < strips; ++s) {
            const int sl = left + static_cast<int>(s) * Strip;
            const int sr = std::min(sl + Strip - 1, right);
            for (std::uint32_t e = start[s]; e < start[s + 1]; ++e)
                write(*entries[e].run, entries[e].pixel, sl, sr);
        }
    }
    // Writes the part of `r` inside the clip and the columns sl..sr.
    void write(const QRect& r, QRgb pixel, int sl, int sr) const
    {
        const int y0 = std::max(r.top(), m_clip.top());
        const int y1 = std::min(r.bottom(), m_clip.bottom());
        const int x0 = std::max(r.left(), sl);
        const int x1 = std::min(r.right(), sr);
        uchar* row = m_base + static_cast<qsizetype>(y0) * m_stride + static_cast<qsizetype>(x0) * 4;
        if (x0 == x1) {
            for (int y = y0; y <= y1; ++y, row += m_stride)
                *reinterpret_cast<QRgb*>(row) = pixel;
            return;
        }
        for (int y = y0; y <= y1; ++y, row += m_stride)
            std::fill(reinterpret_cast<QRgb*>(row), reinterpret_cast<QRgb*>(row) + (x1 - x0 + 1), pixel);
    }

    uchar* m_base = nullptr;
    qsizetype m_stride = 0;
    QRect m_clip, m_image;
    std::vector<Queued> m_queued;
};

// The pixels the raster engine sets for a one-pixel line of the traces' pen from (0, 0) to
// (dx, dy), as runs from the start. Each is learnt once by drawing that line on a scratch image:
// the engine's integer lines look the same wherever they lie inside the image, so a learnt line
// stamped at the right place gives its pixels exactly, at the cost of a few stores. Within one
// batch of lines the engine carries one thing from a line to the next: a line whose main
// direction (along x or along y) reverses the previous line's starts half a pixel early, which
// can add its first pixel. That is `reversed`, and it is learnt by drawing a reversed copy of the
// line first in the same batch, away from it.
class LinePixels {
public:
    enum Direction { None, Down, Up, Right, Left };
    static Direction directionOf(int dx, int dy)
    {
        if (std::abs(dx) < std::abs(dy))
            return dy > 0 ? Down : Up;
        return dx > 0 ? Right : Left;
    }
    static bool reverses(Direction previous, Direction next)
    {
        return (previous == Down && next == Up) || (previous == Up && next == Down)
               || (previous == Right && next == Left) || (previous == Left && next == Right);
    }

    // nullptr for a line too large to be worth learning. Changes nothing when `learn` is false (so
    // that several threads may look up at once): a line not learnt yet then gives nullptr and sets
    // `unknown`.
    const std::vector<QRect>* find(int dx, int dy, bool reversed, bool learn, bool& unknown)
    {
        if (std::abs(dx) > MaxSpan || std::abs(dy) > MaxSpan || (std::abs(dx) + 1) * (std::abs(dy) + 1) > MaxArea)
            return nullptr;
        // The short steps of a dense trace are looked up in a plain table first.
        const std::vector<QRect>** slot = nullptr;
        if (std::abs(dx) <= TableDx && std::abs(dy) <= TableDy) {
            if (m_table.empty()) {
                if (!learn) {
                    unknown = true;
                    return nullptr;
                }
                m_table.assign(static_cast<std::size_t>(2 * (2 * TableDx + 1) * (2 * TableDy + 1)), nullptr);
            }
            slot = &m_table[static_cast<std::size_t>(((dx + TableDx) * (2 * TableDy + 1) + dy + TableDy) * 2
                                                     + (reversed ? 1 : 0))];
            if (*slot)
                return *slot;
        }
        const std::int64_t key = (static_cast<std::int64_t>(dx) << 33) ^ (static_cast<std::int64_t>(dy) << 1)
                                 ^ static_cast<std::int64_t>(reversed);
        auto at = m_lines.find(key);
        if (!learn) {
            if (at == m_lines.end()) {
                unknown = true;
                return nullptr;
            }
            return &at->second;
        }
        if (at == m_lines.end()) {
            if (m_lines.size() >= MaxLines) {
                m_lines.clear();
                std::fill(m_table.begin(), m_table.end(), nullptr);
            }
            at = m_lines.emplace(key, learnLine(dx, dy, reversed)).first;
        }
        if (slot)
            *slot = &at->second;  // the map's entries stay where they are until it is cleared
        return &at->second;
    }

private:
    static constexpr int MaxSpan = 4096;
    static constexpr int MaxArea = 1 << 18;
    static constexpr std::size_t MaxLines = 40000;
    static constexpr int Pad = 4;
    static constexpr int TableDx = 8;
    static constexpr int TableDy = 1024;

    std::vector<QRect> learnLine(int dx, int dy, bool reversed)
    {
        // The line's box, and beside it the box of its reversed copy.
        const int w = std::abs(dx) + 2 * Pad + 1;
        const int h = std::abs(dy) + 2 * Pad + 1;
        if (m_scratch.width() < 2 * w || m_scratch.height() < h)
            m_scratch = QImage(std::max(2 * w, m_scratch.width()), std::max(h, m_scratch.height()), QImage::Format_RGB32);
        m_scratch.fill(0);
        const QPoint from(dx < 0 ? w - 1 - Pad : Pad, dy < 0 ? h - 1 - Pad : Pad);
        const QPoint to = from + QPoint(dx, dy);
        {
            QPainter p(&m_scratch);
            p.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setCosmetic(true);
            p.setPen(pen);
            const QPoint beside(w, 0);
            const QLine lines[] = {QLine(to + beside, from + beside), QLine(from, to)};
            if (reversed)
                p.drawLines(lines, 2);
            else
                p.drawLines(lines + 1, 1);
        }
        auto set = [this](int x, int y) { return m_scratch.pixel(x, y) != qRgb(0, 0, 0); };
        std::vector<QRect> runs;
        if (std::abs(dy) >= std::abs(dx)) {
            for (int x = 0; x < w; ++x)
                for (int y = 0; y < h; ++y) {
                    if (!set(x, y))
                        continue;
                    int end = y;
                    while (end + 1 < h && set(x, end + 1))
                        ++end;
                    runs.emplace_back(x - from.x(), y - from.y(), 1, end - y + 1);
                    y = end;
                }
        } else {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (!set(x, y))
                        continue;
                    int end = x;
                    while (end + 1 < w && set(end + 1, y))
                        ++end;
                    runs.emplace_back(x - from.x(), y - from.y(), end - x + 1, 1);
                    x = end;
                }
        }
        return runs;
    }

    std::unordered_map<std::int64_t, std::vector<QRect>> m_lines;
    std::vector<const std::vector<QRect>*> m_table;  // into m_lines, by dx, dy and reversed
    QImage m_scratch;
};

LinePixels& linePixels()
{
    static thread_local LinePixels lines;
    return lines;
}

// What one trace draws, per colour (plain, over and under tolerance): the lines between pixel
// columns and the vertical runs of readings that share a column.
struct TraceSegments {
    std::array<std::vector<QLine>, 3> lines;
    std::array<std::vector<QRect>, 3> runs;
    // For a raster target: per colour, whether its lines became pixels, and then the runs with
    // the lines' own pixels added, less those a run of the same colour in their column covers (a
    // dense trace's lines mostly lie inside the runs they join). A colour with a line the stamping
    // cannot take (one leaving the image, or too large) keeps its lines, drawn by the engine in
    // one batch as before.
    std::array<bool, 3> stamped{};
    std::array<std::vector<QRect>, 3> pixels;
    void clear()
    {
        for (auto& l : lines)
            l.clear();
        for (auto& r : runs)
            r.clear();
        stamped.fill(false);
    }
    // Turns the lines into pixels with the lines `learnt` knows. Without `learn` it changes
    // nothing of `learnt` (several traces may be stamped at once) and returns false when it met a
    // line not learnt yet, leaving the pixels to a stamp that learns.
    bool stamp(const QRect& image, LinePixels& learnt, bool learn)
    {
        const auto inside = [&image](const QPoint& q) {
            return q.x() >= image.left() && q.x() <= image.right() && q.y() >= image.top() && q.y() <= image.bottom();
        };
        for (std::size_t c = 0; c < 3; ++c) {
            std::vector<QRect>& out = pixels[c];
            const std::vector<QRect>& own = runs[c];  // in column order
            out.clear();
            out.reserve(own.size() + 2 * lines[c].size());
            out.insert(out.end(), own.begin(), own.end());
            std::size_t run = 0;
            bool whole = true;
            auto previous = LinePixels::None;
            for (const QLine& l : lines[c]) {
                const auto direction = LinePixels::directionOf(l.dx(), l.dy());
                const std::vector<QRect>* found = nullptr;
                bool unknown = false;
                if (inside(l.p1()) && inside(l.p2()))
                    found = learnt.find(l.dx(), l.dy(), LinePixels::reverses(previous, direction), learn, unknown);
                if (unknown) {
                    out.clear();
                    return false;
                }
                if (!found) {
                    whole = false;
                    break;
                }
                for (const QRect& r : *found) {
                    const QRect piece = r.translated(l.p1());
                    if (piece.width() == 1) {
                        const int px = piece.left();
                        while (run < own.size() && own[run].left() < px)
                            ++run;
                        // What the column's own runs in this colour already cover is left out.
                        int y0 = piece.top(), y1 = piece.bottom();
                        for (std::size_t k = run; k < own.size() && own[k].left() == px && y0 <= y1; ++k) {
                            const QRect& o = own[k];
                            if (o.width() != 1 || o.bottom() < y0 || o.top() > y1)
                                continue;
                            if (o.top() <= y0)
                                y0 = std::max(y0, o.bottom() + 1);
                            else if (o.bottom() >= y1)
                                y1 = std::min(y1, o.top() - 1);
                        }
                        if (y0 <= y1)
                            out.emplace_back(px, y0, 1, y1 - y0 + 1);
                    } else {
                        out.push_back(piece);
                    }
                }
                previous = direction;
            }
            stamped[c] = whole;
            if (!whole)
                out.clear();
        }
        return true;
    }
};

// Everything the segments of one trace follow from besides the colours, which are applied as they
// are drawn.
struct TraceKey {
    const float* data = nullptr;
    std::size_t size = 0;
    int first = 0, last = 0, graphLow = 0, graphHigh = 0;
    int x0 = 0, plotW = 0, top = 0, bottom = 0;
    bool toleranceColours = false;
    int upper = 0, lower = 0;
    int width = 0;
    QRect stampImage;  // empty when the target takes no stamped pixels
    bool operator==(const TraceKey&) const = default;
};

// Segment buffers of the direct path, kept between paints so that a paint allocates nothing per
// segment.
TraceSegments& directSegments()
{
    static thread_local TraceSegments segments;
    return segments;
}

}  // namespace

// Traces 0..17: slot - 1 for the averages, + 6 for the minimums, + 12 for the maximums.
struct TTimeGraphEnvelope::Traces {
    static constexpr int Count = 18;
    std::array<TraceKey, Count> keys;
    std::array<TraceSegments, Count> segments;
    std::array<bool, Count> built{};
    // Each build of a trace gets a new number, so that what depends on its segments knows them.
    std::array<std::uint64_t, Count> generation{};
    std::uint64_t builds = 0;
    // Per colour of each trace (trace * 3 + colour): the stored pixels that no later trace paints
    // over, for the traces and colours `visibleOf` names (a generation, 0 for one not stored).
    static constexpr int Groups = 3 * Count;
    std::array<std::uint64_t, Groups> visibleOf{};
    std::array<std::vector<QRect>, Groups> visible;
    bool visibleKept = false;
    // The stored colours of the last paint: the pixels no later colour covers are worked out only
    // when a paint shows the same traces again, so that a frame that moved the traces (a scroll,
    // a zoom) only draws them.
    std::array<std::uint64_t, Groups> lastOf{};
    // The picture under the overview and the traces; and the same without the time grid's lines,
    // the only part of it that follows the visible readings, kept while they move.
    KeptPicture layer, valueLayer;
};

TTimeGraphEnvelope::TTimeGraphEnvelope() : m_traces(std::make_unique<Traces>()) {}
TTimeGraphEnvelope::~TTimeGraphEnvelope() = default;

void TTimeGraphEnvelope::Clear()
{
    m_traces->built.fill(false);
    m_traces->layer.kept = false;
    m_traces->valueLayer.kept = false;
    m_traces->visibleKept = false;
}

namespace {

// One paint: the geometry of the plot and the helpers every step uses.
class Painter {
public:
    Painter(QPainter& p, int width, int height, const TGraphMargins& m, bool printing, const TTimeGraphView& v,
            const TVarilog& r, const TTimeGraphStyle& s)
        : p(p), W(width), H(height), printing(printing), v(v), rec(r), style(s),
          cs(r.ChannelSettings), x0(m.Left), top(m.Top), right(width - m.Right), bottom(height - m.Bottom),
          plotW(right - x0)
    {
    }

    int run();

private:
    int y(double value) const { return bottom - pixelOffset((value - v.GraphLow) * Sy); }
    int yClamped(double value) const { return value < v.GraphLow ? bottom : y(value); }
    int x(int index) const { return x0 + RoundHalfEven((index - v.FirstVisible) * Sx); }
    // x(i) of the readings FirstVisible..LastVisible, worked out once for every trace.
    const std::vector<int>& columns() const;
    // The first of the readings FirstVisible..LastVisible in each pixel column, then LastVisible + 1.
    const std::vector<int>& columnStarts() const;
    void text(int tx, int ty, const QString& s, Align align = Align::Left) const;
    void line(int ax, int ay, int bx, int by) const { p.drawLine(ax, ay, bx, by); }
    // A rectangle of the pixels from (l, t) up to, not including, (r, b), outlined in the pen.
    void rect(int l, int t, int r, int b) const;
    void setPen(const QColor& colour, int width, Qt::PenStyle penStyle = Qt::SolidLine) const;
    void setFontPoints(double points) const;
    double labelPoints() const { return printing ? 6.0 : 8.0; }
    QString timeLabel(int index, bool date) const;

    // Everything after the kept layer, from the overview on.
    int afterLayer(int d);
    QImage* layerTarget() const;
    LayerKey layerKey(const QImage& image) const;
    // Keeps the picture under the overview and the traces once two paints in a row drew the same.
    void keepLayer(const QImage& target, const LayerKey& key);
    std::pair<int, int> bandOffsets() const;  // the band's upper and lower edge above the bottom
    // The rows the band covers across the whole inside of the frame, if it does (else first > last).
    std::pair<int, int> bandRows() const;
    int valueGridStep() const;
    void band();
    void valueGrid();
    int divisions() const;
    void timeGrid(int d);
    void overview();
    void traces();
    // Trace 0..17 (see TTimeGraphEnvelope::Traces) of the readings in `list`, mapped in this paint.
    void trace(int index, const std::vector<float>& list, const QColor& colour);
    // What the envelope's segments of trace `index` showing `list` follow from; false when the
    // trace shows nothing.
    bool keptTraceKey(int index, const std::vector<float>& list, TraceKey& key) const;
    // The traces from the envelope (nullptr for one that shows nothing), brought up to date first:
    // those to rebuild are built side by side on the drawing threads.
    void keptTraces(const std::array<const std::vector<float>*, 18>& lists,
                    std::array<const TraceSegments*, 18>& kept);
    // False when the traces changed since the last paint, which then draws every stored pixel.
    bool keepVisible(const std::array<const TraceSegments*, 18>& segments, const std::array<QColor, 18>& colours);
    // Draws one trace; `visible` (three lists) replaces the stored pixels of its colours.
    void drawSegments(const TraceSegments& segments, const QColor& colour, const std::vector<QRect>* visible) const;
    bool toleranceColoursOf(int index) const;
    int traceWidth() const;
    std::array<QColor, 3> coloursOf(const QColor& colour) const;
    // The segments of a trace. Without limit colours they are always worked out per pixel column;
    // with them, per column too when `byColumn`, else reading by reading. Both give the same.
    void buildSegments(const std::vector<float>& list, int last, bool toleranceColours, int width, bool byColumn,
                       TraceSegments& segments) const;
    void columnSegments(const std::vector<float>& list, int last, int width, bool toleranceColours,
                        TraceSegments& segments) const;
    void comments();
    void timeLabels(int d);
    void toleranceLines();
    void nominalLine();
    void markers();
    void marker(int index, const QString& number, int readoutTop);

    QPainter& p;
    const int W, H;
    const bool printing;
    const TTimeGraphView& v;
    const TVarilog& rec;
    const TTimeGraphStyle& style;
    const TChannelSettings& cs;
    const int x0, top, right, bottom, plotW;
    int N = 0;
    int TH = 0, TH2 = 0;
    double Sx = 0, Sy = 0;
    int lowerEdge = 0;  // y of the EN50160 band's lower edge; places the markers' read-out
    int gridStep = 10;
    RunWriter* m_runWriter = nullptr;
    QImage* m_layer = nullptr;  // the picture painted on, while the kept layer is drawn
    // Fills `r` in `colour`: on the kept layer's picture in an opaque colour by storing its pixels
    // (a large area in bands of rows on the drawing threads), as the painter's fill would.
    void fill(const QRect& r, const QColor& colour) const;
    mutable std::vector<int> m_columns, m_columnStarts;
    void flushRuns() const
    {
        if (m_runWriter)
            m_runWriter->flush();
    }

public:
    bool callerClips = false;
    TTimeGraphEnvelope* envelope = nullptr;
};

void Painter::text(int tx, int ty, const QString& s, Align align) const
{
    const QFontMetrics fm = p.fontMetrics();
    if (align == Align::Right)
        tx -= fm.horizontalAdvance(s);
    else if (align == Align::Centre)
        tx -= fm.horizontalAdvance(s) / 2;
    p.drawText(tx, ty + fm.ascent(), s);
}

void Painter::rect(int l, int t, int r, int b) const
{
    if (r <= l || b <= t)
        return;
    p.drawRect(l, t, r - l - 1, b - t - 1);
}

void Painter::setPen(const QColor& colour, int width, Qt::PenStyle penStyle) const
{
    QPen pen(colour, std::max(width, 1), penStyle, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    p.setPen(pen);
}

void Painter::setFontPoints(double points) const
{
    QFont f = p.font();
    f.setPointSizeF(points);
    p.setFont(f);
}

QString Painter::timeLabel(int index, bool date) const
{
    const double t = ReadingTime(rec.GetFirstSampleTime(), rec.GetIntervalSeconds(), index);
    return date ? ShortDateText(t) : LongTimeText(t);
}

int Painter::run()
{
    const QColor background = TimeGraphBackground();
    p.setBrush(background);
    setPen(background, 1);
    setFontPoints(8);
    TH = p.fontMetrics().height();
    TH2 = TH / 2;
    N = GraphReadingCount(rec);
    const bool plotted = N > 0 && v.LastVisible > v.FirstVisible && v.GraphHigh != v.GraphLow && plotW > 0;
    if (plotted) {
        Sy = static_cast<double>(bottom - top) / (v.GraphHigh - v.GraphLow);
        Sx = static_cast<double>(plotW) / (v.LastVisible - v.FirstVisible);
    }

    // What lies under the overview and the traces (background, frame, band, grids) changes only
    // with the ranges and the size; a window with an envelope keeps it as a picture.
    QImage* const target = plotted ? layerTarget() : nullptr;
    m_layer = target;
    LayerKey key, valueKey;
    if (target) {
        key = layerKey(*target);
        valueKey = key;
        valueKey.geometry[5] = valueKey.geometry[6] = 0;  // the visible readings
        TTimeGraphEnvelope::Traces& kept = envelope->traces();
        const bool whole = kept.layer.matches(key);
        if (whole || kept.valueLayer.matches(valueKey)) {
            (whole ? kept.layer : kept.valueLayer).restoreInto(*target);
            lowerEdge = bottom - bandOffsets().second;
            gridStep = valueGridStep();
            p.setBackgroundMode(Qt::TransparentMode);
            const int d = divisions();
            if (!whole) {
                timeGrid(d);
                keepLayer(*target, key);
            }
            return afterLayer(d);
        }
    }

    // The frame below covers its whole inside in white. Painting on an image for a window that
    // repaints often (one with an envelope), the background leaves that inside out rather than
    // filling most of the picture twice; otherwise it is one rectangle.
    const QRect frame(QPoint(x0 - 2, top), QPoint(right + 1, bottom - 1));
    if (!printing) {
        if (envelope && N > 0 && frame.isValid() && p.device()->devType() == QInternal::Image && p.worldTransform().isIdentity()) {
            for (const QRect& r : QRegion(0, 0, W, H).subtracted(QRegion(frame)))
                fill(r, background);
        } else {
            p.fillRect(0, 0, W, H, background);
        }
    }
    if (N == 0)
        return 0;

    p.setBrush(Qt::white);
    setPen(Qt::black, 1);
    if (const auto [bandTop, bandBottom] = target ? bandRows() : std::pair{0, -1}; bandTop <= bandBottom) {
        // The band is painted over the whole width of the frame's inside right after, so its rows
        // need no white first.
        fill(QRect(QPoint(x0 - 1, top + 1), QPoint(right, bandTop - 1)), Qt::white);
        fill(QRect(QPoint(x0 - 1, bandBottom + 1), QPoint(right, bottom - 2)), Qt::white);
        p.setBrush(Qt::NoBrush);
    }
    rect(x0 - 2, top, right + 2, bottom);
    if (!plotted)
        return 0;
    p.setBackgroundMode(Qt::TransparentMode);

    band();
    valueGrid();
    if (target) {
        // Kept while the visible readings move and nothing else does; a paint at the same
        // ranges as the last keeps the whole picture instead.
        KeptPicture& values = envelope->traces().valueLayer;
        if (values.last == valueKey && !(envelope->traces().layer.last == key))
            values.keep(*target, valueKey);
        values.last = valueKey;
    }
    const int d = divisions();
    timeGrid(d);
    if (target)
        keepLayer(*target, key);
    return afterLayer(d);
}

void Painter::fill(const QRect& area, const QColor& colour) const
{
    const QImage::Format f = m_layer ? m_layer->format() : QImage::Format_Invalid;
    if (colour.alpha() != 255
        || (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32_Premultiplied && f != QImage::Format_ARGB32)) {
        p.fillRect(area, colour);
        return;
    }
    const QRect r = area.intersected(m_layer->rect());
    if (r.isEmpty())
        return;
    const QRgb pixel = colour.rgba();
    uchar* const base = m_layer->bits();
    const qsizetype stride = m_layer->bytesPerLine();
    const auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            QRgb* const row = reinterpret_cast<QRgb*>(base + static_cast<qsizetype>(y) * stride) + r.left();
            std::fill(row, row + r.width(), pixel);
        }
    };
    constexpr qsizetype Shared = 1 << 17;  // pixels worth handing over from
    TWorkerPool& pool = TWorkerPool::Shared();
    const int bands = std::min(pool.Threads(), r.height());
    if (static_cast<qsizetype>(r.width()) * r.height() < Shared || bands < 2) {
        rows(r.top(), r.bottom() + 1);
        return;
    }
    pool.Run(bands, [&](int k) {
        rows(r.top() + r.height() * k / bands, r.top() + r.height() * (k + 1) / bands);
    });
}

void Painter::keepLayer(const QImage& target, const LayerKey& key)
{
    KeptPicture& layer = envelope->traces().layer;
    if (layer.last == key)
        layer.keep(target, key);
    else
        layer.last = key;
}

QImage* Painter::layerTarget() const
{
    if (!envelope || printing || callerClips || p.device()->devType() != QInternal::Image
        || !p.worldTransform().isIdentity())
        return nullptr;
    QImage* image = static_cast<QImage*>(p.device());
    if (image->size() != QSize(W, H) || image->devicePixelRatio() != 1.0 || image->depth() < 8)
        return nullptr;
    return image;
}

LayerKey Painter::layerKey(const QImage& image) const
{
    LayerKey k;
    k.size = image.size();
    k.format = image.format();
    k.dpi = image.logicalDpiY();
    k.font = p.font();
    k.geometry = {x0, top, right, bottom, N, v.FirstVisible, v.LastVisible, v.GraphLow, v.GraphHigh, v.Nominal};
    k.band = style.NominalBand.rgba();
    k.settings = {style.PlusNominal, style.MinusNominal, style.ScaleLineWidth, style.BandOnScreen ? 1 : 0};
    return k;
}

int Painter::afterLayer(int d)
{
    overview();

    // Nothing after this reaches the overview strip or the area above the plot.
    const QRegion all(0, 0, W, H);
    p.setClipRegion(all.subtracted(QRegion(0, 0, right, top)), Qt::IntersectClip);
    traces();
    if (!printing)
        p.fillRect(x0, bottom, W - x0, H - bottom, TimeGraphBackground());
    timeLabels(d);
    if (v.ShowTolerance)
        toleranceLines();
    nominalLine();
    markers();
    p.setClipping(false);
    return gridStep;
}

std::pair<int, int> Painter::bandOffsets() const
{
    const double V = v.Nominal;
    const int K = pixelOffset((V * style.PlusNominal / 100.0 + V - v.GraphLow) * Sy);
    const int Q = pixelOffset((V - V * style.MinusNominal / 100.0 - v.GraphLow) * Sy);
    return {K, Q};
}

std::pair<int, int> Painter::bandRows() const
{
    const auto [K, Q] = bandOffsets();
    if (printing || !style.BandOnScreen || style.NominalBand.alpha() != 255 || !(bottom - Q > 0 && Q > 0))
        return {0, -1};
    return {bottom - K < top ? top + 1 : bottom - K, bottom - Q - 1};
}

void Painter::band()
{
    const auto [K, Q] = bandOffsets();
    lowerEdge = bottom - Q;
    if (!(printing ? style.BandInPrint : style.BandOnScreen))
        return;
    const int upperEdge = bottom - K < top ? top + 1 : bottom - K;
    p.setBrush(style.NominalBand);
    setPen(style.NominalBand, 1);
    // Filled and outlined in one colour, the rectangle covers its pixels from (l, t) up to, not
    // including, (r, b).
    const auto area = [this](int l, int t, int r, int b) {
        if (m_layer && style.NominalBand.alpha() == 255) {
            if (r > l && b > t)
                fill(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), style.NominalBand);
        } else {
            rect(l, t, r, b);
        }
    };
    if (bottom - Q > 0 && Q > 0)
        area(x0 - 1, upperEdge, right + 1, bottom - Q);
    else if (bottom - Q > 0)
        area(x0 + 1, upperEdge, right - 1, bottom);

    setFontPoints(labelPoints());
    p.setPen(Qt::black);
    if (bottom - K > 0 && K > 0 && top < bottom - K)
        text(right + 2, bottom - K - TH2, QStringLiteral("+") + QString::number(style.PlusNominal) + QStringLiteral("%"));
    if (bottom - Q > 0 && Q > 0 && top < bottom - Q)
        text(right + 2, bottom - Q - TH2, QStringLiteral("-") + QString::number(style.MinusNominal) + QStringLiteral("%"));
    setFontPoints(8);
}

int Painter::valueGridStep() const
{
    int step = 10;
    if (Sy > 0) {
        step = 5;
        while (step * Sy <= TH)
            step += 5;
    }
    return step;
}

void Painter::valueGrid()
{
    gridStep = valueGridStep();
    const QColor silver(192, 192, 192);
    setPen(silver, style.ScaleLineWidth, printing ? Qt::DashLine : Qt::SolidLine);
    auto label = [this](int value) {
        p.save();
        p.setPen(Qt::black);
        text(x0 - 3, y(value) - TH2, QString::number(value), Align::Right);
        p.restore();
    };
    label(std::max(v.GraphLow, 0));
    int value = v.GraphLow + gridStep;
    do {
        const int ly = y(value);
        if (ly + 1 < bottom && ly - 1 > top) {
            line(x0, ly, right, ly);
            if (value >= 0)
                label(value);
        }
        value += gridStep;
    } while (value < v.GraphHigh);
    if (y(value) + 1 >= top && value >= 0)
        label(value);
}

int Painter::divisions() const
{
    const int labelWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("XX/XX/XXXXxx   "));
    int d = 1;
    for (int k = 29; k >= 2; --k) {
        if (k * labelWidth < plotW) {
            d = k;
            break;
        }
    }
    return std::min(d, N);
}

void Painter::timeGrid(int d)
{
    const QColor silver(192, 192, 192);
    setPen(silver, style.ScaleLineWidth, printing ? Qt::DashLine : Qt::SolidLine);
    const int step = RoundHalfEven(static_cast<double>(v.LastVisible - v.FirstVisible) / d);
    for (int k = 1; k <= d; ++k) {
        const int r = step * k + v.FirstVisible;
        if (RoundHalfEven((r - v.FirstVisible) * Sx) < plotW)
            line(x(r), top, x(r), bottom);
    }
    setPen(silver, style.ScaleLineWidth);
}

void Painter::overview()
{
    const int L = x0 - 2;
    const int R = right + 2;
    const int stripBottom = top - 3;
    setPen(Qt::black, 1);
    p.setBrush(Qt::white);
    const double perReading = static_cast<double>(R - L) / N;
    rect(L + RoundHalfEven(perReading * v.FirstVisible), 0, L + RoundHalfEven(perReading * (v.LastVisible + 1)),
         stripBottom);
    line(L, stripBottom / 2, R, stripBottom / 2);
    line(L, 0, L, stripBottom);
    line(R, 0, R, stripBottom);
    const int share = RoundHalfEven(static_cast<double>(v.LastVisible + 1 - v.FirstVisible) / N * 100);
    text(R + 2, -2, QString::number(share) + QStringLiteral("%"));
    if (N < 2)
        return;
    auto tick = [&](int row) {
        const int tx = L + RoundHalfEven(static_cast<double>(row - 1) / (N - 1) * (R - L));
        line(tx, 0, tx, stripBottom);
    };
    if (v.ShowMarker1)
        tick(v.Marker1Row);
    if (v.ShowMarker2)
        tick(v.Marker2Row);
}

namespace {

// The vertical run a trace `width` pixels wide draws in the column at `x` between the rows of two
// readings, both included.
QRect columnRun(int x, int width, int y1, int y2)
{
    const int low = std::min(y1, y2);
    return QRect(x - (width - 1) / 2, low, width, std::max(y1, y2) - low + 1);
}

// The colour of the segment between two readings: over the upper limit if either is, else under
// the lower limit if either is, else the trace's own (an invalid reading is neither over nor under).
struct LimitColours {
    float upper, lower;
    int operator()(float a, float b) const
    {
        if (a > upper || b > upper)
            return 1;
        if (a < lower || b < lower)
            return 2;
        return 0;
    }
};

// Readings that share a pixel column draw, one after the other, a vertical run in that column;
// a run of one colour goes out as one filled bar of the pen's width covering the same pixels.
// The run's ends are followed as pixels, or as values (an invalid one as the lowest) that `map`
// turns into pixels when the run is done: the pixels follow the values in order.
template <class End, class Map>
class ColumnRuns {
public:
    ColumnRuns(TraceSegments& segments, int width, Map map) : m_segments(segments), m_width(width), m_map(map) {}
    // The segment from `from` to `to` in column `x`, in `colour`.
    void add(int colour, int x, End from, End to)
    {
        if (m_colour != colour || m_x != x) {
            flush();
            m_colour = colour;
            m_x = x;
            m_low = m_high = from;
        }
        m_low = to < m_low ? to : m_low;
        m_high = m_high < to ? to : m_high;
    }
    void flush()
    {
        if (m_colour >= 0) {
            m_segments.runs[static_cast<std::size_t>(m_colour)].push_back(
                columnRun(m_x, m_width, m_map(m_low), m_map(m_high)));
        }
        m_colour = -1;
    }

private:
    TraceSegments& m_segments;
    const int m_width;
    Map m_map;
    int m_colour = -1;
    int m_x = 0;
    End m_low{}, m_high{};
};

}  // namespace

void Painter::buildSegments(const std::vector<float>& list, int last, bool toleranceColours, int width,
                            bool byColumn, TraceSegments& b) const
{
    b.clear();
    const std::size_t room = static_cast<std::size_t>(last - v.FirstVisible + 1);
    // Zoomed out, a trace has about one line and one run per pixel column.
    const std::size_t expected = std::min(room, static_cast<std::size_t>(plotW) + 2);
    b.lines[0].reserve(expected);
    b.runs[0].reserve(expected);
    if (!toleranceColours || byColumn) {
        columnSegments(list, last, width, toleranceColours, b);
        return;
    }
    const LimitColours colourOf{static_cast<float>(v.UpperTolerance), static_cast<float>(v.LowerTolerance)};
    const auto asIs = [](int y) { return y; };
    ColumnRuns<int, decltype(asIs)> runs(b, width, asIs);
    const int* const column = columns().data() - v.FirstVisible;
    float prev = list[static_cast<std::size_t>(v.FirstVisible)];
    QPoint from(x0, yClamped(prev));
    for (int i = v.FirstVisible + 1; i <= last; ++i) {
        const float value = list[static_cast<std::size_t>(i)];
        const QPoint to(column[i], yClamped(value));
        const int colour = colourOf(prev, value);
        if (to.x() == from.x()) {
            runs.add(colour, to.x(), from.y(), to.y());
        } else {
            runs.flush();
            b.lines[static_cast<std::size_t>(colour)].emplace_back(from, to);
        }
        from = to;
        prev = value;
    }
    runs.flush();
}

const std::vector<int>& Painter::columns() const
{
    if (m_columns.empty()) {
        m_columns.resize(static_cast<std::size_t>(v.LastVisible - v.FirstVisible + 1));
        for (std::size_t k = 0; k < m_columns.size(); ++k)
            m_columns[k] = x0 + roundSmall(static_cast<double>(k) * Sx);
    }
    return m_columns;
}

const std::vector<int>& Painter::columnStarts() const
{
    if (m_columnStarts.empty()) {
        const std::vector<int>& x = columns();
        m_columnStarts.reserve(std::min(x.size(), static_cast<std::size_t>(plotW) + 2) + 1);
        for (std::size_t k = 0; k < x.size(); ++k)
            if (k == 0 || x[k] != x[k - 1])
                m_columnStarts.push_back(v.FirstVisible + static_cast<int>(k));
        m_columnStarts.push_back(v.LastVisible + 1);
    }
    return m_columnStarts;
}

// The segments of a trace, column by column: the readings of a column draw one run from the
// highest to the lowest of their pixels, and one line joins the last reading of a column to the
// first of the next, just as reading by reading. A pixel falls as the value rises (or rises
// throughout, for an upturned range), and an invalid reading lies on the bottom edge as a reading
// below the range does, so the run's ends are the pixels of the column's least and greatest value
// and only those are mapped. With limit colours that holds for a column whose readings all lie
// over the upper limit, all under the lower one or all between them (valid), whose segments all
// take one colour; any other column goes reading by reading as a whole trace would.
void Painter::columnSegments(const std::vector<float>& list, int last, int width, bool toleranceColours,
                             TraceSegments& b) const
{
    const int* const column = columns().data() - v.FirstVisible;
    const float* const values = list.data();
    const LimitColours colourOf{static_cast<float>(v.UpperTolerance), static_cast<float>(v.LowerTolerance)};
    const std::vector<int>& starts = columnStarts();
    const auto pixel = [this](float value) { return yClamped(value); };
    ColumnRuns<float, decltype(pixel)> runs(b, width, pixel);
    bool joined = false;
    QPoint from;
    for (std::size_t g = 0; g + 1 < starts.size() && starts[g] <= last; ++g) {
        const int a = starts[g];
        const int z = std::min(starts[g + 1] - 1, last);
        const int x = column[a];
        // An invalid reading counts as the lowest value.
        float least = std::numeric_limits<float>::infinity();
        float greatest = -std::numeric_limits<float>::infinity();
        bool invalid = false;
        for (int i = a; i <= z; ++i) {
            const float value = values[i];
            const bool nan = value != value;
            const float ordered = nan ? -std::numeric_limits<float>::infinity() : value;
            invalid = invalid || nan;
            least = ordered < least ? ordered : least;
            greatest = ordered > greatest ? ordered : greatest;
        }
        if (joined) {
            const int colour = toleranceColours ? colourOf(values[a - 1], values[a]) : 0;
            b.lines[static_cast<std::size_t>(colour)].emplace_back(from, QPoint(x, yClamped(values[a])));
        }
        if (z > a) {
            int colour = 0;
            if (toleranceColours) {
                if (invalid)
                    colour = -1;
                else if (least > colourOf.upper)
                    colour = 1;
                else if (greatest > colourOf.upper)
                    colour = -1;
                else if (greatest < colourOf.lower)
                    colour = 2;
                else if (least < colourOf.lower)
                    colour = -1;
            }
            if (colour >= 0) {
                b.runs[static_cast<std::size_t>(colour)].push_back(
                    columnRun(x, width, yClamped(least), yClamped(greatest)));
            } else {
                auto ordered = [](float value) {
                    return value != value ? -std::numeric_limits<float>::infinity() : value;
                };
                for (int i = a + 1; i <= z; ++i)
                    runs.add(colourOf(values[i - 1], values[i]), x, ordered(values[i - 1]), ordered(values[i]));
                runs.flush();
            }
        }
        from = QPoint(x, yClamped(values[z]));
        joined = true;
    }
}

bool Painter::toleranceColoursOf(int index) const
{
    const auto k = static_cast<std::size_t>(index % 6);
    return v.ShowTolerance && (cs.SlotKind[k] == 0 || (cs.SlotKind[k] == 1 && cs.GetSelectedKind() == 1));
}

int Painter::traceWidth() const
{
    return std::max(style.GraphLineWidth, 1);
}

void Painter::trace(int index, const std::vector<float>& list, const QColor& colour)
{
    const int last = std::min(v.LastVisible, static_cast<int>(list.size()) - 1);
    if (v.FirstVisible > last)
        return;
    TraceSegments& b = directSegments();
    buildSegments(list, last, toleranceColoursOf(index), traceWidth(), false, b);
    drawSegments(b, colour, nullptr);
    flushRuns();  // the next trace reuses the segment buffers
}

bool Painter::keptTraceKey(int index, const std::vector<float>& list, TraceKey& key) const
{
    const int last = std::min(v.LastVisible, static_cast<int>(list.size()) - 1);
    if (v.FirstVisible > last)
        return false;
    const bool toleranceColours = toleranceColoursOf(index);
    const int width = traceWidth();
    key = TraceKey();
    key.data = list.data();
    key.size = list.size();
    key.first = v.FirstVisible;
    key.last = last;
    key.graphLow = v.GraphLow;
    key.graphHigh = v.GraphHigh;
    key.x0 = x0;
    key.plotW = plotW;
    key.top = top;
    key.bottom = bottom;
    key.toleranceColours = toleranceColours;
    if (toleranceColours) {
        key.upper = v.UpperTolerance;
        key.lower = v.LowerTolerance;
    }
    key.width = width;
    if (m_runWriter && m_runWriter->active() && width == 1)
        key.stampImage = m_runWriter->imageRect();
    return true;
}

void Painter::keptTraces(const std::array<const std::vector<float>*, 18>& lists,
                         std::array<const TraceSegments*, 18>& kept)
{
    TTimeGraphEnvelope::Traces& t = envelope->traces();
    struct Rebuild {
        std::size_t n;
        TraceKey key;
        bool whole;  // stamped with the lines learnt so far
    };
    std::array<Rebuild, 18> rebuilds;
    int count = 0;
    for (std::size_t n = 0; n < 18; ++n) {
        TraceKey key;
        if (!lists[n] || !keptTraceKey(static_cast<int>(n), *lists[n], key))
            continue;
        kept[n] = &t.segments[n];
        if (t.built[n] && t.keys[n] == key)
            continue;
        // Not kept until it is whole again, should building it throw.
        t.built[n] = false;
        rebuilds[static_cast<std::size_t>(count++)] = {n, key, true};
    }
    if (count == 0)
        return;
    // What the traces share is worked out before they are built side by side.
    columns();
    columnStarts();
    LinePixels& learnt = linePixels();
    TWorkerPool& pool = TWorkerPool::Shared();
    const bool together = count > 1 && pool.Threads() > 1;
    const auto build = [&](Rebuild& r, bool learn) {
        TraceSegments& segments = t.segments[r.n];
        buildSegments(*lists[r.n], r.key.last, r.key.toleranceColours, r.key.width, true, segments);
        if (!r.key.stampImage.isEmpty())
            r.whole = segments.stamp(r.key.stampImage, learnt, learn);
    };
    if (together)
        pool.Run(count, [&](int k) { build(rebuilds[static_cast<std::size_t>(k)], false); });
    else
        build(rebuilds[0], true);
    for (int k = 0; k < count; ++k) {
        Rebuild& r = rebuilds[static_cast<std::size_t>(k)];
        if (!together && k > 0)
            build(r, true);
        else if (!r.whole)
            t.segments[r.n].stamp(r.key.stampImage, learnt, true);  // learns the lines it lacked
        t.keys[r.n] = r.key;
        t.built[r.n] = true;
        t.generation[r.n] = ++t.builds;
        envelope->countRebuild();
    }
}

std::array<QColor, 3> Painter::coloursOf(const QColor& colour) const
{
    return {colour, style.OverTolerance, style.UnderTolerance};
}

void Painter::drawSegments(const TraceSegments& segments, const QColor& colour,
                           const std::vector<QRect>* visible) const
{
    const int width = traceWidth();
    const std::array<QColor, 3> colours = coloursOf(colour);
    for (std::size_t c = 0; c < 3; ++c) {
        const bool stamped = segments.stamped[c] && m_runWriter && m_runWriter->usable(colours[c], width);
        const std::vector<QRect>& runs =
            stamped ? (visible ? visible[c] : segments.pixels[c]) : segments.runs[c];
        static const std::vector<QLine> none;
        const std::vector<QLine>& lines = stamped ? none : segments.lines[c];
        if (!runs.empty() && m_runWriter && m_runWriter->usable(colours[c], width)) {
            m_runWriter->fill(runs, colours[c]);
        } else if (!runs.empty()) {
            flushRuns();
            p.setPen(Qt::NoPen);
            p.setBrush(colours[c]);
            p.drawRects(runs.data(), static_cast<int>(runs.size()));
        }
        if (!lines.empty()) {
            flushRuns();
            setPen(colours[c], width);
            p.drawLines(lines.data(), static_cast<int>(lines.size()));
        }
    }
}

// The traces overlap a lot (a dense recording paints most plot pixels two or three times), and
// only the last paint of a pixel shows. For the colours whose pixels are stored, this keeps per
// colour the pixels no later stored colour covers; what the engine draws in between (the comments,
// a colour drawn as lines) is painted over by that later colour just the same.
bool Painter::keepVisible(const std::array<const TraceSegments*, 18>& segments,
                          const std::array<QColor, 18>& colours)
{
    TTimeGraphEnvelope::Traces& t = envelope->traces();
    constexpr int Groups = TTimeGraphEnvelope::Traces::Groups;
    std::array<std::uint64_t, Groups> of{};
    const int width = traceWidth();
    for (std::size_t n = 0; n < 18; ++n) {
        if (!segments[n])
            continue;
        const std::array<QColor, 3> c3 = coloursOf(colours[n]);
        for (std::size_t c = 0; c < 3; ++c)
            if (segments[n]->stamped[c] && m_runWriter->usable(c3[c], width))
                of[n * 3 + c] = t.generation[n];
    }
    if (t.visibleKept && t.visibleOf == of)
        return true;
    if (t.lastOf != of) {
        t.lastOf = of;
        t.visibleKept = false;
        return false;
    }

    // Every stored pixel as a piece of a column, bucketed by column in drawing order.
    struct Piece {
        int top, bottom, group;
    };
    int left = INT_MAX, rightmost = INT_MIN;
    std::size_t pieces = 0;
    auto eachPiece = [&](auto&& f) {
        for (std::size_t g = 0; g < static_cast<std::size_t>(Groups); ++g) {
            if (!of[g])
                continue;
            for (const QRect& r : segments[g / 3]->pixels[g % 3])
                for (int x = r.left(); x <= r.right(); ++x)
                    f(x, r.top(), r.bottom(), static_cast<int>(g));
        }
    };
    eachPiece([&](int x, int, int, int) {
        left = std::min(left, x);
        rightmost = std::max(rightmost, x);
        ++pieces;
    });
    for (auto& v : t.visible)
        v.clear();
    t.visibleOf = of;
    t.visibleKept = true;
    if (pieces == 0)
        return true;
    std::vector<std::size_t> start(static_cast<std::size_t>(rightmost - left + 2), 0);
    eachPiece([&](int x, int, int, int) { ++start[static_cast<std::size_t>(x - left + 1)]; });
    for (std::size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<Piece> byColumn(pieces);
    std::vector<std::size_t> fillAt(start.begin(), start.end() - 1);
    eachPiece([&](int x, int top, int bottom, int g) {
        byColumn[fillAt[static_cast<std::size_t>(x - left)]++] = {top, bottom, g};
    });

    // Column by column, from the last paint back: each piece keeps what the covered stretches of
    // the later ones leave free.
    std::vector<std::pair<int, int>> covered, merged;
    for (int x = left; x <= rightmost; ++x) {
        const std::size_t from = start[static_cast<std::size_t>(x - left)];
        const std::size_t to = start[static_cast<std::size_t>(x - left + 1)];
        covered.clear();
        for (std::size_t i = to; i-- > from;) {
            const Piece& piece = byColumn[i];
            std::vector<QRect>& out = t.visible[static_cast<std::size_t>(piece.group)];
            int y = piece.top;
            for (const auto& [a, b] : covered) {
                if (b < y)
                    continue;
                if (a > piece.bottom)
                    break;
                if (a > y)
                    out.emplace_back(x, y, 1, a - y);
                y = std::max(y, b + 1);
                if (y > piece.bottom)
                    break;
            }
            if (y <= piece.bottom)
                out.emplace_back(x, y, 1, piece.bottom - y + 1);
            // Add the piece to the covered stretches, merging those it touches.
            merged.clear();
            std::pair<int, int> add{piece.top, piece.bottom};
            bool placed = false;
            for (const auto& c : covered) {
                if (c.second + 1 < add.first) {
                    merged.push_back(c);
                } else if (add.second + 1 < c.first) {
                    if (!placed)
                        merged.push_back(add);
                    placed = true;
                    merged.push_back(c);
                } else {
                    add = {std::min(add.first, c.first), std::max(add.second, c.second)};
                }
            }
            if (!placed)
                merged.push_back(add);
            covered.swap(merged);
        }
    }
    return true;
}

void Painter::traces()
{
    // The traces lie inside the plot horizontally, so the plain rectangle below the strip clips
    // them as the excluded strip would, at the raster engine's fast path.
    RunWriter writer(p, QRect(0, top, W, H - top), callerClips);
    m_runWriter = &writer;
    // Traces 0..17 in drawing order: the averages of slots 1..6, the minimums, the maximums.
    auto listOf = [this](int index) -> const std::vector<float>* {
        const TChannel* c = cs.GetChannel(index % 6 + 1);
        const auto k = static_cast<std::size_t>(index % 6);
        const int kind = index / 6;
        if (!c || !(kind == 0 ? v.ShowAvg : kind == 1 ? v.ShowMin : v.ShowMax)[k])
            return nullptr;
        return kind == 0 ? &c->Average : kind == 1 ? &c->Minimum : &c->Maximum;
    };
    std::array<QColor, 18> colours;
    for (std::size_t k = 0; k < 6; ++k) {
        colours[k] = style.AvgColour[k];
        colours[k + 6] = style.MinColour[k];
        colours[k + 12] = style.MaxColour[k];
    }
    std::array<const TraceSegments*, 18> kept{};
    const std::vector<QRect>* visible = nullptr;
    if (envelope) {
        std::array<const std::vector<float>*, 18> lists{};
        for (int index = 0; index < 18; ++index)
            lists[static_cast<std::size_t>(index)] = listOf(index);
        keptTraces(lists, kept);
        if (writer.active() && keepVisible(kept, colours))
            visible = envelope->traces().visible.data();
    }
    auto draw = [&](int index) {
        const auto n = static_cast<std::size_t>(index);
        if (envelope) {
            if (kept[n])
                drawSegments(*kept[n], colours[n], visible ? visible + 3 * n : nullptr);
        } else if (const std::vector<float>* list = listOf(index)) {
            trace(index, *list, colours[n]);
        }
    };
    p.save();
    p.setClipRect(0, top, W, H - top, Qt::IntersectClip);
    for (int index = 0; index < 6; ++index)
        draw(index);
    flushRuns();
    p.restore();
    if (v.ShowComments)
        comments();
    p.save();
    p.setClipRect(0, top, W, H - top, Qt::IntersectClip);
    for (int index = 6; index < 18; ++index)
        draw(index);
    flushRuns();
    p.restore();
    m_runWriter = nullptr;
}

void Painter::comments()
{
    const TChannel* c = cs.GetChannel1();
    if (!c)
        return;
    const std::vector<float>& avg = c->Average;
    const int last = std::min({v.LastVisible, static_cast<int>(avg.size()) - 1, TComments::Capacity - 1});
    p.setPen(Qt::black);
    for (int i = std::max(v.FirstVisible, 0); i <= last; ++i) {
        const QString& comment = rec.Comments[i + 1];
        if (comment.isEmpty() || comment == style.AnomalyComment)
            continue;
        const auto u = static_cast<std::size_t>(i);
        const bool rising = i >= 2 && avg[u - 1] < avg[u];
        text(x(i), rising ? y(avg[u]) : y(avg[u]) - TH, comment);
    }
}

void Painter::timeLabels(int d)
{
    p.setPen(Qt::black);
    text(x0, bottom, timeLabel(v.FirstVisible, true));
    text(x0, bottom + TH, timeLabel(v.FirstVisible, false));
    const int labelWidth = p.fontMetrics().horizontalAdvance(QStringLiteral("XX/XX/XXXXxx "));
    const int step = RoundHalfEven(static_cast<double>(v.LastVisible - v.FirstVisible) / d);
    const QColor grey(128, 128, 128);
    for (int k = 1; k <= d; ++k) {
        const int r = step * k + v.FirstVisible;
        if (RoundHalfEven((r - v.FirstVisible) * Sx) + labelWidth >= plotW)
            continue;
        setPen(grey, style.ScaleLineWidth);
        line(x(r), bottom, x(r), bottom + TH);
        p.setPen(Qt::black);
        text(x(r) + 2, bottom, timeLabel(r, true));
        text(x(r) + 2, bottom + TH, timeLabel(r, false));
    }
    text(x(v.LastVisible), bottom, timeLabel(v.LastVisible, true));
    text(x(v.LastVisible), bottom + TH, timeLabel(v.LastVisible, false));
}

void Painter::toleranceLines()
{
    const QString unit = Translate(cs.GetSelectedKind() == 1 ? TEXT_NOOP("A") : TEXT_NOOP("V"));
    auto percent = [this](int limit) {
        const double deviation = 100.0 * (limit - v.Nominal) / v.Nominal;
        return (limit > v.Nominal ? QStringLiteral("+") : QString())
               + FormatValue(RoundHalfEven(deviation * 2) / 2.0, v.ValueFormat) + QStringLiteral("% ");
    };
    const int unitX = right + 2 + p.fontMetrics().horizontalAdvance(QStringLiteral("XXXVXX "));

    const int uy = y(v.UpperTolerance);
    setPen(v.DraggingUpper ? style.Locked : style.Tolerance, style.ToleranceLineWidth);
    if (top <= uy && uy <= bottom)
        line(x0, uy, W, uy);
    const int yl = uy - p.fontMetrics().height();
    if (yl - 2 < bottom && yl + 2 > top) {
        setFontPoints(labelPoints());
        text(unitX, yl, QString::number(v.UpperTolerance) + unit + Translate("UT"));
        if (v.Nominal > 0)
            text(right + 2, uy - TH, percent(v.UpperTolerance), Align::Right);
        setFontPoints(8);
    }

    const int ly = y(v.LowerTolerance);
    setPen(v.DraggingLower ? style.Locked : style.Tolerance, style.ToleranceLineWidth);
    if (top <= ly && ly <= bottom)
        line(x0, ly, W, ly);
    if (ly + TH < bottom && ly - TH > top) {
        setFontPoints(labelPoints());
        text(unitX, ly, QString::number(v.LowerTolerance) + unit + Translate("LT"));
        if (v.Nominal > 0)
            text(right - 2, ly, percent(v.LowerTolerance), Align::Right);
        setFontPoints(8);
    }
}

void Painter::nominalLine()
{
    setPen(style.Nominal, style.NominalLineWidth);
    const int ny = y(v.Nominal);
    if (!(top < ny && ny < bottom))
        return;
    line(x0, ny, W, ny);
    // The nominal is a voltage wherever the recording has one, so its letter is that of the first
    // voltage slot (on a voltage-and-current logger slot 1 can be a current).
    const TChannel* c = nullptr;
    for (int slot = 1; slot <= 6 && !c; ++slot) {
        if (cs.SlotKind[static_cast<std::size_t>(slot - 1)] == 0)
            c = cs.GetChannel(slot);
    }
    if (!c)
        c = cs.GetChannel1();
    setFontPoints(labelPoints());
    text(right + 4, ny - TH,
         QString::number(v.Nominal) + (c ? c->CaptionLetter() : QString()) + Translate("nom"));
    setFontPoints(8);
}

void Painter::markers()
{
    int highest = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        if (cs.GetChannel(slot) && v.ShowAvg[static_cast<std::size_t>(slot - 1)])
            highest = slot;
    }
    const int h = highest > 0 ? TH * (highest + 1) : TH * 7;
    int readoutTop = bottom - h - 2;
    if (top < lowerEdge && lowerEdge + h < bottom)
        readoutTop = lowerEdge;
    else if (lowerEdge <= top)
        readoutTop = top;

    p.setBrush(Qt::white);
    const int i1 = v.Marker1Row - 1;
    if (v.ShowMarker1 && v.FirstVisible <= i1 && i1 <= v.LastVisible)
        marker(i1, QStringLiteral("1"), readoutTop);
    const int i2 = v.Marker2Row - 1;
    const double offset = (i2 - v.FirstVisible) * Sx;
    if (v.ShowMarker2 && offset >= 0 && offset < plotW)
        marker(i2, QStringLiteral("2"), readoutTop);
}

void Painter::marker(int index, const QString& number, int readoutTop)
{
    const int mx = x(index);
    setPen(style.Markers, style.NominalLineWidth);
    line(mx, top + TH, mx, bottom);
    p.setPen(Qt::black);
    text(mx - p.fontMetrics().horizontalAdvance(QStringLiteral("1")) / 2, top + 1, number);
    for (int slot = 1; slot <= 6; ++slot) {
        const TChannel* c = cs.GetChannel(slot);
        if (!c || !v.ShowAvg[static_cast<std::size_t>(slot - 1)] || index >= static_cast<int>(c->Average.size()))
            continue;
        const QString readout = c->CaptionLetter() + c->NumberText() + Translate("avg") + c->UnitSuffix() + QLatin1Char(' ')
                                + FormatValue(c->Average[static_cast<std::size_t>(index)], v.ValueFormat) + c->UnitLetter();
        text(mx + 2, readoutTop + TH * slot, readout);
    }
}

}  // namespace

int DrawTimeGraph(QPainter& painter, int width, int height, const TGraphMargins& margins, bool printing,
                  const TTimeGraphView& view, const TVarilog& recording, const TTimeGraphStyle& style,
                  TTimeGraphEnvelope* envelope)
{
    if (!view.PaintEnabled)
        return 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Painter graph(painter, width, height, margins, printing, view, recording, style);
    graph.callerClips = painter.hasClipping();
    graph.envelope = envelope;
    const int step = graph.run();
    painter.restore();
    return step;
}

QString YAxisTitle(int selectedKind)
{
    QString title;
    if (selectedKind == 1)
        title = Translate("Amps");
    else if (selectedKind == 2)
        title = Translate("Volts/Amps");
    else
        title = Translate("Volts");
    return title;
}

void DrawYAxisTitle(QPainter& painter, int height, const QString& whole)
{
    const QFontMetrics fm = painter.fontMetrics();
    const int cx = fm.horizontalAdvance(QStringLiteral("XX"));
    const int lineHeight = std::max(1, fm.height());
    // The whole title where the axis is long enough; a shorter axis shows its start and an ellipsis.
    QString title = whole;
    const int fit = std::max(1, height / lineHeight);
    if (title.size() > fit)
        title = title.left(fit - 1) + QChar(0x2026);
    const int L = static_cast<int>(title.size());
    // Centred on the box's middle, so that a title of an odd length keeps its last letter inside.
    const int top = (height - L * lineHeight) / 2;
    for (int k = 1; k <= L; ++k) {
        const QString ch = title.mid(k - 1, 1);
        const int ty = top + (k - 1) * lineHeight;
        painter.drawText(cx - fm.horizontalAdvance(ch) / 2, ty + fm.ascent(), ch);
    }
}
