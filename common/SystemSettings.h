#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class AppContext;
class ProfileFile;
class QColor;
class QWidget;

// A colour as the settings file stores it: a Windows colour value 00BBGGRR, or a system colour
// (high byte 0x80, low byte the system colour index).
using TColor = std::int32_t;

// Colour values to and from QColor. System colours take the application palette's colour of the
// matching role (or the classic desktop colour where no role matches); clNone gives an invalid
// QColor, and an invalid QColor gives clNone back.
constexpr TColor clNone = 0x1FFFFFFF;
QColor ColorFromTColor(TColor value);
TColor TColorFromQColor(const QColor& colour);
// Eight upper-case hex digits, as the file stores a colour; the parse accepts a leading "$".
QString TColorToText(TColor value);
bool TColorFromText(const QString& text, TColor& value);

// One of the three mail accounts of [Email] (keys AccountName1 .. EmailMessage3).
struct TEmailAccount {
    QString AccountName;
    bool AccountAsDefault = false;
    QString SMTPServer;
    std::int32_t SMTPPort = 25;
    QString YourEmail;
    QString ManagerEmail;  // recipients, separated by ";"
    QString SubjectEmail;
    QString EmailMessage;
};

// The settings model: one field for each key of qvane.ini, named after the key. The defaults below
// are those of a file that holds no key at all; LoadSettings replaces each by its key's value.
// DefaultDirectory and DBLocation are keys too, but they are held in AppContext as program-wide
// values; the lock identifier belongs to the database lock alone.
struct TSystemSettings {
    TSystemSettings();

    // [Colours]
    TColor Nominal, UnderTolerance, OverTolerance, Average, Tolerance, Locked;
    // Series colours of channels 1 to 6; keys MinVoltage, MinVoltage2 .. MinVoltage6 and so on.
    std::array<TColor, 6> MinVoltage, VoltageOK, MaxVoltage;
    TColor Vertical_Lines, NominalBand;

    // [General] nominal values and tolerances
    bool Nominal1InUse;
    std::int32_t Nominal1Voltage, Nominal1DefaultUpperTolerance, Nominal1DefaultLowerTolerance;
    bool Nominal2InUse;
    std::int32_t Nominal2Voltage, Nominal2DefaultUpperTolerance, Nominal2DefaultLowerTolerance;
    std::int32_t DCNominal1Voltage, DCNominal1DefaultUpperTolerance, DCNominal1DefaultLowerTolerance;
    bool PtPNominal1InUse;
    std::int32_t PtPNominal1Voltage, PtPNominal1DefaultUpperTolerance, PtPNominal1DefaultLowerTolerance;
    bool PtPNominal2InUse;
    std::int32_t PtPNominal2Voltage, PtPNominal2DefaultUpperTolerance, PtPNominal2DefaultLowerTolerance;
    bool CurrentNominal1InUse;
    std::int32_t Nominal1Current, Nominal1CurrentDefaultUpperTolerance, Nominal1CurrentDefaultLowerTolerance;
    bool CurrentNominal2InUse;
    std::int32_t Nominal2Current, Nominal2CurrentDefaultUpperTolerance, Nominal2CurrentDefaultLowerTolerance;
    std::int32_t PlusNominal, MinusNominal;

    // [General] graph ranges and drawing
    std::int32_t DefaultUpperVoltage, DefaultLowerVoltage, DefaultDCUpperVoltage, DefaultDCLowerVoltage;
    std::int32_t PtPDefaultUpperVoltage, PtPDefaultLowerVoltage, DefaultUpperCurrent, DefaultLowerCurrent;
    bool AutoScaleGraph;
    std::int32_t GraphLineWidth, ScaleLineWidth, NominalLineWidth, ToleranceLineWidth, CurrentDataLineWidth;
    bool ShowYellowEN50160RegionOnDisplay, ShowYellowEN50160RegionOnPrint;
    // DisplayChannel[channel 0..5][DisplayMin/DisplayAvg/DisplayMax]: keys DisplayChannelAMin ..
    // DisplayChannelFMax.
    enum { DisplayMin = 0, DisplayAvg = 1, DisplayMax = 2 };
    std::array<std::array<bool, 3>, 6> DisplayChannel;
    bool DefaultShowVoltageTolerance, DefaultShowGraphMarkerFirst, DefaultShowGraphMarkerSecond;
    bool DefaultShowComments, DefaultShowAverage;

    // [General] processing of readings
    bool TruncateGraphLeadingZeroes;
    std::int32_t TruncateNumberPointsRemoved;
    bool IgnoreGraphValuesAtStart;
    std::int32_t IgnoreGraphValuesAtStartCount;
    bool ExcludeMinVoltage;
    std::int32_t ExcludeMinVoltageValue;
    bool ExcludeMinDCVoltage;
    std::int32_t ExcludeMinDCVoltageValue;
    bool ExcludeMinimumCurrent;
    std::int32_t ExcludeMinimumCurrentValue;
    bool CommentOutOfToleranceValues;
    QString CommentOutOfToleranceValuesString;
    bool PrintOutOfToleranceValuesInRed, PrintOutOfToleranceValuesInRedDontAsk;
    bool ApplyCalibrationCorrection;
    bool DisregardTellanCurrentValues;
    double DisregardTellanCurrentValuesPercentageThreshold;
    std::int32_t VLFloatValueFormat;

