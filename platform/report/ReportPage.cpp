/*
 * Draws the pages of the report model and turns them into two plain forms: a text record and rows
 * of text cells. Drawing and recording both walk a page's items in stored order and hand each to a
 * visitor with one overload per item type, so a new item type needs an overload in both visitors.
 * Rows are built apart from that, by sorting pointers to the page's text items. Nothing here
 * changes a page or keeps state between calls.
 */
#include "platform/report/ReportPage.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace report {

QString bandKindName(BandKind kind)
{
    // There is no default case, so a compiler with switch warnings on can point out a new kind
    // that has no name. A value outside the enumeration gives an empty string.
    switch (kind) {
    case BandKind::PageHeader: return QStringLiteral("PageHeader");
    case BandKind::Title: return QStringLiteral("Title");
    case BandKind::ColumnHeader: return QStringLiteral("ColumnHeader");
    case BandKind::Detail: return QStringLiteral("Detail");
    case BandKind::Summary: return QStringLiteral("Summary");
    case BandKind::PageFooter: return QStringLiteral("PageFooter");
    }
    return {};
}

namespace {

// Fonts are sized in points of the sheet; the painter is already scaled from points to device
// units, so the size is corrected for the device's own resolution.
QFont deviceFont(const QFont& font, const QPainter& painter)
{
    QFont f = font;
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 72;
    // Qt turns points into pixels with the device's resolution, and the painter's scale would then
    // enlarge the text a second time. At 96 dpi a 12 point font becomes 12 * 72 / 96 = 9, which Qt
    // draws 12 units high, the 12 points meant. A font sized in pixels reports a point size of -1
    // and stays as it is.
    if (font.pointSizeF() > 0 && dpi > 0)
        f.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
    return f;
}

// Visitor that draws one item in sheet points. Pen, brush and font are left set on the painter, so
// an overload has to set those its own drawing depends on.
struct ItemPainter {
    QPainter& p;
    void operator()(const TextItem& t) const
    {
        p.setFont(deviceFont(t.font, p));
        p.setPen(t.color);
        p.drawText(t.rect, t.flags, t.text);
    }
    void operator()(const LineItem& l) const
    {
        p.setPen(l.pen);
        p.drawLine(l.from, l.to);
    }
    void operator()(const RectItem& r) const
    {
        p.setPen(r.pen);
        p.setBrush(r.brush);
        p.drawRect(r.rect);
    }
    void operator()(const ImageItem& i) const
    {
        if (i.image.isNull())
            return;
        if (i.stretch) {
            p.drawImage(i.rect, i.image);
            return;
        }
        // Natural size at 96 pixels per inch, from the top left corner, clipped to the frame.
        const QSizeF natural(i.image.width() * 72.0 / 96.0, i.image.height() * 72.0 / 96.0);
        // The clip must not outlast this image, or later items would be cut to its frame. An image
        // 192 pixels wide is drawn 144 points wide, and what exceeds the frame is hidden.
        p.save();
        p.setClipRect(i.rect, Qt::IntersectClip);
        p.drawImage(QRectF(i.rect.topLeft(), natural), i.image);
        p.restore();
    }
    void operator()(const PictureItem& pic) const
    {
        // The recorded drawing may start anywhere, so its bounds are used to map it onto the
        // frame. An empty recording has no size to divide by and is skipped.
        const QRect bounds = pic.picture.boundingRect();
        if (bounds.isEmpty())
            return;
        p.save();
        // The painter applies the last of these steps to the drawing first: its top left corner
        // moves to the origin, then it is scaled, then it is moved to the frame. Width and height
        // are scaled apart, so the proportions follow the frame.
        p.translate(pic.rect.topLeft());
        p.scale(pic.rect.width() / bounds.width(), pic.rect.height() / bounds.height());
        p.translate(-bounds.topLeft());
        p.drawPicture(0, 0, pic.picture);
        p.restore();
    }
};

QString num(double v) { return QString::number(v, 'f', 1); }
QString rectText(const QRectF& r)
{
    return num(r.x()) + ',' + num(r.y()) + ' ' + num(r.width()) + 'x' + num(r.height());
}

// Visitor that appends one line for an item to the string it refers to, which must outlive it.
// Colours, pens, brushes and fonts are not recorded, so a change in these alone leaves the record
// the same.
struct ItemRecorder {
    QString& out;
    void operator()(const TextItem& t) const
    {
        QString text = t.text;
        // Backslashes are doubled before line breaks are replaced; the other way round, the
        // backslash of a new "\n" would be doubled too. A text of several lines thus stays on one
        // line of the record.
        text.replace('\\', QStringLiteral("\\\\")).replace('\n', QStringLiteral("\\n"));
        out += QStringLiteral("  text ") + rectText(t.rect) + QStringLiteral(" \"") + text + "\"\n";
    }
    void operator()(const LineItem& l) const
    {
        out += QStringLiteral("  line ") + num(l.from.x()) + ',' + num(l.from.y()) + ' ' + num(l.to.x())
               + ',' + num(l.to.y()) + '\n';
    }
    void operator()(const RectItem& r) const { out += QStringLiteral("  rect ") + rectText(r.rect) + '\n'; }
    void operator()(const ImageItem& i) const
    {
        out += QStringLiteral("  image ") + rectText(i.rect) + ' ' + QString::number(i.image.width()) + 'x'
               + QString::number(i.image.height()) + (i.stretch ? " stretch" : "") + '\n';
    }
    void operator()(const PictureItem& p) const { out += QStringLiteral("  picture ") + rectText(p.rect) + '\n'; }
};

}  // namespace

