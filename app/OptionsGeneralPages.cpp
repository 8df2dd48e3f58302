// The general pages of the Options dialog: Logger Communications, General Settings, Company Logo,
// Logger Setup, Database, Troubleshooting and the hidden Voltage Optimisation page.

#include "app/MainWindow.h"
#include "app/OptionsDialog.h"
#include "app/OptionsPageKit.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/FileLock.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/SerialDevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace OptionsPageKit;

namespace {

// Builds the general pages, fills them from the settings and the application context, and copies
// most of their values back into a settings object on request. Each build method creates its
// controls and connects their signals; loadGeneralPages then fills them with m_loading held, so
// that handlers testing it do not take the filling for a user's edit. Choices that need more than
// one control pass through a member: m_averaging for the averaging period and m_pendingBindings
// for serial devices not yet saved. The show methods redraw the controls from that state, and the
// handlers change the state first and then call them. The lock and database buttons act at once
// instead of waiting for a save.
const char* const kCurrencySymbols[] = {"$",   "£",   "€",   "AUD", "CAD", "CHF", "DKK", "EUR", "GBP",
                                        "ILS", "ISK", "JPY", "MXN", "NOK", "NZD", "SEK", "USD", "ZAR"};

} // namespace

// ---- Building ---------------------------------------------------------------------------------

void TDlgSystemSetup::buildLoggerCommunications()
{
    QWidget* page = tabGeneral_LoggerCommunications =
        addPage(pgcGeneral, UI_TEXT("Logger Communications"), "tabGeneral_LoggerCommunications");
    QGroupBox* ports = addGroup(page, TEXT_NOOP("COM Port Settings"));
    auto* form = new QFormLayout(ports);
    // The port number is also the key under which a device binding is looked up and kept.
    SEComPort = named(new TClampSpinBox(ports, 1, 99), "SEComPort");
    SEComPort->setMaximumWidth(90);
    form->addRow(T("COM Port"), SEComPort);
    auto* deviceRow = new QHBoxLayout;
    cboComPortDevice = named(new QComboBox(ports), "cboComPortDevice");
    // The width follows the 30 characters set below and not the longest entry, so a long device
    // summary does not widen the page.
    cboComPortDevice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboComPortDevice->setMinimumContentsLength(30);
    btnRefreshDevices = named(new QPushButton(T("Refresh"), ports), "btnRefreshDevices");
    deviceRow->addWidget(cboComPortDevice, 1);
    deviceRow->addWidget(btnRefreshDevices);
    form->addRow(T("Serial Device"), deviceRow);
    lblComPortDevice = named(new QLabel(ports), "lblComPortDevice");
    // Device descriptions come from the system, so they are shown literally and never read as
    // markup.
    lblComPortDevice->setTextFormat(Qt::PlainText);
    lblComPortDevice->setWordWrap(true);
    form->addRow(QString(), lblComPortDevice);
    form->addRow(note(ports, T("To automatically determine which COM Port is correct for your PC, please connect a "
                               "Logger via USB/RS232 and run the Automatic COM Port Detection Wizard from the Tools "
                               "menu in PROGRAM_NAME.")));

    QGroupBox* download = addGroup(page, TEXT_NOOP("Logger Download Settings"));
    auto* downloadForm = new QFormLayout(download);
    cboCorvexDownloadSpeed = named(new QComboBox(download), "cboCorvexDownloadSpeed");
    // The row order is the stored value: 0 is 19.2 Kbps and 1 is 57.6 Kbps. takeOverGeneralPages
    // saves the row index, so reordering or inserting rows would change the meaning of settings
    // already stored.
    cboCorvexDownloadSpeed->addItems({QStringLiteral("19.2 Kbps"), QStringLiteral("57.6 Kbps")});
    downloadForm->addRow(T("Communications Speed"), cboCorvexDownloadSpeed);
    downloadForm->addRow(note(download, T("Note: the Communications Speed does not apply to the V1-32 and V1-32E.")));
    finishPage(page);

    connect(SEComPort, &QSpinBox::valueChanged, this, &TDlgSystemSetup::SEComPortChange);
    // activated is emitted for a user's pick only. showPortDevice can therefore select a row
    // without that selection being recorded as a new binding.
    connect(cboComPortDevice, &QComboBox::activated, this, &TDlgSystemSetup::cboComPortDeviceChange);
    connect(btnRefreshDevices, &QPushButton::clicked, this, [this] {
        // Refreshing empties the list and with it the selection, so showPortDevice has to follow
        // to select the binding of the current port again.
        refreshDeviceList();
        showPortDevice();
    });
}

