/*
 * Turns the pages of a report into PDF, HTML, CSV, plain text, RTF or an Excel workbook, and keeps
 * the list of export filters that offers these writers by extension. PDF and HTML work from the
 * drawn items and keep the look of the page; the other formats work from the text rows of textRows
 * and leave out lines, frames and pictures. CSV and Excel share tableRows, which sets short rows
 * under the right columns. Excel is saved through saveWorkbook, the rest is built whole in memory
 * and goes through saveBytes. A writer that fails returns false and gives the reason if the caller
 * asked for one.
 */
#include "platform/report/ReportExport.h"

#include "platform/Rounding.h"
#include "platform/files/SharedFile.h"
#include "platform/report/WorkbookFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

const QString kProduct = QStringLiteral("Quorvane");

void setError(QString* error, const QString& text)
{
    // The caller may pass null when it does not want the reason.
    if (error)
        *error = text;
}

// The common last step of the writers that build their output in memory. The caller's error string
// is touched only on failure, so after a success it still holds whatever it held before.
bool saveBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    QString cause;
    if (!SharedFile::write(path, bytes, cause)) {
        setError(error, cause);
        return false;
    }
    return true;
}

// Author, subject and keywords have no setter of their own; they go into the document's XMP data.
QByteArray pdfMetadata()
{
    // The name goes into the XML as it stands, without escaping, so its value must stay free of
    // characters such as & and <.
    const QByteArray p = kProduct.toUtf8();
    return "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
           " xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + p + "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:creator><rdf:Seq><rdf:li>" + p + "</rdf:li></rdf:Seq></dc:creator>\n"
           "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" + p + "</rdf:li></rdf:Alt></dc:description>\n"
           "<pdf:Keywords>" + p + "</pdf:Keywords><pdf:Producer>" + p + "</pdf:Producer>\n"
           "<xmp:CreatorTool>" + p + "</xmp:CreatorTool>\n"
           "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end='w'?>";
}

// Page sizes are already in points, so the unit is given here. With QPageSize's default matching,
// a size very close to a standard one is taken as that standard size.
QPageSize pageSizeOf(const Page& page) { return QPageSize(page.size, QPageSize::Point); }

}  // namespace

bool writePdf(const Document& doc, const QString& path, QString* error)
{
    // Checked first because the page size below is read from front(), which must not be called on
    // an empty list.
    if (doc.pages.empty()) {
        setError(error, QStringLiteral("The report has no pages."));
        return false;
    }
    // The document is made in memory and saved as a whole, as every other file at a chosen name.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        // The inner block makes the painter and then the writer go away before the buffer is
        // closed and read, so that the PDF is complete by then.
        constexpr int kResolution = 600;
        QPdfWriter writer(&file);
        writer.setResolution(kResolution);
        writer.setTitle(kProduct);
        writer.setCreator(kProduct);
        writer.setDocumentXmpMetadata(pdfMetadata());
        // Without margins the painter's origin is the corner of the sheet, which is where the item
        // coordinates count from.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The first page exists as soon as the painter begins, so its size must be set before the
        // painter is made.
        writer.setPageSize(pageSizeOf(doc.pages.front()));
        QPainter painter(&writer);
        for (size_t i = 0; i < doc.pages.size(); ++i) {
            if (i > 0) {
                // A page size applies from the next new page on, so it has to be set before
                // newPage. This lets portrait and landscape pages share one document.
                writer.setPageSize(pageSizeOf(doc.pages[i]));
                writer.newPage();
            }
            // The scale turns points into device dots: 72 points are one inch, or 600 dots, so one
            // point is about 8.33 dots.
            renderPage(painter, doc.pages[i], kResolution / 72.0);
        }
        painter.end();
    }
    file.close();
    return saveBytes(path, file.data(), error);
}

// ---------------------------------------------------------------------------------------------
// Tabular texts: one line per row of text items.

namespace {

// Quotes a field only when it holds the separator, a quote or a line break. Quotes inside are
// doubled: 5" pipe becomes "5"" pipe".
QString csvField(const QString& text, QChar separator)
{
    if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    return '"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + '"';
}

QString oneLine(const QString& text)
{
    // The pair \r\n is replaced before the single \n, so that it gives one space and leaves no \r
    // behind.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace('\n', ' ');
}

}  // namespace

// Spreadsheet programs may read a cell that starts with one of these characters as a formula.
// Negative numbers match too, so csvText tests for a number before it calls formulaSafe.
bool looksLikeFormula(const QString& text)
{
    return !text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@');
}

