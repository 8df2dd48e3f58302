/*
 * Builds printed reports from generated recordings and checks what lands on the pages. A typical
 * test gives a form its recording, reading range and header, calls prepare(), and then reads the
 * document from form.printer() as PDF text, page items, a text record or CSV. The range and header
 * have to be set first, because prepare() is what makes the pages. Other tests call the helpers
 * behind the forms directly, for limit marks, reading ranges and captions. The tests that make a
 * recording create a TestContext before it.
 */
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "reports/RecordingReports.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportFit.h"
#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace ViewerFixtures;

TEST(RecordingReports, DataListPagesHold35Then44ReadingsOnA4)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 100);
    struct Case {
        report::PaperSize paper;
        int rows;
        int pages;
    };
    // A4 takes 35 readings on the first page and 44 on later ones, so 100 readings run 35 + 44 +
    // 21 over 3 pages, and 36 spill one reading onto a second. On Letter the first two pages hold
    // 82 between them, so the 83rd opens page 3.
    for (const Case& c : {Case{report::PaperSize::A4, 100, 3}, Case{report::PaperSize::A4, 35, 1},
                          Case{report::PaperSize::A4, 36, 2}, Case{report::PaperSize::Letter, 82, 2},
                          Case{report::PaperSize::Letter, 83, 3}}) {
        TfrmVLDataList form;
        form.Paper = c.paper;
        form.Recording = r.get();
        form.FirstReading = 0;
        // LastReading is an inclusive index, so 35 rows end at 34. The recording has 100 readings
        // in every case; only the printed part changes.
        form.LastReading = c.rows - 1;
        form.Header = FillReportHeader(QStringLiteral("Quorvane Data List"), *r);
        form.prepare();
        EXPECT_EQ(form.printer().pageCount(), c.pages) << c.rows;
        const QString text = pdfText(form.printer().document(), test.path(QStringLiteral("list.pdf")));
        // The number of the last page has to be readable in the written PDF, which the page count
        // alone would not prove.
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(c.pages))) << c.rows;
        EXPECT_TRUE(text.contains(QStringLiteral("Channel L1")));
        // The last line-to-line column is inside the page on either paper.
        EXPECT_TRUE(text.contains(QStringLiteral("L2 -> L3 L3 -> L1"))) << c.rows;
    }
}

// The header's captions fit their columns in every language and no text leaves the header's
// block, whose height (and so the readings a page holds) stays as it is.
TEST(RecordingReports, HeaderCaptionsAreWholeInEveryLanguage)
{
    // 2835 dots per metre is 72 dots per inch, so font metrics taken against this image come out
    // in points, the unit of the page's rectangles.
    QImage points(1, 1, QImage::Format_RGB32);
    points.setDotsPerMeterX(2835);
    points.setDotsPerMeterY(2835);
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        TestContext test;
        test.context.LanguageCode = language;
        ASSERT_TRUE(SetDictionaryLanguage(language));
        auto r = makeRecording(ThreePhase, 40);
        TfrmVLDataList form;
        form.Recording = r.get();
        form.FirstReading = 0;
        form.LastReading = 39;
        form.Header = FillReportHeader(QStringLiteral("Quorvane Data List"), *r);
        form.prepare();
        ASSERT_EQ(form.printer().pageCount(), 2);  // 35 readings on the first page, as in English
        const report::Page& page = form.printer().document().pages.front();
        QStringList faults;
        int captions = 0;
        std::vector<double> rules;  // the heights of the header's rules
        // Rules are gathered in a pass of their own, because a line that comes later in the item
        // list can still cross a text that comes before it. Only horizontal lines count.
        for (const report::Item& item : page.items)
            if (const auto* line = std::get_if<report::LineItem>(&item); line && line->from.y() == line->to.y())
                rules.push_back(line->from.y());
        for (const report::Item& item : page.items) {
            // The 6.5 point size picks the header's texts out of the page. Texts that may wrap
            // anywhere are left out, because their width on one line says nothing about whether
            // they fit.
            const auto* text = std::get_if<report::TextItem>(&item);
            if (!text || text->text.isEmpty() || text->font.pointSizeF() != 6.5 || text->flags & Qt::TextWrapAnywhere)
                continue;
            captions += text->font.bold() ? 1 : 0;
            const QFontMetricsF metrics(text->font, &points);
            if (metrics.horizontalAdvance(text->text) > text->rect.width())
                faults << text->text + QStringLiteral(" (%1 in %2)").arg(metrics.horizontalAdvance(text->text)).arg(text->rect.width());
            // Its letters, descenders included, stay clear of every rule.
            const double middle = text->rect.center().y();
            // The box may be taller than its letters, so their band is worked out as ascent plus
            // descent, centred on the middle of the box. A rule within half a point of that band
            // counts as touching.
            const QRectF letters(text->rect.left(), middle - (metrics.ascent() + metrics.descent()) / 2,
                                 text->rect.width(), metrics.ascent() + metrics.descent());
            for (double y : rules)
                if (y > letters.top() - 0.5 && y < letters.bottom() + 0.5)
                    faults << text->text + QStringLiteral(" touches the rule at %1").arg(y);
        }
        // Guards against a filter that matches nothing: without a minimum number of bold captions,
        // an empty list of faults would pass.
        EXPECT_GE(captions, 15);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(" | ").toStdString();
    }
    // The language is set through a free function and not on the loop's contexts, so it is put
    // back for the tests that follow.
    SetDictionaryLanguage(Languages::English);
}

