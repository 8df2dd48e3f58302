/*
 * Builds small logger recordings, turns them into a TRecordingInformation and compares its texts
 * character for character, including the rich-text rows of the calibration labels. The same
 * structure, together with the recording and a note, then goes through InformationClipboardText,
 * which gives plain text with CRLF line ends. The last test covers comment tags on their own:
 * CommentChannels gives the names, SplitComment finds a tag's index among them, and ComposeComment
 * writes the tag back.
 */
#include "viewer/RecordingInformation.h"

#include "tests/support/TestContext.h"
#include "tests/viewer/ViewerFixtures.h"
#include "viewer/CommentText.h"

#include <gtest/gtest.h>

using namespace ViewerFixtures;

TEST(RecordingInformation, ThreePhaseLogger)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 360);  // 10 s readings for an hour
    const TRecordingInformation info = BuildRecordingInformation(*r);
    EXPECT_EQ(info.UnitId, ThreePhase);
    EXPECT_EQ(info.UnitId2, QString());
    EXPECT_EQ(info.SerialNo, QStringLiteral("12345"));
    EXPECT_EQ(info.ModelText, QStringLiteral("V3-192"));
    EXPECT_EQ(info.MemorySize, QStringLiteral("192kb"));
    EXPECT_EQ(info.Frequency, QStringLiteral("50Hz"));
    EXPECT_EQ(info.NoOfChannels, QStringLiteral("3"));
    EXPECT_EQ(info.MemoryMode, QStringLiteral("Start on plug-in, stop when full"));
    EXPECT_EQ(info.RecordMethod, QStringLiteral("Averaging Period 10 Seconds"));
    EXPECT_EQ(info.SetupDate, QStringLiteral("01/02/2009 10:30:00"));
    EXPECT_EQ(info.StartDate, QStringLiteral("01/02/2009 10:31:00"));
    // The stop is 360 x 10 s = one hour after the start, so it marks the end of the last averaging
    // period. The start of that period would read 11:30:50.
    EXPECT_EQ(info.StopDate, QStringLiteral("01/02/2009 11:31:00"));
    EXPECT_FALSE(info.CurrentRangeEnabled);
    EXPECT_EQ(info.CalValues1Label, QStringLiteral("<b>Nominal 1:<br>L1:<br>L2:<br>L3:<br>"));
    // Nominal, channels 1-3 as the codec reads them from the unit ID.
    QString v0, v1, v2, v3;
    TVarilog::ExtractCalibrationValues(ThreePhase, v0, v1, v2, v3);
    // Each value ends with a non-breaking space and a line break, which keeps its row level with
    // the label column even where the value is empty.
    EXPECT_EQ(info.CalValues1, v0 + "&nbsp;<br>" + v1 + "&nbsp;<br>" + v2 + "&nbsp;<br>" + v3 + "&nbsp;<br>");
    // A one-unit logger: the second column holds only blank rows.
    EXPECT_EQ(info.CalValues2Label, QStringLiteral("&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>"));
    EXPECT_EQ(info.CalValues2, QStringLiteral("&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>"));
}

// Logger clocks keep no summer time: a July setup reads as the logger stored it.
TEST(RecordingInformation, SummerDatesReadAsTheLoggerClock)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 360);
    r->SetRefDateAndTimeText(QStringLiteral("01/07/2026 12:00:00"));
    const TRecordingInformation info = BuildRecordingInformation(*r);
    // A summer-time shift would move both times by an hour. The start stays one minute after the
    // setup, as in the February recording.
    EXPECT_EQ(info.SetupDate, QStringLiteral("01/07/2026 12:00:00"));
    EXPECT_EQ(info.StartDate, QStringLiteral("01/07/2026 12:01:00"));
}

