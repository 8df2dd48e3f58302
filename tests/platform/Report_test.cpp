/*
 * Checks how the report engine lays out pages and what the exporters make of the result. A
 * SampleReport is given a number of records, options such as paper and orientation are set, and
 * prepare() then builds a document of pages holding bands and items. The engine tests inspect that
 * document; the export tests hand it, or a small one built by hand, to the PDF, HTML, CSV, text,
 * XLSX and RTF writers and examine the output. The export filters sit in a list shared by the
 * whole process, so the tests that use it clear it before and after.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportExport.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

using namespace report;

namespace {

// Lists the kinds of a page's bands in order, folding neighbours of the same kind into one. Forty
// detail bands in a row give a single Detail, so the expected lists do not depend on how many rows
// fit on a page.
std::vector<BandKind> bandKinds(const Page& page)
{
    std::vector<BandKind> kinds;
    for (const BandPlacement& b : page.bands)
        if (kinds.empty() || kinds.back() != b.kind)
            kinds.push_back(b.kind);
    return kinds;
}

TextItem textItem(const QRectF& rect, const QString& text)
{
    TextItem t;
    t.rect = rect;
    t.text = text;
    return t;
}

// Collects texts page by page in item order and skips items of other types. The check that the
// records come in order relies on this.
QStringList texts(const Document& doc)
{
    QStringList out;
    for (const Page& page : doc.pages)
        for (const Item& item : page.items)
            if (const auto* t = std::get_if<TextItem>(&item))
                out << t->text;
    return out;
}

}  // namespace

TEST(ReportEngine, MultiPageReportKeepsBandOrderFootersAndEveryRecord)
{
    SampleReport rpt(140);
    rpt.prepare();
    const Document& doc = rpt.printer().document();
    ASSERT_EQ(rpt.printer().status(), ReportPrinter::Status::Finished);
    // The checks below need a first, a middle and a last page: pages[1] is expected to have no
    // Summary, so it must not be the last.
    ASSERT_GE(doc.pageCount(), 3);

    using K = BandKind;
    EXPECT_EQ(bandKinds(doc.pages.front()), (std::vector<K>{K::PageHeader, K::Title, K::ColumnHeader, K::Detail, K::PageFooter}));
    EXPECT_EQ(bandKinds(doc.pages[1]), (std::vector<K>{K::PageHeader, K::ColumnHeader, K::Detail, K::PageFooter}));
    EXPECT_EQ(bandKinds(doc.pages.back()),
              (std::vector<K>{K::PageHeader, K::ColumnHeader, K::Detail, K::Summary, K::PageFooter}));

    const QString record = textRecord(doc);
    const int n = doc.pageCount();
    // The first page must already show the total, which depends on how many pages follow it. A %1
    // left in the record would be a pattern whose numbers were never filled in.
    for (int p = 1; p <= n; ++p)
        EXPECT_TRUE(record.contains(QStringLiteral("\"Page %1 of %2\"").arg(p).arg(n))) << p;
    EXPECT_FALSE(record.contains(QStringLiteral("%1")));

    // Every record once, in order, and no detail band runs into the footer.
    QStringList records = texts(doc).filter(QRegularExpression(QStringLiteral("^R\\d+$")));
    ASSERT_EQ(records.size(), 140);
    for (int i = 0; i < 140; ++i)
        EXPECT_EQ(records[i], QStringLiteral("R%1").arg(i + 1));
    for (const Page& page : doc.pages) {
        // The footer is the last band placed on a page, so back() finds it; the next check
        // confirms the kind.
        const double footerTop = page.bands.back().rect.top();
        EXPECT_EQ(page.bands.back().kind, K::PageFooter);
        EXPECT_NEAR(page.bands.back().rect.bottom(), page.size.height() - rpt.Margins.bottom(), 0.01);
        for (const BandPlacement& b : page.bands) {
            if (b.kind != K::PageFooter) {
                // A row may end exactly where the footer begins, and the small allowance absorbs
                // rounding in the added heights.
                EXPECT_LE(b.rect.bottom(), footerTop + 0.001);
            }
        }
    }
}

TEST(ReportEngine, PaperSizesAndOrientations)
{
    struct Case {
        PaperSize paper;
        Orientation orientation;
        // In points, 72 to the inch: Letter is 8.5 by 11 inches, so 612 by 792, and A4's 210 mm
        // come to 595.3.
        double width, height;
    } cases[] = {
        {PaperSize::A4, Orientation::Portrait, 595.3, 841.9},
        {PaperSize::A4, Orientation::Landscape, 841.9, 595.3},
        {PaperSize::Letter, Orientation::Portrait, 612, 792},
        {PaperSize::Letter, Orientation::Landscape, 792, 612},
    };
    for (const Case& c : cases) {
        SampleReport rpt(200);
        rpt.Paper = c.paper;
        rpt.PageOrientation = c.orientation;
        rpt.prepare();
        const Page& page = rpt.printer().document().pages.front();
        EXPECT_NEAR(page.size.width(), c.width, 0.1);
        EXPECT_NEAR(page.size.height(), c.height, 0.1);
    }
    // A landscape sheet holds fewer rows, so the same report needs more pages.
    SampleReport portrait(200), landscape(200);
    landscape.PageOrientation = Orientation::Landscape;
    portrait.prepare();
    landscape.prepare();
    EXPECT_GT(landscape.printer().pageCount(), portrait.printer().pageCount());
}

TEST(ReportEngine, EdgeCasesOfPaging)
{
    // No records: one page with headers, summary and footer.
    SampleReport empty(0);
    empty.prepare();
    ASSERT_EQ(empty.printer().pageCount(), 1);
    EXPECT_TRUE(textRecord(empty.printer().document()).contains("\"Page 1 of 1\""));

    // A band taller than the room on any page gets a page of its own and generation ends.
    SampleReport tall(3, 2000);
    // No new page can ever offer enough room, so the band has to be placed on a fresh page
    // regardless. Breaking pages until it fitted would never end.
    tall.prepare();
    EXPECT_EQ(tall.printer().pageCount(), 4);  // three records, then the summary

    // Details that fill the last page exactly push the summary onto a page of its own.
    SampleReport full(150);
    full.prepare();
    // The 150 records depend on the sample's row height and default paper: they fill three pages
    // and the summary makes the fourth. A change to that layout needs another number here. The
    // column header is repeated on the last page even though no record follows it.
    ASSERT_EQ(full.printer().pageCount(), 4);
    EXPECT_EQ(bandKinds(full.printer().document().pages.back()),
              (std::vector<BandKind>{BandKind::PageHeader, BandKind::ColumnHeader, BandKind::Summary,
                                     BandKind::PageFooter}));

    // A band whose before-print answers false is left out; generating again starts from scratch.
    SampleReport skipping(10);
    int calls = 0;
    // Asked once for each of the ten records, the counter runs from 1 to 10 and answers true on
    // even calls, which leaves R2, R4, R6, R8 and R10.
    skipping.bands()[3].beforePrint = [&calls] { return ++calls % 2 == 0; };
    skipping.prepare();
    EXPECT_EQ(texts(skipping.printer().document()).filter(QRegularExpression("^R\\d+$")).size(), 5);
    // The counter goes on from 11 to 20, again with five even calls. If the second run added to
    // the first document, ten records would be found.
    skipping.prepare();
    EXPECT_EQ(texts(skipping.printer().document()).filter(QRegularExpression("^R\\d+$")).size(), 5);
}

TEST(ReportEngine, ReportsProgressAndPagesWhileGenerating)
{
    SampleReport rpt(100);
    std::vector<int> progress;
    std::vector<int> pages;
    // Both handlers must be connected before prepare(), since the signals are sent while it runs
    // and the lists are checked as soon as it returns.
    QObject::connect(&rpt.printer(), &ReportPrinter::progressUpdate, [&](int p) { progress.push_back(p); });
    QObject::connect(&rpt.printer(), &ReportPrinter::pageAvailable, [&](int p) { pages.push_back(p); });
    rpt.prepare();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    // Equal neighbours pass this check: progress may repeat a value but must not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), 1);
    EXPECT_EQ(pages.back(), rpt.printer().pageCount());
}

TEST(ReportEngine, EveryReportFormIsListedWhileItExists)
{
    // Counted first, because other reports may be alive in the same process; only the difference
    // matters.
    const size_t before = Report::allReports().size();
    {
        SampleReport a(1), b(1);
        EXPECT_EQ(Report::allReports().size(), before + 2);
    }
    EXPECT_EQ(Report::allReports().size(), before);
}

TEST(ReportPdf, WritesARealPdfWithOnePagePerReportPage)
{
    TestContext ctx;
    for (PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        SampleReport rpt(120);
        rpt.Paper = paper;
        rpt.prepare();
        const QString path = ctx.path(QStringLiteral("sample.pdf"));
        QString error;
        // Both paper sizes go to the same path, so the second round also shows that an existing
        // PDF is replaced by one with the new page size.
        ASSERT_TRUE(writePdf(rpt.printer().document(), path, &error)) << error.toStdString();
        const PdfFacts pdf = readPdf(path);
        EXPECT_TRUE(pdf.valid);
        EXPECT_EQ(pdf.pages, rpt.printer().pageCount());
        ASSERT_FALSE(pdf.mediaBoxes.isEmpty());
        const QSizeF expected = paperPoints(paper, Orientation::Portrait);
        EXPECT_NEAR(pdf.mediaBoxes.front().width(), expected.width(), 1.0);
        EXPECT_NEAR(pdf.mediaBoxes.front().height(), expected.height(), 1.0);
    }
}

TEST(ReportExports, TabularTextsFollowTheRowsOfThePage)
{
    Document doc;
    doc.title = QStringLiteral("T");
    Page page{QSizeF(595, 842), {}, {}};
    // This item is added before the one to its left, and the two tops differ by half a point. The
    // exporters must still treat them as one row and order it by the left edge, so "a" comes
    // first.
    page.items.push_back(textItem(QRectF(100, 50, 80, 12), QStringLiteral("b, \"quoted\"")));
    page.items.push_back(textItem(QRectF(20, 50.5, 80, 12), QStringLiteral("a")));
    page.items.push_back(textItem(QRectF(20, 70, 80, 12), QStringLiteral("<b>&{x}\\ \u00e9")));
    page.items.push_back(LineItem{QPointF(0, 0), QPointF(10, 10), QPen()});
    doc.pages.push_back(page);
    doc.pages.push_back(Page{QSizeF(595, 842), {textItem(QRectF(20, 50, 80, 12), QStringLiteral("p2"))}, {}});

    // The first row's second field holds a comma and quotes, so it is wrapped in quotes and its
    // own quotes are doubled. The second row has neither and stays bare. The line item adds
    // nothing to the CSV.
    EXPECT_EQ(csvText(doc), QStringLiteral("a,\"b, \"\"quoted\"\"\"\r\n<b>&{x}\\ \u00e9\r\np2\r\n"));
    const QStringList lines = plainText(doc).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 3);
    // Plain text turns the left edge into a character column at five points each: 20 becomes
    // column 4 and 100 becomes column 20.
    EXPECT_EQ(lines[0].indexOf('a'), 4);
    EXPECT_EQ(lines[0].indexOf('b'), 20);
    EXPECT_TRUE(plainText(doc).contains(QStringLiteral("\f\r\n    p2")));

    const QByteArray html = htmlText(doc);
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;{x}"));
    EXPECT_EQ(html.count("class=\"page\""), 2);
    EXPECT_TRUE(html.contains("<line "));

    const QByteArray rtf = rtfText(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // Braces and backslashes are RTF syntax and get a backslash in front. The é is written as its
    // code 233, followed by a question mark for readers that do not know Unicode escapes.
    EXPECT_TRUE(rtf.contains("<b>&\\{x\\}\\\\ \\u233?"));
    EXPECT_TRUE(rtf.contains("\\page"));
    // Leaving out the escaped braces, those that open and close groups must balance.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
}

TEST(ReportExports, CsvTextsThatASpreadsheetWouldTakeForFormulasAreMadeSafeButNumbersStay)
{
    // Each pair is a cell text and its CSV field. A text that begins with =, +, - or @ gets an
    // apostrophe in front unless the whole of it is a number: -12.5 and +3 stay, while -2+3 and a
    // lone - change. The apostrophe is added before quoting, so in the first row it stands inside
    // the quotes. An = further along has no effect.
    const std::pair<const char*, const char*> cases[] = {
        {"=HYPERLINK(\"http://x.example\",\"x\")", "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"x\"\")\""},
        {"+44 20 7946 0000", "'+44 20 7946 0000"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"-", "'-"},
        {"-12.5", "-12.5"},
        {"+3", "+3"},
        {"230.0", "230.0"},
        {"!251.0", "!251.0"},
        {"Acme = Ltd", "Acme = Ltd"},
    };
    for (const auto& [text, field] : cases) {
        Document doc;
        doc.pages.push_back(Page{QSizeF(595, 842), {textItem(QRectF(20, 50, 80, 12), QString::fromUtf8(text))}, {}});
        EXPECT_EQ(csvText(doc), QString::fromUtf8(field) + "\r\n") << text;
    }
}

TEST(ReportExports, AGroupCaptionStandsOverTheFirstColumnItStandsOver)
{
    Document doc;
    Page page{QSizeF(595, 842), {}, {}};
    // Captions over columns 3 and 5 of the row below, then a row that stands elsewhere.
    page.items.push_back(textItem(QRectF(100, 10, 120, 10), QStringLiteral("Channel V1")));
    page.items.push_back(textItem(QRectF(220, 10, 120, 10), QStringLiteral("Channel V2")));
    // The left edges decide the columns: 100 is the third and 220 the sixth. Each caption is 120
    // wide and spans three columns but is put in the first of them, hence two empty fields before
    // V1 and two more between V1 and V2.
    const double columns[] = {20, 60, 100, 140, 180, 220, 260, 300};
    const char* headings[] = {"Date", "Time", "min", "avg", "max", "min", "avg", "max"};
    for (int i = 0; i < 8; ++i)
        page.items.push_back(textItem(QRectF(columns[i], 22, 40, 10), QString::fromLatin1(headings[i])));
    // An edge at 30 matches no column, so this text goes into the first field.
    page.items.push_back(textItem(QRectF(30, 40, 80, 10), QStringLiteral("off the grid")));
    page.items.push_back(textItem(QRectF(20, 52, 40, 10), QStringLiteral("01/02/2009")));
    page.items.push_back(textItem(QRectF(60, 52, 40, 10), QStringLiteral("10:30:00")));
    doc.pages.push_back(page);
    EXPECT_EQ(csvText(doc), QStringLiteral(",,Channel V1,,,Channel V2\r\n"
                                           "Date,Time,min,avg,max,min,avg,max\r\n"
                                           "off the grid\r\n"
                                           "01/02/2009,10:30:00\r\n"));
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("captions.xlsx"));
    ASSERT_TRUE(writeXlsx(doc, xlsx));
    const QByteArray sheet = zipEntry(xlsx, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<c r=\"C1\"")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<c r=\"F1\""));
    // In the worksheet, a place without text gets no cell at all, where CSV needs an empty field
    // to hold the position.
    EXPECT_FALSE(sheet.contains("<c r=\"A1\""));
}

TEST(ReportExports, EveryFilterCreatesItsFileWithTheUsualModeLessTheUmaskAndKeepsAReplacedFilesMode)
{
    TestContext ctx;
    clearExportFilters();
    registerStandardExportFilters();
    SampleReport rpt(5);
    rpt.prepare();
    // New files would have mode 0666, and a umask of 0002 takes that to 0664. The umask belongs to
    // the whole process, so the old one is put back after the loop.
    const mode_t previous = ::umask(0002);
    for (const ExportFilter& f : exportFilters()) {
        SCOPED_TRACE(f.extension.toStdString());
        const QString path = ctx.path(QStringLiteral("modes.") + f.extension);
        ASSERT_TRUE(f.write(rpt.printer().document(), path, nullptr));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0664u);
        // 0640 differs from what a new file would get, so the second write shows whether the
        // replaced file's own mode is kept.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        ASSERT_TRUE(f.write(rpt.printer().document(), path, nullptr));
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);
    }
    ::umask(previous);
    // Names that start with a dot are listed only with the Hidden flag; without it this check
    // would pass whatever was left behind.
    EXPECT_EQ(QDir(ctx.path(QString())).entryList({QStringLiteral(".export-*")}, QDir::Files | QDir::Hidden).size(), 0);
    clearExportFilters();
}

TEST(ReportExports, EveryFilterWritesAFileAndReportsAnUnwritableOne)
{
    TestContext ctx;
    clearExportFilters();
    registerStandardExportFilters();
    // Registering a second time must not double the entries: six extensions are still expected
    // below.
    registerStandardExportFilters();
    const auto& filters = exportFilters();
    QStringList extensions;
    for (const ExportFilter& f : filters)
        extensions << f.extension;
    EXPECT_EQ(extensions, (QStringList{"pdf", "html", "csv", "txt", "xlsx", "rtf"}));

    SampleReport rpt(60);
    rpt.prepare();
    // Matched to the filters by position, so this list must follow the order of the extensions
    // checked above.
    const QByteArray signatures[] = {"%PDF-", "<!DOCTYPE html>", "No.,Value", "Header", "PK", "{\\rtf1"};
    for (size_t i = 0; i < filters.size(); ++i) {
        const QString path = ctx.path(QStringLiteral("out.") + filters[i].extension);
        QString error;
        ASSERT_TRUE(filters[i].write(rpt.printer().document(), path, &error)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A mark anywhere in the file is enough, as the CSV and text marks are words of the report
        // that other lines may precede.
        EXPECT_TRUE(bytes.startsWith(signatures[i]) || bytes.contains(signatures[i])) << i;
        // An XLSX file is a compressed ZIP archive, so its texts are looked for in the unpacked
        // shared strings. R60 is the last record, and finding it shows that the export reached the
        // end of the report.
        const QByteArray content = filters[i].extension == "xlsx" ? zipEntry(path, "xl/sharedStrings.xml") : bytes;
        if (filters[i].extension != "pdf") {
            EXPECT_TRUE(content.contains("R60")) << i;
        }

        const QString bad = ctx.path(QStringLiteral("missing/folder/out.") + filters[i].extension);
        // Emptied so that a message found afterwards can only come from the failing write.
        error.clear();
        EXPECT_FALSE(filters[i].write(rpt.printer().document(), bad, &error)) << i;
        EXPECT_FALSE(error.isEmpty()) << i;
        EXPECT_FALSE(QFile::exists(bad));
    }
    clearExportFilters();
}
