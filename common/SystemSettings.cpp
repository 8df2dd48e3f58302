/*
 * Loads, checks, translates and saves the settings model through one templated walk over its keys.
 * The walk hands each section, key, field and default to a visitor, and the visitor's type decides
 * whether fields are defaulted, read, written, translated or merely listed by name. Loading reads
 * the raw values, holds them to their ranges, derives the number formats and then copies a few
 * fields to the AppContext. Saving runs the walk in the other direction on a file object that the
 * caller then saves. The recent files and port bindings share the file but lie outside the model,
 * each with its own functions.
 */
#include "common/SystemSettings.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SettingsFile.h"
#include "common/Translation.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kColours = QStringLiteral("Colours");
// Shared by visitSettings and the visitors' folderValues, so that DefaultDirectory lands in the
// same section as the other general keys.
const QString kGeneral = QStringLiteral("General");
const QString kMru = QStringLiteral("VLDataMRUList");

// Kinds of value that need more than the plain field type says.
enum class Text { Plain, Translated };
// Tolerant values are read with TryStrToFloatTolerant and written as a 32-bit float; any other
// kind uses the plain double conversions.
enum class Real { Double, ViaSingle, Tolerant };

// The one list of keys. Each visitor sees every key with its section, field and default: the
// default visitor sets the defaults, the reader loads them and the writer stores them.
template <typename V>
void visitSettings(TSystemSettings& s, V& v)
{
    // The visitor is a template parameter and not a base class, so a new visitor must offer each
    // method called below with matching parameters or it does not compile. A key added here is
    // defaulted, loaded, stored and recognised without further code; only its range, if it needs
    // one, goes into holdToControlRanges.
    const QString& C = kColours;
    v.colour(C, "Nominal", s.Nominal, 0x00808080);
    v.colour(C, "UnderTolerance", s.UnderTolerance, 0x00C0C0C0);
    v.colour(C, "OverTolerance", s.OverTolerance, 0x00C0C0C0);
    v.colour(C, "Average", s.Average, 0x00808080);
    // Colours are 00BBGGRR, with red in the lowest byte: this default is blue, and the one on the
    // next line is red.
    v.colour(C, "Tolerance", s.Tolerance, 0x00FF0000);
    v.colour(C, "Locked", s.Locked, 0x000000FF);
    // The six channels repeat these three colours through ch % 3, so channels 0 and 3 are red, 1
    // and 4 yellow, 2 and 5 blue. The minimum and the maximum of a channel start with the same
    // colour.
    static const TColor minMax[3] = {0x000000FF, 0x0000FFFF, 0x00FF0000};
    static const TColor ok[3] = {0x00004080, 0x00000000, 0x00808080};
    for (int ch = 0; ch < 6; ++ch) {
        // The first channel's keys carry no number: MinVoltage comes first, then MinVoltage2 up to
        // MinVoltage6.
        const QString n = ch == 0 ? QString() : QString::number(ch + 1);
        v.colour(C, "MinVoltage" + n, s.MinVoltage[ch], minMax[ch % 3]);
        v.colour(C, "VoltageOK" + n, s.VoltageOK[ch], ok[ch % 3]);
        v.colour(C, "MaxVoltage" + n, s.MaxVoltage[ch], minMax[ch % 3]);
    }
    v.colour(C, "Vertical_Lines", s.Vertical_Lines, 0x0000FF00);
    v.colour(C, "NominalBand", s.NominalBand, 0x00D0FFFF);

    const QString& G = kGeneral;
    v.boolean(G, "Nominal1InUse", s.Nominal1InUse, true);
    v.integer(G, "Nominal1Voltage", s.Nominal1Voltage, 230);
    // Tolerances are absolute values and not offsets from the nominal: 220 to 240 around 230 here.
    v.integer(G, "Nominal1DefaultUpperTolerance", s.Nominal1DefaultUpperTolerance, 240);
    v.integer(G, "Nominal1DefaultLowerTolerance", s.Nominal1DefaultLowerTolerance, 220);
    v.boolean(G, "Nominal2InUse", s.Nominal2InUse, false);
    v.integer(G, "Nominal2Voltage", s.Nominal2Voltage, 110);
    v.integer(G, "Nominal2DefaultUpperTolerance", s.Nominal2DefaultUpperTolerance, 120);
    v.integer(G, "Nominal2DefaultLowerTolerance", s.Nominal2DefaultLowerTolerance, 100);
    v.integer(G, "DCNominal1Voltage", s.DCNominal1Voltage, 48);
    v.integer(G, "DCNominal1DefaultUpperTolerance", s.DCNominal1DefaultUpperTolerance, 52);
    v.integer(G, "DCNominal1DefaultLowerTolerance", s.DCNominal1DefaultLowerTolerance, 42);
    v.boolean(G, "PtPNominal1InUse", s.PtPNominal1InUse, true);
    v.integer(G, "PtPNominal1Voltage", s.PtPNominal1Voltage, 415);
    v.integer(G, "PtPNominal1DefaultUpperTolerance", s.PtPNominal1DefaultUpperTolerance, 430);
    v.integer(G, "PtPNominal1DefaultLowerTolerance", s.PtPNominal1DefaultLowerTolerance, 400);
    v.boolean(G, "PtPNominal2InUse", s.PtPNominal2InUse, false);
    v.integer(G, "PtPNominal2Voltage", s.PtPNominal2Voltage, 208);
    v.integer(G, "PtPNominal2DefaultUpperTolerance", s.PtPNominal2DefaultUpperTolerance, 220);
    v.integer(G, "PtPNominal2DefaultLowerTolerance", s.PtPNominal2DefaultLowerTolerance, 194);
    v.boolean(G, "CurrentNominal1InUse", s.CurrentNominal1InUse, true);
    v.integer(G, "Nominal1Current", s.Nominal1Current, 400);
    v.integer(G, "Nominal1CurrentDefaultUpperTolerance", s.Nominal1CurrentDefaultUpperTolerance, 420);
    v.integer(G, "Nominal1CurrentDefaultLowerTolerance", s.Nominal1CurrentDefaultLowerTolerance, 380);
    v.boolean(G, "CurrentNominal2InUse", s.CurrentNominal2InUse, false);
    v.integer(G, "Nominal2Current", s.Nominal2Current, 1000);
    v.integer(G, "Nominal2CurrentDefaultUpperTolerance", s.Nominal2CurrentDefaultUpperTolerance, 1030);
    v.integer(G, "Nominal2CurrentDefaultLowerTolerance", s.Nominal2CurrentDefaultLowerTolerance, 970);
    v.integer(G, "PlusNominal", s.PlusNominal, 10);
    v.integer(G, "MinusNominal", s.MinusNominal, 10);

    v.integer(G, "DefaultUpperVoltage", s.DefaultUpperVoltage, 250);
    v.integer(G, "DefaultLowerVoltage", s.DefaultLowerVoltage, 0);
    v.integer(G, "DefaultDCUpperVoltage", s.DefaultDCUpperVoltage, 70);
    v.integer(G, "DefaultDCLowerVoltage", s.DefaultDCLowerVoltage, 0);
    v.integer(G, "PtPDefaultUpperVoltage", s.PtPDefaultUpperVoltage, 450);
    v.integer(G, "PtPDefaultLowerVoltage", s.PtPDefaultLowerVoltage, 0);
    v.integer(G, "DefaultUpperCurrent", s.DefaultUpperCurrent, 500);
    v.integer(G, "DefaultLowerCurrent", s.DefaultLowerCurrent, 0);
    v.boolean(G, "AutoScaleGraph", s.AutoScaleGraph, true);
    v.integer(G, "GraphLineWidth", s.GraphLineWidth, 1);
    v.integer(G, "ScaleLineWidth", s.ScaleLineWidth, 1);
    v.integer(G, "NominalLineWidth", s.NominalLineWidth, 1);
    v.integer(G, "ToleranceLineWidth", s.ToleranceLineWidth, 1);
    v.integer(G, "CurrentDataLineWidth", s.CurrentDataLineWidth, 1);
    v.boolean(G, "ShowYellowEN50160RegionOnDisplay", s.ShowYellowEN50160RegionOnDisplay, true);
    v.boolean(G, "ShowYellowEN50160RegionOnPrint", s.ShowYellowEN50160RegionOnPrint, true);
    // The order must match the second index of DisplayChannel, because k picks both the name part
    // and the field. The keys run from DisplayChannelAMin to DisplayChannelFMax, and of each
    // channel's three only the one at DisplayAvg starts switched on.
    static const char* const kinds[3] = {"Min", "Avg", "Max"};
    for (int ch = 0; ch < 6; ++ch) {
        for (int k = 0; k < 3; ++k) {
            const QString key = QStringLiteral("DisplayChannel") + QChar(u'A' + ch) + kinds[k];
            v.boolean(G, key, s.DisplayChannel[ch][k], k == TSystemSettings::DisplayAvg);
        }
    }
    v.boolean(G, "DefaultShowVoltageTolerance", s.DefaultShowVoltageTolerance, true);
    v.boolean(G, "DefaultShowGraphMarkerFirst", s.DefaultShowGraphMarkerFirst, true);
    v.boolean(G, "DefaultShowGraphMarkerSecond", s.DefaultShowGraphMarkerSecond, true);
    v.boolean(G, "DefaultShowComments", s.DefaultShowComments, true);
    v.boolean(G, "DefaultShowAverage", s.DefaultShowAverage, false);

    v.boolean(G, "TruncateGraphLeadingZeroes", s.TruncateGraphLeadingZeroes, false);
    v.integer(G, "TruncateNumberPointsRemoved", s.TruncateNumberPointsRemoved, 3);
    v.boolean(G, "IgnoreGraphValuesAtStart", s.IgnoreGraphValuesAtStart, false);
    v.integer(G, "IgnoreGraphValuesAtStartCount", s.IgnoreGraphValuesAtStartCount, 3);
    v.boolean(G, "ExcludeMinVoltage", s.ExcludeMinVoltage, false);
    v.integer(G, "ExcludeMinVoltageValue", s.ExcludeMinVoltageValue, 0);
    v.boolean(G, "ExcludeMinDCVoltage", s.ExcludeMinDCVoltage, false);
    v.integer(G, "ExcludeMinDCVoltageValue", s.ExcludeMinDCVoltageValue, 0);
    v.boolean(G, "ExcludeMinimumCurrent", s.ExcludeMinimumCurrent, false);
    v.integer(G, "ExcludeMinimumCurrentValue", s.ExcludeMinimumCurrentValue, 0);
    v.boolean(G, "CommentOutOfToleranceValues", s.CommentOutOfToleranceValues, false);
    // Marked as translated, so the writer leaves it out of the file while it equals its default,
    // and a change of language can replace it.
    v.text(G, "CommentOutOfToleranceValuesString", s.CommentOutOfToleranceValuesString,
           UI_TEXT("Anomalous Value"), Text::Translated);
    v.boolean(G, "PrintOutOfToleranceValuesInRed", s.PrintOutOfToleranceValuesInRed, false);
    v.boolean(G, "PrintOutOfToleranceValuesInRedDontAsk", s.PrintOutOfToleranceValuesInRedDontAsk, false);
    v.boolean(G, "ApplyCalibrationCorrection", s.ApplyCalibrationCorrection, true);
    v.boolean(G, "DisregardTellanCurrentValues", s.DisregardTellanCurrentValues, false);
    v.real(G, "DisregardTellanCurrentValuesPercentageThreshold",
           s.DisregardTellanCurrentValuesPercentageThreshold, 0.5, Real::Double);
    // 1 shows one decimal and 0 shows none; UpdateValueFormats turns the number into the format
    // text.
    v.integer(G, "VLFloatValueFormat", s.VLFloatValueFormat, 1);

    v.integer(G, "PowerVoltageDefault", s.PowerVoltageDefault, 400);
    v.integer(G, "PowerFactorDefault", s.PowerFactorDefault, 95);
    v.single(G, "VoltageOptimisationPercentageDefault", s.VoltageOptimisationPercentageDefault, 10.0f);
    v.integer(G, "VoltageOptimisationIgnoreVoltageDefault", s.VoltageOptimisationIgnoreVoltageDefault, 200);
    v.integer(G, "VoltageOptimisationVoltageLevelDefault", s.VoltageOptimisationVoltageLevelDefault, 220);
    v.text(G, "CurrencySymbol", s.CurrencySymbol, QString(), Text::Plain);
    // Read through the tolerant conversion (either decimal separator), so it passes a 32-bit float.
    v.real(G, "DefaultkWHCost", s.DefaultkWHCost, static_cast<double>(0.16f), Real::Tolerant);
    // The data folder and the database location live in the AppContext and not in this model, so
    // there is no field to pass and each visitor deals with them itself.
    v.folderValues();
    v.boolean(G, "EnableDatabaseAlarm", s.EnableDatabaseAlarm, true);
    v.boolean(G, "ShowTips", s.ShowTips, true);
    v.integer(G, "RTSChangeDelay", s.RTSChangeDelay, 3000);
    v.boolean(G, "UseStenholtModelNames", s.UseStenholtModelNames, false);
    v.integer(G, "AverageLineWidth", s.AverageLineWidth, 1);

    const QString comms = QStringLiteral("Comms");
    v.integer(comms, "Port", s.Port, -1);
    v.integer(comms, "CorvexSpeed", s.CorvexSpeed, 1);
    v.integer(comms, "SEND_SETUP_DATA_DELAY", s.SEND_SETUP_DATA_DELAY, 10);
    const QString lock = QStringLiteral("Lock");
    v.text(lock, "Username", s.Username, QString(), Text::Plain);
    v.text(lock, "Company", s.Company, QString(), Text::Plain);
    v.boolean(lock, "CompanyNameChecked", s.CompanyNameChecked, false);
    const QString logo = QStringLiteral("Logo");
    v.text(logo, "Filename", s.LogoFilename, QString(), Text::Plain);
    v.boolean(logo, "Use", s.LogoUse, false);
    v.integer(QStringLiteral("Language"), "LanguageCode", s.LanguageCode, 0);

    const QString email = QStringLiteral("Email");
    // Accounts are numbered from 1 in the file, so index 0 is stored under AccountName1, and only
    // that first account starts as the default one.
    for (int i = 0; i < 3; ++i) {
        TEmailAccount& a = s.EmailAccounts[i];
        const QString n = QString::number(i + 1);
        v.text(email, "AccountName" + n, a.AccountName, QString(), Text::Plain);
        v.boolean(email, "AccountAsDefault" + n, a.AccountAsDefault, i == 0);
        v.text(email, "SMTPServer" + n, a.SMTPServer, QString(), Text::Plain);
        v.integer(email, "SMTPPort" + n, a.SMTPPort, 25);
        v.text(email, "YourEmail" + n, a.YourEmail, QString(), Text::Plain);
        v.text(email, "ManagerEmail" + n, a.ManagerEmail, QString(), Text::Plain);
        v.text(email, "SubjectEmail" + n, a.SubjectEmail, UI_TEXT("Quorvane Data File"),
               Text::Translated);
        v.text(email, "EmailMessage" + n, a.EmailMessage, UI_TEXT("Quorvane Data File Enclosed."),
               Text::Translated);
    }

    v.boolean(QStringLiteral("OutlookBar"), "DisplayOutlookBar", s.DisplayOutlookBar, true);
    v.integer(QStringLiteral("Paper"), "Size", s.PaperSize, -1);
    const QString web = QStringLiteral("WebUpdate");
    v.boolean(web, "WeeklyCheck", s.WeeklyCheck, true);
    // No default is passed, because it depends on the day of loading: the reader takes today,
    // while a new model holds 0.
    v.date(web, "LastWeeklyCheck", s.LastWeeklyCheck);
    // Loaded but not stored: the writer's method for it does nothing, so a save neither adds this
    // key nor changes it.
    v.readOnlyBoolean(web, "DisableWebUpdate", s.DisableWebUpdate, false);

    const QString dist = QStringLiteral("Distributor");
    v.boolean(dist, "ShowDistributorInfo", s.ShowDistributorInfo, false);
    v.text(dist, "DistributorImage", s.DistributorImage, QString(), Text::Plain);
    v.text(dist, "DistributorCompany", s.DistributorCompany, QString(), Text::Plain);
    v.text(dist, "DistributorAddress1", s.DistributorAddress1, QString(), Text::Plain);
    v.text(dist, "DistributorAddress2", s.DistributorAddress2, QString(), Text::Plain);
    v.text(dist, "DistributorCountry", s.DistributorCountry, QString(), Text::Plain);
    v.text(dist, "DistributorTelephone", s.DistributorTelephone, QString(), Text::Plain);
    v.text(dist, "DistributorFax", s.DistributorFax, QString(), Text::Plain);
    v.text(dist, "DistributorEmail", s.DistributorEmail, QString(), Text::Plain);
    v.text(dist, "DistributorWeb", s.DistributorWeb, QString(), Text::Plain);
    v.boolean(dist, "UseDistributorImage", s.UseDistributorImage, false);

    const QString setup = QStringLiteral("VLSetup");
    v.integer(setup, "DefaultLoggingResolution", s.DefaultLoggingResolution, 2);
    // Counted in DefaultLoggingUnits, so the default of 2 with units 3 means two minutes.
    v.integer(setup, "DefaultLoggingValue", s.DefaultLoggingValue, 2);
    v.integer(setup, "DefaultLoggingUnits", s.DefaultLoggingUnits, 3);
}

