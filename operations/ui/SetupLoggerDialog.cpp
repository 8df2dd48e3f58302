/*
 * Lets the user enter a logger setup and shows the values, battery state and status handed to it.
 * FormCreate builds the widgets once; FormShow puts them into their starting state when the dialog
 * opens or Clear is chosen. Input travels from widget signals through the change handlers to the
 * period calculation and the status line, while FormValues gathers the fields into one structure
 * and the Set and Fill methods carry values the other way. Three flags keep these paths apart:
 * m_filling silences the text handlers, ModelClickGuard stops the model boxes from triggering one
 * another, and CalcGuard holds back the period calculation. Closing goes through done, which may
 * ask first, then drops the logger object and resets the port lines.
 */
#include "operations/ui/SetupLoggerDialog.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/ui/ClampSpinBox.h"
#include "common/ui/TranslateWidgets.h"
#include "database/DatabaseState.h"
#include "logger/Varilogger.h"
#include "operations/SetupRules.h"
#include "platform/serial/ComPort.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtMath>

// The needle of the battery voltage, 0 to 100 over a half circle.
class TNeedleGauge final : public QWidget {
public:
    explicit TNeedleGauge(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 70); }
    int Progress() const { return m_progress; }
    // Values outside the scale stop at its ends, so 130 is kept as 100 and -5 as 0; paintEvent
    // relies on this to keep the needle on the half circle.
    void SetProgress(int value)
    {
        m_progress = std::clamp(value, 0, 100);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The arc fills only the upper half of a square box, so the height counts double. At the
        // minimum size of 120 by 70 this gives min(104, 108) = 104, with 8 pixels left free at
        // each side.
        const double side = std::min(width() - 16.0, 2.0 * (height() - 16.0));
        const QRectF box((width() - side) / 2, 8, side, side);
        p.setPen(QPen(palette().color(QPalette::WindowText), 2));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this is the upper half circle from right to left.
        p.drawArc(box, 0, 180 * 16);
        const QPointF centre = box.center();
        // Maps 0 to pi (needle to the left), 50 to pi/2 (straight up) and 100 to 0 (to the right).
        // The sine is negated below because y grows downwards in a widget.
        const double angle = M_PI * (1.0 - m_progress / 100.0);
        const double r = box.width() / 2 - 6;
        p.drawLine(centre, centre + QPointF(r * std::cos(angle), -r * std::sin(angle)));
    }

private:
    int m_progress = 0;
};