TEST(RecordingReports, AveragesOutsideTheLimitsAreMarked)
{
    TestContext test;
    // One reading sits exactly on the upper limit, one just above it and one just below the lower
    // limit of 200.
    auto r = makeRecording(ThreePhase, 3, [](int, int i) { return i == 0 ? 250.0f : i == 1 ? 251.0f : 199.0f; });
    TfrmVLDataList form;
    form.Recording = r.get();
    form.UpperLimit = 250;
    form.LowerLimit = 200;
    form.OverTolerance = Qt::red;
    form.UnderTolerance = Qt::blue;
    struct Case {
        int row;
        bool red;
        int quantity;
        QString avg;
        QColor colour;
    };
    // A value equal to the limit is inside it: 250.0 stays plain with a limit of 250, while 251.0
    // gains the exclamation mark. The mark does not depend on the colour, so it stays with
    // PrintInRed off or with quantity 1, where the text goes back to black.
    for (const Case& c : {Case{0, true, 0, QStringLiteral("250.0"), Qt::black},
                          Case{1, true, 0, QStringLiteral("!251.0"), Qt::red},
                          Case{1, false, 0, QStringLiteral("!251.0"), Qt::black},
                          Case{1, true, 1, QStringLiteral("!251.0"), Qt::black},
                          Case{2, true, 0, QStringLiteral("!199.0"), Qt::blue}}) {
        // One form serves all cases, so the row and the colour switch are set anew before each
        // call. FillChannelCells takes neither as an argument.
        form.CurrentRow = c.row;
        form.PrintInRed = c.red;
        const auto cells = form.FillChannelCells(r->Channel(1), 250, c.quantity, false, 200);
        EXPECT_EQ(cells[1].Text, c.avg) << c.row;
        EXPECT_EQ(cells[1].Colour, c.colour) << c.row;
        EXPECT_EQ(cells[0].Colour, c.colour) << c.row;
    }
}

TEST(RecordingReports, ReadingRangeFromThePickers)
{
    const double first = 46000.0;
    // V = 96 over exactly one day: 0 .. 97 computed, the end clamped to 95.
    auto all = PrintReadingRange(false, first, first + 1.0, first, first + 1.0, 96);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->First, 0);
    EXPECT_EQ(all->Last, 95);
    // Both pickers at the same moment give no range at all, not a range of one reading.
    EXPECT_FALSE(PrintReadingRange(false, first + 0.5, first + 0.5, first, first + 1.0, 96));
    // A start two days before the recording is pulled up to reading 0 instead of going negative.
    auto before = PrintReadingRange(false, first - 2, first + 0.25, first, first + 1.0, 96);
    EXPECT_EQ(before->First, 0);
    // Nothing to scale by: every reading, or none.
    EXPECT_EQ(PrintReadingRange(false, first, first + 1, first, first, 10)->Last, 9);
    // With no readings Last is -1, so a loop from 0 to Last runs zero times.
    EXPECT_EQ(PrintReadingRange(false, first, first + 1, first, first + 1, 0)->Last, -1);
    // One more on the last index tips the estimate over: 269 gives 5 pages and 270 gives 6.
    EXPECT_EQ(DataListPageEstimate(0, 269), 5);
    EXPECT_EQ(DataListPageEstimate(0, 270), 6);
}

TEST(RecordingReports, ExclusionAndModelTexts)
{
    TSystemSettings s;
    s.ExcludeMinVoltage = true;
    s.ExcludeMinVoltageValue = 200;
    s.ExcludeMinDCVoltage = false;
    s.ExcludeMinimumCurrent = false;
    s.ExcludeMinimumCurrentValue = 5;
    EXPECT_EQ(ExclusionText(0, 9, s), QStringLiteral("Ignoring V < 200V"));
    // The second argument can silence the voltage text: with the same settings, 9 gives it and 30
    // gives an empty string while the DC exclusion is off.
    EXPECT_EQ(ExclusionText(0, 30, s), QString());
    s.ExcludeMinimumCurrent = true;
    // The first argument chooses the quantities. With both switches on, 2 names volts and amps
    // joined by "and", and 1 names amps alone.
    EXPECT_EQ(ExclusionText(2, 17, s), QStringLiteral("Ignoring V < 200V and A < 5A"));
    EXPECT_EQ(ExclusionText(1, 11, s), QStringLiteral("Ignoring A < 5A"));
    // The spaces round the slash and the -2K ending do not reach the printed line, and 50Hz is
    // added.
    EXPECT_EQ(ReportModelLine(QStringLiteral("XT9AFF150123456400FF"), QStringLiteral("Model 3 / Phase-2K")),
              QStringLiteral("12345, Model 3/Phase 50Hz"));
    // A note of 150 characters comes out 109 long.
    EXPECT_EQ(FillNotes({QString(150, u'n')}).length(), 109);
}

