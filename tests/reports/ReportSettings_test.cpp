/*
 * Checks how settings and the kind of open window steer the reports. The paper and logo tests
 * change the settings held by a TestContext and then call functions that take no settings
 * argument, so the context has to exist before the call. The command tests configure a
 * TReportsCommands object and read back which items are visible, how the graph item is captioned
 * and whether the two entry points are enabled.
 */
#include "common/SystemSettings.h"
#include "reports/ReportsCommands.h"
#include "reports/ReportSettings.h"
#include "tests/support/SampleReport.h"
#include "tests/support/TestContext.h"

#include <QAction>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

TEST(ApplyPaperSize, LetterOnlyForSettingOneOnEveryReportForm)
{
    TestContext ctx;
    // The forms exist before ApplyPaperSize runs and stay alive in this list. The function is
    // handed no forms, so it has to reach them by itself.
    std::vector<std::unique_ptr<SampleReport>> forms;
    for (int i = 0; i < 17; ++i)
        forms.push_back(std::make_unique<SampleReport>(1));
    // Letter stands between the A4 cases so that 0, -1 and 5 each have to change the paper back. A
    // value that left the paper alone would fail here.
    const std::pair<int, report::PaperSize> cases[] = {{1, report::PaperSize::Letter}, {0, report::PaperSize::A4},
                                                       {1, report::PaperSize::Letter}, {-1, report::PaperSize::A4},
                                                       {1, report::PaperSize::Letter}, {5, report::PaperSize::A4}};
    for (const auto& [setting, paper] : cases) {
        ctx.settings.PaperSize = setting;
        ApplyPaperSize();
        for (const auto& form : forms)
            EXPECT_EQ(form->Paper, paper) << setting;
    }
    // The pages follow the paper of the form.
    ctx.settings.PaperSize = 1;
    ApplyPaperSize();
    forms.front()->prepare();
    // Letter is 11 inches high, which is 792 points at 72 to the inch.
    EXPECT_NEAR(forms.front()->printer().document().pages.front().size.height(), 792, 0.01);
}

// Supplies the paths of two logo files and a bitmap to load into. The tests write the user's logo
// as 10x10 red and the maker's as 20x8 green, and start from a 64x32 black bitmap, so size and
// colour tell which source ended up in it.
class CompanyLogo : public ::testing::Test {
protected:
    QString own() const { return ctx.path("own.bmp"); }
    // Folder and name are joined with nothing between them, so ProgramDir has to end in a
    // separator.
    QString maker() const { return ctx.context.ProgramDir + "PellmorLogo.bmp"; }
    // ASSERT_TRUE needs a function that returns void. A failed save ends this helper but not the
    // test that called it.
    static void writeBitmap(const QString& path, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "BMP"));
    }
    QImage blankBitmap() const
    {
        QImage image(64, 32, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }
    TestContext ctx;
};

TEST_F(CompanyLogo, TheUsersLogoIsUsedOnlyWithTheSwitchOnAndStretchedOnlyThen)
{
    writeBitmap(own(), QSize(10, 10), Qt::red);
    writeBitmap(maker(), QSize(20, 8), Qt::green);
    ctx.settings.LogoFilename = own();

    ctx.settings.LogoUse = true;
    QImage bitmap = blankBitmap();
    // True means that the user's own logo was loaded. The maker's logo and the white fallback both
    // return false.
    EXPECT_TRUE(LoadCompanyLogo(bitmap));
    EXPECT_EQ(bitmap.size(), QSize(10, 10));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::red));

    ctx.settings.LogoUse = false;
    bitmap = blankBitmap();
    EXPECT_FALSE(LoadCompanyLogo(bitmap));
    EXPECT_EQ(bitmap.size(), QSize(20, 8));
}

TEST_F(CompanyLogo, MissingLogoFallsBackToTheMakersLogoThenToWhite)
{
    writeBitmap(maker(), QSize(20, 8), Qt::green);
    ctx.settings.LogoUse = true;
    ctx.settings.LogoFilename = ctx.path("missing.bmp");
    QImage bitmap = blankBitmap();
    EXPECT_FALSE(LoadCompanyLogo(bitmap));  // the maker's logo keeps its own size
    EXPECT_EQ(bitmap.size(), QSize(20, 8));
    EXPECT_EQ(bitmap.pixelColor(5, 5), QColor(Qt::green));

    // With neither file present the bitmap keeps its 64x32 size and turns white, checked at the
    // far corner.
    QFile::remove(maker());
    bitmap = blankBitmap();
    EXPECT_FALSE(LoadCompanyLogo(bitmap));
    EXPECT_EQ(bitmap.size(), QSize(64, 32));
    EXPECT_EQ(bitmap.pixelColor(63, 31), QColor(Qt::white));
}