void TDlgSystemSetup::buildGeneralSettings()
{
    QWidget* page = tabGeneral_GeneralSettings =
        addPage(pgcGeneral, UI_TEXT("General Settings"), "tabGeneral_GeneralSettings");
    QGroupBox* folder = addGroup(page, TEXT_NOOP("Default Data File Directory"));
    auto* folderRow = new QHBoxLayout(folder);
    txtDefaultDirectory = named(new QLineEdit(folder), "txtDefaultDirectory");
    // The folder can be changed through the button only, which makes sure that the path ends in a
    // separator.
    txtDefaultDirectory->setReadOnly(true);
    sbtnDefaultDirectory = named(new QToolButton(folder), "sbtnDefaultDirectory");
    sbtnDefaultDirectory->setText(UI_TEXT("..."));
    folderRow->addWidget(txtDefaultDirectory, 1);
    folderRow->addWidget(sbtnDefaultDirectory);

    QGroupBox* general = addGroup(page, TEXT_NOOP("General"));
    auto* form = new QFormLayout(general);
    cboPaperSize = named(new QComboBox(general), "cboPaperSize");
    // The row index is what gets stored, 0 for A4 and 1 for Letter, so the order of these rows
    // must not change.
    cboPaperSize->addItems({QStringLiteral("A4"), QStringLiteral("Letter")});
    form->addRow(T("Paper Size:"), cboPaperSize);
    cboCurrencySymbol = named(new QComboBox(general), "cboCurrencySymbol");
    cboCurrencySymbol->setEditable(true);
    // A symbol typed by hand is used as the current text but not added to the list. The save reads
    // the text and not the row, so a symbol outside the list is kept too.
    cboCurrencySymbol->setInsertPolicy(QComboBox::NoInsert);
    for (const char* symbol : kCurrencySymbols)
        cboCurrencySymbol->addItem(QString::fromUtf8(symbol));
    form->addRow(T("Currency Symbol:"), cboCurrencySymbol);
    form->addRow(note(general, T("Type in your Currency Symbol or select from the drop-down list above.")));
    auto* formatRow = new QHBoxLayout;
    seValueOutputFormat = named(new TClampSpinBox(general, 0, 1), "seValueOutputFormat");
    auto* places = new QLabel(T("decimal places"), general);
    seValueOutputFormat->setUnits(UnitShownBy(places));
    formatRow->addWidget(seValueOutputFormat);
    formatRow->addWidget(places);
    formatRow->addStretch(1);
    form->addRow(T("Value Output Format:"), formatRow);
    form->addRow(note(general, T("Note: the D3-600 is always shown with 2 decimal places.")));
    chkDisplayOutlookBar =
        named(new QCheckBox(T("Display \"Outlook\"-style Button and Information Bar"), general), "chkDisplayOutlookBar");
    chkEnableDatabaseAlarm = named(new QCheckBox(T("Alarm if a Logger is overdue for return in the Database"), general),
                                   "chkEnableDatabaseAlarm");
    form->addRow(chkDisplayOutlookBar);
    form->addRow(chkEnableDatabaseAlarm);

    grpWebUpdate = named(addGroup(page, TEXT_NOOP("Web Update")), "grpWebUpdate");
    auto* webLayout = new QVBoxLayout(grpWebUpdate);
    chkWeeklyWebUpdateCheck =
        named(new QCheckBox(T("Check for an Update once every week"), grpWebUpdate), "chkWeeklyWebUpdateCheck");
    webLayout->addWidget(chkWeeklyWebUpdateCheck);
    finishPage(page);

    connect(sbtnDefaultDirectory, &QToolButton::clicked, this, &TDlgSystemSetup::sbtnDefaultDirectoryClick);
    connect(cboCurrencySymbol, &QComboBox::currentTextChanged, this, &TDlgSystemSetup::cboCurrencySymbolChange);
    // valueChanged is also emitted when code sets the value, so the loading test keeps opening the
    // dialog from counting as a change to the data settings.
    connect(seValueOutputFormat, &QSpinBox::valueChanged, this, [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    });
    connect(chkDisplayOutlookBar, &QCheckBox::clicked, this, &TDlgSystemSetup::chkDisplayOutlookBarClick);
}

