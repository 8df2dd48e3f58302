/*
 * Builds the tabbed window of one recording and keeps the state its views share, such as vertical
 * limits, markers, visible range and display flags. Construction takes the views through their
 * steps in a fixed order, and RecalculateAll can later repeat the part that depends on the
 * readings, from trimming through statistics to the information page. Calls to the main window go
 * through m_host, which may be null and is tested before use. Ready separates the first filling
 * from later changes. The views are destroyed before the recording they read.
 */
#include "viewer/ui/RecordingWindow.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "database/DatabaseState.h"
#include "logger/Varilogger.h"
#include "viewer/CommentText.h"
#include "viewer/RecordingInformation.h"
#include "viewer/Trimming.h"
#include "viewer/ui/ChildHost.h"
#include "viewer/ui/CommentDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

namespace {

// Recordings of this logger type show their values in PreciseValueFormat; the others use
// ValueFormat.
constexpr TLoggerType DCLogger = 30;
constexpr int NotesLimit = 255;

QString T(const char* text)
{
    return Translate(text);
}

// Tab captions in tab order.
constexpr const char* TabCaptions[] = {
    TEXT_NOOP("Data Graphs"), TEXT_NOOP("Power"),    TEXT_NOOP("Energy"),   TEXT_NOOP("Data Statistics"),   TEXT_NOOP("Data List"),
    TEXT_NOOP("Data Analysis"), TEXT_NOOP("Information"), TEXT_NOOP("Duration"), TEXT_NOOP("Voltage Unbalance"), TEXT_NOOP("Voltage Optimisation"),
};

QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // File names and recording details are shown literally, even if they contain characters that
    // Qt would otherwise take for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* richLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QLineEdit* limitedEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setMaxLength(maxLength);
    return edit;
}

// The notes memo holds at most 255 characters; what is typed or pasted beyond is cut.
void limitMemo(QPlainTextEdit* memo)
{
    const QString text = memo->toPlainText();
    if (text.size() <= NotesLimit)
        return;
    // setPlainText would emit textChanged and bring memoChanged back into this function while it
    // is still cutting the text.
    const QSignalBlocker block(memo);
    memo->setPlainText(text.left(NotesLimit));
    memo->moveCursor(QTextCursor::End);
}

// The main window as the host of a recording window's calls.
class MainWindowHost final : public TChildHost {
public:
    // Keeps only a reference, so the main window hub must outlive this host and the recording
    // window that holds it.
    explicit MainWindowHost(TMainWindowHub& main) : m_main(main) {}
    void EnableFileCommands(bool enabled) override { m_main.EnableFileCommands(enabled); }
    void EnableOpenCommands(bool enabled) override { m_main.EnableOpenCommands(enabled); }
    void ConfigureReportsForLoggerChild(int kind) override { m_main.ConfigureReportsForLoggerChild(kind); }
    void DisableReports() override { m_main.DisableReports(); }
    void ShowFileInformation(bool show, TVarilog* recording) override { m_main.ShowFileInformation(show, recording); }
    void AddRecentFile(const QString& path) override { m_main.AddRecentFile(path); }

private:
    TMainWindowHub& m_main;
};

} // namespace

// --- Construction ---------------------------------------------------------------------------------

TFormChild::TFormChild(TMainWindowHub* owner, TVarilog* recording) : TRecordingChild(owner, recording)
{
    // m_mainHost owns the adapter and m_host merely points to it. Without an owner both stay null
    // and the window works without a main window.
    if (owner)
        m_mainHost = std::make_unique<MainWindowHost>(*owner);
    m_host = m_mainHost.get();
    construct();
}

// The caller keeps ownership of the host. The base class gets no main window, so its destructor
// reports no RecordingClosed and the calls to the outside go through m_host alone.
TFormChild::TFormChild(TChildHost* host, TVarilog* recording) : TRecordingChild(nullptr, recording), m_host(host)
{
    construct();
}