// Sets every field to its default (untranslated; today is not known here, so the date is 0).
struct Defaults {
    void colour(const QString&, const QString&, TColor& f, TColor d) { f = d; }
    void boolean(const QString&, const QString&, bool& f, bool d) { f = d; }
    void readOnlyBoolean(const QString&, const QString&, bool& f, bool d) { f = d; }
    void integer(const QString&, const QString&, std::int32_t& f, std::int32_t d) { f = d; }
    void real(const QString&, const QString&, double& f, double d, Real) { f = d; }
    void single(const QString&, const QString&, float& f, float d) { f = d; }
    void text(const QString&, const QString&, QString& f, const QString& d, Text) { f = d; }
    void date(const QString&, const QString&, double& f) { f = 0; }
    // A new model has no AppContext at hand, so the folders are left to the reader.
    void folderValues() {}
};

// Fills the model from a profile file. The context is not const here, because folderValues stores
// its two results in it, and its clock supplies today's date. Both members are references, so the
// file and the context must outlive the visitor.
struct Reader {
    const ProfileFile& file;
    AppContext& context;

    void colour(const QString& sec, const QString& key, TColor& f, TColor d)
    {
        // TColorFromText leaves the field alone when it refuses a text, for example an empty one
        // or one that is not hexadecimal, so the default has to be put in afterwards.
        if (!TColorFromText(file.readString(sec, key).trimmed(), f))
            f = d;
    }
    void boolean(const QString& sec, const QString& key, bool& f, bool d) { f = file.readBool(sec, key, d); }
    // Reads like an ordinary boolean; the difference shows only when saving.
    void readOnlyBoolean(const QString& sec, const QString& key, bool& f, bool d) { boolean(sec, key, f, d); }
    void integer(const QString& sec, const QString& key, std::int32_t& f, std::int32_t d)
    {
        f = file.readInteger(sec, key, d);
    }
    void real(const QString& sec, const QString& key, double& f, double d, Real kind)
    {
        // The default goes in first, so that an absent key can return at once with a usable value.
        f = d;
        if (!file.valueExists(sec, key))
            return;
        const QString text = file.readString(sec, key);
        if (kind == Real::Tolerant) {
            // A local float keeps the field at its default until the conversion has succeeded; the
            // result is then widened to a double.
            float v = 0;
            if (TryStrToFloatTolerant(text, v))
                f = v;
        } else {
            TryStrToFloat(text, f);
        }
    }
    void single(const QString& sec, const QString& key, float& f, float d)
    {
        // The number is parsed as a double first, so that its size can be tested before it is
        // narrowed: 1e39 is a valid double but lies above the largest float, about 3.4e38. A NaN
        // fails the comparison as well and also gives the default.
        double v = d;
        real(sec, key, v, d, Real::Double);
        // A value beyond a 32-bit float reads as the default, not as an infinity.
        f = std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : d;
    }
    // The test is whether the key exists and not whether its text is empty, so the default does
    // not replace a text only because it is empty.
    void text(const QString& sec, const QString& key, QString& f, const QString& d, Text)
    {
        // A missing translated text reads as its English default; TranslateTextDefaults gives it
        // in the user's language once that is known.
        f = file.valueExists(sec, key) ? file.readString(sec, key) : d;
    }
    void date(const QString& sec, const QString& key, double& f)
    {
        // The fraction of the day count is the time of day, and the floor leaves the date alone:
        // 45000.75 becomes 45000. A context without a clock of its own falls back to the system
        // clock.
        const double today = std::floor(context.clock ? context.clock->now() : AppContext::systemClock().now());
        f = file.readInteger(sec, key, static_cast<int>(today));
    }
    void folderValues()
    {
        // The folder name is appended as it stands, so DocsDir must be set before loading and must
        // end with a slash.
        context.DefaultDirectory = file.readString(kGeneral, QStringLiteral("DefaultDirectory"),
                                                   context.DocsDir + QStringLiteral("Varilog Data Files/"));
        context.DBLocation = file.readString(QStringLiteral("Database"), QStringLiteral("DBLocation"));
    }
};