TEST(RecordingReports, ThePreviewCsvOfADataListKeepsEveryValueInItsColumnAndNoFormula)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 3);
    // A spreadsheet would take a cell that starts with an equals sign as a formula, so the export
    // puts an apostrophe in front. The slash that starts the file name gets no such prefix.
    r->SetName(QStringLiteral("=cmd|' /C calc'!A0"));
    r->FileName = QStringLiteral("/data/site one.vld");
    TfrmVLDataList form;
    form.Recording = r.get();
    form.FirstReading = 0;
    form.LastReading = 2;
    form.Header = FillReportHeader(QStringLiteral("Quorvane Data List"), *r);
    form.prepare();
    const QStringList lines = report::csvText(form.printer().document()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.filter(QStringLiteral("Name:,'=cmd|' /C calc'!A0")).size() == 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.filter(QStringLiteral("Filename:,/data/site one.vld")).size() == 1);
    // Each channel's caption stands over its "min" column.
    const int captions = static_cast<int>(lines.indexOf(QRegularExpression(QStringLiteral("^,,Channel L1,.*"))));
    // indexOf with a regular expression matches a whole entry, which is why the pattern ends in .*
    // to take in the other channels. The two leading commas are the empty cells before the first
    // channel.
    ASSERT_GE(captions, 0) << lines.join('\n').toStdString();
    const QStringList over = lines[captions].split(',');
    const QStringList under = lines[captions + 1].split(',');
    // The caption row may be shorter than the row below but not longer, so an index found in it is
    // valid in both.
    ASSERT_LE(over.size(), under.size());
    for (const char* channel : {"Channel L1", "Channel L2", "Channel L3"}) {
        const qsizetype at = over.indexOf(QString::fromLatin1(channel));
        ASSERT_GE(at, 0) << channel;
        EXPECT_EQ(under[at], QStringLiteral("min")) << channel;
    }
    EXPECT_EQ(under[over.indexOf(QStringLiteral("Phase to Phase"))], QStringLiteral("L1 -> L2"));
}

// A logger of two current units: the printed statistics and data list name the unit of each
// channel, and every caption still fits its box.
TEST(RecordingReports, ASixCurrentRecordingNamesTheUnitsInPrint)
{
    TestContext test;
    auto r = makeRecording(QStringLiteral("XSH1FF150123456400FF"), 40, [](int c, int) { return 10.0f * static_cast<float>(c); });
    // The statistics cover one unit per form, so a form is built for each. The data list further
    // down shows both units in one document.
    for (const bool firstUnit : {true, false}) {
        SCOPED_TRACE(firstUnit);
        TfrmVLStats form;
        form.Header = FillReportHeader(QStringLiteral("Quorvane Statistics"), *r);
        form.Statistics = FillStatisticsLabels(*r, QStringLiteral("0.0"), firstUnit, QString(), test.settings);
        form.GraphBitmap = QImage(form.imgGraph, QImage::Format_RGB32);
        // A QImage made from a size holds undefined pixels, so it is filled before it is printed.
        form.GraphBitmap.fill(Qt::white);
        form.prepare();
        // The helper returns the texts that do not fit, and it runs again in the message so that a
        // failure names them.
        EXPECT_TRUE(textsThatDoNotFit(form.printer().document()).isEmpty())
            << textsThatDoNotFit(form.printer().document()).join(QStringLiteral(" | ")).toStdString();
        const QString unit = firstUnit ? QStringLiteral(" - Unit 1:") : QStringLiteral(" - Unit 2:");
        const QString text = report::textRecord(form.printer().document());
        for (const char* name : {"A1min", "A2avg", "A3max"})
            EXPECT_TRUE(text.contains(QLatin1String(name) + unit)) << name;
    }

    TfrmVLDataList list;
    list.Recording = r.get();
    list.FirstReading = 0;
    list.LastReading = 39;
    list.Header = FillReportHeader(QStringLiteral("Quorvane Data List"), *r);
    list.prepare();
    EXPECT_TRUE(textsThatDoNotFit(list.printer().document()).isEmpty())
        << textsThatDoNotFit(list.printer().document()).join(QStringLiteral(" | ")).toStdString();
    const QString text = report::textRecord(list.printer().document());
    for (const char* heading : {"Channel A1 - Unit 1", "Channel A3 - Unit 1", "Channel A1 - Unit 2", "Channel A3 - Unit 2"})
        EXPECT_TRUE(text.contains(QLatin1String(heading))) << heading;
}