// Brings the window from an empty frame to its first complete display. The order matters: state
// and limits come first, then views and controls, then the calculation, and last the power, energy
// and list contents that build on it.
void TFormChild::construct()
{
    const TSystemSettings& s = ViewerSettings();
    TVarilog* recording = Recording;
    setObjectName(QStringLiteral("FormChild"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowTitle(T("Logger"));

    // While this is false, RecalculateAll also sets the channel choices, places the markers and
    // loads the notes into the memo, and memoChanged does not mark the recording as changed.
    Ready = false;
    PaintEnabled = false;
    LoggerType = recording->GetLoggerType();
    ValueFormat = LoggerType == DCLogger ? s.PreciseValueFormat : s.ValueFormat;
    HideFirstReadings = s.IgnoreGraphValuesAtStart;
    HideFirstCount = s.IgnoreGraphValuesAtStartCount;
    SetVerticalLimits();
    GraphHigh = recording->ChannelSettings.GraphHigh();
    GraphLow = ShownLowEnd(recording->ChannelSettings.GraphLow());
    StatsHigh = GraphHigh;
    StatsLow = GraphLow;
    // No views exist yet, so this sets only the window's own zoom steps. FormShow repeats the call
    // once the views are there to take part.
    SetZoomSteps();

    // The views must exist before FormCreate, which asks each of them to build its controls.
    m_views = CreateChildViews(*this);
    FormCreate();
    FormShow();

    forEachView(&TChildView::FillStatisticsChannelChoice);
    ShowPhaseToNeutral();
    SetVerticalLimits();
    for (auto& view : m_views)
        view->SetStatsAxis(recording->FullScale, StatsLow, StatsHigh);

    chooseNominalLimits();
    HideTrailingZeros = s.TruncateGraphLeadingZeroes;
    HideZeroDurations = true;
    RecalculateAll(false);
    forEachView(&TChildView::LayoutGraphInfo);
    forEachView(&TChildView::UpdateMarkerReadout);
    forEachView(&TChildView::SetSeriesCaptions);
    forEachView(&TChildView::SetupUnbalanceTab);

    // The window and the recording both get the default voltage and power factor before the power
    // and energy steps run, because those estimates depend on them.
    PowerVoltage = s.PowerVoltageDefault;
    recording->PowerVoltageDefault = PowerVoltage;
    PowerFactorPercent = s.PowerFactorDefault;
    recording->PowerFactorDefault = PowerFactorPercent;
    forEachView(&TChildView::RefreshPower);
    forEachView(&TChildView::RefreshEnergy);
    // RecalculateAll has already set up the data list, but the power and energy series were made
    // after that. The list reads them, so it is set up once more.
    forEachView(&TChildView::SetupDataList);
    forEachView(&TChildView::SetDataListColumnWidths);

    // An empty file name means that the readings have not been saved yet. Opening an existing file
    // therefore never replaces its comments here.
    if (recording->FileName.isEmpty() && s.CommentOutOfToleranceValues)
        CommentAnomalies();

    Ready = true;
    PaintEnabled = true;
    GraphRepaintPending = false;
    StatsRepaintPending = false;
}

// The recording goes with the base class, after the views that read it.
TFormChild::~TFormChild()
{
    FormDestroy();
}

int TFormChild::GraphKind() const
{
    return Recording->ChannelSettings.GetSelectedKind();
}

void TFormChild::configureReports()
{
    if (m_host)
        m_host->ConfigureReportsForLoggerChild(GraphKind());
}

QString TFormChild::fileFilter() const
{
    return T("Varilog Files (*.vld)");
}

// Builds the controls in order of dependence: the actions first, because the information tab puts
// one on its toolbar, then the tabs, and then the views, which fill those tabs.
void TFormChild::FormCreate()
{
    createActions();
    // The shared window's summary gives way to the tabs.
    delete m_summary;
    // Cleared because the base class still holds this pointer; deleting the label has already
    // taken it out of the layout.
    m_summary = nullptr;
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    layout->setContentsMargins(0, 0, 0, 0);
    lblHideFirst = plainLabel(this, QStringLiteral("lblHideFirst"));
    layout->addWidget(lblHideFirst);
    createTabs();
    layout->addWidget(pgcMain);
    forEachView(&TChildView::FormCreate);
    connectExports();
    pgcMain->setCurrentIndex(static_cast<int>(ChildTab::DataGraphs));
    if (m_host) {
        m_host->EnableFileCommands(true);
        m_host->ConfigureReportsForLoggerChild(Recording->ChannelSettings.GetSelectedKind());
    }
}

// Copies the display defaults from the settings into the window's state before the views run their
// own FormShow step, so that they can read the final values.
void TFormChild::FormShow()
{
    const TSystemSettings& s = ViewerSettings();
    lblHideFirst->setVisible(HideFirstReadings);
    if (HideFirstReadings)
        lblHideFirst->setText(T("Hide first") + QLatin1Char(' ') + QString::number(HideFirstCount) + QLatin1Char(' ')
                              + T("value(s) at graph-start when calculating Statistics"));
    SetZoomSteps();
    if (m_host) {
        m_host->EnableFileCommands(true);
        m_host->ConfigureReportsForLoggerChild(Recording->ChannelSettings.GetSelectedKind());
    }
    ShowMarker1 = s.DefaultShowGraphMarkerFirst;
    ShowMarker2 = s.DefaultShowGraphMarkerSecond;
    ShowComments = s.DefaultShowComments;
    tbiShowComments->setChecked(ShowComments);
    ShowAverage = s.DefaultShowAverage;
    ShowTolerance = s.DefaultShowVoltageTolerance;
    StatsCrossHair = true;
    HideZeroDurations = true;
    forEachView(&TChildView::FormShow);
}

void TFormChild::createActions()
{
    // One name for each entry of HideZeroItems, in the same order; a larger array needs more names
    // here, or the loop below reads past the end.
    const char* hideNames[] = {"sbtnHideGraphZeros", "sbtnHideStatsZeros", "sbtnHideDurationZeros",
                               "sbtnHideAnalysisZeros"};
    for (std::size_t i = 0; i < HideZeroItems.size(); ++i) {
        QAction* item = new QAction(T("Hide zeroes at graph-end"), this);
        item->setObjectName(QString::fromLatin1(hideNames[i]));
        item->setCheckable(true);
        // The items share one handler. The triggered signal comes from a user's click and not from
        // setChecked, so setHideZeroChecks can update all the items without starting another
        // recalculation.
        connect(item, &QAction::triggered, this, [this] { sbtnHideGraphZerosClick(); });
        HideZeroItems[i] = item;
    }
    auto checkable = [this](const char* name, const QString& text) {
        auto* item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        return item;
    };
    tbiScaleGraph = checkable("tbiScaleGraph", T("Zoom to Fit"));
    tbiStatsScaleGraph = checkable("tbiStatsScaleGraph", T("Zoom to Fit"));
    tbiShowComments = checkable("tbiShowComments", T("Show Comments"));
    connect(tbiShowComments, &QAction::triggered, this, [this](bool on) {
        ShowComments = on;
        RepaintViews();
    });
    tbiAddComment = new QAction(T("Add Comment"), this);
    tbiAddComment->setObjectName(QStringLiteral("tbiAddComment"));
    connect(tbiAddComment, &QAction::triggered, this, &TFormChild::BtnCommentClick);
    TBXItem1 = new QAction(T("Comment any Anomalous Readings outisde Tolerances on Graph"), this);
    TBXItem1->setObjectName(QStringLiteral("TBXItem1"));
    connect(TBXItem1, &QAction::triggered, this, &TFormChild::TBXItem1Click);
    tbiCopyInformation = new QAction(T("Copy Information to Clipboard"), this);
    tbiCopyInformation->setObjectName(QStringLiteral("tbiCopyInformation"));
    connect(tbiCopyInformation, &QAction::triggered, this, &TFormChild::tbiCopyInformationClick);
}

void TFormChild::createTabs()
{
    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    // The position of a caption is also the ChildTab value of its page, so the captions and the
    // enumeration must keep the same order.
    for (int i = 0; i < static_cast<int>(std::size(TabCaptions)); ++i) {
        QWidget* page = i == static_cast<int>(ChildTab::Information) ? createInformationTab() : new QWidget;
        // The information page brings its own layout and keeps it. The other pages get an empty
        // vertical layout for a view to fill.
        page->setLayout(page->layout() ? page->layout() : new QVBoxLayout);
        pgcMain->addTab(page, T(TabCaptions[i]));
    }
    // The page is hidden instead of left out, so the tab indexes still match the ChildTab values.
    pgcMain->setTabVisible(static_cast<int>(ChildTab::VoltageOptimisation), false);
    // Connected after the pages are added, because adding the first one already changes the
    // current index and would call tabChanged too early.
    connect(pgcMain, &QTabWidget::currentChanged, this, &TFormChild::tabChanged);
}

QWidget* TFormChild::createInformationTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tabInformation"));
    auto* layout = new QVBoxLayout(page);
    auto* toolbar = new QToolBar(page);
    toolbar->addAction(tbiCopyInformation);
    layout->addWidget(toolbar);
    pgcInformation = new QTabWidget(page);
    pgcInformation->addTab(createLoggerInformationPage(), T("Logger Information"));
    pgcInformation->addTab(createSetupInformationPage(), T("Setup Information"));
    layout->addWidget(pgcInformation);
    return page;
}

QWidget* TFormChild::createLoggerInformationPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    auto* fileGroup = new QGroupBox(T("Filename"), page);
    lblVLFilename = plainLabel(fileGroup, QStringLiteral("lblVLFilename"));
    (new QVBoxLayout(fileGroup))->addWidget(lblVLFilename);
    layout->addWidget(fileGroup);

    auto* loggerGroup = new QGroupBox(T("Logger Information"), page);
    auto* form = new QFormLayout(loggerGroup);
    // Takes the label member by reference, so one call creates the label, stores it in the window
    // for FillInformation and adds its captioned row.
    auto row = [&](const char* caption, QLabel*& label, const char* name) {
        label = plainLabel(loggerGroup, QString::fromLatin1(name));
        form->addRow(T(caption), label);
    };
    row(TEXT_NOOP("Serial No"), lblSerialNo, "lblSerialNo");
    row(TEXT_NOOP("Model No"), lblVLType, "lblVLType");
    row(TEXT_NOOP("Memory Size"), lblVLMemorySize, "lblVLMemorySize");
    row(TEXT_NOOP("Unit ID"), LabelUnitIdString, "LabelUnitIdString");
    form->addRow(QString(), LabelUnitIdString2 = plainLabel(loggerGroup, QStringLiteral("LabelUnitIdString2")));
    row(TEXT_NOOP("No. Channels Used"), lblVLNoOfChannels, "lblVLNoOfChannels");
    row(TEXT_NOOP("Frequency"), lblVLFrequency, "lblVLFrequency");
    lblCurrentRangeLabel = plainLabel(loggerGroup, QStringLiteral("lblCurrentRangeLabel"));
    lblCurrentRangeLabel->setText(T("Current Range"));
    form->addRow(lblCurrentRangeLabel, lblCurrentRange = plainLabel(loggerGroup, QStringLiteral("lblCurrentRange")));
    layout->addWidget(loggerGroup);

    auto* calGroup = new QGroupBox(T("Calibration Values"), page);
    auto* cal = new QHBoxLayout(calGroup);
    // Goes through the addresses of the four label members, so each new label is stored in the
    // window as well as added to the row from left to right.
    for (auto [label, name] : {std::pair{&lblCalValues1Label, "lblCalValues1Label"}, {&lblCalValues1, "lblCalValues1"},
                               {&lblCalValues2Label, "lblCalValues2Label"}, {&lblCalValues2, "lblCalValues2"}}) {
        *label = richLabel(calGroup, QString::fromLatin1(name));
        cal->addWidget(*label);
    }
    cal->addStretch();
    layout->addWidget(calGroup);
    layout->addStretch();
    return page;
}