// Stores each field as text. The flag ok starts true and turns false with the first write or
// deletion that fails; it stays false from then on, although the walk goes on to the last key.
struct Writer {
    ProfileFile& file;
    const AppContext& context;
    bool ok = true;

    void put(const QString& sec, const QString& key, const QString& value)
    {
        // The write stands to the left of && on purpose: the other way round, one failure would
        // short-circuit and skip all the keys after it.
        ok = file.writeString(sec, key, value) && ok;
    }
    void colour(const QString& sec, const QString& key, TColor& f, TColor) { put(sec, key, TColorToText(f)); }
    void boolean(const QString& sec, const QString& key, bool& f, bool) { put(sec, key, f ? "1" : "0"); }
    void readOnlyBoolean(const QString&, const QString&, bool&, bool) {}
    void integer(const QString& sec, const QString& key, std::int32_t& f, std::int32_t)
    {
        put(sec, key, QString::number(f));
    }
    void real(const QString& sec, const QString& key, double& f, double, Real kind)
    {
        // A tolerant value was widened from a float, and narrowing it again before formatting
        // avoids digits that the widening brings in: 0.16f as a double is about 0.1599999964.
        put(sec, key, kind == Real::Tolerant ? SingleToStr(static_cast<float>(f)) : FloatToStr(f));
    }
    void single(const QString& sec, const QString& key, float& f, float) { put(sec, key, SingleToStr(f)); }
    // The comparison with d catches a text that is still in English, and the one with Translate(d)
    // catches a text that TranslateTextDefaults has put into the present language. A plain text is
    // stored even when it equals its default.
    void text(const QString& sec, const QString& key, QString& f, const QString& d, Text kind)
    {
        // A text the user never changed is not stored: it reads as the default in whatever
        // language the program has then, not as the English text or that of an earlier language.
        if (kind == Text::Translated && (f == d || f == Translate(d)))
            ok = file.deleteKey(sec, key) && ok;
        else
            put(sec, key, f);
    }
    void date(const QString& sec, const QString& key, double& f)
    {
        // Stored as a whole number of days, which is the form that the reader's readInteger takes.
        put(sec, key, QString::number(static_cast<qint64>(std::floor(f))));
    }
    void folderValues()
    {
        // Stored even when it is the path the reader built from DocsDir, so after the first save
        // the file's own value counts and a different DocsDir no longer changes it.
        put(kGeneral, QStringLiteral("DefaultDirectory"), context.DefaultDirectory);
        put(QStringLiteral("Database"), QStringLiteral("DBLocation"), context.DBLocation);
    }
};

