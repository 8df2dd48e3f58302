/*
 * Builds the calibration dialog as a stack of five pages beside an information panel, and carries
 * data between the widgets and Flow, which decides what each step does. A step button goes through
 * run(): the entries are copied into Flow, the step is called, and the widgets are redrawn from
 * Flow's fields. The dialog also hands itself to Flow as its host and supplies the communication
 * error display and the register update. Showing the dialog starts the flow and done() closes it,
 * once for each showing. The print buttons on the last page bypass run() and fill a shared report
 * from Flow.
 */
#include "operations/ui/CalibrationWizard.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "common/ui/ClampSpinBox.h"
#include "database/ui/CalibrationManagerWindow.h"
#include "logger/Varilogger.h"
#include "reports/CalibrationReport.h"
#include "reports/ReportSettings.h"
#include "viewer/ValueTexts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QLabel* text(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(Translate(caption), parent);
    // Long instructions fold to the page width; without wrapping, one sentence would set the
    // minimum width of the dialog.
    label->setWordWrap(true);
    return label;
}

// Makes a label for a result, showing "-" until showFlow() writes to it. Plain text format matters
// because a QLabel otherwise guesses, and a string that looks like markup would be rendered
// instead of shown as it is. The text can be selected with the mouse for copying.
QLabel* value(const char* name, QWidget* parent)
{
    auto* label = new QLabel(UI_TEXT("-"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* button(const char* name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(Translate(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so Enter pressed in a number edit could click
    // one and start a step. Turning this off means a step needs a deliberate press.
    b->setAutoDefault(false);
    return b;
}

// The wizard runs forward only: every page shows a Back button that does nothing.
QHBoxLayout* buttonRow(QWidget* page, QPushButton* next)
{
    // The layout has no parent yet; the caller must add it to the page's layout, which then takes
    // ownership.
    auto* row = new QHBoxLayout;
    // The stretch takes index 0, Back index 1 and next index 2. Callers that insert a further
    // button rely on these positions.
    row->addStretch();
    auto* back = new QPushButton(Translate("<< Back"), page);
    back->setEnabled(false);
    row->addWidget(back);
    // With a null next the row holds Back alone.
    if (next)
        row->addWidget(next);
    return row;
}

}  // namespace

// Flow receives this object before the body below has built any widget, so showFlow() must not run
// until the constructor is done. The error callback may be empty; showCommsError() checks for
// that.
TfrmCalibrate::TfrmCalibrate(QWidget* parent, TComPort& port, std::function<void()> showCommsError)
    : QDialog(parent), Flow(*this, this), m_port(port), m_showCommsError(std::move(showCommsError))
{
    setObjectName(QStringLiteral("frmCalibrate"));
    setWindowTitle(Translate("Calibrate Logger"));
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    pgcCalibration = new QStackedWidget(this);
    pgcCalibration->setObjectName(QStringLiteral("pgcCalibration"));
    // The order of these five calls is the page numbering: showFlow() casts Flow.CurrentPage to an
    // index into this stack. A page added or moved here needs the same change in
    // TCalibrationFlow::Page, or the wrong page appears.
    pgcCalibration->addWidget(buildFirstPage());
    pgcCalibration->addWidget(buildConnectPage());
    pgcCalibration->addWidget(buildVoltagePage());
    pgcCalibration->addWidget(buildCalibratePage());
    pgcCalibration->addWidget(buildFinishPage());
    // Spare width is shared 3 to 2 between the pages and the information panel, so 500 extra
    // pixels go roughly 300 to the left and 200 to the right.
    body->addWidget(pgcCalibration, 3);
    body->addWidget(buildInformation(), 2);
    outer->addLayout(body);
    auto* foot = new QHBoxLayout;
    foot->addStretch();
    sbtnExit = button("sbtnExit", UI_TEXT("Exit Calibration"), this);
    foot->addWidget(sbtnExit);
    outer->addLayout(foot);
    // reject() ends in done(), so leaving by this button also closes the flow.
    connect(sbtnExit, &QPushButton::clicked, this, &QDialog::reject);
    // Held as a callable member, so the page setup step can be replaced or emptied;
    // sbtnPrintSetupClick() tests it before calling.
    PrinterSetupDialog = [](QWidget* owner) {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, owner);
        dialog.exec();
    };
    resize(820, 520);
}

TfrmCalibrate::~TfrmCalibrate() = default;

QWidget* TfrmCalibrate::buildFirstPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCalibrationWizard"));
    auto* layout = new QVBoxLayout(page);
    auto* title = text(UI_TEXT("Calibration Wizard"), page);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt"));
    layout->addWidget(title);
    layout->addWidget(text(UI_TEXT("The Calibration Wizard allows you to recalibrate your Logger with a clean standard power supply."), page));
    layout->addWidget(text(UI_TEXT("Select the frequency of your supply and confirm that it is a clean standard supply."), page));
    CBFrequency = new QComboBox(page);
    CBFrequency->setObjectName(QStringLiteral("CBFrequency"));
    // takeEntries() passes on the index and not the text: 0 for 50Hz, 1 for 60Hz. Reordering the
    // items would change what Flow receives.
    CBFrequency->addItems({QStringLiteral("50Hz"), QStringLiteral("60Hz")});
    // Nothing is selected at first, so Flow gets -1 until the user makes a choice.
    CBFrequency->setCurrentIndex(-1);
    layout->addWidget(CBFrequency);
    chkCleanSupply = new QCheckBox(Translate("I have a clean standard power supply"), page);
    chkCleanSupply->setObjectName(QStringLiteral("chkCleanSupply"));
    layout->addWidget(chkCleanSupply);
    layout->addWidget(text(UI_TEXT("Then connect your Logger to the PC with the serial lead and press 'Next'."), page));
    layout->addStretch();
    btnCalibrationWizardNext = button("btnCalibrationWizardNext", UI_TEXT("Next >>"), page);
    connect(btnCalibrationWizardNext, &QPushButton::clicked, this,
            [this] { run(&TCalibrationFlow::btnCalibrationWizardNextClick); });
    layout->addLayout(buttonRow(page, btnCalibrationWizardNext));
    return page;
}

// Neither Next nor Back can be pressed here, so the user has no way forward from this page; it
// gives way when showFlow() finds another value in Flow.CurrentPage. Exit Calibration lies outside
// the stack and stays available.
QWidget* TfrmCalibrate::buildConnectPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabConnectToLogger"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(UI_TEXT("Please wait while Quorvane attempts to connect to your Logger..."), page));
    layout->addStretch();
    auto* next = new QPushButton(Translate("Next >>"), page);
    next->setEnabled(false);
    layout->addLayout(buttonRow(page, next));
    return page;
}

QWidget* TfrmCalibrate::buildVoltagePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCalibrationVoltage"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(UI_TEXT("Please confirm the Calibration Voltage and/or Current for your Logger below."), page));
    auto* grid = new QGridLayout;
    // The captions of both fields are kept as members because showFlow() greys each one together
    // with its field.
    lblVoltageCaption = text(UI_TEXT("Calibration Voltage:"), page);
    seVoltageNominal = new TClampDoubleSpinBox(page, 1, 255, 1);
    seVoltageNominal->setObjectName(QStringLiteral("seVoltageNominal"));
    seVoltageNominal->setSingleStep(1);
    seVoltageNominal->setSuffix(QStringLiteral(" ") + Translate("V"));
    lblCurrentCaption = text(UI_TEXT("Calibration Current:"), page);
    // No step is set for the current here, unlike the voltage: showFlow() sets it from
    // Flow.CurrentStep at each redraw.
    seCurrentNominal = new TClampDoubleSpinBox(page, 10, 2550, 1);
    seCurrentNominal->setObjectName(QStringLiteral("seCurrentNominal"));
    seCurrentNominal->setSuffix(QStringLiteral(" ") + Translate("A"));
    grid->addWidget(lblVoltageCaption, 0, 0);
    grid->addWidget(seVoltageNominal, 0, 1);
    grid->addWidget(lblCurrentCaption, 1, 0);
    grid->addWidget(seCurrentNominal, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(text(UI_TEXT("When you are satisfied with your selected Calibration values, press Next to continue."), page));
    layout->addStretch();
    btnCalibrationVoltageNext = button("btnCalibrationVoltageNext", UI_TEXT("Next >>"), page);
    connect(btnCalibrationVoltageNext, &QPushButton::clicked, this,
            [this] { run(&TCalibrationFlow::btnCalibrationVoltageNextClick); });
    layout->addLayout(buttonRow(page, btnCalibrationVoltageNext));
    return page;
}

QWidget* TfrmCalibrate::buildCalibratePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabCalibrateLogger"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(UI_TEXT("Connect the Logger into the reference voltage and/or current power supply.  "
                                          "Press the Calibrate button to calibrate your Logger with your selected values."),
                           page));
    auto* important = text(UI_TEXT("IMPORTANT:  If your Logger has a Start button, PRESS and HOLD it before and during calibration!"), page);
    important->setStyleSheet(QStringLiteral("font-weight: bold; color: #b00000"));
    layout->addWidget(important);
    auto* grid = new QGridLayout;
    // Arrays and grid rows count from 0, while captions and object names count from 1. For ch = 0
    // the row reads "Channel 1" and its first label is named "lblChannel1Status".
    for (int ch = 0; ch < 6; ++ch) {
        const size_t i = static_cast<size_t>(ch);
        grid->addWidget(text(Translate("Channel %1").arg(ch + 1), page), ch, 0);
        // The byte array behind constData() lives until the end of this statement, which is enough
        // because value() copies the name into a QString. Storing the pointer for later use would
        // leave it dangling.
        lblChannelStatus[i] = value(QStringLiteral("lblChannel%1Status").arg(ch + 1).toLatin1().constData(), page);
        lblChannelCalHex[i] = value(QStringLiteral("lblChannel%1CalHex").arg(ch + 1).toLatin1().constData(), page);
        lblChannelCalDec[i] = value(QStringLiteral("lblChannel%1CalDec").arg(ch + 1).toLatin1().constData(), page);
        grid->addWidget(lblChannelStatus[i], ch, 1);
        grid->addWidget(text(UI_TEXT("Hex:"), page), ch, 2);
        grid->addWidget(lblChannelCalHex[i], ch, 3);
        grid->addWidget(text(UI_TEXT("Dec:"), page), ch, 4);
        grid->addWidget(lblChannelCalDec[i], ch, 5);
    }
    layout->addLayout(grid);
    layout->addStretch();
    btnCalibrateLogger = button("btnCalibrateLogger", UI_TEXT("Calibrate Logger"), page);
    connect(btnCalibrateLogger, &QPushButton::clicked, this, [this] { run(&TCalibrationFlow::btnCalibrateLoggerClick); });
    btnCalibrateLoggerNext = button("btnCalibrateLoggerNext", UI_TEXT("Next >>"), page);
    connect(btnCalibrateLoggerNext, &QPushButton::clicked, this,
            [this] { run(&TCalibrationFlow::btnCalibrateLoggerNextClick); });
    auto* row = buttonRow(page, btnCalibrateLoggerNext);
    // Index 0 is in front of the stretch, so this button sits at the left edge, apart from Back
    // and Next at the right.
    row->insertWidget(0, btnCalibrateLogger);
    layout->addLayout(row);
    return page;
}

