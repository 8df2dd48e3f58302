/*
 * Prints dispatch dockets and checks them at three levels: the texts and pictures held by the form
 * that qrptPrintDocket returns, the items drawn on the page, and the text of a PDF made from the
 * document. The fixture's print method calls PrintDocket, expects a single page and returns it as
 * a DocketPage, which picks items by type and converts positions from points back to docket units.
 * Settings must be in place before printing, either in ctx.settings or in the settings file
 * through writeIni.
 */
#include "reports/DispatchDocket.h"

#include "logger/Varilogger.h"
#include "platform/ini/ProfileFile.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Finds the text items of the generated docket page.
struct DocketPage {
    // Points into a document held by the fixture's jobs. Treat it as valid only until the next
    // print, since adding a document can make the vector move its contents.
    const report::Page* page = nullptr;

    // Compares the whole text of an item, not a part of it, and gives the first match or null. A
    // name that was cut before drawing is therefore not found under its full text.
    const report::TextItem* find(const QString& text) const
    {
        for (const report::Item& item : page->items)
            if (const auto* t = std::get_if<report::TextItem>(&item); t && t->text == text)
                return t;
        return nullptr;
    }
    // Top edge of an item in docket units.
    static double top(const QRectF& rect) { return rect.top() / TqrptPrintDocket::UnitsToPoints; }
    // Takes every dotted line on the page for a fold mark and gives the height of its starting
    // point. The result is in item order, not sorted by height.
    std::vector<double> foldMarkTops() const
    {
        std::vector<double> tops;
        for (const report::Item& item : page->items)
            if (const auto* l = std::get_if<report::LineItem>(&item); l && l->pen.style() == Qt::DotLine)
                tops.push_back(l->from.y() / TqrptPrintDocket::UnitsToPoints);
        return tops;
    }
    // Gives the rectangles in item order. The logo tests rely on this, as they expect the logo to
    // be the first image.
    std::vector<QRectF> images() const
    {
        std::vector<QRectF> rects;
        for (const report::Item& item : page->items)
            if (const auto* i = std::get_if<report::ImageItem>(&item))
                rects.push_back(QRectF(i->rect.topLeft() / TqrptPrintDocket::UnitsToPoints,
                                       i->rect.size() / TqrptPrintDocket::UnitsToPoints));
        return rects;
    }
    // Counts every rectangle item as a frame, so a new box on the docket would change the number
    // that FramesDoNotOverlap expects.
    std::vector<QRectF> frames() const
    {
        std::vector<QRectF> rects;
        for (const report::Item& item : page->items)
            if (const auto* r = std::get_if<report::RectItem>(&item))
                rects.push_back(QRectF(r->rect.topLeft() / TqrptPrintDocket::UnitsToPoints,
                                       r->rect.size() / TqrptPrintDocket::UnitsToPoints));
        return rects;
    }
};

class DispatchDocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With no logo a docket has six images, one for each instruction. Tests that need another
        // paper size or a logo change these settings before they print.
        ctx.settings.PaperSize = 0;
        ctx.settings.LogoUse = false;
        ctx.clock.setNow(45000.5);
        report::setPrintHandler([this](report::ReportPrinter& printer) {
            jobs.push_back(printer.document());
            return true;
        });
    }
    void TearDown() override { report::setPrintHandler({}); }

    // Prints one docket of `logger` and gives its page.
    DocketPage print(const TVarilog& logger, const QString& ini = QStringLiteral("Docket.ini"))
    {
        PrintDocket(ctx.context.DocsDir, ini, logger, false);
        // The ASSERT macros of googletest return without a value, so a method with a result has to
        // use EXPECT.
        EXPECT_FALSE(jobs.empty());
        EXPECT_EQ(jobs.back().pageCount(), 1);
        return DocketPage{&jobs.back().pages.front()};
    }
    void writeIni(const QString& section, const QString& key, const QString& value)
    {
        // DocsDir is joined to the name without a separator, so it has to end in one. This writes
        // docket.ini while print asks for Docket.ini by default, so tests that combine the two
        // depend on the file being found whatever the letter case.
        ProfileFile(ctx.context.DocsDir + QStringLiteral("docket.ini")).writeString(section, key, value);
    }
    QString logoFile(int width, int height)
    {
        // The size is part of the name, so each logo of a test gets its own file.
        const QString path = ctx.path(QStringLiteral("logo%1x%2.bmp").arg(width).arg(height));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path, "BMP");
        return path;
    }

    TestContext ctx;
    std::vector<report::Document> jobs;
};