// Gathers the section and key of every field, in lower case (the file matches names so).
struct KeyNames {
    QSet<QString>& names;

    // The line break keeps the two names apart: without it, section "ab" with key "c" and section
    // "a" with key "bc" would both give "abc". IsKnownSettingsKey must build its search text in
    // exactly this way.
    void add(const QString& sec, const QString& key) { names.insert(sec.toLower() + QLatin1Char('\n') + key.toLower()); }
    void colour(const QString& sec, const QString& key, TColor&, TColor) { add(sec, key); }
    void boolean(const QString& sec, const QString& key, bool&, bool) { add(sec, key); }
    void readOnlyBoolean(const QString& sec, const QString& key, bool&, bool) { add(sec, key); }
    void integer(const QString& sec, const QString& key, std::int32_t&, std::int32_t) { add(sec, key); }
    void real(const QString& sec, const QString& key, double&, double, Real) { add(sec, key); }
    void single(const QString& sec, const QString& key, float&, float) { add(sec, key); }
    void text(const QString& sec, const QString& key, QString&, const QString&, Text) { add(sec, key); }
    void date(const QString& sec, const QString& key, double&) { add(sec, key); }
    void folderValues()
    {
        // visitSettings passes no names for these two, so they must be kept in step by hand with
        // folderValues in Reader and Writer.
        add(kGeneral, QStringLiteral("DefaultDirectory"));
        add(QStringLiteral("Database"), QStringLiteral("DBLocation"));
    }
};