namespace {

// Longest texts in characters. The line edits enforce theirs through setMaxLength; QPlainTextEdit
// has no such limit, so notesMemoChange cuts the notes itself.
constexpr int kNameLength = 35;
constexpr int kAddressLength = 25;
constexpr int kPhoneLength = 20;
constexpr int kRefLength = 26;
constexpr int kNotesLength = 140;

QString tx(const char* text)
{
    return Translate(text);
}

// A dash stands for a value not known yet. The plain text format keeps QLabel from reading a value
// that contains markup as rich text.
QLabel* dashLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(UI_TEXT("-"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An invalid colour means none was chosen and falls back to the Dark colour of the default
// palette. The palette is copied, changed in one role and set again, so the other roles of the
// widget stay as they were.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(role, colour.isValid() ? colour : QPalette().color(QPalette::Dark));
    widget->setPalette(p);
}

// Falls back to default-constructed settings when the application context has none, so callers
// need no null test. The context is asked on each call, so a settings object set later is picked
// up.
const TSystemSettings& settings()
{
    static const TSystemSettings defaults;
    const TSystemSettings* s = AppContext::current().settings;
    return s ? *s : defaults;
}

} // namespace

TFormSetup* FormSetup = nullptr;

// Only builds the widgets; the starting values come from FormShow when the dialog is shown.
TFormSetup::TFormSetup(QWidget* parent, SetupLoggerHost& host, TMainWindowHub* mainWindow)
    : QDialog(parent), SetupLoggerOperations(host), m_main(mainWindow)
{
    setObjectName(QStringLiteral("FormSetup"));
    setWindowTitle(UI_TEXT("Setup Logger"));
    FormCreate();
}

TFormSetup::~TFormSetup() = default;

// --- Building the window ------------------------------------------------------------------------

void TFormSetup::FormCreate()
{
    auto* layout = new QVBoxLayout(this);
    tbSetup = new QToolBar(QStringLiteral("Setup"), this);
    tbSetup->setObjectName(QStringLiteral("tbSetup"));
    tbSetup->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Takes the member pointer by reference and fills it in, so that later code such as FormShow
    // can trigger the same action as a click on its button.
    auto item = [this](QAction*& action, const char* name, const char* caption, const char* hint, auto handler) {
        action = tbSetup->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        if (hint)
            action->setToolTip(QString::fromLatin1(hint));
        // A tool button takes no focus: what was typed into a number edit is taken over first,
        // as leaving the edit would.
        connect(action, &QAction::triggered, this, [this, handler] {
            FinishNumberEdits(this);
            handler();
        });
    };
    item(tbiWriteSetup, "tbiWriteSetup", TEXT_NOOP("Write"), TEXT_NOOP("Write setup to Logger"), [this] { BtnUpdateClick(); });
    item(tbiReadSetup, "tbiReadSetup", TEXT_NOOP("Read"), TEXT_NOOP("Read setup from Logger"), [this] { BtnExtractClick(); });
    // Clear is the same reset as opening the dialog: it replaces the Logger object and brings back
    // the default period and the stored model.
    item(tbiClear, "tbiClear", TEXT_NOOP("Clear"), TEXT_NOOP("Clear all fields"), [this] { FormShow(); });
    item(tbiCheckBattery, "tbiCheckBattery", TEXT_NOOP("Battery"), TEXT_NOOP("Check the Battery Life of the Logger"),
         [this] { sbtnCheckBatteryVoltageClick(); });
    tbSetup->addSeparator();
    item(tbiPrintSetup, "tbiPrintSetup", TEXT_NOOP("Print Setup"), nullptr, [this] { tbiPrintSetupClick(); });
    item(tbiSystemSetup, "tbiSystemSetup", TEXT_NOOP("Options"), TEXT_NOOP("Display the Options Dialog"), [this] { tbiSystemSetupClick(); });
    item(tbiHelp, "tbiHelp", TEXT_NOOP("Help"), nullptr, [this] { tbiHelpClick(); });
    tbSetup->addSeparator();
    item(tbiExit, "tbiExit", TEXT_NOOP("Exit"), TEXT_NOOP("Exit Setup"), [this] { speedExitClick(); });
    layout->addWidget(tbSetup);

    auto* body = new QGridLayout;
    pgcSetup = new QTabWidget(this);
    pgcSetup->setObjectName(QStringLiteral("pgcSetup"));
    tabRecordingMethod = createRecordingPage();
    tabBattery = createBatteryPage();
    pgcSetup->addTab(tabRecordingMethod, UI_TEXT("Recording Period"));
    pgcSetup->addTab(tabBattery, UI_TEXT("Battery"));
    body->addWidget(pgcSetup, 0, 0);
    body->addWidget(createLocationGroup(), 0, 1);
    body->addWidget(createModelPages(), 1, 0);
    body->addWidget(createInformationGroup(), 1, 1);
    layout->addLayout(body);

    // Runs once the pages and groups have been added, because it starts from this dialog and works
    // on the widgets below it. A widget created after this call would not be covered.
    TranslateComponentTree(this);
    pgcSetup->setCurrentWidget(tabRecordingMethod);
    ModelClickGuard = 0;
    ModelSwitched = false;
}

QWidget* TFormSetup::createRecordingPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabRecordingMethod"));
    auto* layout = new QVBoxLayout(page);

    auto* period = new QGroupBox(UI_TEXT(" Recording Period"), page);
    auto* periodLayout = new QVBoxLayout(period);
    panVLSetup = new QWidget(period);
    panVLSetup->setObjectName(QStringLiteral("panVLSetup"));
    auto* vl = new QGridLayout(panVLSetup);
    vl->setContentsMargins(0, 0, 0, 0);
    // The two radio buttons share panVLSetup as parent, which makes them exclude each other:
    // checking one unchecks the other.
    RBSample = new QRadioButton(UI_TEXT("Averaging Period"), panVLSetup);
    RBSample->setObjectName(QStringLiteral("RBSample"));
    RBSample->setChecked(true);
    RBEN50160 = new QRadioButton(UI_TEXT("EN50160 (Rolling 10 minutes average)"), panVLSetup);
    RBEN50160->setObjectName(QStringLiteral("RBEN50160"));
    // 1 to 60 is the range for seconds. SEResolutionChange and CBResolutionUnitsChange lower the
    // maximum to 15 while minutes are chosen.
    auto* averaging = new TClampSpinBox(panVLSetup, 1, 60);
    SEResolution = averaging;
    SEResolution->setObjectName(QStringLiteral("SEResolution"));
    SEResolution->setValue(1);
    CBResolutionUnits = new QComboBox(panVLSetup);
    CBResolutionUnits->setObjectName(QStringLiteral("CBResolutionUnits"));
    CBResolutionUnits->addItems({tx("Second(s)"), tx("Minute(s)")});
    averaging->setUnits(ChosenPeriodUnits(CBResolutionUnits));
    LabelSamplePeriod = new QLabel(panVLSetup);
    LabelSamplePeriod->setObjectName(QStringLiteral("LabelSamplePeriod"));
    vl->addWidget(RBSample, 0, 0);
    vl->addWidget(SEResolution, 0, 1);
    vl->addWidget(CBResolutionUnits, 0, 2);
    vl->addWidget(RBEN50160, 1, 0, 1, 3);
    vl->addWidget(new QLabel(UI_TEXT("Maximum Recording Period:"), panVLSetup), 2, 0);
    vl->addWidget(LabelSamplePeriod, 2, 1, 1, 2);
    periodLayout->addWidget(panVLSetup);