void TDlgSystemSetup::buildCompanyLogo()
{
    QWidget* page = tabGeneral_CompanyLogo =
        addPage(pgcGeneral, UI_TEXT("Company Logo"), "tabGeneral_CompanyLogo");
    QGroupBox* group = addGroup(page, TEXT_NOOP("Company Logo"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(note(group, T("This screen allows you to choose a logo to place on printouts.  This logo will also "
                                    "appear on the printed Dispatch Docket.\r\n\r\nEnsure that the logo you choose "
                                    "fits into the preview window.  (It must be smaller than 220 x 150.)")));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(T("Filename"), group));
    bmpFile = named(new QLineEdit(group), "bmpFile");
    // Drops are caught by eventFilter, which puts the plain file path into the field where the
    // line edit would by itself insert the text of the dropped link.
    bmpFile->setAcceptDrops(true);
    bmpFile->installEventFilter(this);
    bmpFileBrowse = named(new QToolButton(group), "bmpFileBrowse");
    bmpFileBrowse->setText(UI_TEXT("..."));
    fileRow->addWidget(bmpFile, 1);
    fileRow->addWidget(bmpFileBrowse);
    layout->addLayout(fileRow);
    useCustom = named(new QCheckBox(T("Use custom logo"), group), "useCustom");
    layout->addWidget(useCustom);
    auto* preview = new QGroupBox(T("Preview"), group);
    auto* previewLayout = new QVBoxLayout(preview);
    Image = named(new QLabel(preview), "Image");
    Image->setFixedSize(220, 150);
    // The picture is scaled to fill the fixed preview area without keeping its proportions, so the
    // preview does not show the real size of a logo.
    Image->setScaledContents(true);
    Image->setFrameShape(QFrame::StyledPanel);
    previewLayout->addWidget(Image, 0, Qt::AlignCenter);
    layout->addWidget(preview);
    finishPage(page);

    // Typing, browsing and dropping all end in a change of this text, so bmpFileChange is the one
    // place where a new name is checked and previewed.
    connect(bmpFile, &QLineEdit::textChanged, this, &TDlgSystemSetup::bmpFileChange);
    connect(bmpFileBrowse, &QToolButton::clicked, this, &TDlgSystemSetup::bmpFileBrowseClick);
}

void TDlgSystemSetup::buildLoggerSetup()
{
    QWidget* page = tabGeneral_LoggerSetup = addPage(pgcGeneral, UI_TEXT("Logger Setup"), "tabGeneral_LoggerSetup");
    QGroupBox* group = addGroup(page, TEXT_NOOP("Default Averaging Period"));
    auto* layout = new QVBoxLayout(group);
    RBEN50160 = named(new QRadioButton(T("EN50160 (Rolling 10 minutes average)"), group), "RBEN50160");
    RBSample = named(new QRadioButton(T("Averaging Period"), group), "RBSample");
    auto* periodRow = new QHBoxLayout;
    // This upper limit holds only until showAveragingDefault runs, which replaces it with the
    // limit that fits the current unit.
    SEResolution = named(new TClampSpinBox(group, 1, TAveragingDefault::MaxMinutes), "SEResolution");
    CBResolutionUnits = named(new QComboBox(group), "CBResolutionUnits");
    // Row 0 must stay seconds and row 1 minutes, because showAveragingDefault selects the row by
    // number.
    CBResolutionUnits->addItems({T("Second(s)"), T("Minute(s)")});
    SEResolution->setUnits(ChosenPeriodUnits(CBResolutionUnits));
    periodRow->addSpacing(24);
    periodRow->addWidget(SEResolution);
    periodRow->addWidget(CBResolutionUnits);
    periodRow->addStretch(1);
    layout->addWidget(RBEN50160);
    layout->addWidget(RBSample);
    layout->addLayout(periodRow);
    finishPage(page);

    // The radio buttons report user clicks only, so their handlers need no loading test. The two
    // signals connected after them are also emitted when code changes the value, and their
    // handlers do test m_loading.
    connect(RBEN50160, &QRadioButton::clicked, this, &TDlgSystemSetup::RBEN50160Click);
    connect(RBSample, &QRadioButton::clicked, this, &TDlgSystemSetup::RBSampleClick);
    connect(SEResolution, &QSpinBox::valueChanged, this, &TDlgSystemSetup::SEResolutionChange);
    connect(CBResolutionUnits, &QComboBox::currentIndexChanged, this, &TDlgSystemSetup::CBResolutionUnitsChange);
}

void TDlgSystemSetup::buildDatabase()
{
    QWidget* page = tabGeneral_Database = addPage(pgcGeneral, UI_TEXT("Database"), "tabGeneral_Database");
    QGroupBox* file = addGroup(page, TEXT_NOOP("Database File"));
    auto* fileRow = new QHBoxLayout(file);
    dbLocationEdit = named(new QLineEdit(file), "dbLocationEdit");
    // The field only displays the location; Button1Click changes it through the main window.
    dbLocationEdit->setReadOnly(true);
    Button1 = named(new QPushButton(T("Change"), file), "Button1");
    fileRow->addWidget(dbLocationEdit, 1);
    fileRow->addWidget(Button1);

    QGroupBox* lock = addGroup(page, TEXT_NOOP("Remove Database Lock"));
    auto* lockLayout = new QVBoxLayout(lock);
    lblLockWarningTitle = named(new QLabel(T("Warning"), lock), "lblLockWarningTitle");
    QFont bold = lblLockWarningTitle->font();
    bold.setBold(true);
    lblLockWarningTitle->setFont(bold);
    lblLockWarningText = named(note(lock, T("Only do this if you are ABSOLUTELY sure that no one is using Quorvane with "
                                            "this database.  Failure to heed this warning may lead to data loss.")),
                               "lblLockWarningText");
    lockLayout->addWidget(lblLockWarningTitle);
    lockLayout->addWidget(lblLockWarningText);
    lockLayout->addWidget(note(lock, T("The button below will forcefully remove a lock on the database.")));
    resetLock = named(new QPushButton(T("Remove Lock"), lock), "resetLock");
    lockLayout->addWidget(resetLock, 0, Qt::AlignLeft);
    finishPage(page);

    connect(Button1, &QPushButton::clicked, this, &TDlgSystemSetup::Button1Click);
    connect(resetLock, &QPushButton::clicked, this, &TDlgSystemSetup::resetLockClick);
}

void TDlgSystemSetup::buildTroubleshooting()
{
    QWidget* page = tabGeneral_Troubleshooting =
        addPage(pgcGeneral, UI_TEXT("Troubleshooting"), "tabGeneral_Troubleshooting");
    QGroupBox* delay = addGroup(page, TEXT_NOOP("Communications Delay for 6-Channel Loggers"));
    auto* form = new QFormLayout(delay);
    seTellanRTSDelay = named(new TClampSpinBox(delay, 1, 10000), "seTellanRTSDelay");
    auto* delayRow = new QHBoxLayout;
    auto* milliseconds = new QLabel(T("milliseconds"), delay);
    seTellanRTSDelay->setUnits(UnitShownBy(milliseconds, {QStringLiteral("ms")}));
    delayRow->addWidget(seTellanRTSDelay);
    delayRow->addWidget(milliseconds);
    delayRow->addStretch(1);
    form->addRow(T("Communications Delay"), delayRow);
    form->addRow(note(delay, T("Note: this delay applies to the VC6, VC6B and I6 only.")));
    QGroupBox* correction = addGroup(page, TEXT_NOOP("Calibration Correction"));
    auto* correctionLayout = new QVBoxLayout(correction);
    chkApplyCalibrationCorrection =
        named(new QCheckBox(T("Apply Calibration Correction to all downloaded data/opened files"), correction),
              "chkApplyCalibrationCorrection");
    correctionLayout->addWidget(chkApplyCalibrationCorrection);
    finishPage(page);

    // As with the decimal places, only a change made outside loading marks the data settings as
    // changed.
    connect(seTellanRTSDelay, &QSpinBox::valueChanged, this, [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    });
}

void TDlgSystemSetup::buildVoltageOptimisation()
{
    QWidget* page = tabGeneral_VoltageOptimisationSettings = addPage(
        pgcGeneral, UI_TEXT("Voltage Optimisation Settings"), "tabGeneral_VoltageOptimisationSettings");
    QGroupBox* group = addGroup(page, TEXT_NOOP("Voltage Optimisation Settings"));
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    seVoltageOptimisationLevel = named(new TClampSpinBox(group, 1, 1000), "seVoltageOptimisationLevel");
    seVoltageOptimisationIgnoreVoltage = named(new TClampSpinBox(group, 1, 1000), "seVoltageOptimisationIgnoreVoltage");
    seVoltageOptimisationPercentage =
        named(new TClampDoubleSpinBox(group, 1.0, 100.0, 1), "seVoltageOptimisationPercentage");
    form->addRow(T("Target Voltage to Optimise for"), seVoltageOptimisationLevel);
    form->addRow(T("When Optimising, ignore recorded average Voltages of less than "), seVoltageOptimisationIgnoreVoltage);
    auto* percentLabel = new QLabel(T("Default Voltage Optimisation Percentage"), group);
    form->addRow(percentLabel, seVoltageOptimisationPercentage);
    // The percentage row is hidden but still loaded and taken over, so the stored percentage
    // survives a save although the user cannot see it.
    percentLabel->hide();
    seVoltageOptimisationPercentage->hide();
    finishPage(page);
    // One handler serves the three boxes, since a change to one of them has the same effect on the
    // data settings.
    const auto mark = [this] {
        if (!m_loading)
            MarkDataSettingsChanged();
    };
    connect(seVoltageOptimisationLevel, &QSpinBox::valueChanged, this, mark);
    connect(seVoltageOptimisationIgnoreVoltage, &QSpinBox::valueChanged, this, mark);
    connect(seVoltageOptimisationPercentage, &QDoubleSpinBox::valueChanged, this, mark);
}

// ---- Loading and taking over ------------------------------------------------------------------

void TDlgSystemSetup::loadGeneralPages(const TSystemSettings& s)
{
    const AppContext& ctx = AppContext::current();
    // The scope lasts to the end of the method, so it also covers the signals set off by filling
    // the controls below.
    TLoadMode::Scope loading(m_loading);
    // A stored port of -1 is shown as 1, the lowest number the box accepts. A save then stores 1
    // in its place.
    SEComPort->load(s.Port == -1 ? 1 : s.Port);
    // The device list has to be filled before showPortDevice can find and select the binding in
    // it. Changing the port above may already have called showPortDevice, but refilling the list
    // discards that selection.
    refreshDeviceList();
    showPortDevice();
    // A speed the list does not hold reads as the fast one, the default, so a save never stores
    // a speed no download knows.
    cboCorvexDownloadSpeed->setCurrentIndex(s.CorvexSpeed == 0 ? 0 : 1);

    // The folder and, further down, the database location come from the application context,
    // unlike the other values, which come from the settings passed in.
    txtDefaultDirectory->setText(ctx.DefaultDirectory);
    // A stored paper size other than 0 or 1 matches no row, so the box is left without a
    // selection.
    cboPaperSize->setCurrentIndex(s.PaperSize >= 0 && s.PaperSize < 2 ? s.PaperSize : -1);
    cboCurrencySymbol->setCurrentText(s.CurrencySymbol);
    // Setting a text equal to the one already shown emits no signal, so the currency label is
    // brought up to date by a direct call.
    cboCurrencySymbolChange();
    seValueOutputFormat->load(s.VLFloatValueFormat);
    chkDisplayOutlookBar->setChecked(s.DisplayOutlookBar);
    chkEnableDatabaseAlarm->setChecked(s.EnableDatabaseAlarm);
    chkWeeklyWebUpdateCheck->setChecked(s.WeeklyCheck);

    // The name first (its check may switch the logo on or off), then the stored switch.
    setLogoPreview(false);
    // Setting an unchanged text emits no textChanged, so the check is called directly in that
    // case. Otherwise setText sets it off, and the logo is checked once either way.
    if (bmpFile->text() == s.LogoFilename)
        bmpFileChange();
    else
        bmpFile->setText(s.LogoFilename);
    // A valid logo file makes bmpFileChange tick the box. With a valid file and a stored LogoUse
    // of false, the box is ticked for a moment and cleared again here; in the reverse order the
    // stored choice would be lost.
    useCustom->setChecked(s.LogoUse);

    seTellanRTSDelay->load(s.RTSChangeDelay);
    chkApplyCalibrationCorrection->setChecked(s.ApplyCalibrationCorrection);

    // The three stored values are turned into one averaging state, which the handlers edit from
    // then on. takeOverGeneralPages turns it back with store.
    m_averaging = TAveragingDefault::fromStored(s.DefaultLoggingResolution, s.DefaultLoggingValue, s.DefaultLoggingUnits);
    showAveragingDefault();

    seVoltageOptimisationLevel->load(s.VoltageOptimisationVoltageLevelDefault);
    seVoltageOptimisationIgnoreVoltage->load(s.VoltageOptimisationIgnoreVoltageDefault);
    seVoltageOptimisationPercentage->load(s.VoltageOptimisationPercentageDefault);

    dbLocationEdit->setText(ctx.DBLocation);
}

void TDlgSystemSetup::takeOverGeneralPages(TSystemSettings& s) const
{
    // Only the settings object is filled here. The default folder, the logo and the pending port
    // bindings are not among the values copied.
    s.Port = SEComPort->value();
    s.CorvexSpeed = cboCorvexDownloadSpeed->currentIndex();
    s.DisplayOutlookBar = chkDisplayOutlookBar->isChecked();
    s.PaperSize = cboPaperSize->currentIndex();
    s.WeeklyCheck = chkWeeklyWebUpdateCheck->isChecked();
    s.EnableDatabaseAlarm = chkEnableDatabaseAlarm->isChecked();
    s.RTSChangeDelay = seTellanRTSDelay->value();
    // This method is const, so the mode is put into a copy. Period and unit need no reading from
    // the controls, because their handlers keep m_averaging up to date.
    TAveragingDefault averaging = m_averaging;
    averaging.EN50160 = RBEN50160->isChecked();
    averaging.store(s.DefaultLoggingResolution, s.DefaultLoggingValue, s.DefaultLoggingUnits);
    s.ApplyCalibrationCorrection = chkApplyCalibrationCorrection->isChecked();
    s.VLFloatValueFormat = seValueOutputFormat->value();
    s.CurrencySymbol = cboCurrencySymbol->currentText();
    s.VoltageOptimisationVoltageLevelDefault = seVoltageOptimisationLevel->value();
    s.VoltageOptimisationIgnoreVoltageDefault = seVoltageOptimisationIgnoreVoltage->value();
    // Kept as shown: dropping the fraction on every save would wear a stored 12.5 down to 12.
    s.VoltageOptimisationPercentageDefault = static_cast<float>(seVoltageOptimisationPercentage->value());
}

// The logo as the save keeps it: a file that exists is loaded once more (a failure clears the name
// and the switch); a name of no file keeps the stored name.
void TDlgSystemSetup::takeOverLogo(TSystemSettings& s)
{
    const QString name = bmpFile->text();
    if (!name.isEmpty() && QFileInfo(name).isFile()) {
        QImage image;
        if (LoadLogoBitmap(name, image)) {
            // The picture is read again because the file may have changed since the name was
            // entered.
            Image->setPixmap(QPixmap::fromImage(image));
        } else {
            TLoadMode::Scope quiet(m_loading);
            bmpFile->clear();
            useCustom->setChecked(false);
            setLogoPreview(false);
        }
        s.LogoFilename = bmpFile->text();
    } else {
        setLogoPreview(false);
    }
    // The box is read last, since a failed load above has just cleared it.
    s.LogoUse = useCustom->isChecked();
}

// ---- Logger Communications --------------------------------------------------------------------

QString TDlgSystemSetup::deviceFor(int number) const
{
    // A choice not yet saved takes precedence, so the label shows the device the port will stand
    // for after the save.
    const auto it = m_pendingBindings.constFind(number);
    if (it == m_pendingBindings.cend())
        return TComPort::devicePath(number);
    // An entry that is present but empty means Automatic was picked, which differs from having no
    // entry at all. It falls through to the numbering below.
    if (!it.value().isEmpty())
        return it.value();
    const QStringList system = TComPort::systemDevices();
    // Port numbers start at 1 and the list at 0. With two devices, port 2 gives the entry at index
    // 1, while port 3 gives an empty string, which showPortDevice reports as no device.
    return number >= 1 && number <= system.size() ? system.at(number - 1) : QString();
}

void TDlgSystemSetup::refreshDeviceList()
{
    cboComPortDevice->clear();
    // Automatic must stay the first row with empty data: showPortDevice selects row 0 for an empty
    // binding, and picking the row records an empty path.
    cboComPortDevice->addItem(T("Automatic (the serial devices in their order)"), QString());
    for (const TSerialDeviceInfo& info : ListSerialDevices())
        cboComPortDevice->addItem(SerialDeviceSummary(info), info.path);
}

// Shows the device the port number stands for and selects its binding in the device list.
void TDlgSystemSetup::showPortDevice()
{
    const int number = SEComPort->value();
    const auto pending = m_pendingBindings.constFind(number);
    // The pending choice wins over the saved binding. A user who binds port 4, looks at port 5 and
    // returns to 4 thus sees the new choice and not the old one.
    const QString bound =
        pending != m_pendingBindings.cend() ? pending.value() : ReadPortBinding(AppContext::current(), number);
    // findData answers -1 when no row carries this path, which leads to the branch that adds one.
    int index = bound.isEmpty() ? 0 : cboComPortDevice->findData(bound);
    if (index < 0) {
        // A binding to a device that is not present now (or a pseudo-terminal) still shows.
        cboComPortDevice->addItem(SerialDeviceSummary(DescribeSerialDevice(bound)), bound);
        // The added row is the last one, so its index is the count less one. It stays in the list
        // until the next refresh.
        index = cboComPortDevice->count() - 1;
    }
    cboComPortDevice->setCurrentIndex(index);
    // The label names the device in effect, which the list alone does not tell when Automatic is
    // selected.
    const QString device = deviceFor(number);
    lblComPortDevice->setText(device.isEmpty()
                                  ? T("No serial device has this number.")
                                  : T("COM Port ") + QString::number(number) + QStringLiteral(": ")
                                        + SerialDeviceSummary(DescribeSerialDevice(device)));
}

void TDlgSystemSetup::SEComPortChange()
{
    // Loading is not tested here, because this only redraws and records nothing.
    showPortDevice();
}

// Binds the port number to the device chosen; the binding is kept by the save, like every edit.
void TDlgSystemSetup::cboComPortDeviceChange()
{
    if (m_loading)
        return;
    // Each port number has its own entry, so choices for several ports can wait side by side for
    // the save. Picking again for the same port replaces its entry.
    m_pendingBindings[SEComPort->value()] = cboComPortDevice->currentData().toString();
    showPortDevice();
}

// ---- General Settings -------------------------------------------------------------------------

void TDlgSystemSetup::sbtnDefaultDirectoryClick()
{
    // The dialog service may be absent, in which case the button does nothing.
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!dialogs)
        return;
    QString folder = dialogs->getExistingDirectory(this, T("Default Data File Directory"), txtDefaultDirectory->text());
    // An empty answer means that no folder was chosen, and the old one stays.
    if (folder.isEmpty())
        return;
    // On Windows, "C:/Data" becomes "C:\Data" here and then "C:\Data\". A drive root such as "C:\"
    // already ends in the separator and gets no second one.
    folder = QDir::toNativeSeparators(folder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    txtDefaultDirectory->setText(folder);
}

// The currency label of the Power / Energy page follows every keystroke, loading included.
void TDlgSystemSetup::cboCurrencySymbolChange()
{
    // The label belongs to another page, so the pointer is tested before it is used.
    if (lblCurrencySymbol)
        lblCurrencySymbol->setText(cboCurrencySymbol->currentText());
}

void TDlgSystemSetup::chkDisplayOutlookBarClick()
{
    if (!m_loading)
        TaskPaneSettingChanged = true;
}

// ---- Company Logo -----------------------------------------------------------------------------

void TDlgSystemSetup::setLogoPreview(bool shown)
{
    // Hiding also drops the old picture, so it cannot reappear later. To show a logo, the caller
    // sets the picture first and then passes true.
    if (!shown)
        Image->clear();
    Image->setVisible(shown);
}

// Acts on the verdict of CheckLogoFile: a refused name is reported and cleared, and an accepted
// one is previewed and switched on. It runs on every change of the text, during loading too, so a
// stored logo that is no longer valid is reported when the dialog is filled.
void TDlgSystemSetup::bmpFileChange()
{
    const QString name = bmpFile->text();
    switch (CheckLogoFile(name)) {
    case TLogoCheck::Nothing:
        return;
    case TLogoCheck::NotBitmap:
        ShowMessageDlg(T("Quorvane only supports the use of Bitmap Images (.bmp) for the Company Logo.  Please select "
                         "a Bitmap Image."),
                       this);
        bmpFile->clear();
        useCustom->setChecked(false);
        return;
    case TLogoCheck::Invalid:
        MessageDlgEx(T("File is not a valid bitmap.  Please choose another file."), MsgIcon::Error, MsgButtons::OK, this);
        // Clearing the field emits textChanged and so enters this method again with an empty name
        // before the next line runs.
        bmpFile->clear();
        useCustom->setChecked(false);
        setLogoPreview(false);
        return;
    case TLogoCheck::Valid:
        break;
    }
    QImage image;
    LoadLogoBitmap(name, image);
    Image->setPixmap(QPixmap::fromImage(image));
    setLogoPreview(true);
    // Choosing a valid file switches the logo on without a further click. The user can still clear
    // the box afterwards, as no new check follows from that.
    useCustom->setChecked(true);
}

void TDlgSystemSetup::bmpFileBrowseClick()
{
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!dialogs)
        return;
    // Browsing starts in the folder of the current file; with no name entered, the choice of a
    // start folder is left to the dialog service.
    const QString dir = bmpFile->text().isEmpty() ? QString() : QFileInfo(bmpFile->text()).path();
    const QString name = dialogs->getOpenFileName(this, T("Choose custom logo"), dir, T("Bitmap Files (*.bmp)"));
    if (!name.isEmpty())
        bmpFile->setText(name);
}

