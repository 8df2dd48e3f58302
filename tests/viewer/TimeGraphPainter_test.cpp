#include "viewer/TimeGraphPainter.h"

#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/RecordingFixture.h"
#include "tests/viewer/RecordingPaintDevice.h"
#include "viewer/ChannelStatistics.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <climits>
#include <limits>

namespace {

constexpr int Width = 800;
constexpr int Height = 400;

// A one-slot voltage recording of ten readings shown whole on 200 .. 260.
class TimeGraphPainterTest : public ::testing::Test {
protected:
    TimeGraphPainterTest() : rec(fixture::MakeRecording(1))
    {
        fixture::SetReadings(rec->Channel(1), {230, 235, 245, 238, 231, 150, 230, 215, 230, 230});
        view.PaintEnabled = true;
        view.ValueFormat = "0.0";
        view.LastVisible = 9;
        view.GraphLow = 200;
        view.GraphHigh = 260;
        view.Nominal = 230;
        view.UpperTolerance = 240;
        view.LowerTolerance = 220;
        view.Marker1Row = 4;
        view.Marker2Row = 7;
        view.ShowAvg[0] = true;
        t.settings.VoltageOK[0] = 0x00008000;      // green
        t.settings.OverTolerance = 0x000000FF;     // red
        t.settings.UnderTolerance = 0x00FF00FF;    // magenta
        t.settings.Vertical_Lines = 0x0000FF00;
    }

    TTimeGraphStyle style() const { return TimeGraphStyleFrom(t.settings); }

    // Paints on the recording device with fixed margins.
    RecordingPaintEngine& record(bool printing = false)
    {
        device = std::make_unique<RecordingPaintDevice>(Width, Height);
        QPainter p(device.get());
        gridStep = DrawTimeGraph(p, Width, Height, margins, printing, view, *rec, style());
        return device->engine;
    }

    QImage paint()
    {
        QImage image(Width, Height, QImage::Format_RGB32);
        QPainter p(&image);
        gridStep = DrawTimeGraph(p, Width, Height, margins, false, view, *rec, style());
        return image;
    }

    int x(int i) const
    {
        const double sx = (Width - margins.Left - margins.Right) / static_cast<double>(view.LastVisible - view.FirstVisible);
        return margins.Left + static_cast<int>(std::nearbyint((i - view.FirstVisible) * sx));
    }
    int y(double v) const
    {
        const int bottom = Height - margins.Bottom;
        return bottom - static_cast<int>(std::nearbyint((v - view.GraphLow) * (bottom - margins.Top) / 60.0));
    }

