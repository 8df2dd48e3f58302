#pragma once

#include "platform/report/ReportPage.h"

#include <QFont>
#include <QHash>
#include <QMarginsF>
#include <QObject>
#include <QSize>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The band-report engine that every printed report of the program is built on. A report has
// bands (page header, title, column header, detail, summary, page footer), each drawn by a callback
// into a band canvas; the detail bands repeat for every record that the need-data callback supplies,
// and a band that does not fit above the footer starts a new page. The pages go into the report's
// printer object, which the preview window shows and the sinks print or export.
namespace report {

enum class PaperSize { A4, Letter };
enum class Orientation { Portrait, Landscape };

// The sheet in points.
QSizeF paperPoints(PaperSize paper, Orientation orientation);

// Column widths, in points, that hold each column's heading (in the heading font) and the widest
// of its texts (in the text font), with `gap` points to spare, so that no value is cut and none
// runs under the next column. A text is measured as the sum of its characters' advances, each
// measured once, so a report of 100,000 lines is measured in a moment.
class ColumnWidths {
public:
    ColumnWidths(int columns, const QFont& headingFont, const QFont& textFont, double gap);
    void heading(int column, const QString& text);
    void text(int column, const QString& text);
    double width(int column) const;
    // The left edge of each column, from 0.
    double left(int column) const;

private:
    double measure(const QFont& font, QHash<char16_t, double>& cache, const QString& text) const;
    QFont m_headingFont;
    QFont m_textFont;
    double m_gap;
    std::vector<double> m_widths;
    mutable QHash<char16_t, double> m_headingAdvances;
    mutable QHash<char16_t, double> m_textAdvances;
};

// What the printer set-up of a report chooses; FirstPage and LastPage 0 print every page.
struct PrinterSettings {
    int Copies = 1;
    QString PrinterName;  // empty: the system's default printer
    int FirstPage = 0;
    int LastPage = 0;
};

class BandCanvas {
public:
    BandCanvas(Page& page, QPointF origin, QSizeF size, int pageNumber);

    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    int pageNumber() const { return m_pageNumber; }

    void setFont(const QFont& font) { m_font = font; }
    const QFont& font() const { return m_font; }
    void setColor(const QColor& color) { m_color = color; }

    // Coordinates are points from the band's top left corner.
    void text(const QRectF& rect, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter);
    void line(QPointF from, QPointF to, const QPen& pen = QPen(Qt::black, 0.5));
    void rect(const QRectF& rect, const QPen& pen, const QBrush& brush = Qt::NoBrush);
    void fill(const QRectF& rect, const QColor& color);
    void image(const QRectF& rect, const QImage& image, bool stretch = true);
    void picture(const QRectF& rect, const QPicture& picture);
    // A text whose "%1" becomes the page number and "%2" the page count once every page exists.
    void pageNumberText(const QRectF& rect, const QString& format,
                        int flags = Qt::AlignRight | Qt::AlignVCenter);

private:
    friend class Generator;
    QRectF place(const QRectF& r) const { return r.translated(m_origin); }
    Page& m_page;
    QPointF m_origin;
    QSizeF m_size;
    int m_pageNumber;
    QFont m_font;
    QColor m_color = Qt::black;
    std::vector<std::pair<size_t, QString>> m_pageNumberItems;
};

struct Band {
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 0;
    std::function<void(BandCanvas&)> print;
    std::function<double()> measure;     // optional: the height for the current record
    std::function<bool()> beforePrint;   // optional: false leaves the band out this time
    bool enabled = true;
};

class Report;

// The generated pages of one report with their generation state, as the preview and the sinks
// see them.
class ReportPrinter : public QObject {
    Q_OBJECT
public:
    enum class Status { Ready, Busy, Finished };

    explicit ReportPrinter(Report* master = nullptr);

    Report* masterReport() const { return m_master; }
    Status status() const { return m_status; }
    // The master report's title, else the title the pages were made with.
    QString title() const;
    int pageCount() const { return m_document.pageCount(); }
    const Document& document() const { return m_document; }
    const Page* page(int number) const;  // 1-based; null outside 1..pageCount
    PrinterSettings& printerSettings();

    // Generates the pages when that has not happened yet (the master report's generator).
    void ensureGenerated();
    // Marks the pages as out of date, so that the next ensureGenerated makes them anew.
    void reset()
    {
        if (m_status == Status::Finished)
            m_status = Status::Ready;
    }
    // Prints through the installed print handler; false when none is installed or it failed.
    bool print();
    // Raises the print-setup event (the preview installs the handler before raising it).
    std::function<void()> onPrintSetup;
    void printSetup()
    {
        if (onPrintSetup)
            onPrintSetup();
    }
    void previewClosed() { emit previewFinished(); }

    // Used by the generator.
    void begin(const QString& title);
    void addPage(Page page);
    void progress(int percent) { emit progressUpdate(percent); }
    void finish(Document document);
    std::function<void()> generator;

signals:
    void pageAvailable(int pageNumber);
    void progressUpdate(int percent);
    void previewFinished();

private:
    Report* m_master;
    Status m_status = Status::Ready;
    Document m_document;
    PrinterSettings m_ownSettings;
};

// A report form: its page, bands, data callback and printer object.
class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    QString ReportTitle;
    PaperSize Paper = PaperSize::A4;
    Orientation PageOrientation = Orientation::Portrait;
    QMarginsF Margins{28.35, 28.35, 28.35, 28.35};  // 10 mm
    PrinterSettings Settings;
    bool Composite = false;
    // How the preview window opens for this report.
    QSize PreviewSize{690, 579};
    bool PreviewMaximised = true;

    Band& addBand(BandKind kind, double height, std::function<void(BandCanvas&)> print,
                  const QString& name = {});
    std::deque<Band>& bands() { return m_bands; }

    // Supplies the detail records: true while one more record is ready for the detail bands.
    // Without it the detail bands print once.
    std::function<bool()> onNeedData;
    // Runs before the first page is generated (the report's before-print event). A report may be
    // generated more than once (a second preview, a new orientation chosen in Print Setup), so the
    // record source starts again here.
    std::function<void()> beforePrint;
    // The number of records expected, for the progress figure; 0 when unknown.
    int ExpectedRecords = 0;

    QSizeF pageSize() const { return paperPoints(Paper, PageOrientation); }
    ReportPrinter& printer() { return m_printer; }

    // Generates the pages into the printer object, reporting pages and progress as they come.
    void prepare();
    bool print();
    // Both go through the installed preview interface; nothing happens when none is installed.
    void preview();
    void previewModal();

    // Every report form that exists, in creation order.
    static const std::vector<Report*>& allReports();

private:
    std::deque<Band> m_bands;  // a deque, so that the reference addBand returns stays valid
    ReportPrinter m_printer;
};

// The hook that puts the program's own preview window in place of any default one.
class PreviewInterface {
public:
    virtual ~PreviewInterface() = default;
    virtual QObject* show(ReportPrinter* printer) = 0;
    // Returns when the user has closed the window (which frees itself).
    virtual void showModal(ReportPrinter* printer) = 0;
};
using PreviewInterfaceFactory = std::function<std::unique_ptr<PreviewInterface>()>;
void setPreviewInterfaceClass(PreviewInterfaceFactory factory);
bool hasPreviewInterface();

// How pages reach a real printer (installed by the windows layer, which owns the printer support).
using PrintHandler = std::function<bool(ReportPrinter&)>;
void setPrintHandler(PrintHandler handler);

}  // namespace report