QWidget* TFormChild::createSetupInformationPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;

    auto* location = new QGroupBox(T("Location Details"), page);
    auto* form = new QFormLayout(location);
    txtCustomerName = limitedEdit(location, QStringLiteral("txtCustomerName"), 35);
    form->addRow(T("Name"), txtCustomerName);
    for (std::size_t i = 0; i < txtCustomerAddress.size(); ++i) {
        txtCustomerAddress[i] = limitedEdit(location, QStringLiteral("txtCustomerAddress%1").arg(i + 1), 25);
        form->addRow(i == 0 ? T("Address") : QString(), txtCustomerAddress[i]);
    }
    txtCustomerPhoneNo = limitedEdit(location, QStringLiteral("txtCustomerPhoneNo"), 20);
    form->addRow(T("Phone No"), txtCustomerPhoneNo);
    txtCustomerRefNo = limitedEdit(location, QStringLiteral("txtCustomerRefNo"), 26);
    form->addRow(T("Reference No"), txtCustomerRefNo);
    // Any change in these edits or the address lines reaches locationChanged, which writes the
    // whole set back to the recording.
    for (QLineEdit* edit : {txtCustomerName, txtCustomerPhoneNo, txtCustomerRefNo})
        connect(edit, &QLineEdit::textChanged, this, &TFormChild::locationChanged);
    for (QLineEdit* edit : txtCustomerAddress)
        connect(edit, &QLineEdit::textChanged, this, &TFormChild::locationChanged);
    left->addWidget(location);

    auto* notes = new QGroupBox(T("Notes"), page);
    Memo1 = new QPlainTextEdit(notes);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormChild::memoChanged);
    (new QVBoxLayout(notes))->addWidget(Memo1);
    left->addWidget(notes);
    layout->addLayout(left);

    auto* setup = new QGroupBox(T("Setup Information"), page);
    auto* setupForm = new QFormLayout(setup);
    auto row = [&](const char* caption, QLabel*& label, const char* name) {
        label = plainLabel(setup, QString::fromLatin1(name));
        setupForm->addRow(T(caption), label);
    };
    row(TEXT_NOOP("Recording Mode"), LabelMemoryMode, "LabelMemoryMode");
    row(TEXT_NOOP("Recording Method"), LabelRecordMethod, "LabelRecordMethod");
    row(TEXT_NOOP("Logger Setup Date"), lblLoggerSetupDate, "lblLoggerSetupDate");
    row(TEXT_NOOP("Averaging Start Date"), lblAveragingStartDate, "lblAveragingStartDate");
    row(TEXT_NOOP("Averaging Stop Date"), lblAveragingStopDate, "lblAveragingStopDate");
    layout->addWidget(setup, 0, Qt::AlignTop);
    return page;
}