// Gives the translated text settings that hold a default the default of the present language
// (toEnglish false: from the English default; true: back to the English default).
struct TextDefaultLanguage {
    bool toEnglish = false;

    void colour(const QString&, const QString&, TColor&, TColor) {}
    void boolean(const QString&, const QString&, bool&, bool) {}
    void readOnlyBoolean(const QString&, const QString&, bool&, bool) {}
    void integer(const QString&, const QString&, std::int32_t&, std::int32_t) {}
    void real(const QString&, const QString&, double&, double, Real) {}
    void single(const QString&, const QString&, float&, float) {}
    void text(const QString&, const QString&, QString& f, const QString& d, Text kind)
    {
        if (kind != Text::Translated)
            return;
        // The comparison below is exact, so a text the user has edited matches neither form and
        // stays as it is. A text that happens to equal the default counts as unchanged and follows
        // the language.
        const QString translated = Translate(d);
        if (toEnglish && f == translated)
            f = d;
        else if (!toEnglish && f == d)
            f = translated;
    }
    void date(const QString&, const QString&, double&) {}
    void folderValues() {}
};

// A file edited by hand (or by another program) can hold any number. Each key that a control
// edits is held to what that control can show, so that a line width of 100000 or a band edge of
// 99999 % cannot turn a graph into a block; the "never set" values that start a first-run dialog
// stay as they are.
template <typename T>
void holdWithin(T& value, T low, T high)
{
    // T is deduced from the value and from both bounds, so all three need the same type, which is
    // why a float field takes 1.0f and 100.0f. The low bound must not exceed the high one, or the
    // behaviour of std::clamp is undefined.
    value = std::clamp(value, low, high);
}

