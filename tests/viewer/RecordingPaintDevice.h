/*
 * Captures painter output as lists of primitives in place of pixels. QPainter gets the engine from
 * the device and reports pen and brush changes through updateState; a later line, rectangle or
 * text is stored with the colours then in force. Transforms, clipping and opacity are ignored, so
 * the lists hold coordinates as they reach the engine. begin() clears nothing, so painting twice
 * on one device adds to the same lists.
 */
#pragma once

#include <QColor>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

// A paint device that records what is drawn on it: lines and rectangles with their pen or brush
// colour, and texts with their baseline position. Painter tests check geometry and colours on it.
class RecordingPaintEngine final : public QPaintEngine {
public:
    struct Line {
        QLine line;
        QColor colour;
        Qt::PenStyle style;
    };
    struct Rect {
        QRect rect;
        QColor brush;
        QColor pen;
    };
    struct Text {
        QString text;
        QPointF baseline;
        QColor colour;
    };

    // AllFeatures keeps QPainter from emulating abilities the engine lacks, which could turn
    // primitives into shapes that the lists do not record.
    RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        // The flags name what has changed. An unchanged pen or brush stays as last stored.
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLine* l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines.push_back({l[i], m_pen.color(), m_pen.style()});
    }
    void drawLines(const QLineF* l, int count) override
    {
        // toLine() rounds to whole pixels: 10.4 becomes 10 and 10.6 becomes 11.
        for (int i = 0; i < count; ++i)
            lines.push_back({l[i].toLine(), m_pen.color(), m_pen.style()});
    }
    void drawRects(const QRect* r, int count) override
    {
        // A pen or brush of style "none" still carries a colour, so an invalid QColor marks the
        // missing outline or fill and keeps it apart from black.
        for (int i = 0; i < count; ++i)
            rects.push_back({r[i], m_brush.style() == Qt::NoBrush ? QColor() : m_brush.color(),
                             m_pen.style() == Qt::NoPen ? QColor() : m_pen.color()});
    }
    void drawRects(const QRectF* r, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRect rect = r[i].toRect();
            drawRects(&rect, 1);
        }
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({item.text(), p, m_pen.color()});
    }

    std::vector<Line> lines;
    std::vector<Rect> rects;
    std::vector<Text> texts;

    // Returns the first exact match, or null. The pointer leads into `texts` and may dangle once
    // further drawing makes the vector grow.
    const Text* findText(const QString& text) const
    {
        for (const Text& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

private:
    QPen m_pen;
    QBrush m_brush;
};

class RecordingPaintDevice final : public QPaintDevice {
public:
    RecordingPaintDevice(int width, int height) : m_width(width), m_height(height) {}
    ~RecordingPaintDevice() override = default;
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out an engine that can be changed.
    mutable RecordingPaintEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        // At 96 dpi, 960 pixels are 10 inches or 254 mm; 600 pixels give 158 after integer
        // division.
        case PdmWidthMM: return m_width * 254 / 960;
        case PdmHeightMM: return m_height * 254 / 960;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        // Qt divides this by the same scale, which gives a ratio of 1. The 0 returned below would
        // make the ratio 0.
        case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width, m_height;
};