QWidget* TfrmCalibrate::buildFinishPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabFinish"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text(UI_TEXT("The Logger has been calibrated."), page));
    layout->addWidget(text(UI_TEXT("To keep a permanent record of the Logger calibration settings, use the Print Report function."), page));
    sbtnPrint = button("sbtnPrint", UI_TEXT("Print Report"), page);
    sbtnPrintPreview = button("sbtnPrintPreview", UI_TEXT("Print Preview"), page);
    sbtnPrintSetup = button("sbtnPrintSetup", UI_TEXT("Print Setup"), page);
    auto* prints = new QHBoxLayout;
    for (QPushButton* b : {sbtnPrint, sbtnPrintPreview, sbtnPrintSetup})
        prints->addWidget(b);
    prints->addStretch();
    layout->addLayout(prints);
    layout->addStretch();
    // The print buttons connect straight to their handlers, since they take no entries and do not
    // advance the flow.
    connect(sbtnPrint, &QPushButton::clicked, this, &TfrmCalibrate::sbtnPrintClick);
    connect(sbtnPrintPreview, &QPushButton::clicked, this, &TfrmCalibrate::sbtnPrintPreviewClick);
    connect(sbtnPrintSetup, &QPushButton::clicked, this, &TfrmCalibrate::sbtnPrintSetupClick);
    btnCalibrateAnother = button("btnCalibrateAnother", UI_TEXT("Calibrate another Logger"), page);
    connect(btnCalibrateAnother, &QPushButton::clicked, this, [this] { run(&TCalibrationFlow::btnCalibrateAnotherClick); });
    ElPopupButton2 = button("ElPopupButton2", UI_TEXT("Finish"), page);
    connect(ElPopupButton2, &QPushButton::clicked, this, &QDialog::accept);
    auto* row = buttonRow(page, ElPopupButton2);
    // Index 1 is just behind the stretch, so the row reads Calibrate another Logger, Back, Finish,
    // all at the right.
    row->insertWidget(1, btnCalibrateAnother);
    layout->addLayout(row);
    return page;
}

