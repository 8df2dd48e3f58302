/*
 * Checks how settings travel between TSystemSettings and the ini file, and the colour and number
 * conversions they rest on. Most tests write raw bytes or assign fields, then load or save through
 * the fixture and compare fields, file bytes or keys. Missing and malformed values must give
 * defaults, out-of-range ones must be held to limits, and keys the program does not own must
 * survive a save. The settings and folders live in one test context, so a test that wants to prove
 * a load first resets them. Real numbers also depend on the process-wide default locale, which
 * some tests change for a while.
 */
#include "common/LoggerModels.h"
#include "common/NumberFormat.h"
#include "common/SystemSettings.h"
#include "common/Utility.h"
#include "common/SettingsFile.h"

#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QColor>
#include <QFile>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Pins another number format for the length of a test.
class LocaleScope {
public:
    // The default locale is process-wide, so everything that formats or reads numbers during the
    // life of this object is affected.
    explicit LocaleScope(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale copies the default in force, and members are built before the
    // constructor body runs, so this holds the format from before the change.
    QLocale m_saved;
};

// The member s is a reference into t.settings, so assigning a fresh TSystemSettings to s resets
// the very object that loading and saving use. It must stay declared after t, which it refers to.
class SystemSettingsTest : public ::testing::Test {
protected:
    QString iniPath() const { return SettingsFileName(t.context); }
    void load() { LoadSettingsFile(t.context, &recent); }
    TestContext t;
    TSystemSettings& s = t.settings;
    QStringList recent;
};

TEST_F(SystemSettingsTest, MissingFileGivesEveryDefault)
{
    // The fraction is a time of day. It is there to show that a default check date keeps the whole
    // day only, 45000.75 becoming 45000.0.
    t.clock.setNow(45000.75);
    load();
    EXPECT_EQ(s.Port, -1);
    EXPECT_EQ(s.LanguageCode, 0);
    EXPECT_EQ(s.PaperSize, -1);
    EXPECT_EQ(s.Nominal, 0x00808080);
    EXPECT_EQ(s.MinVoltage[4], 0x0000FFFF);
    EXPECT_EQ(s.VoltageOK[5], 0x00808080);
    EXPECT_EQ(s.NominalBand, 0x00D0FFFF);
    EXPECT_TRUE(s.Nominal1InUse);
    EXPECT_EQ(s.Nominal2CurrentDefaultLowerTolerance, 970);
    EXPECT_EQ(s.RTSChangeDelay, 3000);
    EXPECT_TRUE(s.DisplayChannel[3][TSystemSettings::DisplayAvg]);
    EXPECT_FALSE(s.DisplayChannel[3][TSystemSettings::DisplayMax]);
    EXPECT_DOUBLE_EQ(s.DisregardTellanCurrentValuesPercentageThreshold, 0.5);
    EXPECT_FLOAT_EQ(s.VoltageOptimisationPercentageDefault, 10.0f);
    // The default is a 32-bit float widened to double. 0.16f is not the double nearest to 0.16, so
    // comparing with a plain 0.16 would fail.
    EXPECT_DOUBLE_EQ(s.DefaultkWHCost, static_cast<double>(0.16f));
    EXPECT_EQ(s.CommentOutOfToleranceValuesString, "Anomalous Value");
    EXPECT_TRUE(s.EmailAccounts[0].AccountAsDefault);
    EXPECT_FALSE(s.EmailAccounts[2].AccountAsDefault);
    EXPECT_EQ(s.EmailAccounts[1].SMTPPort, 25);
    EXPECT_EQ(s.EmailAccounts[2].EmailMessage, "Quorvane Data File Enclosed.");
    EXPECT_DOUBLE_EQ(s.LastWeeklyCheck, 45000.0);  // a missing check counts as made today
    EXPECT_EQ(s.DefaultLoggingUnits, 3);
    EXPECT_EQ(s.ValueFormat, "0.0");
    EXPECT_EQ(t.context.DefaultDirectory, t.context.DocsDir + "Varilog Data Files/");
    EXPECT_TRUE(t.context.DBLocation.isEmpty());
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(SystemSettingsTest, EveryKindOfValueSurvivesASaveAndALoad)
{
    // The values below differ from the defaults, so a key that was not saved or not read shows up
    // as a wrong value after the load.
    s.Tolerance = 0x00C0C0C0;
    // The top bit is set here, so the value tests that all 32 bits pass through the text form
    // unchanged.
    s.MaxVoltage[5] = static_cast<TColor>(0x8000000F);
    s.AutoScaleGraph = false;
    s.DisplayChannel[5][TSystemSettings::DisplayMin] = true;
    s.EmailAccounts[1].SMTPPort = -7;  // a negative whole number no control holds in a range
    s.DisregardTellanCurrentValuesPercentageThreshold = 0.125;
    s.VoltageOptimisationPercentageDefault = 7.3f;
    s.DefaultkWHCost = 0.21f;
    // The save cuts the fraction and does not round: 46001.9 is written as 46001, where rounding
    // would give 46002.
    s.LastWeeklyCheck = 46001.9;
    // Semicolon, equals sign and quotes all have a meaning in ini syntax. Inside a value they must
    // come back as plain text.
    s.Company = "Pellmor; Ltd = \"x\"";
    s.EmailAccounts[2].SMTPServer = "smtp.example.org";
    // ValueFormat is not assigned in this test, yet it must read "0" after the load, where a
    // missing file gives "0.0".
    s.VLFloatValueFormat = 0;
    t.context.DefaultDirectory = "/data/recordings/";
    t.context.DBLocation = "/data/qvane.db";
    const QStringList files{"/a/one.vld", "/b/two.itd"};
    ASSERT_TRUE(SaveSettingsFile(t.context, &files));

    // The raw bytes are kept so that the save at the end can be compared with this one byte for
    // byte.
    const QByteArray first = readBytes(iniPath());
    EXPECT_TRUE(first.contains("Tolerance=00C0C0C0\r\n"));
    // Array indexes start at 0 but the numbered keys start at 1, so MaxVoltage[5] is stored as
    // MaxVoltage6.
    EXPECT_TRUE(first.contains("MaxVoltage6=8000000F\r\n"));
    EXPECT_FALSE(first.contains('$'));
    EXPECT_TRUE(first.contains("LastWeeklyCheck=46001\r\n"));

    // Settings and folders are wiped so that the values checked below can only have come from the
    // file.
    s = TSystemSettings();
    t.context.DefaultDirectory.clear();
    t.context.DBLocation.clear();
    load();
    EXPECT_EQ(s.Tolerance, 0x00C0C0C0);
    EXPECT_EQ(s.MaxVoltage[5], static_cast<TColor>(0x8000000F));
    EXPECT_FALSE(s.AutoScaleGraph);
    EXPECT_TRUE(s.DisplayChannel[5][TSystemSettings::DisplayMin]);
    EXPECT_EQ(s.EmailAccounts[1].SMTPPort, -7);
    EXPECT_DOUBLE_EQ(s.DisregardTellanCurrentValuesPercentageThreshold, 0.125);
    EXPECT_FLOAT_EQ(s.VoltageOptimisationPercentageDefault, 7.3f);
    EXPECT_DOUBLE_EQ(s.DefaultkWHCost, static_cast<double>(0.21f));
    EXPECT_DOUBLE_EQ(s.LastWeeklyCheck, 46001.0);
    EXPECT_EQ(s.Company, "Pellmor; Ltd = \"x\"");
    EXPECT_EQ(s.EmailAccounts[2].SMTPServer, "smtp.example.org");
    EXPECT_EQ(s.ValueFormat, "0");
    EXPECT_EQ(t.context.DefaultDirectory, "/data/recordings/");
    EXPECT_EQ(t.context.DBLocation, "/data/qvane.db");
    EXPECT_EQ(recent, files);

    // A second save of what was loaded changes nothing.
    ASSERT_TRUE(SaveSettingsFile(t.context, &recent));
    EXPECT_EQ(readBytes(iniPath()), first);
}

TEST_F(SystemSettingsTest, KeysOfOtherCodeAndUnknownKeysSurviveASave)
{
    // The section is spelled [VLSETUP] here while the program asks for VLSetup, so the save has to
    // find the existing section regardless of case.
    writeBytes(iniPath(), "; kept comment\r\n"
                         "[Lock]\r\nLockID=1234567\r\nUsername=Ann Other\r\n"
                         "[VLSETUP]\r\nVLType=12\r\n"
                         "[WebUpdate]\r\nDisableWebUpdate=1\r\n"
                         "[Extra]\r\nWhatever=keep me\r\n");
    load();
    EXPECT_TRUE(s.DisableWebUpdate);
    EXPECT_EQ(s.Username, "Ann Other");
    // Memory now says false while the file says 1. The 1 found after the save proves that the key
    // was left alone.
    s.DisableWebUpdate = false;  // never written back
    ASSERT_TRUE(SaveSettingsFile(t.context, &recent));
    SettingsFile f(iniPath());
    EXPECT_EQ(f.readString("Lock", "LockID"), "1234567");
    EXPECT_EQ(f.readString("VLSetup", "VLType"), "12");
    EXPECT_EQ(f.readString("WebUpdate", "DisableWebUpdate"), "1");
    EXPECT_EQ(f.readString("Extra", "Whatever"), "keep me");
    // The file had no such key. The save adds the default, 2, to the section that already holds
    // VLType.
    EXPECT_EQ(f.readString("VLSetup", "DefaultLoggingValue"), "2");
    const QByteArray bytes = readBytes(iniPath());
    EXPECT_TRUE(bytes.startsWith("; kept comment\r\n"));
    EXPECT_EQ(bytes.count("[VLSETUP]") + bytes.count("[VLSetup]"), 1);  // one section, not two
}

TEST_F(SystemSettingsTest, SectionAndKeyNamesIgnoreLetterCase)
{
    writeBytes(iniPath(), "[GENERAL]\r\nnominal1voltage=240\r\n[comms]\r\nPORT=4\r\n[paper]\r\nsize=1\r\n");
    load();
    EXPECT_EQ(s.Nominal1Voltage, 240);
    EXPECT_EQ(s.Port, 4);
    EXPECT_EQ(s.PaperSize, 1);
    s.Port = 5;
    ASSERT_TRUE(SaveSettingsFile(t.context, &recent));
    const QByteArray bytes = readBytes(iniPath());
    // Only the value changes from 4 to 5; the key keeps the spelling it had in the file.
    EXPECT_TRUE(bytes.contains("PORT=5\r\n"));
    // The search text leaves out the first letter, so it matches both [comms] and [Comms]. A count
    // of 1 means that no second section was added.
    EXPECT_EQ(bytes.count("omms]"), 1);
}

TEST_F(SystemSettingsTest, MalformedValuesFallBackToTheirDefaults)
{
    // Each bad value fails in its own way: "grey" is not hexadecimal, 1234567890 has ten digits
    // where a colour takes at most eight, and 1e40 is larger than a 32-bit float can hold, which
    // ends near 3.4e38.
    writeBytes(iniPath(), "[Colours]\r\nNominal=grey\r\nTolerance=$0000FF00\r\nAverage=1234567890\r\n"
                         "[General]\r\nAutoScaleGraph=yes\r\nNominal1Voltage=230.5\r\n"
                         "DisregardTellanCurrentValuesPercentageThreshold=half\r\n"
                         "VoltageOptimisationPercentageDefault=1e40\r\nDefaultkWHCost=cheap\r\n"
                         "[Comms]\r\nPort=COM3\r\n[WebUpdate]\r\nLastWeeklyCheck=monday\r\n");
    // An unreadable check date falls back to today, so the clock is pinned and "monday" must give
    // 45100.0.
    t.clock.setNow(45100.2);
    load();  // no message: the script of the test context would fail on one
    EXPECT_EQ(s.Nominal, 0x00808080);
    EXPECT_EQ(s.Tolerance, 0x0000FF00);  // a "$" in front is read, never written
    EXPECT_EQ(s.Average, 0x00808080);    // more than eight digits
    EXPECT_TRUE(s.AutoScaleGraph);
    EXPECT_EQ(s.Nominal1Voltage, 230);
    EXPECT_DOUBLE_EQ(s.DisregardTellanCurrentValuesPercentageThreshold, 0.5);
    EXPECT_FLOAT_EQ(s.VoltageOptimisationPercentageDefault, 10.0f);
    EXPECT_DOUBLE_EQ(s.DefaultkWHCost, static_cast<double>(0.16f));
    EXPECT_EQ(s.Port, -1);
    EXPECT_DOUBLE_EQ(s.LastWeeklyCheck, 45100.0);
}

TEST_F(SystemSettingsTest, ValuesOutsideTheirControlsReadAsTheControlsAllow)
{
    writeBytes(iniPath(), "[General]\r\nGraphLineWidth=100000\r\nAverageLineWidth=0\r\nNominal1Voltage=0\r\n"
                          "Nominal1DefaultUpperTolerance=9999\r\nDefaultDCUpperVoltage=250\r\n"
                          "Nominal2Current=-4\r\nRTSChangeDelay=99999999\r\nVLFloatValueFormat=3\r\n"
                          "IgnoreGraphValuesAtStartCount=-1\r\nMinusNominal=99999\r\nPlusNominal=10\r\n"
                          "DisregardTellanCurrentValuesPercentageThreshold=7\r\nPowerFactorDefault=-5\r\n"
                          "[Comms]\r\nPort=250\r\nCorvexSpeed=5\r\n[Paper]\r\nSize=77\r\n"
                          "[VLSetup]\r\nDefaultLoggingResolution=9\r\nDefaultLoggingUnits=2\r\n"
                          "DefaultLoggingValue=600\r\n");
    load();
    // The pairs hold copies taken after this load, so the later loads in this test do not change
    // them. The names serve only to label a failure.
    const std::pair<const char*, std::int32_t> held[] = {
        {"GraphLineWidth", s.GraphLineWidth},
        {"AverageLineWidth", s.AverageLineWidth},
        {"Nominal1Voltage", s.Nominal1Voltage},
        {"Nominal1DefaultUpperTolerance", s.Nominal1DefaultUpperTolerance},
        {"DefaultDCUpperVoltage", s.DefaultDCUpperVoltage},
        {"Nominal2Current", s.Nominal2Current},
        {"RTSChangeDelay", s.RTSChangeDelay},
        {"VLFloatValueFormat", s.VLFloatValueFormat},
        {"IgnoreGraphValuesAtStartCount", s.IgnoreGraphValuesAtStartCount},
        {"MinusNominal", s.MinusNominal},
        {"PowerFactorDefault", s.PowerFactorDefault},
        {"Port", s.Port},
        {"CorvexSpeed", s.CorvexSpeed},
        {"Size", s.PaperSize},
        {"DefaultLoggingResolution", s.DefaultLoggingResolution},
        {"DefaultLoggingValue", s.DefaultLoggingValue},
    };
    // These match the rows of held by position. Most are the nearest limit, such as 100000 read as
    // 10 and 0 read as 1 for the two line widths. Size is different: 77 reads as -1, the value for
    // a paper size never set.
    const std::int32_t expected[] = {10, 1, 1, 600, 100, 1, 10000, 1, 0, 10, 0, 99, 1, -1, 2, 60};
    // The loop runs by the length of held, so a row added there needs its value at the same place
    // in expected, or the wrong values are compared or the array is read past its end.
    for (std::size_t i = 0; i < std::size(held); ++i)
        EXPECT_EQ(held[i].second, expected[i]) << held[i].first;
    // This one is a real number and so is checked apart from the table: 7 is held at 1.0.
    EXPECT_DOUBLE_EQ(s.DisregardTellanCurrentValuesPercentageThreshold, 1.0);

    // Values that a control gives, and the "never set" values of the first start, stay.
    writeBytes(iniPath(), "[General]\r\nMinusNominal=6\r\nPlusNominal=10\r\nGraphLineWidth=10\r\n"
                          "[Comms]\r\nPort=-1\r\n[Language]\r\nLanguageCode=0\r\n[Paper]\r\nSize=1\r\n");
    load();
    EXPECT_EQ(s.MinusNominal, 6);
    EXPECT_EQ(s.PlusNominal, 10);
    EXPECT_EQ(s.GraphLineWidth, 10);
    EXPECT_EQ(s.Port, -1);
    EXPECT_EQ(s.LanguageCode, 0);
    EXPECT_EQ(s.PaperSize, 1);
    // The load before left PaperSize at 1, so the -1 seen afterwards must come from this file.
    writeBytes(iniPath(), "[Paper]\r\nSize=-1\r\n");
    load();
    EXPECT_EQ(s.PaperSize, -1);
}

TEST_F(SystemSettingsTest, RealsFollowTheNumberFormatAndTheCostTakesEitherSeparator)
{
    // The comma is read as a decimal mark before the number format is changed, giving 0.25 and not
    // 25.
    writeBytes(iniPath(), "[General]\r\nDefaultkWHCost=0,25\r\n");
    load();
    EXPECT_DOUBLE_EQ(s.DefaultkWHCost, static_cast<double>(0.25f));
    {
        // Saving and loading both happen inside this scope, because the threshold is written and
        // read in the current number format.
        LocaleScope german(QLocale::German, QLocale::Germany);
        s.DisregardTellanCurrentValuesPercentageThreshold = 0.5;
        ASSERT_TRUE(SaveSettingsFile(t.context, &recent));
        const QByteArray bytes = readBytes(iniPath());
        EXPECT_TRUE(bytes.contains("DisregardTellanCurrentValuesPercentageThreshold=0,5\r\n"));
        // The cost still holds the 0.25 read at the start of the test and is now written with the
        // German decimal comma.
        EXPECT_TRUE(bytes.contains("DefaultkWHCost=0,25\r\n"));
        s = TSystemSettings();
        load();
        EXPECT_DOUBLE_EQ(s.DisregardTellanCurrentValuesPercentageThreshold, 0.5);
    }
}

TEST_F(SystemSettingsTest, RecentFilesKeepOrderAndWriteOnlyTheirKeys)
{
    QStringList list;
    // The newest path goes to the front and the list holds four, so the fifth call drops "/1.vld".
    for (const char* p : {"/1.vld", "/2.vld", "/3.vld", "/4.vld", "/5.itd"})
        list = AddRecentFile(list, p);
    EXPECT_EQ(list, QStringList({"/5.itd", "/4.vld", "/3.vld", "/2.vld"}));
    // A path already in the list moves to the front and is not added twice, so the length stays at
    // four.
    list = AddRecentFile(list, "/3.vld");
    EXPECT_EQ(list, QStringList({"/3.vld", "/5.itd", "/4.vld", "/2.vld"}));

    SettingsFile f(iniPath());
    ASSERT_TRUE(WriteRecentFiles(f, list));
    // Two paths are written over four. MRU3 and MRU4 must disappear, or old files would return at
    // the next read.
    ASSERT_TRUE(WriteRecentFiles(f, list.mid(0, 2)));
    // A second object on the same path shows what reached the disk, apart from anything the first
    // one holds in memory.
    SettingsFile again(iniPath());
    EXPECT_EQ(again.keys("VLDataMRUList"), QStringList({"MRU1", "MRU2"}));
    EXPECT_EQ(ReadRecentFiles(again), QStringList({"/3.vld", "/5.itd"}));
}

TEST_F(SystemSettingsTest, NoUserFolderMeansNothingIsWritten)
{
    t.context.UserDir.clear();
    EXPECT_FALSE(SaveSettingsFile(t.context));
    // Without a folder, a bare file name would end up in the working directory, so that is where
    // the test looks.
    EXPECT_FALSE(QFile::exists("qvane.ini"));
}

TEST_F(SystemSettingsTest, AlternateModelNamesFollowTheSetting)
{
    int type = -1;
    // Searches for the first type whose alternate name exists and differs from its standard one.
    // The test needs such a type, since with equal names the setting would have no visible effect.
    // The loop ends once type is no longer negative.
    for (int code = 0; code < LoggerModels::TypeCount && type < 0; ++code) {
        const LoggerModels::Model* m = LoggerModels::model(code);
        if (m && !m->altText.empty() && m->altText != m->text)
            type = code;
    }
    ASSERT_GE(type, 0);
    writeBytes(iniPath(), "[General]\r\nUseStenholtModelNames=1\r\n");
    // This must be read before the load: the same call with the same arguments gives another name
    // once the setting is on.
    const QString standard = GetModelInfo(type, 0, QString()).ModelName;
    load();
    EXPECT_TRUE(s.UseStenholtModelNames);
    EXPECT_NE(GetModelInfo(type, 0, QString()).ModelName, standard);
}

// A TColor keeps red in its lowest byte and blue in its third, the reverse of the usual RRGGBB
// order. Red 0x12, green 0x34 and blue 0x56 therefore become 0x00563412. An invalid QColor and
// clNone stand for each other in both directions.
TEST(Colours, ConvertToAndFromQColor)
{
    EXPECT_EQ(ColorFromTColor(0x000000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromTColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(TColorFromQColor(QColor(0x12, 0x34, 0x56)), 0x00563412);
    EXPECT_FALSE(ColorFromTColor(clNone).isValid());
    EXPECT_EQ(TColorFromQColor(QColor()), clNone);
    // System colours: the button face and window text follow the palette; others a fixed colour.
    EXPECT_TRUE(ColorFromTColor(static_cast<TColor>(0x8000000F)).isValid());
    EXPECT_TRUE(ColorFromTColor(static_cast<TColor>(0x80000001)).isValid());
    TColor v = 0;
    // Reading accepts a leading "$" and small letters; writing gives eight capital digits without
    // the "$".
    EXPECT_TRUE(TColorFromText("$00c0c0c0", v));
    EXPECT_EQ(TColorToText(v), "00C0C0C0");
    EXPECT_FALSE(TColorFromText("", v));
}

// One text read under one number format. When converts is false, the call must show a message and
// return 0.
struct TolerantCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* text;
    float value;
    bool converts;
};

TEST(StrToFloatTolerant, ReadsEitherDecimalSeparator)
{
    // Where a text has both marks, the later one is the decimal mark whatever the locale, so
    // "1,234.56" and "1.234,56" both give 1234.56 under German. Empty text counts as 0 and brings
    // no message.
    const TolerantCase cases[] = {
        {QLocale::German, QLocale::Germany, "1,234.56", 1234.56f, true},
        {QLocale::German, QLocale::Germany, "12.5", 12.5f, true},
        {QLocale::German, QLocale::Germany, "12,5", 12.5f, true},
        {QLocale::German, QLocale::Germany, "1.234,56", 1234.56f, true},
        {QLocale::English, QLocale::UnitedKingdom, "1,234.56", 1234.56f, true},
        {QLocale::English, QLocale::UnitedKingdom, "0,16", 0.16f, true},
        {QLocale::English, QLocale::UnitedKingdom, "-3.5", -3.5f, true},
        {QLocale::English, QLocale::UnitedKingdom, "", 0.0f, true},
        {QLocale::English, QLocale::UnitedKingdom, "abc", 0.0f, false},
        // Beyond a 32-bit float: no number, rather than an infinity that is saved as "INF".
        {QLocale::English, QLocale::UnitedKingdom, "1e39", 0.0f, false},
        {QLocale::English, QLocale::UnitedKingdom, "-1E39", 0.0f, false},
        {QLocale::English, QLocale::UnitedKingdom, "3e38", 3e38f, true},
    };
    for (const TolerantCase& c : cases) {
        // Each row gets a fresh context, so an expected message can only be answered by that row's
        // own text.
        TestContext t;
        LocaleScope scope(c.language, c.territory);
        // The expectation has to be in place before the call, because the message is shown during
        // the conversion.
        if (!c.converts)
            t.messages.expect("An error occurred while trying to convert the Number \"");
        EXPECT_FLOAT_EQ(StrToFloatTolerant(c.text), c.value) << c.text;
        EXPECT_TRUE(t.messages.allAnswered()) << c.text;
    }
}

TEST(StrToFloatTolerant, TheMessageQuotesTheTextAsTheFileHoldsIt)
{
    // The quoted text is trimmed, as " inf " shows, and cut to 32 characters plus "..." when
    // longer. The last row has 40 digits, about 1.2e39, which is beyond a 32-bit float. The words
    // nan and inf are refused as numbers too.
    const std::pair<const char*, const char*> cases[] = {
        {"nan", "nan"},
        {" inf ", "inf"},
        {"abc", "abc"},
        {"-1E39", "-1E39"},
        {"x", "x"},
        {"1234567890123456789012345678901234567890", "12345678901234567890123456789012..."},
    };
    for (const auto& [text, quoted] : cases) {
        TestContext t;
        LocaleScope scope(QLocale::English, QLocale::UnitedKingdom);
        t.messages.expect("An error occurred while trying to convert the Number");
        EXPECT_FLOAT_EQ(StrToFloatTolerant(text), 0.0f) << text;
        // ASSERT is used here because the next check reads the last message, which has to exist.
        ASSERT_TRUE(t.messages.allAnswered()) << text;
        EXPECT_EQ(t.messages.last().text,
                  QString("An error occurred while trying to convert the Number \"%1\"").arg(quoted));
    }
}

} // namespace
