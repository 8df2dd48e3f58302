// The time graph drawn through a kept envelope must be the picture that mapping every reading in
// the same paint gives, pixel for pixel, whatever the range, limits, gaps and target.
#include "viewer/TimeGraphPainter.h"

#include "common/SystemSettings.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr int Readings = 6000;

// Where two pictures first differ, for the failure message.
std::string firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return "size or format";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name())
                    .toStdString();
    return "none";
}

// What the graph is painted on.
struct Target {
    QImage::Format format = QImage::Format_RGB32;
    bool printing = false;
    bool clipped = false;  // the caller clips the painter itself
};

class TimeGraphEnvelopeTest : public ::testing::Test {
public:
    TimeGraphEnvelopeTest() { reset(); }

    void reset()
    {
        rec = fixture::MakeRecording(6, {4, 5, 6});
        // Voltages around 230 that cross both limits now and then, noisy enough that a column
        // of a zoomed-out graph holds a tall run, and currents around 100.
        for (int k = 1; k <= 6; ++k) {
            std::vector<float> mins, avgs, maxs;
            const float centre = k <= 3 ? 230.0f : 100.0f;
            for (int n = 0; n < Readings; ++n) {
                const float avg = centre + 14.0f * std::sin(n * 0.003f + k) + 4.0f * std::sin(n * 0.37f * k);
                mins.push_back(avg - 3.0f - static_cast<float>(n % 7));
                avgs.push_back(avg);
                maxs.push_back(avg + 2.0f + static_cast<float>(n % 5));
            }
            fixture::SetReadings(rec->Channel(k), mins, avgs, maxs);
        }
        view = TTimeGraphView();
        view.PaintEnabled = true;
        view.ValueFormat = "0.0";
        view.LastVisible = Readings - 1;
        view.GraphLow = 80;
        view.GraphHigh = 260;
        view.Nominal = 230;
        view.UpperTolerance = 240;
        view.LowerTolerance = 220;
        view.Marker1Row = 1200;
        view.Marker2Row = 4100;
        view.ShowAvg.fill(true);
        view.ShowMin.fill(true);
        view.ShowMax.fill(true);
        t.settings = TSystemSettings();
        t.settings.OverTolerance = 0x000000FF;
        t.settings.UnderTolerance = 0x00FF00FF;
        width = 1200;
        height = 700;
    }

    QImage paint(TTimeGraphEnvelope* envelope, const Target& target = {})
    {
        QImage image(width, height, target.format);
        image.fill(QColor(250, 0, 250));  // not white: what the paint leaves out must show
        QPainter p(&image);
        if (target.clipped)
            p.setClipRect(0, 0, width - 30, height);
        const TGraphMargins margins = ScreenGraphMargins(p.fontMetrics(), rec->FullScale);
        DrawTimeGraph(p, width, height, margins, target.printing, view, *rec, TimeGraphStyleFrom(t.settings), envelope);
        return image;
    }

    // Paints through `envelope` and directly, and says where the two differ.
    void expectSame(TTimeGraphEnvelope& envelope, const Target& target = {})
    {
        const QImage direct = paint(nullptr, target);
        const QImage kept = paint(&envelope, target);
        EXPECT_TRUE(kept == direct) << firstDifference(kept, direct);
    }

    TestContext t;
    std::unique_ptr<TVarilog> rec;
    TTimeGraphView view;
    int width = 1200;
    int height = 700;
};