QWidget* TfrmCalibrate::buildInformation()
{
    auto* box = new QGroupBox(Translate("Information"), this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // Appends one caption with its value label and stores the label through the reference, so the
    // member is set as a side effect. A second label goes one row lower, under the first and
    // without a caption. The row counter is captured by reference and moves on once per label: the
    // six single entries fill rows 0 to 5, the old unit IDs 6 and 7, the new ones 8 and 9.
    auto add = [&](const char* caption, QLabel*& first, const char* name, QLabel** second = nullptr,
                   const char* name2 = nullptr) {
        grid->addWidget(text(QString::fromLatin1(caption), box), row, 0);
        first = value(name, box);
        grid->addWidget(first, row++, 1);
        if (second) {
            *second = value(name2, box);
            grid->addWidget(*second, row++, 1);
        }
    };
    add(TEXT_NOOP("Calibration Voltage"), lblCalibrationVoltage, "lblCalibrationVoltage");
    add(TEXT_NOOP("Calibration Current"), lblCalibrationCurrent, "lblCalibrationCurrent");
    add(TEXT_NOOP("Frequency"), lblFrequency, "lblFrequency");
    add(TEXT_NOOP("Serial No"), lblSerialNo, "lblSerialNo");
    add(TEXT_NOOP("Model No"), lblVLType, "lblVLType");
    add(TEXT_NOOP("No. of Channels"), lblNoChannels, "lblNoChannels");
    add(TEXT_NOOP("Old Unit ID"), lblUnitID, "lblUnitID", &lblUnitID2, "lblUnitID2");
    add(TEXT_NOOP("New Unit ID"), lblNewUnitID, "lblNewUnitID", &lblNewUnitID2, "lblNewUnitID2");
    // By now row is 10, the first unused one; giving it the stretch keeps the filled rows together
    // at the top.
    grid->setRowStretch(row, 1);
    return box;
}

// Starts a fresh calibration each time the program shows the dialog.
void TfrmCalibrate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Going on would restart the flow in the middle of a calibration.
    if (event->spontaneous())
        return;
    // Re-arms done(), so that this showing gets its own FormClose().
    m_closed = false;
    Flow.FormShow();
    CBFrequency->setCurrentIndex(-1);
    chkCleanSupply->setChecked(false);
    // Must come last: it draws what FormShow() has set up, and on the first page it replaces the
    // two cleared entries with Flow's values.
    showFlow();
}