QString formulaSafe(const QString& text)
{
    return looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

// Gives the text rows of a page as table rows, in which a null stands for an empty column. A row
// with fewer cells than the row below, such as a total or a heading, is spread over the columns of
// that row. The table holds the pointers that textRows returned, not copies of the texts.
std::vector<std::vector<const TextItem*>> tableRows(const Page& page)
{
    const std::vector<TextRow> rows = textRows(page);
    std::vector<std::vector<const TextItem*>> table;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<const TextItem*>& cells = rows[r].cells;
        std::vector<const TextItem*> spread;
        // Only the row directly below is looked at, and only when it has more cells; the last row
        // of a page is therefore kept as it is.
        if (r + 1 < rows.size() && rows[r + 1].cells.size() > cells.size()) {
            const std::vector<const TextItem*>& below = rows[r + 1].cells;
            spread.assign(below.size(), nullptr);
            std::size_t column = 0;
            // Both rows are walked once from left to right. With left edges 0, 100 and 200 below
            // and cells at 0 and 200 here, the result is cell, null, cell. The column moves on
            // after each match, so two cells cannot land in the same one.
            for (const TextItem* cell : cells) {
                while (column < below.size() && below[column]->rect.left() < cell->rect.left() - 0.5)
                    ++column;
                // Left edges up to half a point apart count as the same column. If one cell
                // matches no column the whole attempt is dropped and the row goes out unspread,
                // since a half-spread row would lose cells.
                if (column == below.size() || std::abs(below[column]->rect.left() - cell->rect.left()) > 0.5) {
                    spread.clear();
                    break;
                }
                spread[column++] = cell;
            }
            // Empty columns after the last cell are cut off, so they add no trailing separators.
            while (!spread.empty() && !spread.back())
                spread.pop_back();
        }
        table.push_back(spread.empty() ? cells : spread);
    }
    return table;
}

QString csvText(const Document& doc, QChar separator)
{
    // A number counts in the user's locale or in the plain C form, so that "-5" stays a number
    // while "-abc" gets the apostrophe.
    const auto isNumber = [](const QString& text) {
        bool ok = false;
        QLocale().toDouble(text, &ok);
        if (!ok)
            QLocale::c().toDouble(text, &ok);
        return ok;
    };
    QString out;
    for (const Page& page : doc.pages)
        for (const std::vector<const TextItem*>& row : tableRows(page)) {
            QStringList fields;
            for (const TextItem* cell : row) {
                const QString text = cell ? cell->text : QString();
                // The apostrophe goes on before the quoting, so that it ends up inside the quotes:
                // =A1,B1 becomes "'=A1,B1" with a comma as separator. A number such as 1,5 is
                // still quoted when the comma separates the fields.
                fields << csvField(isNumber(text) ? text : formulaSafe(text), separator);
            }
            out += fields.join(separator) + QStringLiteral("\r\n");
        }
    return out;
}

// Places each cell at a character column worked out from its left edge, so the columns line up in
// a fixed-width font. Pages are parted by a form feed.
QString plainText(const Document& doc)
{
    constexpr double kCharWidth = 5.0;  // points per character column
    QString out;
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0)
            out += QStringLiteral("\f\r\n");
        for (const TextRow& row : textRows(doc.pages[p])) {
            QString line;
            for (const TextItem* cell : row.cells) {
                const int column = int(std::floor(cell->rect.left() / kCharWidth));
                // When the text so far already reaches the column, one space keeps the two cells
                // apart. A cell at 52 points belongs at column 10; after a line of 12 characters
                // it starts at 13, as leftJustified pads but does not cut.
                if (!line.isEmpty() && line.size() >= column)
                    line += ' ';
                line = line.leftJustified(column, ' ') + oneLine(cell->text);
            }
            out += line + QStringLiteral("\r\n");
        }
    }
    return out;
}

bool writeCsv(const Document& doc, const QString& path, QString* error, QChar separator)
{
    // The text is saved as UTF-8, and toUtf8 puts no byte order mark in front.
    return saveBytes(path, csvText(doc, separator).toUtf8(), error);
}

bool writeText(const Document& doc, const QString& path, QString* error)
{
    return saveBytes(path, plainText(doc).toUtf8(), error);
}

// ---------------------------------------------------------------------------------------------
// HTML: each page a fixed-size box with absolutely placed texts and images, lines and frames in
// one SVG layer.

namespace {

// QString::number writes a decimal point in every locale, as CSS needs.
QString pt(double v) { return QString::number(v, 'f', 2) + QStringLiteral("pt"); }

QByteArray pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64();
}

