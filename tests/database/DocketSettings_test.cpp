/*
 * Saves docket settings to an ini file in a temporary folder, loads them back, and compares both
 * the raw keys and the resulting object. Writing goes from a changed defaults() object through
 * save(), and reading goes through the static load(), which falls back to a built-in text where a
 * key is missing. The remaining tests cover helpers used around the settings: finding the file
 * whatever its case, accepting bitmap names, and supplying built-in pictures.
 */
#include "database/DocketSettings.h"

#include "platform/ini/ProfileFile.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(DocketSettings, SaveWritesEveryKeyAndKeepsOtherLines)
{
    TestContext ctx;
    const QString path = ctx.path(QStringLiteral("docket.ini"));
    writeBytes(path, "; kept\r\n[Other]\r\nKey=1\r\n");
    TDocketSettings s = TDocketSettings::defaults();
    s.ReturnLines[1] = QStringLiteral("Street");
    s.Instructions[5].UseCustomImage = true;
    s.Instructions[5].CustomImagePath = QStringLiteral("/pics/six.bmp");
    s.PrintSetupSummary = false;
    ASSERT_TRUE(s.save(path, 1));

    // Opened after save(), so the raw keys are checked independently of load(); a key misspelt the
    // same way in both would otherwise go unnoticed. Keys count from 1 and arrays from 0:
    // Instructions[5] is Line6.
    const ProfileFile ini(path);
    EXPECT_EQ(ini.readString("Other", "Key"), QStringLiteral("1"));
    EXPECT_TRUE(readBytes(path).startsWith("; kept\r\n"));
    // Empty texts are written too, so the file says everything the docket prints.
    EXPECT_TRUE(ini.valueExists("Address", "ReturnLine5"));
    EXPECT_TRUE(ini.valueExists("Address", "Notes"));
    EXPECT_TRUE(ini.valueExists("Instructions", "Line6"));
    EXPECT_EQ(ini.keys("Instructions").size(), 18);
    // The size comes from the 1 passed to save(), not from a field set on s.
    EXPECT_EQ(ini.readString("Paper", "Size"), QStringLiteral("1"));
    EXPECT_EQ(ini.readString("Setup", "PrintSetupSummary"), QStringLiteral("0"));
    EXPECT_EQ(ini.readString("Instructions", "Line6UseCustomImage"), QStringLiteral("1"));

    const TDocketSettings back = TDocketSettings::load(path);
    EXPECT_EQ(back.ReturnLines[1], QStringLiteral("Street"));
    EXPECT_EQ(back.Instructions[5].CustomImagePath, QStringLiteral("/pics/six.bmp"));
    EXPECT_TRUE(back.Instructions[5].UseCustomImage);
    EXPECT_FALSE(back.PrintSetupSummary);
    EXPECT_EQ(back.Title, QStringLiteral("Dispatch Note and Instructions"));
}

TEST(DocketSettings, EmptyValuesInTheFileStayEmpty)
{
    TestContext ctx;
    const QString path = ctx.path(QStringLiteral("docket.ini"));
    // Title and Line1 are present but empty, while Line2 is absent. The first two must load as
    // empty, and Line2 must get its default text.
    writeBytes(path, "[Heading]\r\nTitle=\r\n[Instructions]\r\nLine1=\r\n");
    const TDocketSettings s = TDocketSettings::load(path);
    EXPECT_TRUE(s.Title.isEmpty());
    EXPECT_TRUE(s.Instructions[0].Text.isEmpty());
    EXPECT_EQ(s.Instructions[1].Text, QStringLiteral("Red light will come on, leave to record."));
}

TEST(DocketSettings, FileNameMatchesWhateverItsCase)
{
    TestContext ctx;
    const QString folder = ctx.context.DocsDir;
    // With no file there yet, the requested spelling comes back. Once docket.ini exists, its
    // spelling on disk wins for both requests.
    EXPECT_EQ(DocketFilePath(folder, "Docket.ini"), folder + "Docket.ini");
    writeBytes(folder + "docket.ini", "");
    EXPECT_EQ(DocketFilePath(folder, "Docket.ini"), folder + "docket.ini");
    EXPECT_EQ(DocketFilePath(folder, "docket.ini"), folder + "docket.ini");
}

TEST(DocketSettings, OnlyBitmapFileNamesAreInstructionPictures)
{
    for (const char* ok : {"P.BMP", "/a/b/picture.bmp", "x.Bmp"})
        EXPECT_TRUE(IsBitmapFileName(QString::fromLatin1(ok))) << ok;
    // The last extension decides, so "p.bmp.png" fails, and "bmp" fails because it has no dot.
    for (const char* bad : {"p.png", "bmp", "p.bmp.png", "p.jpg", ""})
        EXPECT_FALSE(IsBitmapFileName(QString::fromLatin1(bad))) << bad;
}

TEST(DocketSettings, BuiltInPicturesAreDistinctAndFullSize)
{
    // Comparing n with the pictures before it covers each pair once; n = 0 has nothing to compare.
    for (int n = 0; n < TDocketSettings::InstructionCount; ++n) {
        const QImage image = BuiltInInstructionPicture(n);
        EXPECT_EQ(image.size(), QSize(81, 81));
        for (int m = 0; m < n; ++m)
            EXPECT_NE(image, BuiltInInstructionPicture(m)) << n << m;
    }
}

} // namespace