    // Shares the group box with panVLSetup. showGroupPanel shows one of the two, depending on the
    // model group; this one starts hidden.
    panILSetup = new QWidget(period);
    panILSetup->setObjectName(QStringLiteral("panILSetup"));
    auto* il = new QHBoxLayout(panILSetup);
    il->setContentsMargins(0, 0, 0, 0);
    auto* threshold = new TClampSpinBox(panILSetup, 50, 300);
    seILThreshold = threshold;
    seILThreshold->setObjectName(QStringLiteral("seILThreshold"));
    seILThreshold->setValue(200);
    auto* thresholdUnit = new QLabel(UI_TEXT("V"), panILSetup);
    threshold->setUnits(UnitShownBy(thresholdUnit));
    il->addWidget(new QLabel(UI_TEXT("Threshold Voltage"), panILSetup));
    il->addWidget(seILThreshold);
    il->addWidget(thresholdUnit);
    il->addStretch();
    panILSetup->hide();
    periodLayout->addWidget(panILSetup);
    layout->addWidget(period);

    auto* info = new QGroupBox(UI_TEXT("Logger Information"), page);
    auto* infoLayout = new QVBoxLayout(info);
    lblChannelCount = dashLabel("lblChannelCount", info);
    lblLoggerMode = dashLabel("lblLoggerMode", info);
    lblLoggerMode2 = dashLabel("lblLoggerMode2", info);
    // Starts empty instead of with a dash, as the second line of the mode text may have nothing to
    // say; SelectModelGroup fills it.
    lblLoggerMode2->clear();
    for (QLabel* l : {lblChannelCount, lblLoggerMode, lblLoggerMode2}) {
        l->setWordWrap(true);  // the start and stop modes run long in some languages
        infoLayout->addWidget(l);
    }
    layout->addWidget(info);
    layout->addStretch();

    // Connected after the starting values are set: the handlers use the model boxes and the Status
    // label, which are created after this page. Changing the choice emits toggled from both
    // buttons, and testing `on` lets just the newly checked one act.
    connect(RBSample, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RBSampleClick();
    });
    connect(RBEN50160, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RBEN50160Click();
    });
    connect(SEResolution, &QSpinBox::valueChanged, this, [this] { SEResolutionChange(); });
    // The threshold does not enter the period calculation; it shares this handler so that a change
    // also marks the setup as not written.
    connect(seILThreshold, &QSpinBox::valueChanged, this, [this] { SEResolutionChange(); });
    connect(CBResolutionUnits, &QComboBox::currentIndexChanged, this, [this] { CBResolutionUnitsChange(); });
    return page;
}

QWidget* TFormSetup::createBatteryPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tabBattery"));
    auto* layout = new QHBoxLayout(page);

    auto* life = new QGroupBox(UI_TEXT(" Battery Life "), page);
    auto* lifeLayout = new QVBoxLayout(life);
    Shape1 = new QFrame(life);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    // Without a filled background the frame would not show the Window colour that
    // BatteryDisplayChanged gives it. The same holds for Shape5 below.
    Shape1->setAutoFillBackground(true);
    Shape1->setMinimumSize(60, 100);
    auto* body = new QVBoxLayout(Shape1);
    GuageBatteryLife = new QProgressBar(Shape1);
    GuageBatteryLife->setObjectName(QStringLiteral("GuageBatteryLife"));
    GuageBatteryLife->setOrientation(Qt::Vertical);
    GuageBatteryLife->setRange(0, 100);
    GuageBatteryLife->setTextVisible(false);
    body->addWidget(GuageBatteryLife, 0, Qt::AlignHCenter);
    LabelBatteryLife = new QLabel(life);
    LabelBatteryLife->setObjectName(QStringLiteral("LabelBatteryLife"));
    lifeLayout->addWidget(Shape1, 0, Qt::AlignHCenter);
    lifeLayout->addWidget(LabelBatteryLife, 0, Qt::AlignHCenter);
    layout->addWidget(life);

    auto* voltage = new QGroupBox(UI_TEXT("Voltage"), page);
    auto* voltageLayout = new QVBoxLayout(voltage);
    Shape5 = new QFrame(voltage);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setAutoFillBackground(true);
    auto* disc = new QVBoxLayout(Shape5);
    VoltGauge = new TNeedleGauge(Shape5);
    VoltGauge->setObjectName(QStringLiteral("VoltGauge"));
    disc->addWidget(VoltGauge);
    LabelVoltage = new QLabel(voltage);
    LabelVoltage->setObjectName(QStringLiteral("LabelVoltage"));
    voltageLayout->addWidget(Shape5);
    voltageLayout->addWidget(LabelVoltage, 0, Qt::AlignHCenter);
    layout->addWidget(voltage);
    return page;
}