// Draws a recorded picture into an image with two pixels per point, so 100 by 50 points give 200
// by 100 pixels. The result is null when a side is under half a point, and HtmlWriter::image then
// writes nothing.
QImage pictureImage(const PictureItem& item)
{
    QImage image(QSize(int(item.rect.width() * 2), int(item.rect.height() * 2)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (image.isNull())
        return image;
    // The picture is put on a page of its own at the origin, so that renderPage can draw it
    // without the offset it had on the report page.
    Page page{item.rect.size(), {PictureItem{QRectF(QPointF(0, 0), item.rect.size()), item.picture}}, {}};
    QPainter painter(&image);
    renderPage(painter, page, 2.0);
    return image;
}

QString svgPen(const QPen& pen)
{
    if (pen.style() == Qt::NoPen)
        return QStringLiteral("stroke=\"none\"");
    // A pen of width 0 is a thin line in Qt but draws nothing in SVG, hence the lower limit of
    // 0.25. Styles other than dash and dot come out as solid lines.
    QString s = QStringLiteral("stroke=\"%1\" stroke-width=\"%2\"")
                    .arg(pen.color().name())
                    .arg(std::max(0.25, pen.widthF()));
    if (pen.style() == Qt::DashLine)
        s += QStringLiteral(" stroke-dasharray=\"4 2\"");
    else if (pen.style() == Qt::DotLine)
        s += QStringLiteral(" stroke-dasharray=\"1 2\"");
    return s;
}

// Turns Qt's alignment flags into flexbox rules: justify-content and align-items place the text
// block in its box, and text-align sets the lines within the block. Without a vertical flag the
// text is centred, and without a horizontal one it stands at the left.
QString textStyle(const TextItem& t)
{
    const int h = t.flags & Qt::AlignHorizontal_Mask;
    const int v = t.flags & Qt::AlignVertical_Mask;
    const QString justify = (h & Qt::AlignRight) ? "flex-end" : (h & Qt::AlignHCenter) ? "center" : "flex-start";
    const QString align = (v & Qt::AlignBottom) ? "flex-end" : (v & Qt::AlignTop) ? "flex-start" : "center";
    const QString textAlign = (h & Qt::AlignRight) ? "right" : (h & Qt::AlignHCenter) ? "center" : "left";
    // A font sized in pixels reports a point size of -1; 9 points are used then.
    return QStringLiteral("left:%1;top:%2;width:%3;height:%4;display:flex;justify-content:%5;align-items:%6;"
                          "text-align:%7;font-family:'%8';font-size:%9;color:%10;%11%12")
        .arg(pt(t.rect.left()), pt(t.rect.top()), pt(t.rect.width()), pt(t.rect.height()), justify, align,
             textAlign, t.font.family().toHtmlEscaped(), pt(t.font.pointSizeF() > 0 ? t.font.pointSizeF() : 9))
        .arg(t.color.name(), t.font.bold() ? "font-weight:bold;" : "", t.font.italic() ? "font-style:italic;" : "");
}

// The visitor for the items of one page. Texts and images are added to body, lines and rectangles
// to svg; both strings belong to htmlText, which joins them when the page is done.
struct HtmlWriter {
    QString& body;
    QString& svg;
    void operator()(const TextItem& t) const
    {
        QString text = t.text.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
        // One arg call fills both markers at once, so a "%1" or "%2" within the report text is not
        // taken for a marker.
        body += QStringLiteral("<div style=\"%1\"><span>%2</span></div>\n").arg(textStyle(t), text);
    }
    void operator()(const LineItem& l) const
    {
        svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" %5/>\n")
                   .arg(l.from.x())
                   .arg(l.from.y())
                   .arg(l.to.x())
                   .arg(l.to.y())
                   .arg(svgPen(l.pen));
    }
    void operator()(const RectItem& r) const
    {
        const QString fill = r.brush.style() == Qt::NoBrush ? QStringLiteral("none") : r.brush.color().name();
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\" %6/>\n")
                   .arg(r.rect.x())
                   .arg(r.rect.y())
                   .arg(r.rect.width())
                   .arg(r.rect.height())
                   .arg(fill, svgPen(r.pen));
    }
    void image(const QRectF& rect, const QImage& image, bool stretch) const
    {
        if (image.isNull())
            return;
        // Without stretching, the image keeps its own size and the surrounding box cuts off what
        // sticks out.
        const QString size = stretch ? QStringLiteral("width:%1;height:%2;").arg(pt(rect.width()), pt(rect.height()))
                                     : QString();
        body += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;overflow:hidden\">"
                               "<img style=\"%5\" src=\"data:image/png;base64,%6\"></div>\n")
                    .arg(pt(rect.left()), pt(rect.top()), pt(rect.width()), pt(rect.height()), size,
                         QString::fromLatin1(pngBase64(image)));
    }
    void operator()(const ImageItem& i) const { image(i.rect, i.image, i.stretch); }
    void operator()(const PictureItem& p) const { image(p.rect, pictureImage(p), true); }
};

}  // namespace