TEST_F(TimeGraphEnvelopeTest, SamePictureAsMappingEveryReading)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::function<void(TimeGraphEnvelopeTest&)> setUp;
    } const cases[] = {
        {"whole recording, several readings per column", [](auto&) {}},
        {"zoomed in below one reading per column",
         [](auto& f) {
             f.view.FirstVisible = 2000;
             f.view.LastVisible = 2300;
         }},
        {"a few readings, long lines",
         [](auto& f) {
             f.view.FirstVisible = 10;
             f.view.LastVisible = 17;
         }},
        {"about one reading per column",
         [](auto& f) {
             f.view.FirstVisible = 100;
             f.view.LastVisible = 100 + f.width - 170;
         }},
        {"gaps and invalid readings",
         [nan, inf](auto& f) {
             std::vector<float>& avg = f.rec->Channel(1).Average;
             for (int n = 300; n < 420; ++n)
                 avg[static_cast<std::size_t>(n)] = 0.0f;  // a gap: below the range, on the bottom edge
             avg[500] = nan;
             avg[501] = inf;
             avg[502] = -inf;
             avg[503] = 3e38f;
             f.rec->Channel(2).Maximum.resize(Readings / 2);  // a list shorter than the others
             f.rec->Channel(3).Minimum.assign(Readings, 1e9f);  // far above the plot
             f.view.FirstVisible = 250;
             f.view.LastVisible = 900;
         }},
        {"limits off",
         [](auto& f) { f.view.ShowTolerance = false; }},
        {"readings on the limits, invalid ones among readings over and under them",
         [nan, inf](auto& f) {
             std::vector<float>& avg = f.rec->Channel(1).Average;
             for (std::size_t n = 0; n < avg.size(); n += 3)
                 avg[n] = n % 2 ? 240.0f : 220.0f;
             std::vector<float>& max = f.rec->Channel(2).Maximum;
             for (std::size_t n = 0; n < max.size(); n += 40) {
                 max[n] = nan;
                 max[n + 1] = 250.0f;
                 max[n + 2] = 210.0f;
             }
             f.rec->Channel(3).Minimum[1000] = -inf;
             f.rec->Channel(3).Minimum[1001] = inf;
         }},
        {"lower limit above the upper",
         [](auto& f) {
             f.view.UpperTolerance = 225;
             f.view.LowerTolerance = 235;
         }},
        {"narrow limits on currents only",
         [](auto& f) {
             f.rec->ChannelSettings.SlotEnabled = {false, false, false, true, true, true};
             f.view.UpperTolerance = 102;
             f.view.LowerTolerance = 98;
         }},
        {"markers and comments off, no averages",
         [](auto& f) {
             f.view.ShowMarker1 = false;
             f.view.ShowMarker2 = false;
             f.view.ShowComments = false;
             f.view.ShowAvg.fill(false);
         }},
        {"comments between the traces",
         [](auto& f) {
             f.rec->Comments.Set(1300, "Breaker tripped");
             f.rec->Comments.Set(1310, "Back on");
         }},
        {"vertical range cutting the traces",
         [](auto& f) {
             f.view.GraphLow = 225;
             f.view.GraphHigh = 235;
         }},
        {"thick pen",
         [](auto& f) { f.t.settings.GraphLineWidth = 3; }},
        {"small plot",
         [](auto& f) {
             f.width = 260;
             f.height = 140;
         }},
    };
    const Target targets[] = {
        {},
        {QImage::Format_RGB888, true, false},  // the report's bitmap
        {QImage::Format_ARGB32_Premultiplied, false, false},
        {QImage::Format_RGB32, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setUp(*this);
        for (const Target& target : targets) {
            SCOPED_TRACE(target.format);
            SCOPED_TRACE(target.printing ? "printing" : target.clipped ? "caller clips" : "screen");
            TTimeGraphEnvelope envelope;
            expectSame(envelope, target);  // a first paint only draws every trace
            expectSame(envelope, target);  // the second one finds the same traces and keeps more
            expectSame(envelope, target);  // the third draws from what the second kept
        }
    }
}

// A trace in one colour is drawn from each column's least and greatest reading; with limits
// shown that no reading crosses (and whose lines and labels lie off the plot) the same traces go
// reading by reading, and the pictures must match.
TEST_F(TimeGraphEnvelopeTest, ColumnsDrawWhatReadingByReadingDraws)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        int first, last;
    } const cases[] = {{"whole recording", 0, Readings - 1}, {"one reading a column or less", 2000, 2300},
                       {"long lines", 10, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        std::vector<float>& avg = rec->Channel(1).Average;
        // Invalid readings, and readings far outside the plot but inside the limits.
        avg[20] = nan;
        avg[21] = 90000.0f;
        avg[2100] = -90000.0f;
        avg[2101] = nan;
        avg[4000] = nan;
        rec->Channel(4).Minimum.assign(Readings, 50000.0f);
        view.FirstVisible = c.first;
        view.LastVisible = c.last;
        view.UpperTolerance = 100000;
        view.LowerTolerance = -100000;
        view.ShowTolerance = true;
        const QImage byReading = paint(nullptr);
        view.ShowTolerance = false;
        const QImage byColumn = paint(nullptr);
        EXPECT_TRUE(byColumn == byReading) << firstDifference(byColumn, byReading);
    }
}