// Runs on freshly read values. A number outside its range moves to the nearer end, so a line width
// of 100000 becomes 10, whereas a choice that no control offers goes back to its default. The
// ranges must include the defaults from visitSettings, because an absent key passes through here
// too and would otherwise load as something else.
void holdToControlRanges(TSystemSettings& s)
{
    // The list holds pointers, since a braced list of the values would clamp copies and leave the
    // model unchanged. Nominals start at 1, unlike the limits below, so none is zero or negative
    // after loading.
    for (std::int32_t* nominal : {&s.Nominal1Voltage, &s.Nominal2Voltage, &s.PtPNominal1Voltage,
                                  &s.PtPNominal2Voltage, &s.DCNominal1Voltage})
        holdWithin(*nominal, 1, 600);
    for (std::int32_t* volts :
         {&s.Nominal1DefaultUpperTolerance, &s.Nominal1DefaultLowerTolerance, &s.Nominal2DefaultUpperTolerance,
          &s.Nominal2DefaultLowerTolerance, &s.PtPNominal1DefaultUpperTolerance, &s.PtPNominal1DefaultLowerTolerance,
          &s.PtPNominal2DefaultUpperTolerance, &s.PtPNominal2DefaultLowerTolerance, &s.DCNominal1DefaultUpperTolerance,
          &s.DCNominal1DefaultLowerTolerance, &s.DefaultUpperVoltage, &s.DefaultLowerVoltage,
          &s.PtPDefaultUpperVoltage, &s.PtPDefaultLowerVoltage, &s.ExcludeMinVoltageValue})
        holdWithin(*volts, 0, 600);
    holdWithin(s.Nominal1Current, 1, 3000);
    holdWithin(s.Nominal2Current, 1, 3000);
    for (std::int32_t* amps :
         {&s.Nominal1CurrentDefaultUpperTolerance, &s.Nominal1CurrentDefaultLowerTolerance,
          &s.Nominal2CurrentDefaultUpperTolerance, &s.Nominal2CurrentDefaultLowerTolerance, &s.DefaultUpperCurrent,
          &s.DefaultLowerCurrent, &s.ExcludeMinimumCurrentValue, &s.ExcludeMinDCVoltageValue})
        holdWithin(*amps, 0, 3000);
    holdWithin(s.DefaultDCUpperVoltage, 0, 100);
    holdWithin(s.DefaultDCLowerVoltage, 0, 100);
    holdWithin(s.DisregardTellanCurrentValuesPercentageThreshold, 0.1, 1.0);
    holdWithin(s.TruncateNumberPointsRemoved, 0, 10);
    holdWithin(s.IgnoreGraphValuesAtStartCount, 0, 10);
    holdWithin(s.VLFloatValueFormat, 0, 1);
    holdWithin(s.PowerVoltageDefault, 1, 1000);
    // Only the lower end is held for this value and the next one: a negative number becomes 0, and
    // a large one passes.
    s.PowerFactorDefault = std::max(s.PowerFactorDefault, 0);
    s.DefaultkWHCost = std::max(s.DefaultkWHCost, 0.0);
    holdWithin(s.VoltageOptimisationVoltageLevelDefault, 1, 1000);
    holdWithin(s.VoltageOptimisationIgnoreVoltageDefault, 1, 1000);
    holdWithin(s.VoltageOptimisationPercentageDefault, 1.0f, 100.0f);
    holdWithin(s.RTSChangeDelay, 1, 10000);
    // No control edits the line widths; wider than 10 pixels a trace hides everything near it.
    for (std::int32_t* width : {&s.GraphLineWidth, &s.ScaleLineWidth, &s.NominalLineWidth, &s.ToleranceLineWidth,
                                &s.CurrentDataLineWidth, &s.AverageLineWidth})
        holdWithin(*width, 1, 10);
    // The special value has to be kept out of the clamp, which would turn -1 into port 1 and make
    // an unset port look chosen.
    if (s.Port != -1)  // -1: never chosen, which starts the port wizard
        holdWithin(s.Port, 1, 99);

    // Keys that a list or a set of buttons sets read as their default when no item gives them.
    const TSystemSettings defaults;
    // The fallback object was filled by the TSystemSettings constructor, so its values are those
    // listed in visitSettings and need no second copy here.
    if (s.CorvexSpeed != 0 && s.CorvexSpeed != 1)
        s.CorvexSpeed = defaults.CorvexSpeed;
    // The default of -1 fails this test as well and is simply assigned again, so a paper size that
    // was never chosen comes through unchanged.
    if (s.PaperSize != 0 && s.PaperSize != 1)  // A4, Letter; the default -1 starts the paper dialog
        s.PaperSize = defaults.PaperSize;
    // Each pair gives minus first and then plus, the same order in which the search below builds
    // its pair. The two values are judged together: minus 8 with plus 6 is not in the list, so
    // both return to 10, even though 6 alone would be valid.
    static constexpr std::pair<std::int32_t, std::int32_t> kBands[] = {{10, 10}, {6, 10}, {6, 6}, {10, 6}};
    if (std::find(std::begin(kBands), std::end(kBands), std::pair{s.MinusNominal, s.PlusNominal})
        == std::end(kBands)) {
        s.MinusNominal = defaults.MinusNominal;
        s.PlusNominal = defaults.PlusNominal;
    }
    if (s.DefaultLoggingResolution != 2 && s.DefaultLoggingResolution != 3)  // averaging period, EN50160
        s.DefaultLoggingResolution = defaults.DefaultLoggingResolution;
    // Has to come before the logging value is held, because the units decide that value's upper
    // end.
    if (s.DefaultLoggingUnits != 2 && s.DefaultLoggingUnits != 3)  // seconds, minutes
        s.DefaultLoggingUnits = defaults.DefaultLoggingUnits;
    // Seconds go up to 60 and minutes up to 15: a stored 30 stays 30 in seconds but becomes 15 in
    // minutes.
    holdWithin(s.DefaultLoggingValue, 1, s.DefaultLoggingUnits == 2 ? 60 : 15);
}

// The classic desktop colours (00BBGGRR) of the system colour indices, for roles that the palette
// does not have.
constexpr TColor kClassicSystemColours[31] = {
    0x00C8D0D4, 0x00A56E3A, 0x006A240A, 0x00808080, 0x00C8D0D4, 0x00FFFFFF, 0x00000000, 0x00000000,
    0x00000000, 0x00FFFFFF, 0x00C8D0D4, 0x00C8D0D4, 0x00808080, 0x006A240A, 0x00FFFFFF, 0x00C8D0D4,
    0x00808080, 0x00808080, 0x00000000, 0x00C8D0D4, 0x00FFFFFF, 0x00404040, 0x00C8D0D4, 0x00000000,
    0x00E1FFFF, 0x00B5B5B5, 0x00800000, 0x00F0CAA6, 0x00C0C0C0, 0x00D77800, 0x00F0F0F0};

// Finds the Qt palette entry for a system colour index. On false the role has not been set, so the
// caller may use it only after true. The group is Active except for index 17, where grey text is
// the normal text colour of the disabled group.
bool paletteRole(int index, QPalette::ColorGroup& group, QPalette::ColorRole& role)
{
    group = QPalette::Active;
    switch (index) {
    case 5: role = QPalette::Base; return true;            // window background
    case 8: role = QPalette::Text; return true;            // window text
    case 13: role = QPalette::Highlight; return true;
    case 14: role = QPalette::HighlightedText; return true;
    case 15: role = QPalette::Button; return true;         // button face
    case 16: role = QPalette::Dark; return true;           // button shadow
    case 17: group = QPalette::Disabled; role = QPalette::Text; return true;  // grey text
    case 18: role = QPalette::ButtonText; return true;
    case 20: role = QPalette::Light; return true;          // button highlight
    case 21: role = QPalette::Shadow; return true;
    case 22: role = QPalette::Midlight; return true;
    case 23: role = QPalette::ToolTipText; return true;
    case 24: role = QPalette::ToolTipBase; return true;
    default: return false;
    }
}