QByteArray htmlText(const Document& doc)
{
    QString out = QStringLiteral(
                      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n<style>\n"
                      "body{background:#eee}\n"
                      ".page{position:relative;margin:0 auto 12pt;background:#fff;overflow:hidden}\n"
                      ".page>div,.page>svg{position:absolute}\n.page>div{white-space:pre-wrap}\n"
                      "</style></head><body>\n")
                      .arg(doc.title.toHtmlEscaped());
    for (const Page& page : doc.pages) {
        QString body;
        QString svg;
        const HtmlWriter writer{body, svg};
        for (const Item& item : page.items)
            std::visit(writer, item);
        out += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n")
                   .arg(pt(page.size.width()), pt(page.size.height()));
        // The viewBox has the page's size in points, so one SVG unit is one point and item
        // coordinates are used unchanged.
        out += QStringLiteral("<svg style=\"left:0;top:0\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %3 %4\">\n")
                   .arg(pt(page.size.width()), pt(page.size.height()))
                   .arg(page.size.width())
                   .arg(page.size.height());
        // The SVG layer comes before the body, so lines and filled rectangles lie behind the texts
        // and images, whatever their order among the items.
        out += svg + QStringLiteral("</svg>\n") + body + QStringLiteral("</div>\n");
    }
    out += QStringLiteral("</body></html>\n");
    return out.toUtf8();
}

bool writeHtml(const Document& doc, const QString& path, QString* error)
{
    return saveBytes(path, htmlText(doc), error);
}

// ---------------------------------------------------------------------------------------------
// RTF: one paragraph per row, its cells at tab stops where they stood on the page.

namespace {

// Gives pure ASCII, so the result does not depend on the code page named in the header. Control
// characters other than line feed and tab are dropped, which makes \r\n a single line break.
QByteArray rtfEscape(const QString& text)
{
    QByteArray out;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else {
            // RTF takes the code as a signed 16-bit number: U+20AC is written as 8364, U+FB01 as
            // -1279. The question mark is what readers without Unicode support show. A character
            // outside the 16-bit range goes out as its two surrogates.
            out += "\\u" + QByteArray::number(int(std::int16_t(u))) + '?';
        }
    }
    return out;
}

// RTF measures in twentieths of a point, so 28.35 points become 567.
int twips(double points) { return RoundHalfEven(points * 20); }

}  // namespace

QByteArray rtfText(const Document& doc)
{
    // The leftmost text of the whole document sets the page margin, and the tab stops are counted
    // from there. The huge start value survives only when there is no text at all; the margin is
    // then 0.
    double left = 1e9;
    for (const Page& page : doc.pages)
        for (const TextRow& row : textRows(page))
            for (const TextItem* cell : row.cells)
                left = std::min(left, cell->rect.left());
    if (left > 1e8)
        left = 0;
    // The first page gives the paper size for the whole document; without pages it is A4 in
    // points.
    const QSizeF paper = doc.pages.empty() ? QSizeF(595, 842) : doc.pages.front().size;
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}\n";
    out += "\\paperw" + QByteArray::number(twips(paper.width())) + "\\paperh" +
           QByteArray::number(twips(paper.height())) + "\\margl" + QByteArray::number(twips(left)) +
           "\\margr" + QByteArray::number(twips(left)) + "\\margt567\\margb567\n";
    for (size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0)
            out += "\\page\n";
        for (const TextRow& row : textRows(doc.pages[p])) {
            // \pard clears the tab stops of the paragraph before; otherwise they would add up from
            // row to row.
            out += "\\pard\\plain\\f0";
            // Tab stops begin with the second cell, as the first one starts at the margin. With a
            // margin of 28.35 points, a cell at 128.35 gets its stop at 2000.
            for (size_t c = 1; c < row.cells.size(); ++c)
                out += "\\tx" + QByteArray::number(twips(row.cells[c]->rect.left() - left));
            out += ' ';
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const TextItem& t = *row.cells[c];
                const double size = t.font.pointSizeF() > 0 ? t.font.pointSizeF() : 9;
                // \fs counts half points, so 9 points are written as 18. The braces keep the size
                // and the bold setting within this cell.
                out += (c > 0 ? "\\tab" : "") + QByteArray("{\\fs") + QByteArray::number(RoundHalfEven(size * 2));
                // The space ends the control word and is not printed. Without it a text "5" after
                // \fs18 would be read as size 185.
                out += t.font.bold() ? "\\b " : " ";
                out += rtfEscape(t.text) + '}';
            }
            out += "\\par\n";
        }
    }
    out += "}\n";
    return out;
}