// ---- Logger Setup -----------------------------------------------------------------------------

void TDlgSystemSetup::showAveragingDefault()
{
    // Lowering the maximum or switching the unit emits change signals. Without this scope their
    // handlers would write half-updated controls back into m_averaging.
    TLoadMode::Scope quiet(m_loading);
    RBEN50160->setChecked(m_averaging.EN50160);
    RBSample->setChecked(!m_averaging.EN50160);
    CBResolutionUnits->setCurrentIndex(m_averaging.Minutes ? 1 : 0);
    // The limit must be set before the period is loaded, because a spin box cuts a value down to
    // the maximum in force at that moment.
    SEResolution->setMaximum(m_averaging.limit());
    SEResolution->load(m_averaging.Period);
    // The fixed EN50160 average has no period to choose, so both period controls are shown only
    // for the other mode.
    SEResolution->setVisible(!m_averaging.EN50160);
    CBResolutionUnits->setVisible(!m_averaging.EN50160);
}

void TDlgSystemSetup::RBEN50160Click()
{
    // Only the mode changes; period and unit stay in m_averaging. With 5 minutes set, switching to
    // EN50160 and back shows 5 minutes again.
    m_averaging.EN50160 = true;
    showAveragingDefault();
}

void TDlgSystemSetup::RBSampleClick()
{
    m_averaging.EN50160 = false;
    showAveragingDefault();
}