QGroupBox* TFormSetup::createLocationGroup()
{
    auto* group = new QGroupBox(UI_TEXT("Location Details"), this);
    auto* form = new QFormLayout(group);
    auto edit = [group](const char* name, int length) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(length);
        return e;
    };
    EditName = edit("EditName", kNameLength);
    form->addRow(UI_TEXT("Name"), EditName);
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 while the array counts from 0, so EditAddress[0] is named
        // EditAddress1. The temporary byte array lives until the call returns, and the name is
        // copied within it.
        EditAddress[i] = edit(QStringLiteral("EditAddress%1").arg(i + 1).toLatin1().constData(), kAddressLength);
        form->addRow(i == 0 ? QStringLiteral("Address") : QString(), EditAddress[i]);
    }
    EditPhoneNo = edit("EditPhoneNo", kPhoneLength);
    form->addRow(UI_TEXT("Phone Number"), EditPhoneNo);
    EditRefNo = edit("EditRefNo", kRefLength);
    form->addRow(UI_TEXT("Reference Number"), EditRefNo);
    notesMemo = new QPlainTextEdit(group);
    notesMemo->setObjectName(QStringLiteral("notesMemo"));
    notesMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    notesMemo->setMaximumHeight(80);
    form->addRow(UI_TEXT("Notes"), notesMemo);

    // One handler serves these eight edits, as it does not need to know which of them changed.
    for (QLineEdit* e : {EditName, EditPhoneNo, EditRefNo, EditAddress[0], EditAddress[1], EditAddress[2],
                         EditAddress[3], EditAddress[4]})
        connect(e, &QLineEdit::textChanged, this, [this] { EditNameChange(); });
    connect(notesMemo, &QPlainTextEdit::textChanged, this, [this] { notesMemoChange(); });
    return group;
}

QGroupBox* TFormSetup::createInformationGroup()
{
    auto* group = new QGroupBox(UI_TEXT("Setup Information"), this);
    auto* form = new QFormLayout(group);
    // Creates the label and stores it through the reference in the member, so SetLabel and the
    // other methods can reach it later.
    auto row = [&](const char* caption, QLabel*& label, const char* name) {
        label = dashLabel(name, group);
        form->addRow(QString::fromLatin1(caption), label);
    };
    row(TEXT_NOOP("Serial No"), LabelUnitIdString, "LabelUnitIdString");
    row(TEXT_NOOP("Frequency"), LabelFreq, "LabelFreq");
    row(TEXT_NOOP("Setup Date"), LabelRefDate, "LabelRefDate");
    row(TEXT_NOOP("Model No"), lblVLType, "lblVLType");
    row(TEXT_NOOP("Last Operation"), lblLastOperation, "lblLastOperation");
    row(TEXT_NOOP("Status"), Status, "Status");
    row(TEXT_NOOP("Channels"), lblChannels, "lblChannels");
    row(TEXT_NOOP("Averaging Period"), lblAveragingPeriod, "lblAveragingPeriod");
    row(TEXT_NOOP("Recording Period"), lblRecordingPeriod, "lblRecordingPeriod");
    row(TEXT_NOOP("Threshold Voltage"), lblThresholdVoltage, "lblThresholdVoltage");
    return group;
}

QTabWidget* TFormSetup::createModelPages()
{
    pgcLogger = new QTabWidget(this);
    pgcLogger->setObjectName(QStringLiteral("pgcLogger"));
    const char* names[3] = {"tabVoltage", "tabCurrent", "tabVoltageAndCurrent"};
    const char* captions[3] = {TEXT_NOOP("Voltage"), TEXT_NOOP("Current"), TEXT_NOOP("Voltage and Current")};
    std::array<QVBoxLayout*, 3> layouts{};
    for (int i = 0; i < 3; ++i) {
        LoggerPages[i] = new QWidget(pgcLogger);
        LoggerPages[i]->setObjectName(QString::fromLatin1(names[i]));
        layouts[i] = new QVBoxLayout(LoggerPages[i]);
        pgcLogger->addTab(LoggerPages[i], QString::fromLatin1(captions[i]));
    }
    // ModelBoxes[i] belongs to SetupRules::Groups[i]. GroupBox, applyModelCaptions, ModelClick and
    // SelectGroup depend on the two running in the same order.
    for (std::size_t i = 0; i < SetupRules::Groups.size(); ++i) {
        const SetupRules::ModelGroup& g = SetupRules::Groups[i];
        const int page = static_cast<int>(g.page);
        auto* box = new QCheckBox(QString::fromLatin1(g.caption), LoggerPages[page]);
        box->setObjectName(QString::fromLatin1(g.box));
        layouts[page]->addWidget(box);
        ModelBoxes[i] = box;
        const int code = g.code;
        // toggled is emitted for setChecked in code as well as for clicks, which is why ModelClick
        // needs its guard.
        connect(box, &QCheckBox::toggled, this, [this, code](bool checked) { ModelClick(code, checked); });
    }
    for (QVBoxLayout* l : layouts)
        l->addStretch();
    return pgcLogger;
}