// --- Limits and the recalculation chain --------------------------------------------------------

void TFormChild::SetVerticalLimits()
{
    ::SetVerticalLimits(*Recording, LoggerType, ViewerSettings());
}

// The window's steps are set first, since the views read them from the shared state when their
// turn comes.
void TFormChild::SetZoomSteps()
{
    ::SetZoomSteps(*this);
    forEachView(&TChildView::SetZoomSteps);
}

void TFormChild::ApplyViewNominal()
{
    ::ApplyViewNominal(*this, *Recording, ViewerSettings());
}

// Switches to the phase view and swaps the vertical limits: the current pair is put away as the
// line-to-line limits before the phase limits are loaded. In the other order the scale of the view
// being left would be lost.
void TFormChild::ShowPhaseToNeutral()
{
    TChannelSettings& cs = Recording->ChannelSettings;
    cs.LineToLineView = false;
    cs.LineGraphLow() = GraphLow;
    cs.LineGraphHigh() = GraphHigh;
    GraphHigh = cs.GraphHigh();
    GraphLow = ShownLowEnd(cs.GraphLow());
    forEachView(&TChildView::ShowPhaseToNeutral);
    SetZoomSteps();
    ApplyViewNominal();
}

// The counterpart of ShowPhaseToNeutral: it puts the current limits away as the phase limits and
// loads the line-to-line pair.
void TFormChild::ShowLineToLine()
{
    TChannelSettings& cs = Recording->ChannelSettings;
    cs.LineToLineView = true;
    // Only the averages of line-to-line channels can be shown.
    const std::size_t first = cs.LineToLineOnSlots1to3() ? 0 : 3;
    for (std::size_t k = first; k < first + 3; ++k)
        ShowMax[k] = ShowMin[k] = false;
    cs.GraphLow() = GraphLow;
    cs.GraphHigh() = GraphHigh;
    GraphHigh = cs.LineGraphHigh();
    GraphLow = ShownLowEnd(cs.LineGraphLow());
    forEachView(&TChildView::ShowLineToLine);
    SetZoomSteps();
    ApplyViewNominal();
}