void TDlgSystemSetup::SEResolutionChange()
{
    if (m_loading)
        return;
    // The state takes the value first and the controls are then redrawn from it, so the box shows
    // what m_averaging really holds.
    m_averaging.setPeriod(SEResolution->value());
    showAveragingDefault();
}

void TDlgSystemSetup::CBResolutionUnitsChange()
{
    if (m_loading)
        return;
    // The unit is told by its text, so that a translated list is read the same way.
    m_averaging.setUnit(CBResolutionUnits->currentText() != T("Second(s)"));
    // A new unit can bring another limit, so the range and the period are shown again together.
    showAveragingDefault();
}

// ---- Database ---------------------------------------------------------------------------------

void TDlgSystemSetup::showLockState()
{
    const QString location = AppContext::current().DBLocation;
    const QString lock = location.isEmpty() ? QString() : LockFileName(location);
    // The file name is formed only when a location is set, and ownership is asked only of a valid
    // lock file. If any test fails, the lock does not count as this program's own.
    const bool mine = !lock.isEmpty() && IsValidLockFile(lock) && OwnsLock(lock);
    // The button and its warning are disabled only while this program holds the lock itself. They
    // stay enabled when no database location is set.
    for (QWidget* w : {static_cast<QWidget*>(resetLock), static_cast<QWidget*>(lblLockWarningTitle),
                       static_cast<QWidget*>(lblLockWarningText)})
        w->setEnabled(!mine);
}