// --- Model groups ---------------------------------------------------------------------------------

QCheckBox* TFormSetup::GroupBox(int code) const
{
    // Gives null for a code that is not in Groups. The callers use the result untested, so they
    // must pass a code from that table.
    for (std::size_t i = 0; i < SetupRules::Groups.size(); ++i)
        if (SetupRules::Groups[i].code == code)
            return ModelBoxes[i];
    return nullptr;
}

// Returns the first checked group in ProbeOrder, or 0 when no box is checked. FormValues and
// CalcRecordingPeriod use the group found by this code without a test, so one box has to be
// checked before they run.
int TFormSetup::SelectedGroupCode() const
{
    for (int code : SetupRules::ProbeOrder)
        if (GroupBox(code)->isChecked())
            return code;
    return 0;
}

// Switches the box texts between the two sets of model names. It must follow a change of the name
// setting, and FormShow calls it for that on each reset. The box of group 13 is hidden under the
// alternate names.
void TFormSetup::applyModelCaptions()
{
    const bool alternate = AppContext::current().UseStenholtModelNames;
    for (std::size_t i = 0; i < SetupRules::Groups.size(); ++i) {
        const SetupRules::ModelGroup& g = SetupRules::Groups[i];
        ModelBoxes[i]->setText(Translate(alternate ? g.altCaption : g.caption));
    }
    GroupBox(13)->setVisible(!alternate);
}

// The interruption group is set up by a threshold voltage, the other groups by an averaging
// period, so exactly one panel is made visible.
void TFormSetup::showGroupPanel(int code)
{
    const bool interruption = code == SetupRules::InterruptionGroup;
    panILSetup->setVisible(interruption);
    panVLSetup->setVisible(!interruption);
}

// Makes the boxes behave like radio buttons across the three pages. The new state is ignored on
// purpose: clicking the checked box unchecks it first, and the loop below checks it again, so a
// selection remains.
void TFormSetup::ModelClick(int code, bool)
{
    if (ModelClickGuard == 1)
        return;
    // setChecked emits toggled for each box it changes and would come back into this method; the
    // guard ends those nested calls at once.
    ModelClickGuard = 1;
    for (std::size_t i = 0; i < SetupRules::Groups.size(); ++i)
        ModelBoxes[i]->setChecked(SetupRules::Groups[i].code == code);
    const SetupRules::ModelGroup* g = SetupRules::GroupForCode(code);
    // Comes after the boxes are set, because the period calculation in it looks up the checked
    // box.
    SelectModelGroup(g->channels, code);
    Modified = true;
    ShowNotWritten();
    showGroupPanel(code);
    ModelClickGuard = 0;
}

// Selects a group from code instead of by a click; an unknown code selects the first group. It
// also turns to the page holding the box, which a click does not need.
void TFormSetup::SelectGroup(int code, bool focus)
{
    const SetupRules::ModelGroup* g = SetupRules::GroupForCode(code);
    if (!g)
        g = &SetupRules::Groups[0];
    // ModelClickGuard is not raised here, so a box that changes runs ModelClick. Going from A to a
    // later B, unchecking A makes ModelClick check it again, and checking B then unchecks A for
    // good. Those calls also set Modified and the status line, which FormShow resets afterwards.
    for (std::size_t i = 0; i < SetupRules::Groups.size(); ++i)
        ModelBoxes[i]->setChecked(SetupRules::Groups[i].code == g->code);
    pgcLogger->setCurrentWidget(LoggerPages[static_cast<int>(g->page)]);
    SelectModelGroup(g->channels, g->code);
    if (focus)
        GroupBox(g->code)->setFocus();
    showGroupPanel(g->code);
}

void TFormSetup::SelectModelGroup(int channels, int groupCode)
{
    const QString count = SetupRules::ChannelCountText(channels);
    // Without a text for this channel count the label keeps what it showed.
    if (!count.isEmpty())
        lblChannelCount->setText(count);
    QString second;
    lblLoggerMode->setText(SetupRules::StartModeText(groupCode, AppContext::current().UseStenholtModelNames, second));
    lblLoggerMode2->setText(second);
    // While CalcGuard is set the calculation is left to a direct call of CalcRecordingPeriod,
    // since that call clears the flag and a call from here would use it up too early.
    if (!CalcGuard)
        CalcRecordingPeriod();
}

// --- Showing and clearing ---------------------------------------------------------------------------