// ShowPhaseToNeutral applied the view's nominal during construction before these limits were
// chosen, so it has to be applied again here.
void TFormChild::chooseNominalLimits()
{
    ChooseNominalLimits(*this, *Recording, ViewerSettings());
    ApplyViewNominal();
    ApplyLineToLineDefaults(*Recording, ViewerSettings());
}

// Recalculates everything that depends on the readings. Trimming comes before the list, markers,
// visible range and statistics, because these work on the readings that remain shown. With
// resetMarkers false, a finished window keeps its marker rows. Nothing here repaints explicitly,
// so sbtnHideGraphZerosClick calls RepaintViews afterwards.
void TFormChild::RecalculateAll(bool resetMarkers)
{
    Recording->SetChannelRanges();
    for (auto& view : m_views)
        view->SetStatsAxis(Recording->FullScale, StatsLow, StatsHigh);
    TrimChannels();
    forEachView(&TChildView::SetupDataList);
    forEachView(&TChildView::SetDataListColumnWidths);
    if (!Ready)
        InitChannelChoices();
    if (!Ready || resetMarkers)
        placeMarkers();
    ResetVisibleRange();
    calculateStatistics();
    forEachView(&TChildView::FillDataAnalysis);
    forEachView(&TChildView::UpdateMarkerReadout);
    forEachView(&TChildView::UpdateReadingsWithinText);
    // Fitting the time graph depends on the user's setting, while the statistics graph is fitted
    // on every recalculation. The check marks are set to agree with that.
    const bool autoScale = ViewerSettings().AutoScaleGraph;
    if (autoScale)
        forEachView(&TChildView::ZoomToFit);
    tbiScaleGraph->setChecked(autoScale);
    forEachView(&TChildView::ZoomStatisticsToFit);
    tbiStatsScaleGraph->setChecked(true);
    forEachView(&TChildView::RefreshDurations);
    tbiScaleGraph->setChecked(autoScale);
    // This refills the customer edits from the recording without losing typed text, because
    // locationChanged has already stored each change there.
    FillInformation();
}

void TFormChild::TrimChannels()
{
    ::TrimChannels(*Recording, HideTrailingZeros, ViewerSettings().TruncateNumberPointsRemoved);
    // The hide-zeroes items on the different tabs stand for one flag and have to show the same
    // state.
    setHideZeroChecks(HideTrailingZeros);
}