void renderPage(QPainter& painter, const Page& page, double scale)
{
    // The caller's transform and hints come back at the end, so pages can be drawn one after
    // another without their scales multiplying. Later items cover earlier ones.
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const ItemPainter itemPainter{painter};
    for (const Item& item : page.items)
        std::visit(itemPainter, item);
    painter.restore();
}

QString textRecord(const Document& doc)
{
    QString out;
    for (int i = 0; i < doc.pageCount(); ++i) {
        const Page& page = doc.pages[size_t(i)];
        out += QStringLiteral("page %1 of %2 %3x%4\n")
                   .arg(i + 1)
                   .arg(doc.pageCount())
                   .arg(num(page.size.width()), num(page.size.height()));
        // A page's bands are listed before its items, and the name is added after a colon where
        // there is one.
        for (const BandPlacement& b : page.bands)
            out += QStringLiteral("  band ") + bandKindName(b.kind) + (b.name.isEmpty() ? "" : ":" + b.name) + ' '
                   + rectText(b.rect) + '\n';
        const ItemRecorder recorder{out};
        for (const Item& item : page.items)
            std::visit(recorder, item);
    }
    return out;
}

// The cells point into the page's own items, so the rows are valid only while that page lives and
// its item list is unchanged.
std::vector<TextRow> textRows(const Page& page)
{
    std::vector<const TextItem*> texts;
    for (const Item& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            texts.push_back(t);
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
        return a->rect.top() < b->rect.top();
    });
    std::vector<TextRow> rows;
    for (const TextItem* t : texts) {
        // The distance is measured from the first text of the row, not from the previous one, so
        // small steps cannot add up. Tops of 10.0, 10.8 and 11.5 give two rows: 10.8 joins 10.0,
        // while 11.5 is 1.5 away and starts a new one.
        if (rows.empty() || t->rect.top() - rows.back().top > 1.0)
            rows.push_back({t->rect.top(), {}});
        rows.back().cells.push_back(t);
    }
    // Within a row the texts still stand in order of their top edges, which may differ by up to a
    // point, so they are sorted again by left edge. Equal left edges keep the order they had.
    for (TextRow& row : rows)
        std::stable_sort(row.cells.begin(), row.cells.end(), [](const TextItem* a, const TextItem* b) {
            return a->rect.left() < b->rect.left();
        });
    return rows;
}

}  // namespace report