void TFormSetup::ClearFields()
{
    // Emptying the edits emits textChanged; the flag keeps EditNameChange and notesMemoChange from
    // taking that for user input.
    m_filling = true;
    EditName->clear();
    for (QLineEdit* e : EditAddress)
        e->clear();
    EditPhoneNo->clear();
    EditRefNo->clear();
    notesMemo->clear();
    m_filling = false;
    for (QLabel* l : {LabelRefDate, LabelUnitIdString, lblVLType, lblLastOperation, LabelFreq, lblChannels,
                      lblAveragingPeriod, lblRecordingPeriod, lblThresholdVoltage})
        l->setText(UI_TEXT("-"));
    // m_filling does not cover the period widgets, so their handlers may run here and mark the
    // setup as not written. FormShow clears those marks at its end.
    CBResolutionUnits->setCurrentIndex(0);
    SEResolution->setValue(1);
    RBSample->setChecked(true);
}

void TFormSetup::FormShow()
{
    Battery.rest();
    BatteryDisplayChanged();
    FirstUnitLines = true;
    SetPortControlLines(true);
    ClearFields();
    // Replaces the previous object and destroys it, so a pointer to the old one must not be kept
    // across a reset.
    Logger = std::make_unique<TVarilog>();
    SetStatusLine(QStringLiteral("-"), Qt::black);
    VoltGauge->SetProgress(0);
    pgcSetup->setCurrentWidget(tabRecordingMethod);

    const TSystemSettings& s = settings();
    // The units go first, because switching to minutes sets the value to 1. A default of 10
    // minutes set in the other order would end up as 1.
    CBResolutionUnits->setCurrentIndex(s.DefaultLoggingUnits == 2 ? 0 : 1);
    SEResolution->setValue(s.DefaultLoggingValue);

    const SettingsFile ini(AppContext::current().UserDir + QStringLiteral("qvane.ini"));
    // Without a stored model type the first group's type is used. The focus is not moved here, as
    // the name field takes it further down.
    const QString vlType = ini.readString(QStringLiteral("VLSETUP"), QStringLiteral("VLType"),
                                          QString::fromLatin1(SetupRules::Groups[0].vlType));
    SelectGroup(SetupRules::GroupForVLType(vlType).code, false);

    if (s.DefaultLoggingResolution == 3)
        RBEN50160->setChecked(true);
    else
        RBSample->setChecked(true);

    GuageBatteryLife->setValue(0);
    LabelBatteryLife->setText(tx("Battery life unknown"));
    LabelVoltage->clear();
    setColour(LabelVoltage, QPalette::WindowText, Qt::black);
    for (QLabel* l : {LabelUnitIdString, LabelFreq, lblVLType, lblLastOperation, lblRecordingPeriod})
        l->setText(UI_TEXT("-"));

    BatteryCheckBusy = false;
    SetupWritten = false;
    DocketPrinted = false;
    EditName->setFocus();
    // Has to follow the widget changes above, since their handlers set Modified and the red status
    // text. Resetting earlier would make an untouched form ask before closing.
    Modified = false;
    CalcGuard = false;
    CalcRecordingPeriod();
    SetStatusLine(QStringLiteral("-"), Qt::black);

    applyModelCaptions();
    // The zero timer lets the event loop run the check after this method and the show event have
    // finished. Triggering the action takes the same path as the toolbar button.
    if (m_host.batteryCheckMode())
        QTimer::singleShot(0, tbiCheckBattery, &QAction::trigger);
}

void TFormSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Resetting on those would wipe what the user had entered.
    if (!event->spontaneous())
        FormShow();
}

// --- Recording method and period --------------------------------------------------------------------

bool TFormSetup::minutesShown() const
{
    // Compares with the same translation that filled the list, so the items must keep that text;
    // another text counts as minutes.
    return CBResolutionUnits->currentText() != tx("Second(s)");
}

void TFormSetup::RBSampleClick()
{
    SEResolution->setVisible(true);
    CBResolutionUnits->setVisible(true);
    if (!CalcGuard)
        CalcRecordingPeriod();
    Modified = true;
    ShowNotWritten();
}

// Hides the averaging fields because this method brings its own averaging. They keep their values,
// which are back in view when RBSample is chosen again.
void TFormSetup::RBEN50160Click()
{
    SEResolution->setVisible(false);
    CBResolutionUnits->setVisible(false);
    if (!CalcGuard)
        CalcRecordingPeriod();
    Modified = true;
    ShowNotWritten();
}

void TFormSetup::SEResolutionChange()
{
    const bool minutes = minutesShown();
    // Minutes stop at 15, so 20 becomes 15. The setValue call emits valueChanged and runs this
    // handler once more with the corrected value, after which this run continues.
    if (minutes && SEResolution->value() > 15)
        SEResolution->setValue(15);
    SEResolution->setMaximum(minutes ? 15 : 60);
    if (!CalcGuard)
        CalcRecordingPeriod();
    ShowNotWritten();
}