// Red comes from the lowest byte, so 0x00FF0000 gives red 0, green 0 and blue 255. The top byte is
// ignored.
QColor fromBgr(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

} // namespace

TSystemSettings::TSystemSettings()
{
    // Makes a new model usable before any file has been read. ValueFormat and PreciseValueFormat
    // have no keys, so this walk does not touch them; UpdateValueFormats sets them.
    Defaults d;
    visitSettings(*this, d);
}

// Handles three kinds of value: clNone becomes an invalid QColor, a top byte of 0x80 marks a
// system colour whose index is in the lowest byte, and anything else is read as plain blue, green
// and red.
QColor ColorFromTColor(TColor value)
{
    const auto v = static_cast<std::uint32_t>(value);
    if (value == clNone)
        return QColor();
    // For example, 0x8000000F has index 15, which the palette answers with its Button colour.
    if ((v & 0xFF000000u) == 0x80000000u) {
        const int index = static_cast<int>(v & 0xFF);
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        // qGuiApp is null while no application object exists. The palette is then not asked, and
        // the fixed table below gives the colour.
        if (qGuiApp && paletteRole(index, group, role))
            return QGuiApplication::palette().color(group, role);
        // The bound must match the length of kClassicSystemColours, whose last index is 30; a
        // higher index ends as black.
        if (index < 31)
            return fromBgr(static_cast<std::uint32_t>(kClassicSystemColours[index]));
        return QColor(Qt::black);
    }
    return fromBgr(v);
}

// Reverses ColorFromTColor for plain colours and for clNone. A system colour does not survive the
// round trip: it comes back as the fixed colour it had at that moment and no longer follows the
// palette. Transparency is dropped.
TColor TColorFromQColor(const QColor& colour)
{
    if (!colour.isValid())
        return clNone;
    const QColor c = colour.toRgb();
    return static_cast<TColor>(static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8)
                               | (static_cast<std::uint32_t>(c.blue()) << 16));
}

QString TColorToText(TColor value)
{
    // Always eight digits, so blue becomes 00FF0000. The unsigned cast writes a system colour as
    // 8000000F instead of as a negative number.
    return QStringLiteral("%1").arg(static_cast<std::uint32_t>(value), 8, 16, QLatin1Char('0')).toUpper();
}

// Takes one to eight hexadecimal digits with an optional dollar sign in front, so both $00FF0000
// and FF0000 read as blue. On failure the value keeps what it held, and the caller has to supply a
// default.
bool TColorFromText(const QString& text, TColor& value)
{
    QString s = text.trimmed();
    if (s.startsWith(QLatin1Char('$')))
        s.remove(0, 1);
    // More than eight digits would not fit into 32 bits, and an empty text, or a dollar sign
    // alone, holds no number.
    if (s.isEmpty() || s.size() > 8)
        return false;
    bool ok = false;
    const uint v = s.toUInt(&ok, 16);
    if (ok)
        value = static_cast<TColor>(v);
    return ok;
}

// The formats are stored texts and not worked out on each use, so this must run again whenever
// VLFloatValueFormat changes.
void UpdateValueFormats(TSystemSettings& settings)
{
    settings.ValueFormat = settings.VLFloatValueFormat == 1 ? QStringLiteral("0.0") : QStringLiteral("0");
    settings.PreciseValueFormat = QStringLiteral("0.00");
}

// Translated texts still hold their English defaults after this, because the language code is
// itself one of the values being read. TranslateTextDefaults is a separate step for when that
// language is in place.
void LoadSettings(TSystemSettings& settings, const ProfileFile& file, AppContext& context)
{
    Reader r{file, context};
    visitSettings(settings, r);
    // Must come before the formats are derived: a stored VLFloatValueFormat of 7 is held to 1 here
    // and shows one decimal, while the raw 7 would give the format without decimals.
    holdToControlRanges(settings);
    UpdateValueFormats(settings);
    PublishSettings(settings, context);
}

// Works on the language in use at the time of the call, so the new language must already be in
// place.
void TranslateTextDefaults(TSystemSettings& settings)
{
    TextDefaultLanguage v{false};
    visitSettings(settings, v);
}

// Must run while the old language is still in use. After a switch, Translate would no longer
// return the text that the field holds, so the default would not be recognised and would remain in
// the old language.
void UntranslateTextDefaults(TSystemSettings& settings)
{
    TextDefaultLanguage v{true};
    visitSettings(settings, v);
}

// The context gets copies, so a later change to these fields in the model shows there only after
// another call.
void PublishSettings(const TSystemSettings& settings, AppContext& context)
{
    context.UseStenholtModelNames = settings.UseStenholtModelNames;
    context.LanguageCode = settings.LanguageCode;
    context.ShowDistributorInfo = settings.ShowDistributorInfo;
    context.DistributorCompany = settings.DistributorCompany;
    context.DistributorWeb = settings.DistributorWeb;
}

bool SaveSettings(const TSystemSettings& settings, ProfileFile& file, const AppContext& context)
{
    Writer w{file, context};
    // The visitor methods take plain references because the reader has to assign through them.
    // Writer only reads the fields, so the settings stay unchanged in spite of the cast; a change
    // to Writer must keep it that way.
    visitSettings(const_cast<TSystemSettings&>(settings), w);
    return w.ok;
}

// An empty result means that there is no user folder and so no settings file, and callers test for
// it. The file name is appended directly, so UserDir must end with a slash.
QString SettingsFileName(const AppContext& context)
{
    return context.UserDir.isEmpty() ? QString() : context.UserDir + QStringLiteral("qvane.ini");
}