    TestContext t;
    std::unique_ptr<TVarilog> rec;
    TTimeGraphView view;
    TGraphMargins margins{40, 20, 90, 40};  // plot 40..710 wide (9 readings, 670 / 9 px), 20..360 high
    std::unique_ptr<RecordingPaintDevice> device;
    int gridStep = 0;
};

TEST_F(TimeGraphPainterTest, SegmentsTakeTheToleranceColours)
{
    margins = {40, 20, 85, 40};  // 675 px: 75 px per reading
    const QImage image = paint();
    // The colour of the trace half-way along the segment from reading i to i + 1, from a and b.
    auto at = [&](int i, double a, double b) {
        const int px = x(i) + 37;
        const int py = y((a + b) / 2);
        for (int dy = -2; dy <= 2; ++dy) {
            const QString c = QColor(image.pixel(px, py + dy)).name();
            if (c == "#008000" || c == "#ff0000" || c == "#ff00ff")
                return c;
        }
        return QString("none");
    };
    EXPECT_EQ(at(0, 230, 235), "#008000");  // inside the lines
    EXPECT_EQ(at(2, 245, 238), "#ff0000");  // one end above the upper line
    EXPECT_EQ(at(6, 230, 215), "#ff00ff");  // one end below the lower line
    EXPECT_EQ(at(7, 215, 230), "#ff00ff");
}

TEST_F(TimeGraphPainterTest, ReadingsBelowTheRangeLieOnTheBottomEdge)
{
    RecordingPaintEngine& e = record();
    const int bottom = Height - margins.Bottom;
    bool found = false;
    for (const auto& l : e.lines)
        found = found || (l.line.p2() == QPoint(x(5), bottom) && l.line.p1().y() == y(231));
    EXPECT_TRUE(found);
}

TEST_F(TimeGraphPainterTest, HugeReadingsRunOffTheTopWithoutLeavingTheCoordinates)
{
    fixture::SetReadings(rec->Channel(1), {230, 1e30f, 230, std::numeric_limits<float>::infinity(), 230, 3e38f,
                                           230, 230, 230, 230});
    RecordingPaintEngine& e = record();
    int highest = Height;
    for (const auto& l : e.lines) {
        for (const QPoint& p : {l.line.p1(), l.line.p2()}) {
            EXPECT_LT(std::abs(p.y()), 1 << 24) << p.x() << "," << p.y();
            highest = std::min(highest, p.y());
        }
    }
    EXPECT_LT(highest, margins.Top);  // the huge readings still go above the plot
}

TEST_F(TimeGraphPainterTest, TheNominalLabelTakesTheLetterOfTheFirstVoltageSlot)
{
    struct Case {
        int slotCount;
        std::vector<int> currents;
        const char* label;
    } const cases[] = {
        {6, {1, 2, 3}, "230Lnom"},  // a six-channel voltage-and-current logger: currents first
        {3, {}, "230Lnom"},
        {3, {1, 2, 3}, "230Anom"},  // no voltage at all: slot 1's letter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rec = fixture::MakeRecording(c.slotCount, c.currents);
        for (int k = 1; k <= c.slotCount; ++k)
            fixture::SetReadings(rec->Channel(k), {230, 235, 245, 238, 231, 150, 230, 215, 230, 230});
        RecordingPaintEngine& e = record();
        EXPECT_TRUE(e.findText(c.label));
    }
}

TEST_F(TimeGraphPainterTest, LabelsOfLinesBandAndMarkers)
{
    RecordingPaintEngine& e = record();
    EXPECT_TRUE(e.findText("240VUT"));
    EXPECT_TRUE(e.findText("220VLT"));
    // 240 is 4.35% above 230; to the nearest half percent 4.5.
    EXPECT_TRUE(e.findText("+4.5% "));
    EXPECT_TRUE(e.findText("-4.5% "));
    EXPECT_TRUE(e.findText("230Lnom"));
    EXPECT_TRUE(e.findText("+10%"));
    EXPECT_TRUE(e.findText("-10%"));
    EXPECT_TRUE(e.findText("100%"));
    EXPECT_TRUE(e.findText("L1avg 238.0V"));  // marker 1 on row 4
    EXPECT_TRUE(e.findText("L1avg 230.0V"));  // marker 2 on row 7
    // Marker 1's line runs from one text height below the top to the bottom.
    bool markerLine = false;
    for (const auto& l : e.lines)
        markerLine = markerLine || (l.colour == QColor(0, 255, 0) && l.line.x1() == x(3) && l.line.y2() == Height - margins.Bottom);
    EXPECT_TRUE(markerLine);
}

TEST_F(TimeGraphPainterTest, ValueGridStepsAndLabels)
{
    RecordingPaintEngine& e = record();
    EXPECT_EQ(gridStep, 5);
    for (const char* label : {"200", "205", "230", "255", "260"})
        EXPECT_TRUE(e.findText(label)) << label;

    // Below zero there are lines but no labels; the lowest label is 0.
    view.GraphLow = -10;
    view.GraphHigh = 50;
    RecordingPaintEngine& low = record();
    EXPECT_TRUE(low.findText("0"));
    EXPECT_FALSE(low.findText("-5"));
    EXPECT_FALSE(low.findText("-10"));
}

TEST_F(TimeGraphPainterTest, TimeDivisionsNeverExceedTheReadings)
{
    auto gridLines = [](const RecordingPaintEngine& e, int top, int bottom) {
        int n = 0;
        for (const auto& l : e.lines)
            n += l.colour == QColor(192, 192, 192) && l.line.x1() == l.line.x2() && l.line.y1() == top && l.line.y2() == bottom;
        return n;
    };
    const int bottom = Height - margins.Bottom;
    // Five readings on a plot wide enough for more: five divisions, a reading apart; the fourth
    // lies on the right edge and the fifth past it, so three lines.
    fixture::SetReadings(rec->Channel(1), {230, 231, 232, 233, 234});
    view.LastVisible = 4;
    view.Marker2Row = 2;
    EXPECT_EQ(gridLines(record(), margins.Top, bottom), 3);
    // A plot too narrow for two labels has one division, which lands on the right edge: no line.
    margins.Right = Width - margins.Left - 100;
    EXPECT_EQ(gridLines(record(), margins.Top, bottom), 0);
}

TEST_F(TimeGraphPainterTest, DateAndTimeLabels)
{
    RecordingPaintEngine& e = record();
    const auto* first = e.findText("00:00:00");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->baseline.x(), margins.Left);
    const auto* last = e.findText("01:30:00");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->baseline.x(), x(9));
    EXPECT_TRUE(e.findText("01/06/2026"));
}