void TfrmCalibrate::closeEvent(QCloseEvent* event)
{
    // QDialog answers a close request on a visible dialog with reject(), so the window's close
    // button also reaches done().
    QDialog::closeEvent(event);
}

void TfrmCalibrate::done(int result)
{
    // Every way out gives the port back and lets the recording go.
    if (!m_closed) {
        // Set before the call, so that a second done() arriving while FormClose() is still running
        // does not close the flow twice.
        m_closed = true;
        Flow.FormClose();
    }
    // Comes after FormClose(), so whoever waits for the dialog to finish finds the flow already
    // closed.
    QDialog::done(result);
}

// Copies all four entries whatever page is showing. Widgets on hidden pages keep their last
// contents, so the frequency and supply chosen on the first page are delivered again at each later
// step.
void TfrmCalibrate::takeEntries()
{
    Flow.FrequencyIndex = CBFrequency->currentIndex();
    Flow.CleanSupply = chkCleanSupply->isChecked();
    FinishNumberEdits(this);  // what the edits show once typing ends, even with focus still in one
    Flow.VoltageNominal = seVoltageNominal->value();
    Flow.CurrentNominal = seCurrentNominal->value();
}

// Takes the step as a member pointer, so all step buttons share one order. With 230 typed on the
// voltage page, Next first stores 230 in Flow.VoltageNominal, then runs the step on it, then
// redraws. Calling the step first would make it work with the previous entries; leaving out the
// redraw would keep the old page on screen.
void TfrmCalibrate::run(void (TCalibrationFlow::*step)())
{
    takeEntries();
    (Flow.*step)();
    showFlow();
}

