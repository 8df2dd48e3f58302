/*
 * Lays out a report's bands as pages of recorded drawing items and hands the result to a print
 * handler or a preview. Generator walks the bands by kind and breaks pages; a BandCanvas per
 * placed band adds that band's items to the current page. ReportPrinter receives pages as they are
 * completed, then the whole Document, in which the page numbers are filled in once the count is
 * known. The print handler, the preview factory and the list of living reports are shared by the
 * whole process. Coordinates are points.
 */
#include "platform/report/Report.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <algorithm>
#include <optional>

namespace report {

// A4, 210 by 297 mm, gives about 595.28 by 841.89 points. Any paper other than Letter is laid out
// as A4.
QSizeF paperPoints(PaperSize paper, Orientation orientation)
{
    // From the millimetre definition: the point size of QPageSize is rounded to whole points.
    const QSizeF size = QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4)
                            .size(QPageSize::Millimeter) * (72.0 / 25.4);
    return orientation == Orientation::Landscape ? size.transposed() : size;
}

ColumnWidths::ColumnWidths(int columns, const QFont& headingFont, const QFont& textFont, double gap)
    : m_headingFont(headingFont), m_textFont(textFont), m_gap(gap), m_widths(size_t(std::max(columns, 0)), 0.0)
{
}