TEST_F(TimeGraphPainterTest, CommentsAboveOrBelowTheTrace)
{
    t.settings.CommentOutOfToleranceValuesString = "Anomalous Value";
    rec->Comments.Set(3, "Rising");   // reading 2: the average rose, the text hangs below the point
    rec->Comments.Set(4, "Falling");  // reading 3: above the point
    rec->Comments.Set(5, "Anomalous Value");
    RecordingPaintEngine& e = record();
    const auto* rising = e.findText("Rising");
    const auto* falling = e.findText("Falling");
    ASSERT_TRUE(rising && falling);
    EXPECT_EQ(rising->baseline.x(), x(2));
    EXPECT_GT(rising->baseline.y() - y(245), falling->baseline.y() - y(238));
    EXPECT_FALSE(e.findText("Anomalous Value"));

    view.ShowComments = false;
    EXPECT_FALSE(record().findText("Rising"));
}

TEST_F(TimeGraphPainterTest, MarkersByIndexAndByPixel)
{
    view.Marker1Row = 10;
    view.Marker2Row = 10;  // on the right edge itself: outside by the pixel test
    RecordingPaintEngine& e = record();
    EXPECT_TRUE(e.findText("1"));
    EXPECT_FALSE(e.findText("2"));

    view.FirstVisible = 5;
    view.Marker1Row = 2;
    view.Marker2Row = 7;
    RecordingPaintEngine& shifted = record();
    EXPECT_FALSE(shifted.findText("1"));
    EXPECT_TRUE(shifted.findText("2"));
}

TEST_F(TimeGraphPainterTest, BandEdgesAndZeroNominal)
{
    view.Nominal = 250;  // upper edge 275 lies above the plot: no label, band from one below the top
    RecordingPaintEngine& e = record();
    EXPECT_FALSE(e.findText("+10%"));
    EXPECT_TRUE(e.findText("-10%"));
    bool band = false;
    for (const auto& r : e.rects)
        band = band || (r.brush == ColorFromTColor(t.settings.NominalBand) && r.rect.top() == margins.Top + 1
                        && r.rect.bottom() + 2 == y(225));  // outlined: the pen covers one more row
    EXPECT_TRUE(band);

    // A band edge percentage far beyond any plot still clamps the band to the top.
    t.settings.PlusNominal = INT_MAX;
    RecordingPaintEngine& wide = record();
    EXPECT_FALSE(wide.findText(QStringLiteral("+%1%").arg(INT_MAX)));
    t.settings.PlusNominal = 10;

    view.Nominal = 0;
    view.GraphLow = -10;
    RecordingPaintEngine& zero = record();
    EXPECT_TRUE(zero.findText("0Lnom"));
    for (const auto& text : zero.texts)
        EXPECT_FALSE(text.text.endsWith("% ")) << text.text.toStdString();
}

TEST_F(TimeGraphPainterTest, EmptyRangesDrawOnlyTheFrame)
{
    view.LastVisible = view.FirstVisible;
    RecordingPaintEngine& e = record();
    EXPECT_TRUE(e.lines.empty());
    EXPECT_TRUE(e.texts.empty());
    ASSERT_EQ(e.rects.size(), 2u);  // background and frame
    EXPECT_EQ(e.rects[1].brush, QColor(Qt::white));

    view.LastVisible = 9;
    view.GraphHigh = view.GraphLow;
    EXPECT_TRUE(record().texts.empty());

    rec->Channel(1).ValidCount = 0;
    EXPECT_EQ(record().rects.size(), 1u);  // the background alone
}