    // [General] power, energy and the rest
    std::int32_t PowerVoltageDefault, PowerFactorDefault;
    float VoltageOptimisationPercentageDefault;
    std::int32_t VoltageOptimisationIgnoreVoltageDefault, VoltageOptimisationVoltageLevelDefault;
    QString CurrencySymbol;
    double DefaultkWHCost;
    bool EnableDatabaseAlarm, ShowTips;
    std::int32_t RTSChangeDelay;
    bool UseStenholtModelNames;
    std::int32_t AverageLineWidth;

    // [Comms]
    std::int32_t Port, CorvexSpeed, SEND_SETUP_DATA_DELAY;
    // [Lock]
    QString Username, Company;
    bool CompanyNameChecked;
    // [Logo]
    QString LogoFilename;
    bool LogoUse;
    // [Language]
    std::int32_t LanguageCode;
    // [Email]
    std::array<TEmailAccount, 3> EmailAccounts;  // accounts 1 to 3
    // [OutlookBar]
    bool DisplayOutlookBar;
    // [Paper]
    std::int32_t PaperSize;
    // [WebUpdate]
    bool WeeklyCheck;
    double LastWeeklyCheck;  // a date: days since 30 December 1899
    bool DisableWebUpdate;   // read only: never written back
    // [Distributor]
    bool ShowDistributorInfo;
    QString DistributorImage, DistributorCompany, DistributorAddress1, DistributorAddress2;
    QString DistributorCountry, DistributorTelephone, DistributorFax, DistributorEmail, DistributorWeb;
    bool UseDistributorImage;
    // [VLSetup]
    std::int32_t DefaultLoggingResolution, DefaultLoggingValue, DefaultLoggingUnits;

    // Derived from VLFloatValueFormat by UpdateValueFormats, not stored.
    QString ValueFormat = QStringLiteral("0.0");
    QString PreciseValueFormat = QStringLiteral("0.00");
};

// ValueFormat "0.0" when VLFloatValueFormat is 1, otherwise "0"; PreciseValueFormat "0.00".
void UpdateValueFormats(TSystemSettings& settings);

// Copies the settings that the shared services read into the context's own fields; LoadSettings
// does it, and so must whoever changes one of them later.
void PublishSettings(const TSystemSettings& settings, AppContext& context);

// Fills every field from the file (missing or malformed keys give the defaults) and sets the
// context's DefaultDirectory and DBLocation; then UpdateValueFormats. Text settings that the user
// reads in the language keep their English defaults until TranslateTextDefaults. The recent-files
// list is read separately (ReadRecentFiles).
void LoadSettings(TSystemSettings& settings, const ProfileFile& file, AppContext& context);
// The text settings whose default the user reads in the present language (the e-mail subject and
// message, the comment on out-of-tolerance values): one that holds its English default (the key
// is missing, or an earlier version wrote the English text) becomes the translated default. The
// settings are read before the language is known: the program calls this once it is set.
void TranslateTextDefaults(TSystemSettings& settings);
// Before the language changes: those that hold the default of the present language get the
// English default back, for TranslateTextDefaults to give in the next language.
void UntranslateTextDefaults(TSystemSettings& settings);
// Writes every field, and the context's DefaultDirectory and DBLocation, key by key; other keys of
// the file stay as they are. A translated text that holds its default is not stored (its key is
// removed), so it reads as the default in the language of a later start. Returns false when the
// file cannot be written.
bool SaveSettings(const TSystemSettings& settings, ProfileFile& file, const AppContext& context);

// The same on the context's own settings and UserDir + "qvane.ini" (with the recent-files list
// when one is given). SaveSettingsFile writes nothing and answers false when UserDir is unknown,
// so that settings never land in the current working folder; `error`, when given, receives the
// cause of a write that failed (it stays empty without UserDir, which the start has told).
void LoadSettingsFile(AppContext& context, QStringList* recentFiles = nullptr);
bool SaveSettingsFile(const AppContext& context, const QStringList* recentFiles = nullptr, QString* error = nullptr);
QString SettingsFileName(const AppContext& context);
// The message of a save of the settings file `file` that failed with `cause`: what is lost is
// said where the user can mend it, for a save that nobody tells of is a setting gone at the next
// start.
QString SettingsSaveFailureText(const QString& file, const QString& cause);
// Shows that message for the context's settings file, owned by `owner`. Without a settings folder
// nothing was written and nothing is told: the start has said that the folder is missing.
void TellSettingsSaveFailure(const AppContext& context, const QString& cause, QWidget* owner = nullptr);

// Whether any code of the program reads or writes `key` of `section` in qvane.ini: the keys of the
// model, those that other code keeps beside it ([Lock] LockID, [VLSetup] VLType, [WebUpdate]
// BaseURL, [Ports] COMn, [VLDataMRUList] MRU1 to MRU4...). Letter case does not count, as in the
// file itself.
bool IsKnownSettingsKey(const QString& section, const QString& key);

// The recent-files list of [VLDataMRUList]: MRU1 .. MRU4, the most recent first.
constexpr int MaxRecentFiles = 4;
QStringList ReadRecentFiles(const ProfileFile& file);
// Writes keys 1 to the number of entries and deletes the keys above.
bool WriteRecentFiles(ProfileFile& file, const QStringList& files);
// The list with `path` at its head (moved there when it is listed already), at most four long.
QStringList AddRecentFile(QStringList files, const QString& path);

// [Ports] COMn of qvane.ini: the device that port number n stands for, when the user bound one
// (empty: the number follows the system's serial devices). Writing an empty path removes the key.
QString ReadPortBinding(const AppContext& context, int number);
bool WritePortBinding(const AppContext& context, int number, const QString& devicePath);