TEST(RecordingInformation, ModesUnitsAndTheOtherFamilies)
{
    TestContext test;
    auto single = makeRecording(SingleVoltage, 10, steady, 2);
    TRecordingInformation info = BuildRecordingInformation(*single);
    EXPECT_EQ(info.RecordMethod, QStringLiteral("EN50160"));
    // ClipboardText gets 3 for the same logger type with the helper's default arguments, so this
    // count follows the recording and not the type alone.
    EXPECT_EQ(info.NoOfChannels, QStringLiteral("1"));
    // In the unit ID that ClipboardText expects, 64 are the two characters after the serial digits
    // 12345, and 00 the two after those. L2 and L3 have no value here, but their rows are still
    // written.
    EXPECT_EQ(info.CalValues1, QStringLiteral("64&nbsp;<br>00&nbsp;<br>&nbsp;<br>&nbsp;<br>"));
    // The texts are a copy made at the time of the call, so a changed recording needs a new build.
    // Unit 3 with a resolution of 5 reads as 5 minutes.
    single->MemoryMode = 7;
    single->ResolutionUnits = 3;
    single->Resolution = 5;
    info = BuildRecordingInformation(*single);
    EXPECT_EQ(info.MemoryMode, QStringLiteral("Start on plug-in, wrap around"));
    EXPECT_EQ(info.RecordMethod, QStringLiteral("Averaging Period 5 Minutes"));
    // A mode that has no text gives an empty string, not a number or another mode's text.
    single->MemoryMode = 9;
    EXPECT_EQ(BuildRecordingInformation(*single).MemoryMode, QString());

    auto dc = makeRecording(DCVoltage, 10);
    EXPECT_EQ(BuildRecordingInformation(*dc).Frequency, QStringLiteral("N/A"));

    // The second unit ID fills the second column in the same form as the first. With one unit
    // those rows are blank.
    auto twoUnit = makeRecording(TwoUnit, 10);
    info = BuildRecordingInformation(*twoUnit);
    EXPECT_EQ(info.UnitId2, TwoUnit2);
    EXPECT_TRUE(info.CurrentRangeEnabled);
    EXPECT_EQ(info.CurrentRange, QStringLiteral("0-1000A"));
    EXPECT_EQ(info.CalValues2Label, QStringLiteral("<b>Nominal 2:<br>L1:<br>L2:<br>L3:<br>"));
    QString w0, w1, w2, w3;
    TVarilog::ExtractCalibrationValues(TwoUnit2, w0, w1, w2, w3);
    EXPECT_EQ(info.CalValues2, w0 + "&nbsp;<br>" + w1 + "&nbsp;<br>" + w2 + "&nbsp;<br>" + w3 + "&nbsp;<br>");
}

TEST(RecordingInformation, LoggerTextIsEscapedInTheRichTextLabels)
{
    TestContext test;
    auto r = makeRecording(SingleVoltage, 3);
    // The two characters standing where 64 was are special in rich text. Unescaped, the less-than
    // sign could open a tag and swallow what follows.
    r->UnitID = QStringLiteral("VA3AFF15012345&<00FF");
    const TRecordingInformation info = BuildRecordingInformation(*r);
    EXPECT_TRUE(info.CalValues1.startsWith(QStringLiteral("&amp;&lt;&nbsp;<br>"))) << info.CalValues1.toStdString();
}

TEST(RecordingInformation, ClipboardText)
{
    TestContext test;
    auto r = makeRecording(SingleVoltage, 10);
    const TRecordingInformation info = BuildRecordingInformation(*r);
    const QString expected = QStringLiteral(
        "Setup Information\r\n\r\nRecording Mode\r\nStart on plug-in, stop when full\r\n"
        "Recording Method\r\nAveraging Period 10 Seconds\r\n\r\nLogger Information\r\n\r\n"
        "Serial No\r\n12345\r\nLogger Type\r\nV1-32\r\nMemory Size\r\n32kb\r\n"
        "Number of Channels Used\r\n3\r\nUnit ID\r\nVA3AFF150123456400FF\r\n\r\n"
        "Acme Ltd\r\n1 High Street\r\nTownsville\r\n01234 567890\r\nR-17\r\n\r\nNotes\r\n");
    // An empty note still adds its own CRLF, and a bare LF inside a note becomes CRLF like the
    // rest of the text.
    EXPECT_EQ(InformationClipboardText(info, *r, QString()), expected + QStringLiteral("\r\n"));
    EXPECT_EQ(InformationClipboardText(info, *r, QStringLiteral("one\ntwo")),
              expected + QStringLiteral("one\r\ntwo\r\n"));
}

TEST(CommentText, SplitAndCompose)
{
    TestContext test;
    auto r = makeRecording(ThreePhase, 3);
    // "None" at index 0 makes the index equal to the channel number, so L2 is index 2.
    const QStringList channels = CommentChannels(*r);
    EXPECT_EQ(channels, (QStringList{"None", "L1", "L2", "L3"}));

    TCommentParts parts = SplitComment(QStringLiteral("[L2]dip at noon"), channels);
    EXPECT_EQ(parts.channel, 2);
    EXPECT_EQ(parts.text, QStringLiteral("dip at noon"));
    EXPECT_EQ(ComposeComment(channels[parts.channel], parts.text), QStringLiteral("[L2]dip at noon"));
    // "None" and an empty name both write no tag.
    EXPECT_EQ(ComposeComment(QStringLiteral("None"), parts.text), QStringLiteral("dip at noon"));
    // A comment is kept on one line: CRLF becomes one space, not two, and a lone LF becomes one as
    // well.
    EXPECT_EQ(ComposeComment(QString(), QStringLiteral("a\r\nb\nc")), QStringLiteral("a b c"));

    // An unknown name, a missing tag, a name in the wrong case and an empty text give -1 and leave
    // the text whole. This differs from 0 for "None", and it must be checked before it is used as
    // an index into the channel list.
    for (const QString& whole : {QStringLiteral("[A9]x"), QStringLiteral("no bracket"), QStringLiteral("[l2]x"), QString()}) {
        parts = SplitComment(whole, channels);
        EXPECT_EQ(parts.channel, -1) << whole.toStdString();
        EXPECT_EQ(parts.text, whole);
    }
}