void TFormChild::setHideZeroChecks(bool checked)
{
    for (QAction* item : HideZeroItems)
        item->setChecked(checked);
}

// Starts from the phase view and the settings. A trace is shown only if its slot is enabled and
// its display option is on, so a disabled slot stays hidden whatever the settings say.
void TFormChild::InitChannelChoices()
{
    const TSystemSettings& s = ViewerSettings();
    TChannelSettings& cs = Recording->ChannelSettings;
    cs.LineToLineView = false;
    for (std::size_t k = 0; k < StatsChannel.size(); ++k)
        StatsChannel[k] = cs.SlotEnabled[k];
    for (std::size_t k = 0; k < 6; ++k) {
        const bool on = cs.SlotEnabled[k];
        ShowMin[k] = on && s.DisplayChannel[k][TSystemSettings::DisplayMin];
        ShowAvg[k] = on && s.DisplayChannel[k][TSystemSettings::DisplayAvg];
        ShowMax[k] = on && s.DisplayChannel[k][TSystemSettings::DisplayMax];
    }
    forEachView(&TChildView::InitChannelChoices);
}

void TFormChild::placeMarkers()
{
    const TChannel* first = Recording->ChannelSettings.GetChannel1();
    // A recording without a first channel counts as having no readings, and PlaceMarkers then
    // decides the rows from a count of 0.
    const TMarkerRows rows = PlaceMarkers(first ? first->ShownCount() : 0);
    Marker1Row = rows.marker1;
    Marker2Row = rows.marker2;
    for (auto& view : m_views)
        view->SelectMarkerRow(Marker1Row);
}

void TFormChild::ResetVisibleRange()
{
    const TChannel* first = Recording->ChannelSettings.GetChannel1();
    FirstVisible = 0;
    // Both ends are inclusive: 500 shown readings give rows 0 to 499. With no readings or no first
    // channel the end is -1, below the start, which makes the range empty.
    LastVisible = first ? first->ShownCount() - 1 : -1;
    // The notes reach the recording only when it is written, so once the window is up the memo
    // holds the newer text: a later recalculation would throw away what the user typed.
    if (!Ready) {
        // With the signal blocked, memoChanged does not run, so stored notes longer than the limit
        // are not cut merely by opening the recording. The cut comes with the user's first edit.
        const QSignalBlocker block(Memo1);
        Memo1->setPlainText(Recording->Notes.join(QLatin1Char('\n')));
    }
    StatsCrossHairFrozen = false;
}

// Every enabled slot's own channel, whatever the view: channels 1-3, the line-to-line channels
// (averages only) and channels 4-6.
void TFormChild::calculateStatistics()
{
    if (m_views.empty())
        return;
    TChannelSettings& cs = Recording->ChannelSettings;
    auto run = [this](TChannel& channel, bool averageOnly) {
        for (auto& view : m_views)
            view->CalculateChannelStatistics(channel, averageOnly);
    };
    // Channel numbers start at 1 and slot indexes at 0, so channel 3 is tested with
    // SlotEnabled[2].
    for (int k = 1; k <= 3; ++k)
        if (cs.SlotEnabled[static_cast<std::size_t>(k - 1)])
            run(Recording->Channel(k), false);
    if (cs.LineToLineOnSlots1to3() || cs.LineToLineOnSlots4to6())
        for (TChannel& channel : Recording->LineToLine)
            run(channel, true);
    for (int k = 4; k <= 6; ++k)
        if (cs.SlotEnabled[static_cast<std::size_t>(k - 1)])
            run(Recording->Channel(k), false);
}

// Runs one parameterless step on the views in list order. The call is virtual, so a view that does
// not override the step does nothing. Steps with arguments, such as SetStatsAxis, need their own
// loop.
void TFormChild::forEachView(void (TChildView::*step)())
{
    for (auto& view : m_views)
        ((*view).*step)();
}

void TFormChild::RepaintViews()
{
    forEachView(&TChildView::Repaint);
}

void TFormChild::sbtnHideGraphZerosClick()
{
    tbiScaleGraph->setChecked(false);
    // The new state comes from the shared flag and not from the clicked item, whose check mark
    // alone has changed so far; the next call brings the others into line.
    HideTrailingZeros = !HideTrailingZeros;
    setHideZeroChecks(HideTrailingZeros);
    // Hiding or showing the zeroes changes the number of shown readings, so the old marker rows
    // may no longer fit and are placed again.
    RecalculateAll(true);
    forEachView(&TChildView::ZoomStatisticsToFit);
    tbiStatsScaleGraph->setChecked(true);
    RepaintViews();
}

