/*
 * Checks the graph comparison report, from the texts of a single row to the printed page.
 * MultiGraphRow turns one recording into serial number, model, name and file, and PrintMultiGraph
 * fills the rows of the form and prints them with a graph image. The second test follows three
 * recordings through that path, first in the form's Rows and then in the PDF text of the captured
 * document.
 */
#include "reports/GraphComparisonReport.h"

#include "logger/Varilogger.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestContext.h"

#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TVarilog> recording(const QString& unitID, const QString& name, const QString& file)
{
    auto r = std::make_unique<TVarilog>();
    r->UnitID = unitID;
    r->SetName(name);
    r->FileName = file;
    return r;
}

class MultiGraphReportTest : public ::testing::Test {
protected:
    TestContext ctx;
    CapturedPrintJobs printed;
    // Refers into printed, which therefore stands above it: members are initialised in the order
    // of their declaration.
    std::vector<report::Document>& jobs = printed.jobs;
};

TEST_F(MultiGraphReportTest, ARowNamesSerialModelWithFrequencyNameAndFile)
{
    struct Case {
        const char* unitID;
        const char* model;
    };
    // Character 8 of the unit ID is the mains frequency digit.
    for (const Case& c : {Case{"XT9AFF150123456400FF", "V3-192 - 50Hz"}, Case{"XT9AFF160123456400FF", "V3-192 - 60Hz"},
                          Case{"VA3AFF150123456400FF", "V1-32 - 50Hz"},
                          // The interruption logger, as its own reports name it.
                          Case{"VI5AFF450123456400FF", "SI-64 - 50/60Hz"}, Case{"VI5AFF400123456400FF", "SI-64 - 50/60Hz"}}) {
        auto r = recording(QString::fromLatin1(c.unitID), QStringLiteral("A customer whose name runs long"),
                           QStringLiteral("/data/Site 4.vld"));
        const TMultiGraphRow row = MultiGraphRow(*r);
        // For the unit IDs starting with VI5 the frequency digit has no effect: 5 and 0 both give
        // 50/60Hz.
        EXPECT_EQ(row.ModelNo, QString::fromLatin1(c.model)) << c.unitID;
        // The serial number is characters 10 to 14 of the unit ID: in XT9AFF150123456400FF, 12345
        // follows XT9AFF150.
        EXPECT_EQ(row.SerialNo, "12345");
        EXPECT_EQ(row.Name, "A customer whose name run");  // 25 characters
        EXPECT_EQ(row.File, "/data/Site 4.vld");
    }
}

TEST_F(MultiGraphReportTest, RowsStandForPlacesAndAHiddenFileLeavesItsRowEmpty)
{
    auto a = recording(QStringLiteral("XT9AFF150111116400FF"), QStringLiteral("Alpha"), QStringLiteral("/d/a.vld"));
    auto b = recording(QStringLiteral("XT9AFF150222226400FF"), QStringLiteral("Bravo"), QStringLiteral("/d/b.vld"));
    auto c = recording(QStringLiteral("XT9AFF160333336400FF"), QStringLiteral("Charlie"), QStringLiteral("/d/c.vld"));
    // Each entry pairs a plain pointer with a flag for being shown. The recordings stay owned by
    // a, b and c, which must live through the call.
    PrintMultiGraph({{a.get(), true}, {b.get(), false}, {c.get(), true}}, QImage(400, 200, QImage::Format_RGB32), false);
    TfrmReportMultiGraph& form = frmReportMultiGraph();
    EXPECT_EQ(form.Rows[0].Name, "Alpha");
    EXPECT_EQ(form.Rows[1].Name, "");
    EXPECT_EQ(form.Rows[1].File, "");
    // Charlie stays in the third row; the hidden recording before it does not move it up.
    EXPECT_EQ(form.Rows[2].SerialNo, "33333");
    for (std::size_t n = 3; n < 6; ++n)
        EXPECT_TRUE(form.Rows[n].File.isEmpty()) << n;

    ASSERT_EQ(jobs.size(), 1u);
    const QString text = pdfText(jobs[0], ctx.path(QStringLiteral("comparison.pdf")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains("Quorvane Graph Comparison")) << text.toStdString();
    EXPECT_TRUE(text.contains("2009 v5.2.0 Build 0219"));
    for (const char* heading : {"Serial No", "Model No", "Name", "Filename"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading;
    // The rows in place order, the hidden second file left out.
    const QRegularExpression rows(QStringLiteral("11111\\s+V3-192 - 50Hz\\s+Alpha\\s+/d/a\\.vld\\s+"
                                                 "33333\\s+V3-192 - 60Hz\\s+Charlie\\s+/d/c\\.vld"));
    // The pattern allows nothing but white space between the two rows, so a gap filled with other
    // text would fail.
    EXPECT_TRUE(rows.match(text).hasMatch()) << text.toStdString();
    EXPECT_FALSE(text.contains("Bravo"));
}

}  // namespace