TEST_F(TimeGraphPainterTest, ReportPaintHasDashedGridAndNoBackground)
{
    RecordingPaintEngine& e = record(true);
    for (const auto& r : e.rects)
        EXPECT_NE(r.brush, TimeGraphBackground());
    bool dashed = false;
    for (const auto& l : e.lines)
        dashed = dashed || (l.colour == QColor(192, 192, 192) && l.style == Qt::DashLine);
    EXPECT_TRUE(dashed);
}

TEST_F(TimeGraphPainterTest, DraggedToleranceLineIsLocked)
{
    t.settings.Locked = 0x00123456;
    view.DraggingLower = true;
    RecordingPaintEngine& e = record();
    bool locked = false;
    for (const auto& l : e.lines)
        locked = locked || (l.colour == ColorFromTColor(0x00123456) && l.line.y1() == y(220));
    EXPECT_TRUE(locked);
}

TEST(YAxisTitle, ByKind)
{
    TestContext t;
    EXPECT_EQ(YAxisTitle(0), "Volts");
    EXPECT_EQ(YAxisTitle(1), "Amps");
    EXPECT_EQ(YAxisTitle(2), "Volts/Amps");
}

// The title drawn one letter a line, in the given box height; the letters in drawing order.
QString drawnTitle(const QString& title, int height)
{
    RecordingPaintDevice device(40, height);
    {
        QPainter p(&device);
        DrawYAxisTitle(p, height, title);
    }
    QString letters;
    double lastBaseline = -1e9;
    for (const auto& t : device.engine.texts) {
        EXPECT_GT(t.baseline.y(), lastBaseline);
        lastBaseline = t.baseline.y();
        letters += t.text;
    }
    return letters;
}

// Translated titles longer than ten letters are shown whole where the axis has room for them, and
// only an axis shorter than the title shows its start and an ellipsis.
TEST(YAxisTitle, WholeInLanguagesWithLongerWords)
{
    TestContext t;
    const struct {
        int language;
        const char* bothKinds;
    } cases[] = {{8, "Volty/ampéry"}, {9, "Voltit/ampeerit"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDictionaryLanguage(c.language));
        const QString title = YAxisTitle(2);
        EXPECT_EQ(title, QString::fromUtf8(c.bothKinds));
        EXPECT_EQ(drawnTitle(title, 600), title);
        RecordingPaintDevice device(40, 100);
        const int lineHeight = QFontMetrics(QFont(), &device).height();
        const QString shortAxis = drawnTitle(title, lineHeight * 6);
        EXPECT_EQ(shortAxis, title.left(5) + QChar(0x2026));
    }
}

// Every letter of the title lies inside the axis box, for a title of odd or even length, in a box
// just tall enough for it and in boxes too short for it.
TEST(YAxisTitle, EveryLetterInsideTheAxis)
{
    TestContext t;
    RecordingPaintDevice probe(40, 100);
    const QFontMetrics fm(QFont(), &probe);
    const int lineHeight = fm.height();
    for (const QString& title : {QStringLiteral("Voltit/ampeerit"), QStringLiteral("Volty/ampéry")}) {
        const int length = int(title.size());
        for (int height = 3 * lineHeight; height <= (length + 1) * lineHeight; height += lineHeight / 3 + 1) {
            RecordingPaintDevice device(40, height);
            {
                QPainter p(&device);
                DrawYAxisTitle(p, height, title);
            }
            ASSERT_FALSE(device.engine.texts.empty());
            for (const auto& letter : device.engine.texts) {
                EXPECT_GE(letter.baseline.y() - fm.ascent(), 0) << title.toStdString() << " " << height;
                EXPECT_LE(letter.baseline.y() + fm.descent(), height) << title.toStdString() << " " << height;
            }
            if (height >= length * lineHeight) {
                EXPECT_EQ(int(device.engine.texts.size()), length) << title.toStdString() << " " << height;
            }
        }
    }
}

}  // namespace