bool writeRtf(const Document& doc, const QString& path, QString* error)
{
    return saveBytes(path, rtfText(doc), error);
}

// ---------------------------------------------------------------------------------------------

bool writeXlsx(const Document& doc, const QString& path, QString* error)
{
    QString reason;
    // The rows of all pages follow one another on a single sheet. The callback returns the first
    // error it meets, which also stops both loops.
    const bool saved = saveWorkbook(path, [&doc](lxw_workbook* workbook) {
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Report");
        std::vector<int> widths;
        lxw_error status = LXW_NO_ERROR;
        std::vector<std::vector<const TextItem*>> rows;
        for (const Page& page : doc.pages)
            for (std::vector<const TextItem*>& row : tableRows(page))
                rows.push_back(std::move(row));
        // A sheet holds at most 1,048,576 rows and 16,384 columns.
        for (size_t r = 0; r < rows.size() && r < 1048576 && status == LXW_NO_ERROR; ++r) {
            const std::vector<const TextItem*>& row = rows[r];
            for (size_t c = 0; c < row.size() && c < 16384 && status == LXW_NO_ERROR; ++c) {
                // An empty column is skipped but still counted in c, so the cells after it stay in
                // their columns.
                if (!row[c])
                    continue;
                const QByteArray text = row[c]->text.toUtf8();
                // Cells are written as strings, so a text that begins with = is not run as a
                // formula and needs no apostrophe as in CSV. Numbers are stored as text too.
                status = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(), nullptr);
                if (widths.size() <= c)
                    widths.resize(c + 1, 8);
                // The width is the longest text plus 2 characters, kept between 8 and 60: 20
                // characters give 22, 70 give 60.
                widths[c] = std::min(60, std::max(widths[c], int(row[c]->text.size()) + 2));
            }
        }
        for (size_t c = 0; c < widths.size(); ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        return status;
    }, reason);
    if (!saved)
        setError(error, reason);
    return saved;
}

// ---------------------------------------------------------------------------------------------

namespace {
// The list is made on first use, so filters can be registered during start-up in any order of
// initialisation.
std::vector<ExportFilter>& filterRegistry()
{
    static std::vector<ExportFilter> filters;
    return filters;
}
}  // namespace

// This is the live list, not a copy: registering or clearing filters can invalidate references to
// its entries.
const std::vector<ExportFilter>& exportFilters() { return filterRegistry(); }

// The first filter for an extension wins, and "PDF" counts as the same as "pdf". Registering the
// standard filters twice therefore adds nothing, and one registered earlier for the same extension
// keeps its place.
void registerExportFilter(ExportFilter filter)
{
    auto& all = filterRegistry();
    const bool known = std::any_of(all.begin(), all.end(), [&](const ExportFilter& f) {
        return f.extension.compare(filter.extension, Qt::CaseInsensitive) == 0;
    });
    if (!known)
        all.push_back(std::move(filter));
}

void clearExportFilters() { filterRegistry().clear(); }

void registerStandardExportFilters()
{
    registerExportFilter({QStringLiteral("PDF Document"), QStringLiteral("pdf"), writePdf});
    registerExportFilter({QStringLiteral("HTML Document"), QStringLiteral("html"), writeHtml});
    // writeCsv has the separator as a fourth parameter, so a lambda fixes it to a comma to fit the
    // filter's signature.
    registerExportFilter({QStringLiteral("Comma Separated Values"), QStringLiteral("csv"),
                          [](const Document& d, const QString& p, QString* e) { return writeCsv(d, p, e, ','); }});
    registerExportFilter({QStringLiteral("Text File"), QStringLiteral("txt"), writeText});
    registerExportFilter({QStringLiteral("Excel Spreadsheet"), QStringLiteral("xlsx"), writeXlsx});
    registerExportFilter({QStringLiteral("Rich Text Format"), QStringLiteral("rtf"), writeRtf});
}

}  // namespace report