TEST_F(TimeGraphEnvelopeTest, RebuiltOnlyWhenWhatATraceFollowsChanges)
{
    TTimeGraphEnvelope envelope;
    expectSame(envelope);
    EXPECT_EQ(envelope.Rebuilds(), 18);

    // Markers, the nominal and the colours do not move a trace.
    view.Marker1Row = 3000;
    view.Nominal = 231;
    t.settings.OverTolerance = 0x00000080;
    expectSame(envelope);
    EXPECT_EQ(envelope.Rebuilds(), 18);

    struct Step {
        const char* name;
        std::function<void(TimeGraphEnvelopeTest&, TTimeGraphEnvelope&)> change;
        int rebuilt;  // -1: not counted
    } const steps[] = {
        // Only the nine voltage traces take the tolerance colours on a mixed recording.
        {"upper limit", [](auto& f, auto&) { f.view.UpperTolerance = 238; }, 9},
        {"lower limit", [](auto& f, auto&) { f.view.LowerTolerance = 219; }, 9},
        {"limits hidden", [](auto& f, auto&) { f.view.ShowTolerance = false; }, 9},
        {"limits moved while hidden", [](auto& f, auto&) { f.view.UpperTolerance = 245; }, 0},
        {"limits shown", [](auto& f, auto&) { f.view.ShowTolerance = true; }, 9},
        {"scrolled",
         [](auto& f, auto&) {
             f.view.FirstVisible = 10;
             f.view.LastVisible = 3010;
         },
         18},
        {"vertical range", [](auto& f, auto&) { f.view.GraphHigh = 270; }, 18},
        {"plot width", [](auto& f, auto&) { f.width = 1100; }, 18},
        {"plot height", [](auto& f, auto&) { f.height = 650; }, 18},
        {"nothing", [](auto&, auto&) {}, 0},
        // What lies under the traces, kept as a picture, follows these too.
        {"band edges",
         [](auto& f, auto&) {
             f.t.settings.PlusNominal = 6;
             f.t.settings.MinusNominal = 8;
         },
         0},
        {"band colour", [](auto& f, auto&) { f.t.settings.NominalBand = 0x00C0FFC0; }, 0},
        {"band hidden", [](auto& f, auto&) { f.t.settings.ShowYellowEN50160RegionOnDisplay = false; }, 0},
        {"grid lines", [](auto& f, auto&) { f.t.settings.ScaleLineWidth = 2; }, 0},
        {"a list grown", [](auto& f, auto&) { f.rec->Channel(2).Average.push_back(230.0f); }, 1},
        // Nothing in the lists tells of a change in place: the owner clears the envelope.
        {"readings replaced in place",
         [](auto& f, auto& e) {
             f.rec->Channel(1).Average.assign(Readings, 231.0f);
             e.Clear();
         },
         18},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const int before = envelope.Rebuilds();
        s.change(*this, envelope);
        expectSame(envelope);
        if (s.rebuilt >= 0) {
            EXPECT_EQ(envelope.Rebuilds() - before, s.rebuilt);
        }
    }
}

// Frames a user makes to and fro (a scroll, a zoom, the vertical range...), each painted through
// the envelope the window keeps, from what earlier frames left in it.
TEST_F(TimeGraphEnvelopeTest, FramesToAndFroAsTheDirectPainter)
{
    struct Move {
        const char* name;
        std::function<void(TimeGraphEnvelopeTest&, TTimeGraphEnvelope&, bool)> frame;  // odd frame or even
    } const moves[] = {
        {"scroll",
         [](auto& f, auto&, bool odd) {
             f.view.FirstVisible = odd ? 3000 : 0;
             f.view.LastVisible = f.view.FirstVisible + 2999;
         }},
        {"zoom",
         [](auto& f, auto&, bool odd) {
             f.view.FirstVisible = odd ? 1500 : 0;
             f.view.LastVisible = odd ? 4499 : Readings - 1;
         }},
        {"vertical range", [](auto& f, auto&, bool odd) { f.view.GraphHigh = odd ? 270 : 260; }},
        {"upper limit", [](auto& f, auto&, bool odd) { f.view.UpperTolerance = odd ? 241 : 240; }},
        {"scroll and band edges",
         [](auto& f, auto&, bool odd) {
             f.view.FirstVisible = odd ? 100 : 0;
             f.t.settings.PlusNominal = odd ? 6 : 10;
         }},
        {"scroll, then the grid lines",
         [](auto& f, auto&, bool odd) {
             f.view.FirstVisible = odd ? 100 : 0;
             if (f.view.Marker1Row++ > 1203)
                 f.t.settings.ScaleLineWidth = 2;
         }},
        {"scroll, readings replaced in place",
         [](auto& f, auto& e, bool odd) {
             f.view.FirstVisible = odd ? 100 : 0;
             f.rec->Channel(4).Average.assign(Readings, odd ? 232.0f : 228.0f);
             e.Clear();
         }},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.name);
        reset();
        TTimeGraphEnvelope envelope;
        for (int n = 0; n < 7; ++n) {
            SCOPED_TRACE(n);
            m.frame(*this, envelope, n % 2 == 1);
            expectSame(envelope);
        }
    }
}

}  // namespace