void TFormSetup::CBResolutionUnitsChange()
{
    // Switching to minutes starts again at 1, so 45 seconds become 1 minute and not the limit of
    // 15. Switching to seconds just widens the range, so 10 minutes become 10 seconds.
    if (minutesShown()) {
        SEResolution->setMaximum(15);
        SEResolution->setValue(1);
    } else {
        SEResolution->setMaximum(60);
    }
    if (!CalcGuard)
        CalcRecordingPeriod();
    ShowNotWritten();
}

void TFormSetup::EditNameChange()
{
    // Texts set by the program are not edits by the user and must leave Modified alone.
    if (m_filling)
        return;
    Modified = true;
    ShowNotWritten();
}

void TFormSetup::notesMemoChange()
{
    if (m_filling)
        return;
    const QString text = notesMemo->toPlainText();
    if (text.size() > kNotesLength) {
        // setPlainText emits textChanged and would call this handler again; the flag stops that.
        // It also puts the cursor at the start, so the cursor is moved to the end for typing to go
        // on there.
        m_filling = true;
        notesMemo->setPlainText(text.left(kNotesLength));
        notesMemo->moveCursor(QTextCursor::End);
        m_filling = false;
    }
    Modified = true;
    ShowNotWritten();
}

// Changes the status line alone. Modified, which decides whether closing asks a question, is set
// separately by the handlers.
void TFormSetup::ShowNotWritten()
{
    SetStatusLine(tx("Setup modified but Setup not written"), Qt::red);
}

void TFormSetup::CalcRecordingPeriod()
{
    // Needs a checked model box: the group is used without a test, and its number of readings
    // determines how long the recording can last.
    const SetupRules::ModelGroup* g = SetupRules::GroupForCode(SelectedGroupCode());
    const std::int64_t seconds =
        SetupRules::RecordingSeconds(g->readings, RBEN50160->isChecked(), SEResolution->value(), minutesShown());
    // CalcGuard works once: this run compares the whole days with PeriodDays, reports a difference
    // as not written, stores the new split and clears the flag. 200000 seconds give 2 days and
    // 27200 seconds.
    if (CalcGuard) {
        const qint64 days = seconds / 86400;
        if (days != PeriodDays)
            ShowNotWritten();
        PeriodDays = days;
        PeriodTimeOfDay = seconds % 86400;
        CalcGuard = false;
    }
    LabelSamplePeriod->setText(SetupRules::RecordingPeriodText(seconds));
}

// --- What the operations show -------------------------------------------------------------------

SetupFormValues TFormSetup::FormValues() const
{
    SetupFormValues v;
    v.groupCode = SelectedGroupCode();
    QCheckBox* box = GroupBox(v.groupCode);
    v.groupChecked = box->isChecked();
    // The caption as displayed, so it follows the chosen set of model names.
    v.groupCaption = box->text();
    v.en50160 = RBEN50160->isChecked();
    v.averagingValue = SEResolution->value();
    v.minutes = minutesShown();
    v.unitText = CBResolutionUnits->currentText();
    v.threshold = seILThreshold->value();
    v.name = EditName->text();
    for (int i = 0; i < 5; ++i)
        v.address[i] = EditAddress[i]->text();
    v.phoneNo = EditPhoneNo->text();
    v.refNo = EditRefNo->text();
    // The edit separates lines with a bare line feed, while the values handed out use carriage
    // return and line feed. SetNotesText converts the other way.
    v.notes = notesMemo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    v.samplePeriodText = LabelSamplePeriod->text();
    v.channelCountText = lblChannelCount->text();
    return v;
}

void TFormSetup::SetLabel(SetupLabel label, const QString& text)
{
    // A SetupLabel value needs a case in this switch; without one the pointer would still be null
    // when the text is set.
    QLabel* target = nullptr;
    switch (label) {
    case SetupLabel::RefDate: target = LabelRefDate; break;
    case SetupLabel::UnitIdString: target = LabelUnitIdString; break;
    case SetupLabel::Freq: target = LabelFreq; break;
    case SetupLabel::VLType: target = lblVLType; break;
    case SetupLabel::LastOperation: target = lblLastOperation; break;
    case SetupLabel::Channels: target = lblChannels; break;
    case SetupLabel::AveragingPeriod: target = lblAveragingPeriod; break;
    case SetupLabel::RecordingPeriod: target = lblRecordingPeriod; break;
    case SetupLabel::ThresholdVoltage: target = lblThresholdVoltage; break;
    }
    target->setText(text);
}

void TFormSetup::SetStatusLine(const QString& text, const QColor& colour)
{
    Status->setText(text);
    setColour(Status, QPalette::WindowText, colour);
}

void TFormSetup::ShowSetupPage(bool battery)
{
    pgcSetup->setCurrentWidget(battery ? tabBattery : tabRecordingMethod);
}