// Redraws from Flow without changing it, so it can be repeated freely. A new field in Flow that
// the user should see needs a line here.
void TfrmCalibrate::showFlow()
{
    pgcCalibration->setCurrentIndex(static_cast<int>(Flow.CurrentPage));
    // These two widgets are written on the first page only. If a step changes FrequencyIndex or
    // CleanSupply while another page is current, the next takeEntries() puts the widget's old
    // state back.
    if (Flow.CurrentPage == TCalibrationFlow::Page::CalibrationWizard) {
        CBFrequency->setCurrentIndex(Flow.FrequencyIndex);
        chkCleanSupply->setChecked(Flow.CleanSupply);
    }
    // The nominal values are written on every page, so a default chosen by a step is in the edits
    // before takeEntries() reads them back.
    seVoltageNominal->setValue(Flow.VoltageNominal);
    seCurrentNominal->setValue(Flow.CurrentNominal);
    seCurrentNominal->setSingleStep(Flow.CurrentStep);
    seVoltageNominal->setEnabled(Flow.VoltageEnabled);
    lblVoltageCaption->setEnabled(Flow.VoltageEnabled);
    seCurrentNominal->setEnabled(Flow.CurrentEnabled);
    lblCurrentCaption->setEnabled(Flow.CurrentEnabled);
    btnCalibrateLoggerNext->setEnabled(Flow.CalibrateLoggerNextEnabled);
    // Pairs each label with the address of its string in Flow, so no text is copied and one loop
    // serves them all.
    const std::pair<QLabel*, const QString*> labels[] = {
        {lblCalibrationVoltage, &Flow.lblCalibrationVoltage}, {lblCalibrationCurrent, &Flow.lblCalibrationCurrent},
        {lblFrequency, &Flow.lblFrequency},                   {lblVLType, &Flow.lblVLType},
        {lblNoChannels, &Flow.lblNoChannels}};
    for (const auto& [label, text] : labels)
        label->setText(*text);
    // What the logger answered, as a label shows a reply.
    const std::pair<QLabel*, const QString*> replies[] = {
        {lblSerialNo, &Flow.lblSerialNo},   {lblUnitID, &Flow.lblUnitID},         {lblUnitID2, &Flow.lblUnitID2},
        {lblNewUnitID, &Flow.lblNewUnitID}, {lblNewUnitID2, &Flow.lblNewUnitID2}};
    for (const auto& [label, text] : replies)
        label->setText(PrintableReply(*text));
    for (size_t i = 0; i < 6; ++i) {
        lblChannelStatus[i]->setText(Flow.lblChannelStatus[i]);
        lblChannelCalHex[i]->setText(Flow.lblChannelCalHex[i]);
        lblChannelCalDec[i]->setText(Flow.lblChannelCalDec[i]);
    }
}

void TfrmCalibrate::showCommsError()
{
    // Calling an empty std::function throws, so without a callback the error is simply not
    // displayed.
    if (m_showCommsError)
        m_showCommsError();
}

// Passes the entry on unchanged and returns the result of whichever target took it. The last eight
// parameters are all strings, so the compiler would not notice two of them swapped; keep both
// calls in the declared order.
bool TfrmCalibrate::AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType, int PlugType,
                                    int Frequency, const QString& Notes, bool CalibrationAlarm,
                                    double LastCalibrationDate, double NextCalibrationDate,
                                    const QString& NominalValue1, const QString& NominalValue2,
                                    const QString& CalValue1, const QString& CalValue2, const QString& CalValue3,
                                    const QString& CalValue4, const QString& CalValue5, const QString& CalValue6)
{
    // An open manager shows the new entry at once; without one the register is updated alone.
    if (TfrmCalibrationManager* manager = TfrmCalibrationManager::openInstance()) {
        return manager->AddOrUpdateItem(SerialNo, ModelName, LoggerType, PlugType, Frequency, Notes,
                                        CalibrationAlarm, LastCalibrationDate, NextCalibrationDate, NominalValue1,
                                        NominalValue2, CalValue1, CalValue2, CalValue3, CalValue4, CalValue5,
                                        CalValue6);
    }
    // The qualifier is essential: a plain call would come back to this override and recurse
    // without end.
    return CalibrationHost::AddOrUpdateItem(SerialNo, ModelName, LoggerType, PlugType, Frequency, Notes,
                                            CalibrationAlarm, LastCalibrationDate, NextCalibrationDate, NominalValue1,
                                            NominalValue2, CalValue1, CalValue2, CalValue3, CalValue4, CalValue5,
                                            CalValue6);
}