// --- Information, location details and comments ------------------------------------------------

void TFormChild::FillInformation()
{
    TVarilog& r = *Recording;
    // Each setText emits textChanged. Without this flag, setting the name would make
    // locationChanged store the other edits, still empty on the first filling, over the address,
    // phone and reference before they are read below, and mark the recording as changed.
    FillingLocation = true;
    txtCustomerName->setText(r.GetName());
    QString address[5];
    r.GetAddress(address[0], address[1], address[2], address[3], address[4]);
    for (std::size_t i = 0; i < txtCustomerAddress.size(); ++i)
        txtCustomerAddress[i]->setText(address[i]);
    txtCustomerPhoneNo->setText(r.GetPhoneNo());
    txtCustomerRefNo->setText(r.GetRefNo());
    FillingLocation = false;

    const TRecordingInformation info = BuildRecordingInformation(r);
    LabelUnitIdString->setText(info.UnitId);
    lblSerialNo->setText(info.SerialNo);
    LabelUnitIdString2->setText(info.UnitId2);
    lblVLType->setText(info.ModelText);
    lblVLMemorySize->setText(info.MemorySize);
    lblVLFrequency->setText(info.Frequency);
    lblVLNoOfChannels->setText(info.NoOfChannels);
    LabelMemoryMode->setText(info.MemoryMode);
    LabelRecordMethod->setText(info.RecordMethod);
    lblLoggerSetupDate->setText(info.SetupDate);
    lblAveragingStartDate->setText(info.StartDate);
    lblAveragingStopDate->setText(info.StopDate);
    lblCurrentRangeLabel->setEnabled(info.CurrentRangeEnabled);
    lblCurrentRange->setText(info.CurrentRange);
    lblCalValues1Label->setText(info.CalValues1Label);
    lblCalValues1->setText(info.CalValues1);
    lblCalValues2Label->setText(info.CalValues2Label);
    lblCalValues2->setText(info.CalValues2);
    // The main window shows details of the same recording, so it is refreshed whenever this page
    // is.
    if (m_host)
        m_host->ShowFileInformation(true, Recording);
}

// While the window fills the edits from the recording there is nothing to write back.
void TFormChild::locationChanged()
{
    if (FillingLocation)
        return;
    storeCustomerDetails();
}

// Cuts the text first and then notes the change. The text itself stays in the memo until
// WriteRecordingFile collects it.
void TFormChild::memoChanged()
{
    limitMemo(Memo1);
    if (Ready)
        Recording->Modified = true;
}

void TFormChild::tbiCopyInformationClick()
{
    const TRecordingInformation info = BuildRecordingInformation(*Recording);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // The notes come from the memo and not from the recording, so text that has not been saved yet
    // is copied too.
    clipboard->setText(InformationClipboardText(info, *Recording, Memo1->toPlainText()));
}

bool TFormChild::IsOutOfTolerance(double value) const
{
    return ::IsOutOfTolerance(*this, value);
}

void TFormChild::CommentAnomalies()
{
    ::CommentAnomalies(*this, *Recording, ViewerSettings().CommentOutOfToleranceValuesString);
}

// Asks first because the comments already on the graph are lost; any answer but Yes leaves them as
// they are.
void TFormChild::TBXItem1Click()
{
    const QString question =
        T("Are you sure you wish to Comment any Anomalous Readings outisde Tolerances on the Graph?")
        + QStringLiteral("\n\n") + T("Please note that this will delete any Graph Comments you have added.");
    if (MessageDlgEx(question, MsgIcon::Warning, MsgButtons::YesNo, this) != MsgResult::Yes)
        return;
    CommentAnomalies();
    RepaintViews();
}

// Edits the comment at the row of marker 1. OK stores the text, even if it is unchanged, erasing
// asks once more, and any other result leaves the comment alone.
void TFormChild::BtnCommentClick()
{
    const int row = Marker1Row;
    // Checked before the dialog opens, because the row is used below as an index into the
    // recording's comments.
    if (!TComments::InRange(row)) {
        ShowMessageDlg(T("An error occurred while locating the Comment."), this);
        return;
    }
    // The long-lived dialog when the program made one, else one for this use.
    std::unique_ptr<TDlgComment> own;
    // The unique_ptr stays empty when the shared dialog exists; otherwise it frees the temporary
    // one on return.
    if (!DlgComment)
        own = std::make_unique<TDlgComment>(this);
    TDlgComment& dialog = DlgComment ? *DlgComment : *own;
    dialog.EditComment->setText(Recording->Comments[row]);
    dialog.cboChannelList->clear();
    dialog.cboChannelList->addItems(CommentChannels(*Recording));
    const int result = dialog.ShowModal();
    if (result == QDialog::Accepted) {
        Recording->Comments.Set(row, dialog.EditComment->text());
        Recording->Modified = true;
    } else if (result == TDlgComment::EraseResult) {
        if (MessageDlgEx(T("Are you sure you want to delete this comment."), MsgIcon::Question, MsgButtons::YesNo,
                         this) == MsgResult::Yes) {
            Recording->Comments.Set(row, QString());
            Recording->Modified = true;
        }
    }
    // Comments are switched on whatever the dialog's result, even after a cancel. The flag is set
    // by hand because setChecked does not emit triggered.
    ShowComments = true;
    tbiShowComments->setChecked(true);
    RepaintViews();
}

