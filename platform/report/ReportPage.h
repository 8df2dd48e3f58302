#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <variant>
#include <vector>

class QPainter;

// The page model that every report is generated into and every sink renders from: pages of
// positioned items in points (1/72 inch) from the top left corner of the sheet.
namespace report {

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    QColor color = Qt::black;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;  // Qt::Alignment plus Qt::TextWordWrap
};

struct LineItem {
    QPointF from;
    QPointF to;
    QPen pen;
};

struct RectItem {
    QRectF rect;
    QPen pen;  // Qt::NoPen for a filled area only
    QBrush brush;
};

struct ImageItem {
    QRectF rect;
    QImage image;
    bool stretch = true;  // false: drawn at its own size (at 96 dpi) from the top left, clipped
};

// Vector drawing recorded by QPainter (charts), replayed scaled into rect.
struct PictureItem {
    QRectF rect;
    QPicture picture;
};

using Item = std::variant<TextItem, LineItem, RectItem, ImageItem, PictureItem>;

enum class BandKind { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };
QString bandKindName(BandKind kind);

// Where a band was placed; kept for the text record, so that tests can see the band order.
struct BandPlacement {
    BandKind kind;
    QString name;
    QRectF rect;
};

struct Page {
    QSizeF size;  // points
    std::vector<Item> items;
    std::vector<BandPlacement> bands;
};

struct Document {
    QString title;
    std::vector<Page> pages;
    int pageCount() const { return int(pages.size()); }
};

// Draws one page with the painter scaled so that one point is `scale` device units.
void renderPage(QPainter& painter, const Page& page, double scale);

// A readable line-by-line record of every page, band and item, for tests and diagnostics.
QString textRecord(const Document& doc);

// The text items of a page grouped into rows (same top edge, within a point), each row ordered
// left to right: the shape that the tabular exports (CSV, spreadsheet, plain text, RTF) write.
struct TextRow {
    double top = 0;
    std::vector<const TextItem*> cells;
};
std::vector<TextRow> textRows(const Page& page);

}  // namespace report