TqrptCalibrationReport& TfrmCalibrate::CalibrationReport()
{
    // One certificate form for the program's life, as every report form is.
    static TqrptCalibrationReport* form = new TqrptCalibrationReport;
    // The form is created on first use and never deleted, so no widget is destroyed during static
    // teardown after the application object has gone. It keeps its field values between uses,
    // which is why the print handlers call FillReport() first.
    return *form;
}

void TfrmCalibrate::FillReport(TqrptCalibrationReport& report) const
{
    AppContext& context = AppContext::current();
    // The clock is read once for both fields, so a report made at midnight cannot pair the old
    // date with the new time. Without a clock in the context, the system clock is used.
    const double now = context.clock ? context.clock->now() : AppContext::systemClock().now();
    report.lblTime = LongTimeText(now);
    report.lblDate = ShortDateText(now);
    report.lblSerialNo = Flow.lblSerialNo;
    report.lblModelNo = Flow.lblVLType;
    report.lblNoChannels = Flow.lblNoChannels;
    report.lblCalibrationVoltage = Flow.lblCalibrationVoltage;
    report.lblCalibrationCurrent = Flow.lblCalibrationCurrent;
    report.lblFrequency = Flow.lblFrequency;
    report.lblUnitIDOld = Flow.lblUnitID;
    report.lblUnitIDOld2 = Flow.lblUnitID2;
    report.lblUnitIDNew = Flow.lblNewUnitID;
    report.lblUnitIDNew2 = Flow.lblNewUnitID2;
    const QString first = Flow.FirstUnitID();
    // Takes the characters at positions 14 and 15, counted from 0: "ABCDEFGHIJKLMNOPQ" gives "OP".
    // An ID of 14 characters or fewer gives an empty string. Plain assignment also clears what the
    // shared form held before.
    report.lblNominalValue = first.mid(14, 2);
    // The second ID contributes only when there is a recording and its slot at index 5 is enabled.
    // If the two IDs yield "07" and "12", the field reads "07, 12".
    if (Flow.Recording() && Flow.Recording()->ChannelSettings.SlotEnabled[5])
        report.lblNominalValue += QStringLiteral(", ") + QString(Flow.Recording()->UnitID2).mid(14, 2);
    report.lblChannelStatus = Flow.lblChannelStatus;
    report.lblChannelDec = Flow.lblChannelCalDec;
    report.lblChannelHex = Flow.lblChannelCalHex;
    const TSystemSettings* settings = context.settings;
    // Without settings, PaperFromSetting() is given -1 and decides the paper from that.
    report.Paper = PaperFromSetting(settings ? settings->PaperSize : -1);
}

// Refills the shared form at each press, so the printed date and time are those of this press and
// not of an earlier preview.
void TfrmCalibrate::sbtnPrintClick()
{
    TqrptCalibrationReport& report = CalibrationReport();
    FillReport(report);
    report.printer().reset();
    report.print();
}

void TfrmCalibrate::sbtnPrintPreviewClick()
{
    TqrptCalibrationReport& report = CalibrationReport();
    FillReport(report);
    report.printer().reset();
    report.previewModal();
    // Handles events still queued once the preview call returns, such as repaints. Other slots of
    // this dialog can therefore run from here, before the handler ends.
    QCoreApplication::processEvents();
}

void TfrmCalibrate::sbtnPrintSetupClick()
{
    if (PrinterSetupDialog)
        PrinterSetupDialog(this);
    // Runs whether the setup dialog was confirmed, cancelled or not set at all, because its result
    // is not passed back.
    ApplyPaperSize();
}