double ColumnWidths::measure(const QFont& font, QHash<char16_t, double>& cache, const QString& text) const
{
    // Measured on a 72 dpi device, so that one unit is one point, as the report's coordinates are.
    static QImage device = [] {
        // 72 dots per inch are 72 / 0.0254, about 2834.6 dots per metre, rounded to 2835.
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    double width = 0;
    std::optional<QFontMetricsF> metrics;
    for (const QChar c : text) {
        auto it = cache.find(c.unicode());
        if (it == cache.end()) {
            // The metrics are made at the first character missing from the cache, and not at all
            // when every one is known. The cache is keyed by character alone, so each font needs
            // its own. The width is a plain sum of advances, without kerning.
            if (!metrics)
                metrics.emplace(font, &device);
            it = cache.insert(c.unicode(), metrics->horizontalAdvance(c));
        }
        width += *it;
    }
    return width;
}

void ColumnWidths::heading(int column, const QString& text)
{
    // A column only ever grows: a text 40 wide with a gap of 6 makes it at least 46. Columns out
    // of range are ignored.
    if (column >= 0 && size_t(column) < m_widths.size())
        m_widths[size_t(column)] = std::max(m_widths[size_t(column)], measure(m_headingFont, m_headingAdvances, text) + m_gap);
}

void ColumnWidths::text(int column, const QString& text)
{
    if (column >= 0 && size_t(column) < m_widths.size())
        m_widths[size_t(column)] = std::max(m_widths[size_t(column)], measure(m_textFont, m_textAdvances, text) + m_gap);
}

double ColumnWidths::width(int column) const
{
    return column >= 0 && size_t(column) < m_widths.size() ? m_widths[size_t(column)] : 0.0;
}

double ColumnWidths::left(int column) const
{
    double x = 0;
    // Sums the widths before the column, so passing the number of columns gives the width of the
    // whole table.
    for (int i = 0; i < column && size_t(i) < m_widths.size(); ++i)
        x += m_widths[size_t(i)];
    return x;
}

BandCanvas::BandCanvas(Page& page, QPointF origin, QSizeF size, int pageNumber)
    : m_page(page), m_origin(origin), m_size(size), m_pageNumber(pageNumber)
{
}

void BandCanvas::text(const QRectF& rect, const QString& text, int flags)
{
    m_page.items.emplace_back(TextItem{place(rect), text, m_font, m_color, flags});
}

void BandCanvas::line(QPointF from, QPointF to, const QPen& pen)
{
    m_page.items.emplace_back(LineItem{from + m_origin, to + m_origin, pen});
}

void BandCanvas::rect(const QRectF& rect, const QPen& pen, const QBrush& brush)
{
    m_page.items.emplace_back(RectItem{place(rect), pen, brush});
}

void BandCanvas::fill(const QRectF& rect, const QColor& color)
{
    // The same item as rect(), but without an outline.
    m_page.items.emplace_back(RectItem{place(rect), Qt::NoPen, QBrush(color)});
}

void BandCanvas::image(const QRectF& rect, const QImage& image, bool stretch)
{
    m_page.items.emplace_back(ImageItem{place(rect), image, stretch});
}

void BandCanvas::picture(const QRectF& rect, const QPicture& picture)
{
    m_page.items.emplace_back(PictureItem{place(rect), picture});
}

void BandCanvas::pageNumberText(const QRectF& rect, const QString& format, int flags)
{
    // The index is noted before text() appends, so it is the index of the item about to be added.
    // The item shows the raw format until Generator::resolvePageNumbers() replaces it.
    m_pageNumberItems.emplace_back(m_page.items.size(), format);
    text(rect, format, flags);
}

// ---------------------------------------------------------------------------------------------

ReportPrinter::ReportPrinter(Report* master) : m_master(master) {}

QString ReportPrinter::title() const
{
    return m_master ? m_master->ReportTitle : m_document.title;
}

const Page* ReportPrinter::page(int number) const
{
    // Page numbers count from 1; anything outside the document gives null.
    if (number < 1 || number > pageCount())
        return nullptr;
    return &m_document.pages[size_t(number - 1)];
}

PrinterSettings& ReportPrinter::printerSettings()
{
    return m_master ? m_master->Settings : m_ownSettings;
}

void ReportPrinter::ensureGenerated()
{
    // Runs in the Ready state only, so a finished document is not made again and a run in progress
    // is not entered twice.
    if (m_status == Status::Ready && generator)
        generator();
}

void ReportPrinter::begin(const QString& title)
{
    m_status = Status::Busy;
    // Drops the pages of the previous run; addPage() fills the new document one page at a time.
    m_document = Document{title, {}};
    emit progressUpdate(0);
}

void ReportPrinter::addPage(Page page)
{
    m_document.pages.push_back(std::move(page));
    emit pageAvailable(pageCount());
}

void ReportPrinter::finish(Document document)
{
    // Replaces the pages collected by addPage() with the final ones. The early copies still hold
    // unresolved page number formats, so a view that drew them has to draw again on the signals
    // below.
    m_document = std::move(document);
    m_status = Status::Finished;
    emit progressUpdate(100);
    emit pageAvailable(pageCount());
}

namespace {
PrintHandler& printHandler()
{
    static PrintHandler handler;
    return handler;
}
PreviewInterfaceFactory& previewFactory()
{
    static PreviewInterfaceFactory factory;
    return factory;
}
// Function-level statics are made at first use, so a Report constructed during static
// initialisation can register itself whatever the order of the source files.
std::vector<Report*>& reportRegistry()
{
    static std::vector<Report*> reports;
    return reports;
}
}  // namespace

bool ReportPrinter::print()
{
    ensureGenerated();
    // Without a handler nothing is printed and the result is false.
    return printHandler() ? printHandler()(*this) : false;
}

void setPrintHandler(PrintHandler handler) { printHandler() = std::move(handler); }
void setPreviewInterfaceClass(PreviewInterfaceFactory factory) { previewFactory() = std::move(factory); }
bool hasPreviewInterface() { return bool(previewFactory()); }

// ---------------------------------------------------------------------------------------------

// One run of page generation: places bands top to bottom, footers at the foot of each page.
class Generator {
public:
    Generator(Report& report, ReportPrinter& printer) : m_report(report), m_printer(printer) {}

    void run()
    {
        m_printer.begin(m_report.ReportTitle);
        m_doc.title = m_report.ReportTitle;
        if (m_report.beforePrint)
            m_report.beforePrint();
        // Summed after beforePrint, which may still change the bands, and before the first page,
        // because bottomLimit() depends on it. finishPage() places footers with the same fixed
        // height, so the two must agree.
        m_footerHeight = 0;
        for (const Band& b : m_report.bands())
            if (b.enabled && b.kind == BandKind::PageFooter)
                m_footerHeight += b.height;
        startPage(true);
        printDetails();
        placeAll(BandKind::Summary);
        finishPage();
        // The page count is final only after the last finishPage(), and the texts must be filled
        // in before the document is moved away.
        resolvePageNumbers();
        m_printer.finish(std::move(m_doc));
    }

private:
    double bottomLimit() const
    {
        // On a page 842 high with a bottom margin of 36 and footers of 20, content ends at 786.
        return m_report.pageSize().height() - m_report.Margins.bottom() - m_footerHeight;
    }
    double bandWidth() const
    {
        return m_report.pageSize().width() - m_report.Margins.left() - m_report.Margins.right();
    }

    void printDetails()
    {
        if (!m_report.onNeedData) {
            // Without a data callback the detail bands are printed once.
            placeAll(BandKind::Detail);
            return;
        }
        int records = 0;
        // The callback is asked before each record, the first included, so a report without data
        // prints no detail band.
        while (m_report.onNeedData()) {
            placeAll(BandKind::Detail);
            ++records;
            if (m_report.ExpectedRecords > 0)
                m_printer.progress(std::min(99, records * 100 / m_report.ExpectedRecords));
        }
    }

    void startPage(bool first)
    {
        m_page = Page{m_report.pageSize(), {}, {}};
        m_y = m_report.Margins.top();
        // These bands may not break the page: a break would call startPage() again from within
        // itself.
        placeAll(BandKind::PageHeader, false);
        if (first)
            placeAll(BandKind::Title, false);
        placeAll(BandKind::ColumnHeader, false);
        // Marks where content begins below the heads. place() uses it to tell whether the page
        // holds anything yet.
        m_contentTop = m_y;
    }

    void finishPage()
    {
        // Footers go to the foot of the page, however far the content reached.
        m_y = bottomLimit();
        for (Band& b : m_report.bands())
            if (b.enabled && b.kind == BandKind::PageFooter)
                put(b, b.height);
        // Pushed along with the page, so that entry p of m_pageNumbers belongs to page p of the
        // document.
        m_pageNumbers.push_back(std::move(m_pendingNumbers));
        m_pendingNumbers.clear();
        // The document takes a copy first, because the next line moves the page away.
        m_doc.pages.push_back(m_page);
        m_printer.addPage(std::move(m_page));
    }

    void placeAll(BandKind kind, bool mayBreak = true)
    {
        for (Band& b : m_report.bands())
            if (b.enabled && b.kind == kind)
                place(b, mayBreak);
    }

    void place(Band& band, bool mayBreak)
    {
        // A band that declines takes no room. The question comes before measure(), so the callback
        // can prepare the data that the height depends on.
        if (band.beforePrint && !band.beforePrint())
            return;
        const double h = band.measure ? band.measure() : band.height;
        // A band taller than a whole page goes on a fresh page and is cut at its foot.
        if (mayBreak && m_y + h > bottomLimit() + 0.001 && m_y > m_contentTop) {
            // With the limit at 786, a band of 20 at 770 would reach 790 and moves to a new page.
            // The 0.001 absorbs rounding in the summed heights, and the test against m_contentTop
            // avoids leaving a page with nothing but its heads.
            finishPage();
            startPage(false);
        }
        put(band, h);
    }

    void put(Band& band, double h)
    {
        const QPointF origin(m_report.Margins.left(), m_y);
        // The current page is not in the document yet, so its number is the count of finished
        // pages plus one.
        BandCanvas canvas(m_page, origin, QSizeF(bandWidth(), h), int(m_doc.pages.size()) + 1);
        // Set anew for each band, so a font chosen by one band does not carry over to the next.
        canvas.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        if (band.print)
            band.print(canvas);
        for (auto& n : canvas.m_pageNumberItems)
            m_pendingNumbers.push_back(std::move(n));
        m_page.bands.push_back({band.kind, band.name, QRectF(origin, QSizeF(bandWidth(), h))});
        m_y += h;
    }

    void resolvePageNumbers()
    {
        const QString count = QString::number(m_doc.pageCount());
        for (size_t p = 0; p < m_pageNumbers.size(); ++p)
            for (const auto& [index, format] : m_pageNumbers[p]) {
                // The index comes from pageNumberText(), which points it at a text item; std::get
                // would throw on another kind.
                auto& t = std::get<TextItem>(m_doc.pages[p].items[index]);
                // Starts from the stored format: "Page %1 of %2" on the second of five pages
                // becomes "Page 2 of 5".
                t.text = QString(format)
                             .replace(QStringLiteral("%1"), QString::number(p + 1))
                             .replace(QStringLiteral("%2"), count);
            }
    }

    Report& m_report;
    ReportPrinter& m_printer;
    Document m_doc;
    Page m_page;
    double m_y = 0;
    double m_contentTop = 0;
    double m_footerHeight = 0;
    // Item index and format of the page number texts on the current page, until finishPage() files
    // them.
    std::vector<std::pair<size_t, QString>> m_pendingNumbers;
    std::vector<std::vector<std::pair<size_t, QString>>> m_pageNumbers;
};

Report::Report() : m_printer(this)
{
    // Lets the printer make the pages on demand, when a preview or its own print() asks through
    // ensureGenerated().
    m_printer.generator = [this] { prepare(); };
    reportRegistry().push_back(this);
}

Report::~Report()
{
    auto& all = reportRegistry();
    // Without this, allReports() would go on handing out a pointer to a destroyed report.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Report*>& Report::allReports() { return reportRegistry(); }

Band& Report::addBand(BandKind kind, double height, std::function<void(BandCanvas&)> print, const QString& name)
{
    Band band;
    band.kind = kind;
    band.name = name;
    band.height = height;
    band.print = std::move(print);
    m_bands.push_back(std::move(band));
    // The caller uses the reference to set what is not a parameter here, such as measure or
    // beforePrint.
    return m_bands.back();
}

void Report::prepare()
{
    Generator(*this, m_printer).run();
}

bool Report::print()
{
    // Generates anew on each call, unlike ReportPrinter::print(), which keeps a finished document.
    prepare();
    return printHandler() ? printHandler()(m_printer) : false;
}

void Report::preview()
{
    m_printer.reset();
    // Makes no pages itself: the interface gets the printer and can have them generated through
    // it. With no factory, or when the factory gives null, nothing is shown.
    if (auto iface = previewFactory() ? previewFactory()() : nullptr)
        iface->show(&m_printer);
}

void Report::previewModal()
{
    m_printer.reset();
    if (auto iface = previewFactory() ? previewFactory()() : nullptr)
        iface->showModal(&m_printer);
}

}  // namespace report