TEST_F(CompanyLogo, AnUnreadableLogoIsReportedAndTheBitmapKeptAsItWas)
{
    QFile bad(own());
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a bitmap");
    // Closing writes the buffered text to disk before the logo is read.
    bad.close();
    // The maker's logo is present so that a fallback would show as 20x8. An unreadable file does
    // not fall back to it as a missing one does.
    writeBitmap(maker(), QSize(20, 8), Qt::green);
    ctx.settings.LogoUse = true;
    ctx.settings.LogoFilename = own();
    ctx.messages.expect("An error occurred while accessing the Company Logo.\n\nPlease contact Pellmor Ltd for support.");
    QImage bitmap = blankBitmap();
    EXPECT_FALSE(LoadCompanyLogo(bitmap));
    EXPECT_EQ(bitmap.size(), QSize(64, 32));
    EXPECT_EQ(bitmap.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_TRUE(ctx.messages.allAnswered());
}

namespace {

// Turns visibility into one character per item, in the order of previewItems(), so a whole menu
// can be compared as a single string.
QString visibleItems(const TReportsCommands& c)
{
    QString out;
    for (QAction* a : c.previewItems())
        out += a->isVisible() ? 'S' : '-';
    return out;
}

}  // namespace

TEST(ReportsCommands, EachChildKindShowsItsPreviewItems)
{
    TestContext ctx;
    TReportsCommands c;
    EXPECT_FALSE(c.tbsReports->isEnabled());
    EXPECT_FALSE(c.tbiMenuReports->isEnabled());
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { c.ConfigureReportsForLoggerChild(0); }, "SSSSS---SSS"},
        {[&] { c.ConfigureReportsForILChild(); }, "SS-SS------"},
        {[&] { c.ConfigureReportsForDatabase(); }, "-----SS----"},
        {[&] { c.ConfigureReportsForCompareGraphs(); }, "S----------"},
        {[&] { c.ConfigureReportsForCalibrationManager(); }, "-------S---"},
    };
    for (const auto& [configure, expected] : cases) {
        // Disabling first lets the checks below prove that the configure call switched the entry
        // points on. Visibility carries over from the case before, so a call also has to hide what
        // it does not want: the second case must hide the third item and the last three that the
        // first one showed.
        c.DisableReports();
        configure();
        EXPECT_EQ(visibleItems(c), QString::fromLatin1(expected));
        EXPECT_TRUE(c.tbsReports->isEnabled());
        EXPECT_TRUE(c.tbiMenuReports->isEnabled());
    }
}

TEST(ReportsCommands, GraphCaptionFollowsTheLastRecordingWindow)
{
    TestContext ctx;
    TReportsCommands c;
    const std::pair<int, const char*> kinds[] = {{0, "Preview &Voltage/Time Graph"},
                                                 {2, "Preview Voltage &and Current/Time Graph"},
                                                 {1, "Preview &Current/Time Graph"},
                                                 {7, "Preview &Current/Time Graph"}};
    // One object serves all kinds, so the caption is rewritten from call to call. Kinds 0 and 2
    // have captions of their own, and 7 gets the same one as 1. The ampersand marks the shortcut
    // letter.
    for (const auto& [kind, caption] : kinds) {
        c.ConfigureReportsForLoggerChild(kind);
        EXPECT_EQ(c.tbiPreviewVoltageGraph->text(), QString::fromLatin1(caption)) << kind;
    }
    c.ConfigureReportsForILChild();
    EXPECT_EQ(c.tbiPreviewVoltageGraph->text(), QStringLiteral("Preview &Current/Time Graph"));
}

TEST(ReportsCommands, DisableReportsKeepsTheItemsVisibility)
{
    TestContext ctx;
    TReportsCommands c;
    c.ConfigureReportsForDatabase();
    // Only the two entry points are switched off; the items keep the pattern of the database
    // window.
    c.DisableReports();
    EXPECT_FALSE(c.tbsReports->isEnabled());
    EXPECT_FALSE(c.tbiMenuReports->isEnabled());
    EXPECT_EQ(visibleItems(c), QStringLiteral("-----SS----"));
    EXPECT_EQ(c.tbiPreviewDBDocket->objectName(), QStringLiteral("tbiPreviewDBDocket"));
}