// Copies the Battery state into the widgets in one go, so code that changes Battery has to call
// this for the change to be seen.
void TFormSetup::BatteryDisplayChanged()
{
    LabelVoltage->setText(Battery.voltageText);
    setColour(LabelVoltage, QPalette::WindowText, Battery.voltageColour);
    setColour(Shape5, QPalette::Window, Battery.discColour);
    setColour(Shape1, QPalette::Window, Battery.bodyColour);
    VoltGauge->SetProgress(Battery.needle);
    GuageBatteryLife->setValue(Battery.lifeBar);
    // setColour is not used here because its fallback is the Dark colour; a bar without a colour
    // of its own goes back to the normal Highlight colour.
    QPalette bar = GuageBatteryLife->palette();
    bar.setColor(QPalette::Highlight,
                 Battery.lifeBarColour.isValid() ? Battery.lifeBarColour : QPalette().color(QPalette::Highlight));
    GuageBatteryLife->setPalette(bar);
    LabelBatteryLife->setText(Battery.lifeText);
    // Paints at once instead of waiting for the event loop, so the new state is visible even while
    // the caller keeps the program busy.
    repaint();
}

// If this changes the choice, the toggled signal runs the same handler as a click, which sets
// Modified and the status line.
void TFormSetup::SetRecordingMethod(bool en50160)
{
    (en50160 ? RBEN50160 : RBSample)->setChecked(true);
}

void TFormSetup::SetChannelCountText(const QString& text)
{
    lblChannelCount->setText(text);
}

// The location texts are set under m_filling and do not count as edits. The period is set outside
// it, so the handlers adjust the range and recalculate.
void TFormSetup::FillLocationAndPeriod(const TVarilog& logger)
{
    m_filling = true;
    EditName->setText(logger.Name);
    QString address[5];
    logger.GetAddress(address[0], address[1], address[2], address[3], address[4]);
    for (int i = 0; i < 5; ++i)
        EditAddress[i]->setText(address[i]);
    EditPhoneNo->setText(logger.PhoneNo);
    EditRefNo->setText(logger.RefNo);
    m_filling = false;
    // Units before value, as in FormShow: choosing minutes resets the value to 1, so the logger's
    // own value must come last.
    CBResolutionUnits->setCurrentIndex(logger.ResolutionUnits == 2 ? 0 : 1);
    SEResolution->setValue(logger.Resolution);
}

void TFormSetup::SetNotesText(const QString& text)
{
    // Also skips the length check in notesMemoChange, so a longer text stays whole until the user
    // next edits the notes.
    m_filling = true;
    notesMemo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_filling = false;
}

// The edit limits the value to 50 to 300, so 400 is shown as 300. A change runs SEResolutionChange
// and marks the setup as not written.
void TFormSetup::SetThresholdValue(int volts)
{
    seILThreshold->setValue(volts);
}

// --- Toolbar commands and closing -------------------------------------------------------------------

void TFormSetup::tbiSystemSetupClick()
{
    // The dialog can be created without a main window; this command and the printer setup then do
    // nothing.
    if (m_main)
        m_main->SystemSetup1Click();
}

void TFormSetup::tbiPrintSetupClick()
{
    if (m_main)
        m_main->PrinterSetup();
}

void TFormSetup::tbiHelpClick()
{
    ShowHelp(this);
}

void TFormSetup::speedExitClick()
{
    // For a visible dialog QDialog turns close into reject and so into done, where the closing
    // question is asked.
    close();
}

bool TFormSetup::FormCloseQuery()
{
    // No question is needed when nothing was modified, or when the setup has been both written and
    // printed.
    if (!Modified || (SetupWritten && DocketPrinted))
        return true;
    // An unwritten setup is the more serious case, so it is asked about alone. Answering No keeps
    // the dialog open.
    if (!SetupWritten)
        return MessageDlgEx(tx("This setup has not been written to a Logger. Do you want to exit?"), MsgIcon::Question,
                            MsgButtons::YesNo, this) == MsgResult::Yes;
    // Here the setup is written but not printed. Both answers let the dialog close; Yes prints the
    // docket first, provided a Logger object exists.
    if (MessageDlgEx(tx("The dispatch documentation has not been printed. Do you want to print the docket now?"),
                     MsgIcon::Question, MsgButtons::YesNo, this) == MsgResult::Yes && Logger)
        m_host.printDocket(*Logger);
    return true;
}

void TFormSetup::FormClose()
{
    // Must come after FormCloseQuery, which may still print the docket from this object.
    Logger.reset();
    // Back to the first unit at once: nothing talks to the logger after the dialog has gone.
    TComPort& port = m_host.comPort();
    port.setRts(true);
    port.setDtr(false);
}

void TFormSetup::done(int result)
{
    // The message box in FormCloseQuery runs its own event loop, so a second request to close can
    // arrive while it is open. It is dropped here instead of opening a second question.
    if (m_closing)
        return;
    m_closing = true;
    const bool close = FormCloseQuery();
    m_closing = false;
    if (!close)
        return;
    // Runs only once closing is agreed, and before QDialog::done hides the dialog and reports the
    // result, so the port lines are already back in their resting state by then.
    FormClose();
    QDialog::done(result);
}