// Without a settings object nothing is read, and the caller's recent files list is left as it was.
// An empty file name does not stop the load, so the walk and the range checks still run.
void LoadSettingsFile(AppContext& context, QStringList* recentFiles)
{
    if (!context.settings)
        return;
    const QString name = SettingsFileName(context);
    const SettingsFile file(name.isEmpty() ? QString() : name);
    LoadSettings(*context.settings, file, context);
    if (recentFiles)
        *recentFiles = ReadRecentFiles(file);
}

// Returns false without filling in the error text when there is no settings object or no file
// name, so a caller must not count on a cause after each failure.
bool SaveSettingsFile(const AppContext& context, const QStringList* recentFiles, QString* error)
{
    const QString name = SettingsFileName(context);
    if (!context.settings || name.isEmpty())
        return false;
    // Opened on the existing file, so that keys outside the model, such as the port bindings, are
    // carried over. Auto-save is off and the one save below writes all the changes together.
    SettingsFile file(name, false);
    SaveSettings(*context.settings, file, context);
    if (recentFiles)
        WriteRecentFiles(file, *recentFiles);
    if (file.save())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// Puts the path on the line after the message and the cause after a blank line. An empty part is
// left out together with its line breaks.
QString SettingsSaveFailureText(const QString& file, const QString& cause)
{
    QString text = Translate("The settings file could not be written.");
    if (!file.isEmpty())
        text += QLatin1Char('\n') + QDir::toNativeSeparators(file);
    if (!cause.isEmpty())
        text += QStringLiteral("\n\n") + cause;
    return text;
}

void TellSettingsSaveFailure(const AppContext& context, const QString& cause, QWidget* owner)
{
    const QString file = SettingsFileName(context);
    // With no file name there was nowhere to save to, so that case passes without a message.
    if (!file.isEmpty())
        ShowMessageDlg(SettingsSaveFailureText(file, cause), owner);
}

bool IsKnownSettingsKey(const QString& section, const QString& key)
{
    // The set is built once, on the first call, and kept for the rest of the run. It comes from
    // the same walk that loads and saves, so a key added to visitSettings is known here without
    // further work.
    static const QSet<QString> known = [] {
        QSet<QString> names;
        KeyNames v{names};
        // The walk needs a model to take its references from; the values in it play no part.
        TSystemSettings fields;
        visitSettings(fields, v);
        // The keys that other code keeps in the file besides the model.
        v.add(QStringLiteral("Lock"), QStringLiteral("LockID"));
        v.add(QStringLiteral("VLSetup"), QStringLiteral("VLType"));
        v.add(QStringLiteral("WebUpdate"), QStringLiteral("BaseURL"));
        v.add(QStringLiteral("Setup"), QStringLiteral("PrintSetupSummary"));
        for (int i = 1; i <= MaxRecentFiles; ++i)
            v.add(kMru, QStringLiteral("MRU%1").arg(i));
        return names;
    }();
    if (known.contains(section.toLower() + QLatin1Char('\n') + key.toLower()))
        return true;
    // [Ports] COMn, for whichever port number the user bound.
    static const QRegularExpression port(QStringLiteral("^COM[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at both ends and needs at least one digit: COM12 matches in either
    // case, while COM and COM1x do not.
    return section.compare(QLatin1String("Ports"), Qt::CaseInsensitive) == 0 && port.match(key).hasMatch();
}

// Gaps are skipped: with only MRU1 and MRU3 present the list has two entries, and writing that
// list back stores them as MRU1 and MRU2.
QStringList ReadRecentFiles(const ProfileFile& file)
{
    QStringList files;
    for (int i = 1; i <= MaxRecentFiles; ++i) {
        const QString path = file.readString(kMru, QStringLiteral("MRU%1").arg(i));
        if (!path.isEmpty())
            files.append(path);
    }
    return files;
}

bool WriteRecentFiles(ProfileFile& file, const QStringList& files)
{
    bool ok = true;
    // Entries past MaxRecentFiles are not stored; the list order decides which ones remain.
    const int count = std::min<int>(files.size(), MaxRecentFiles);
    for (int i = 0; i < count; ++i)
        ok = file.writeString(kMru, QStringLiteral("MRU%1").arg(i + 1), files.at(i)) && ok;
    // Clears what a longer earlier list left behind: after five files and now two, MRU3 onwards
    // are deleted. Otherwise the old paths would return with the next read.
    for (int i = count + 1; i <= MaxRecentFiles; ++i) {
        if (file.valueExists(kMru, QStringLiteral("MRU%1").arg(i)))
            ok = file.deleteKey(kMru, QStringLiteral("MRU%1").arg(i)) && ok;
    }
    return ok;
}

// The list is taken by value, so the caller's own list stays unchanged and the result has to be
// stored. Removing the path before putting it in front keeps it from appearing twice: opening b in
// the list a, b, c gives b, a, c. Paths are compared exactly, including upper and lower case.
QStringList AddRecentFile(QStringList files, const QString& path)
{
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    return files;
}

// An empty result stands for a port without a binding, and a missing settings file gives the same
// answer. Number 3 looks up COM3.
QString ReadPortBinding(const AppContext& context, int number)
{
    const QString name = SettingsFileName(context);
    if (name.isEmpty() || !QFileInfo::exists(name))
        return {};
    const SettingsFile file(name, false);
    return file.readString(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(number)).trimmed();
}

bool WritePortBinding(const AppContext& context, int number, const QString& devicePath)
{
    const QString name = SettingsFileName(context);
    if (name.isEmpty())
        return false;
    // Changes this one key in the file as it stands and then saves it, so the other settings in
    // the file are kept. An empty device path removes the key instead of storing an empty text,
    // and the result of the save is what the caller gets.
    SettingsFile file(name, false);
    const QString key = QStringLiteral("COM%1").arg(number);
    const QString section = QStringLiteral("Ports");
    if (devicePath.isEmpty())
        file.deleteKey(section, key);
    else
        file.writeString(section, key, devicePath);
    return file.save();
}