void TDlgSystemSetup::resetLockClick()
{
    // Any answer other than Yes leaves the lock untouched.
    if (MessageDlgEx(T("This action may result in data loss if the database is currently open by another user.  Are "
                       "you sure you want to continue?"),
                     MsgIcon::Warning, MsgButtons::YesNo, this)
        != MsgResult::Yes)
        return;
    const QString location = AppContext::current().DBLocation;
    // Without a location there is no lock file to name, so the result is set to failed and the
    // user gets the failure message below.
    const TReleaseResult result = location.isEmpty() ? rrFailed : ReleaseLock(LockFileName(location), true);
    // Only success and failure are reported; another result ends the method without a message.
    if (result == rrReleased) {
        if (MessageDlgEx(T("Database lock released successfully.  Would you like to open the database?"),
                         MsgIcon::Information, MsgButtons::YesNo, this)
            == MsgResult::Yes) {
            m_main->DatabaseList().clear();
            m_main->LoadDatabase();
        }
    } else if (result == rrFailed) {
        MessageDlgEx(T("Database lock could not be released.  Please restart Quorvane and try again.  If the problem "
                       "continues contact technical support."),
                     MsgIcon::Error, MsgButtons::OK, this);
    }
}

void TDlgSystemSetup::Button1Click()
{
    m_main->DatabaseLocation1Click();
    // The location is read back from the context after the main window has finished, so the field
    // shows the path in force whether or not it was changed.
    dbLocationEdit->setText(AppContext::current().DBLocation);
}

// Turns a local file dragged onto the logo field into its path. Only events of bmpFile are handled
// here, which buildCompanyLogo arranges by installing this dialog as its filter.
bool TDlgSystemSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bmpFile
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        // The enter and move events derive from QDropEvent in Qt, so one cast serves all three
        // types.
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData() ? drop->mimeData()->urls() : QList<QUrl>();
        // Returning false hands the event on to the line edit, so dragged plain text or a web link
        // gets its usual treatment. When several files are dropped, only the first one counts.
        if (urls.isEmpty() || !urls.first().isLocalFile())
            return false;
        // The enter and move events must be accepted as well, or Qt would not deliver the drop.
        // The text changes on the drop alone, and that change starts the logo check.
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            bmpFile->setText(urls.first().toLocalFile());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