TEST_F(DispatchDocketTest, WithoutSettingsFileEveryDefaultIsPrinted)
{
    TVarilog logger;
    logger.SetRefNo(QStringLiteral("REF-77"));
    logger.SetupSummary = QStringLiteral("Serial No 12345, Mode Average");
    const DocketPage page = print(logger);
    EXPECT_EQ(jobs.back().title, QStringLiteral("Quorvane Docket"));

    const QString text = pdfText(jobs.back(), ctx.path(QStringLiteral("docket.pdf")));
    for (const char* expected :
         {"Dispatch Note and Instructions", "Dispatch Date:", "Reference Number:", "REF-77", "Setup Summary:",
          "Serial No 12345, Mode Average", "Open case & plug Logger into socket.",
          "Red light will come on, leave to record.", "When green light shows remove from socket.",
          "Place Logger in its packaging.", "Telephone this number.", "Dispatch Address:", "Delivery Instructions:",
          "Return Address:", "From:", ",,"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

    const TqrptPrintDocket& form = qrptPrintDocket();
    // The sixth instruction has no default text, but its picture is still expected by the loop
    // below.
    EXPECT_TRUE(form.lblInstructions[5].isEmpty());
    // The last line joins ReturnLine3, ReturnLine4 and ReturnLine5 with commas. When all three are
    // empty, just the two commas remain.
    EXPECT_EQ(form.lblCustomerReturn[2], QStringLiteral(",,"));
    for (int n = 0; n < TDocketSettings::InstructionCount; ++n)
        EXPECT_EQ(form.imgInstructions[size_t(n)], BuiltInInstructionPicture(n)) << n;
    // Six instruction pictures and no logo.
    EXPECT_EQ(page.images().size(), 6u);
    // The heading of the "From:" block stands above its lines.
    const report::TextItem* from = page.find(QStringLiteral("From:"));
    const report::TextItem* commas = page.find(QStringLiteral(",,"));
    ASSERT_TRUE(from && commas);
    // Heights grow down the page, so a bottom edge that is not greater than the other's top edge
    // means standing above it.
    EXPECT_LE(from->rect.bottom(), commas->rect.top());
}

TEST_F(DispatchDocketTest, FramesDoNotOverlap)
{
    TVarilog logger;
    const std::vector<QRectF> frames = print(logger).frames();
    // The checks below take the frames as listed from top to bottom, so that neighbours in the
    // vector are neighbours on paper and the last is the lowest.
    ASSERT_EQ(frames.size(), 3u);
    // Neighbouring frames may share their border line, never more.
    for (size_t i = 0; i + 1 < frames.size(); ++i)
        EXPECT_LE(frames[i].bottom(), frames[i + 1].top() + 1.0) << i;
    EXPECT_LE(frames.back().bottom(), 1123.0);
}

TEST_F(DispatchDocketTest, SettingsFileTextsAndReturnLines)
{
    writeIni("Heading", "Title", "Our Docket");
    writeIni("Address", "ReturnLine1", "Acme Ltd");
    writeIni("Address", "ReturnLine3", "Town");
    writeIni("Address", "ReturnLine5", "AB1 2CD");
    writeIni("Address", "Notes", "Leave at gate");
    writeIni("Instructions", "Line6", "Thank you.");
    TVarilog logger;
    print(logger, QStringLiteral("docket.ini"));
    const TqrptPrintDocket& form = qrptPrintDocket();
    EXPECT_EQ(form.lblDocketTitle, QStringLiteral("Our Docket"));
    EXPECT_EQ(form.lblCustomerReturn[0], QStringLiteral("Acme Ltd"));
    // The empty ReturnLine4 keeps its place between the commas.
    EXPECT_EQ(form.lblCustomerReturn[2], QStringLiteral("Town,,AB1 2CD"));
    // lblReturn holds each return line by itself, so ReturnLine5 is found at index 4 and not
    // joined to others.
    EXPECT_EQ(form.lblReturn[4], QStringLiteral("AB1 2CD"));
    EXPECT_EQ(form.lblDeliveryInstructions, QStringLiteral("Leave at gate"));
    EXPECT_EQ(form.lblInstructions[5], QStringLiteral("Thank you."));
    // Line1 is not in the file, so it keeps its default although other keys of the same section
    // are set.
    EXPECT_EQ(form.lblInstructions[0], QStringLiteral("Open case & plug Logger into socket."));
}

TEST_F(DispatchDocketTest, LogoSizing)
{
    struct Case {
        int width, height;
        QSizeF shown;
    };
    // A logo is shown at half its pixel size, up to 110 by 75. So 200 by 100 becomes 100 by 50,
    // 219 by 149 stays just below the limit, 220 by 150 meets it exactly, and 440 by 300, which
    // would halve to 220 by 150, is brought down to it.
    for (const Case& c : {Case{200, 100, {100, 50}}, Case{440, 300, {110, 75}}, Case{219, 149, {109.5, 74.5}},
                          Case{220, 150, {110, 75}}}) {
        ctx.settings.LogoUse = true;
        ctx.settings.LogoFilename = logoFile(c.width, c.height);
        TVarilog logger;
        const std::vector<QRectF> images = print(logger).images();
        // The logo comes on top of the six instruction pictures.
        ASSERT_EQ(images.size(), 7u) << c.width;
        EXPECT_NEAR(images.front().width(), c.shown.width(), 1e-6) << c.width;
        EXPECT_NEAR(images.front().height(), c.shown.height(), 1e-6) << c.width;
        // The left edge stays at the same place whatever the width of the logo.
        EXPECT_NEAR(images.front().left(), 584, 1e-6);
    }
}

TEST_F(DispatchDocketTest, LogoThatCannotBeShownPrintsNoLogoAndNeverLingers)
{
    TVarilog logger;
    ctx.settings.LogoUse = true;
    ctx.settings.LogoFilename = logoFile(200, 100);
    // A logo has to be printed first: the form is shared between prints, so this is what a later
    // docket could wrongly keep.
    EXPECT_EQ(print(logger).images().size(), 7u);

    // Switched off, then a file that is no bitmap, then a missing file: the docket still prints,
    // without the earlier logo.
    ctx.settings.LogoUse = false;
    EXPECT_EQ(print(logger).images().size(), 6u);
    ctx.settings.LogoUse = true;
    const QString broken = ctx.path(QStringLiteral("broken.bmp"));
    writeBytes(broken, "not a bitmap at all");
    ctx.settings.LogoFilename = broken;
    EXPECT_EQ(print(logger).images().size(), 6u);
    ctx.settings.LogoFilename = ctx.path(QStringLiteral("missing.bmp"));
    EXPECT_EQ(print(logger).images().size(), 6u);
    // Each of the four prints gave a document, including the two whose logo file could not be
    // used.
    EXPECT_EQ(jobs.size(), 4u);
}

TEST_F(DispatchDocketTest, CustomerLinesAreCutAtThirtyCharacters)
{
    TVarilog logger;
    // 36 characters, so the last six must be missing from both the form and the page.
    const QString longName = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    logger.SetName(longName);
    logger.SetAddress(QStringLiteral("1234567890123456789012345678901234"), QStringLiteral("Short"), {}, {},
                      QStringLiteral("L5-xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"));
    const DocketPage page = print(logger);
    const TqrptPrintDocket& form = qrptPrintDocket();
    EXPECT_EQ(form.lblCustomerName, longName.left(30));
    EXPECT_EQ(form.lblCustomerAddress[0], QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(form.lblCustomerAddress[1], QStringLiteral("Short"));
    EXPECT_EQ(form.lblCustomerAddress[4].size(), 30);
    EXPECT_TRUE(page.find(longName.left(30)));
    EXPECT_FALSE(page.find(longName));
}

TEST_F(DispatchDocketTest, SetupSummarySwitchedOff)
{
    writeIni("Setup", "PrintSetupSummary", "0");
    TVarilog logger;
    // The summary is not empty, so its absence from the page can come only from the switch.
    logger.SetupSummary = QStringLiteral("Summary text");
    const DocketPage page = print(logger);
    EXPECT_FALSE(page.find(QStringLiteral("Setup Summary:")));
    EXPECT_FALSE(page.find(QStringLiteral("Summary text")));
    const QString text = pdfText(jobs.back(), ctx.path(QStringLiteral("nosummary.pdf")));
    EXPECT_FALSE(text.contains(QStringLiteral("Setup Summary")));
    // Shows that the PDF text was read at all; an empty text would also pass the check above.
    EXPECT_TRUE(text.contains(QStringLiteral("Dispatch Date:")));
}

TEST_F(DispatchDocketTest, FoldMarksFollowThePaperSize)
{
    struct Case {
        int paper;
        double top, bottom;
    };
    // Paper size 0 has its own fold heights, while 1 and -1 share the other pair.
    for (const Case& c : {Case{0, 358, 742}, Case{1, 342, 702}, Case{-1, 342, 702}}) {
        ctx.settings.PaperSize = c.paper;
        TVarilog logger;
        std::vector<double> tops = print(logger).foldMarkTops();
        // After sorting, the two marks of the upper fold come first and the two of the lower fold
        // last, whatever order they were drawn in.
        std::sort(tops.begin(), tops.end());
        ASSERT_EQ(tops.size(), 4u) << c.paper;
        // The heights went from docket units to points and back, so the comparison allows for the
        // last bits of rounding.
        EXPECT_DOUBLE_EQ(tops[0], c.top);
        EXPECT_DOUBLE_EQ(tops[1], c.top);
        EXPECT_DOUBLE_EQ(tops[2], c.bottom);
        EXPECT_DOUBLE_EQ(tops[3], c.bottom);
    }
}

TEST_F(DispatchDocketTest, EachCopyIsOneIdenticalJob)
{
    TVarilog logger;
    logger.SetName(QStringLiteral("Customer"));
    for (int copy = 0; copy < 3; ++copy)
        PrintDocket(ctx.context.DocsDir, QStringLiteral("Docket.ini"), logger, false);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(report::textRecord(jobs[0]), report::textRecord(jobs[1]));
    EXPECT_EQ(report::textRecord(jobs[1]), report::textRecord(jobs[2]));
    // Three empty records would also be equal, so one of them is checked for real content.
    EXPECT_TRUE(report::textRecord(jobs[0]).contains(QStringLiteral("Customer")));
}

TEST_F(DispatchDocketTest, CustomInstructionPictures)
{
    const QString picture = ctx.path(QStringLiteral("P.BMP"));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture must really exist, because a missing file leads to the built-in picture.
    ASSERT_TRUE(red.save(picture, "BMP"));
    writeIni("Instructions", "Line2UseCustomImage", "1");
    writeIni("Instructions", "Line2CustomImagePath", picture);
    // Switched on but missing: the built-in picture.
    writeIni("Instructions", "Line3UseCustomImage", "1");
    writeIni("Instructions", "Line3CustomImagePath", ctx.path(QStringLiteral("gone.bmp")));
    // A path given but not switched on: the built-in picture.
    writeIni("Instructions", "Line4CustomImagePath", picture);
    TVarilog logger;
    print(logger);
    const TqrptPrintDocket& form = qrptPrintDocket();
    // The keys count from 1 and the array from 0, so Line2 is index 1. The picture keeps its own
    // size of 40 by 30.
    EXPECT_EQ(form.imgInstructions[1].size(), QSize(40, 30));
    EXPECT_EQ(form.imgInstructions[2], BuiltInInstructionPicture(2));
    EXPECT_EQ(form.imgInstructions[3], BuiltInInstructionPicture(3));
}

} // namespace