// --- Tabs ----------------------------------------------------------------------------------------

ChildTab TFormChild::CurrentTab() const
{
    return static_cast<ChildTab>(pgcMain->currentIndex());
}

QWidget* TFormChild::TabPage(ChildTab tab) const
{
    return pgcMain->widget(static_cast<int>(tab));
}

// Decides whether a tab may be shown and prepares the statistics tab on the way. An empty refusal
// text means yes; otherwise the text is shown to the user.
bool TFormChild::pgcMainCanChange(ChildTab tab)
{
    if (tab == ChildTab::DataStatistics) {
        for (auto& view : m_views)
            view->SetStatsAxis(Recording->FullScale, StatsLow, StatsHigh);
        SetZoomSteps();
        forEachView(&TChildView::StatisticsTabShown);
    }
    const QString refusal = TabRefusal(tab, *Recording);
    if (refusal.isEmpty())
        return true;
    ShowMessageDlg(refusal, this);
    return false;
}

bool TFormChild::SelectTab(ChildTab tab)
{
    pgcMain->setCurrentIndex(static_cast<int>(tab));
    // setCurrentIndex runs tabChanged before it returns, and that may already have gone back to
    // the old tab. Comparing the current tab therefore tells whether the change was accepted.
    return CurrentTab() == tab;
}

// The tab control has no veto of its own: a refused change is taken back at once.
void TFormChild::tabChanged(int index)
{
    // There is nothing to check or prepare when the tab shown is the one last accepted.
    if (index == m_shownTab)
        return;
    if (!pgcMainCanChange(static_cast<ChildTab>(index))) {
        // m_shownTab still holds the last accepted tab. Blocking the signal keeps the way back
        // from being announced as another tab change.
        const QSignalBlocker block(pgcMain);
        pgcMain->setCurrentIndex(m_shownTab);
        return;
    }
    m_shownTab = index;
}

// --- Activation, saving and closing --------------------------------------------------------------

void TFormChild::showCaption()
{
    setWindowTitle(Recording->FileName);
    lblVLFilename->setText(Recording->FileName);
}

// Replaces the base version, which talks to m_main; that pointer is null when the window was made
// with a separate host.
void TFormChild::FormActivate()
{
    pgcMain->setFocus();
    showCaption();
    if (m_host) {
        m_host->EnableFileCommands(true);
        m_host->ConfigureReportsForLoggerChild(Recording->ChannelSettings.GetSelectedKind());
        m_host->EnableOpenCommands(true);
        m_host->ShowFileInformation(true, Recording);
    }
    // Either pending flag leads to a single repaint of all the views, so both are cleared
    // together.
    if (GraphRepaintPending || StatsRepaintPending) {
        GraphRepaintPending = false;
        StatsRepaintPending = false;
        RepaintViews();
    }
}

void TFormChild::FormDeactivate()
{
    if (!m_host)
        return;
    m_host->EnableFileCommands(false);
    m_host->DisableReports();
    m_host->ShowFileInformation(false, nullptr);
}

bool TFormChild::FormCloseQuery()
{
    // Brings the window to the front so that the user can see which recording the question is
    // about.
    raise();
    return TRecordingChild::CloseQuery();
}

// SaveRecording calls this through the virtual function, so the path reaches the host instead of
// the base class's main window.
void TFormChild::addRecentFile(const QString& path)
{
    if (m_host)
        m_host->AddRecentFile(path);
}

void TFormChild::closeEvent(QCloseEvent* event)
{
    // A refused close leaves the window active with its commands enabled; FormClose withdraws them
    // only after the event is accepted.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

void TFormChild::FormClose()
{
    FormDeactivate();
}

void TFormChild::FormDestroy()
{
    try {
        // Destroys the views while the window's other members and the recording still exist, since
        // the views hold a reference to this window and read its state.
        m_views.clear();
    } catch (...) {
    }
}
