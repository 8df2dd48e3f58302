/*
 * Lets the user tick reports, choose a data range and then print or preview them. The constructor
 * builds one panel per report through addPanel() and wires the boxes, labels and pickers. Each
 * showing runs FormShow(), which clears the ticks and loads the out-of-tolerance settings; each
 * way of closing runs done(), which stores those settings through FormClose(). The dialog prints
 * nothing itself: its result, `Preview` and the state of its controls carry the user's choice to
 * the opening code.
 */
#include "reports/ui/PrintSelectionDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "common/ui/DateEdits.h"
#include "common/ui/ScreenFit.h"
#include "reports/ReportSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TDialogPrintouts* DialogPrintouts = nullptr;

namespace {

QString tr_(const char* text) { return Translate(text); }

}  // namespace

TDialogPrintouts::TDialogPrintouts(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr_("Print"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* layout = new QVBoxLayout(this);
    tbPrint = new QToolBar(this);
    tbPrint->setObjectName(QStringLiteral("tbPrint"));
    tbPrint->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // `name` becomes the object name and stays untranslated; `caption` and `hint` are source texts
    // that are translated here.
    auto item = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        auto* a = tbPrint->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tr_(hint));
        return a;
    };
    tbiPrint = item("tbiPrint", TEXT_NOOP("Print Selected"), TEXT_NOOP("Print Selected Item"), QStyle::SP_ComputerIcon);
    tbiPrintPreview = item("tbiPrintPreview", TEXT_NOOP("Preview Selected"), TEXT_NOOP("Preview Selected Items"), QStyle::SP_FileDialogContentsView);
    tbiPrintSetup = item("tbiPrintSetup", TEXT_NOOP("Print Setup"), TEXT_NOOP("Print Setup"), QStyle::SP_FileDialogInfoView);
    tbPrint->addSeparator();
    tbiHelp = item("tbiHelp", TEXT_NOOP("Help"), TEXT_NOOP("Help"), QStyle::SP_DialogHelpButton);
    tbPrint->addSeparator();
    tbiExit = item("tbiExit", TEXT_NOOP("Exit"), TEXT_NOOP("Exit"), QStyle::SP_DialogCloseButton);
    connect(tbiPrint, &QAction::triggered, this, &TDialogPrintouts::tbiPrintClick);
    connect(tbiPrintPreview, &QAction::triggered, this, &TDialogPrintouts::tbiPrintPreviewClick);
    connect(tbiPrintSetup, &QAction::triggered, this, &TDialogPrintouts::btnPrintSetupClick);
    connect(tbiHelp, &QAction::triggered, this, &TDialogPrintouts::tbiHelpClick);
    connect(tbiExit, &QAction::triggered, this, &TDialogPrintouts::tbiExitClick);
    layout->addWidget(tbPrint);

    grpOptions = new QGroupBox(tr_("Print/Preview Options"), this);
    auto* panels = new QVBoxLayout(grpOptions);
    grpVoltageTimeGraph = addPanel(grpOptions, "grpVoltageTimeGraph", chkVoltageTimeGraph, "chkVoltageTimeGraph",
                                   TEXT_NOOP("Voltage/Time Graph"), &lblVoltageTimeGraph, "lblVoltageTimeGraph",
                                   TEXT_NOOP("Print the voltage/time graph of the area currently shown on screen"));
    grpStatistics = addPanel(grpOptions, "grpStatistics", chkStatistics, "chkStatistics", TEXT_NOOP("Statistics"),
                             &lblStatistics, "lblStatistics",
                             TEXT_NOOP("Print the statistics chart and statistical measures calculated"));
    // Has to follow the addPanel() call for the statistics panel directly, because the next
    // addPanel() call overwrites m_lastIcon and m_lastShape.
    Image2 = m_lastIcon;
    Shape2 = m_lastShape;
    // The table icon sits in the same place as the chart icon; one of the two pairs is shown.
    Shape6 = new QFrame(grpStatistics);
    Shape6->setFrameShape(QFrame::Box);
    Image6 = new QLabel(Shape6);
    Image6->setPixmap(style()->standardIcon(QStyle::SP_FileDialogListView).pixmap(32, 32));
    (new QHBoxLayout(Shape6))->addWidget(Image6);
    // The cast holds because addPanel() gives each panel a QHBoxLayout. Index 1 puts the table
    // frame between the chart frame at 0 and the check box.
    static_cast<QHBoxLayout*>(grpStatistics->layout())->insertWidget(1, Shape6);
    Shape6->hide();
    grpAllInOneSummary = addPanel(grpOptions, "grpAllInOneSummary", chkAllInOne, "chkAllInOne", TEXT_NOOP("All in One Summary"),
                                  &lblAllInOneSummary, "lblAllInOneSummary",
                                  TEXT_NOOP("Print the time graph and statistics on one page"));
    // The null label makes addPanel() leave the rest of the row free, which the range and colour
    // options then fill. This panel therefore has no pair in eventFilter().
    grpDataList = addPanel(grpOptions, "grpDataList", chkDataList, "chkDataList", TEXT_NOOP("Data List"), nullptr, nullptr, nullptr);
    static_cast<QHBoxLayout*>(grpDataList->layout())->addWidget(buildDataListOptions(grpDataList), 1);
    grpDuration = addPanel(grpOptions, "grpDuration", chkDuration, "chkDuration", TEXT_NOOP("Duration"), &lblDuration,
                           "lblDuration", TEXT_NOOP("Print the duration list"));
    grpUnbalance = addPanel(grpOptions, "grpUnbalance", chkUnbalance, "chkUnbalance", TEXT_NOOP("Voltage Unbalance"),
                            &lblUnbalance, "lblUnbalance",
                            TEXT_NOOP("Print the Unbalance Graph (Available on selected Loggers only)"));
    grpPower = addPanel(grpOptions, "grpPower", chkPower, "chkPower", TEXT_NOOP("Power"), &lblPower, "lblPower",
                        TEXT_NOOP("Print the Power Graph (Available on selected Loggers only)"));
    grpEnergy = addPanel(grpOptions, "grpEnergy", chkEnergy, "chkEnergy", TEXT_NOOP("Energy"), &lblEnergy, "lblEnergy",
                         TEXT_NOOP("Print the Energy Graph (Available on selected Loggers only)"));
    // This order is the order on screen, and reportBoxes() lists the boxes in the same one.
    for (QFrame* panel : {grpVoltageTimeGraph, grpStatistics, grpAllInOneSummary, grpDataList, grpDuration,
                          grpUnbalance, grpPower, grpEnergy})
        panels->addWidget(panel);
    // The eight panels stand taller than a 768-pixel screen: they scroll where the screen is short.
    scrollOptions = ScreenFit::scrollWhenShort(grpOptions, this);
    scrollOptions->setObjectName(QStringLiteral("scrollOptions"));
    scrollOptions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scrollOptions, 1);

    // reportBoxes() reads the check box members, so this loop can run only after the addPanel()
    // calls have set them. One slot serves all the boxes, whatever its name says.
    for (QCheckBox* box : reportBoxes())
        connect(box, &QCheckBox::toggled, this, &TDialogPrintouts::chkVoltageTimeGraphClick);
    connect(chkOutOfToleranceInRedDontAsk, &QCheckBox::toggled, this,
            &TDialogPrintouts::chkOutOfToleranceInRedDontAskClick);
    // The opening window sets the pickers before the dialog shows; only a change while it shows
    // is the user's choice of a range.
    for (QDateTimeEdit* picker : {static_cast<QDateTimeEdit*>(startDate), static_cast<QDateTimeEdit*>(startTime),
                                  static_cast<QDateTimeEdit*>(stopDate), static_cast<QDateTimeEdit*>(stopTime)})
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this] {
            if (isVisible())
                startDateChange();
        });

    // Room for every toolbar item, so that none hides behind the extension arrow.
    setMinimumWidth(tbPrint->sizeHint().width() + 2 * layout->contentsMargins().left() + 24);

    // A default that other code can replace: Qt's page set-up dialog on a QPrinter that lives only
    // for this call.
    PrinterSetupDialog = [](QWidget* owner) {
        QPrinter printer;
        QPageSetupDialog dialog(&printer, owner);
        dialog.exec();
    };
}

// Builds one row: framed icon, check box and, if `label` is not null, a description. The new check
// box and label are handed back through `box` and `label`, usually straight into members.
// m_lastShape and m_lastIcon keep pointing at the latest row until the next call. With a null
// `label`, `labelName` and `labelText` are not read and may be null too.
QFrame* TDialogPrintouts::addPanel(QWidget* parent, const char* panelName, QCheckBox*& box, const char* boxName,
                                   const char* caption, QLabel** label, const char* labelName, const char* labelText)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(panelName));
    auto* row = new QHBoxLayout(panel);
    m_lastShape = new QFrame(panel);
    m_lastShape->setFrameShape(QFrame::Box);
    m_lastIcon = new QLabel(m_lastShape);
    m_lastIcon->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    (new QHBoxLayout(m_lastShape))->addWidget(m_lastIcon);
    row->addWidget(m_lastShape);
    box = new QCheckBox(tr_(caption), panel);
    box->setObjectName(QString::fromLatin1(boxName));
    // The shared minimum width lines up the descriptions of the panels, as long as no caption
    // needs more than 180 pixels.
    box->setMinimumWidth(180);
    row->addWidget(box);
    if (label) {
        *label = new QLabel(tr_(labelText), panel);
        (*label)->setObjectName(QString::fromLatin1(labelName));
        (*label)->setWordWrap(true);
        (*label)->installEventFilter(this);
        // The stretch gives the description the rest of the row, where it wraps.
        row->addWidget(*label, 1);
    }
    return panel;
}

// Builds the options of the data list panel and sets the members for the radio buttons, the
// pickers and the two colour boxes. The radio buttons exclude each other because they share the
// parent `box`.
QWidget* TDialogPrintouts::buildDataListOptions(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    radioAll = new QRadioButton(tr_("All data values sampled"), box);
    radioAll->setObjectName(QStringLiteral("radioAll"));
    radioAll->setChecked(true);
    radioSelected = new QRadioButton(tr_("Selected range"), box);
    radioSelected->setObjectName(QStringLiteral("radioSelected"));
    // The `auto*` parameter keeps the concrete type, so one helper serves both date and time
    // edits. The edits are made without a parent; setParent() hands them to `box`, which then
    // deletes them.
    auto picker = [box](auto* edit, const char* name) {
        edit->setObjectName(QString::fromLatin1(name));
        edit->setParent(box);
        return edit;
    };
    startDate = picker(new TDateEdit, "startDate");
    startTime = picker(new TTimeEdit, "startTime");
    stopDate = picker(new TDateEdit, "stopDate");
    stopTime = picker(new TTimeEdit, "stopTime");
    startDate->setCalendarPopup(true);
    stopDate->setCalendarPopup(true);
    startTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    stopTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    chkOutOfToleranceInRed = new QCheckBox(tr_("Print Out of Tolerance values in Colour"), box);
    chkOutOfToleranceInRed->setObjectName(QStringLiteral("chkOutOfToleranceInRed"));
    chkOutOfToleranceInRedDontAsk = new QCheckBox(tr_("Do not ask this question again"), box);
    chkOutOfToleranceInRedDontAsk->setObjectName(QStringLiteral("chkOutOfToleranceInRedDontAsk"));
    grid->addWidget(radioAll, 0, 0, 1, 3);
    grid->addWidget(radioSelected, 1, 0, 1, 3);
    grid->addWidget(new QLabel(tr_("From:"), box), 2, 0);
    grid->addWidget(startDate, 2, 1);
    grid->addWidget(startTime, 2, 2);
    grid->addWidget(new QLabel(tr_("To:"), box), 3, 0);
    grid->addWidget(stopDate, 3, 1);
    grid->addWidget(stopTime, 3, 2);
    grid->addWidget(chkOutOfToleranceInRed, 4, 0, 1, 3);
    grid->addWidget(chkOutOfToleranceInRedDontAsk, 5, 0, 1, 3);
    return box;
}

// Returns the members as they are, so it is usable only once the panels are built. FormShow() and
// chkVoltageTimeGraphClick() both work through this list; a report box left out of it would
// neither be cleared nor enable the print buttons.
QList<QCheckBox*> TDialogPrintouts::reportBoxes() const
{
    return {chkVoltageTimeGraph, chkStatistics, chkAllInOne, chkDataList,
            chkDuration,         chkUnbalance,  chkPower,    chkEnergy};
}

// Receives the events of the labels on which addPanel() installed the filter. The event type is
// tested first because the cast to QMouseEvent is valid only for a mouse event.
bool TDialogPrintouts::eventFilter(QObject* watched, QEvent* event)
{
    // A descriptive label toggles the check box of its panel.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const std::pair<QLabel*, QCheckBox*> pairs[] = {
            {lblVoltageTimeGraph, chkVoltageTimeGraph}, {lblStatistics, chkStatistics},
            {lblAllInOneSummary, chkAllInOne},           {lblDuration, chkDuration},
            {lblUnbalance, chkUnbalance},                {lblPower, chkPower},
            {lblEnergy, chkEnergy}};
        for (const auto& [label, box] : pairs)
            if (watched == label) {
                // A disabled box stays as it is, but the click on its label still counts as
                // handled.
                if (box->isEnabled())
                    box->toggle();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// Filled before it shows, so that it is laid out, bounded to the screen and centred (as every window
// is when it shows) at the size of what it shows.
void TDialogPrintouts::setVisible(bool visible)
{
    // Refills only when the dialog goes from hidden to shown. A second setVisible(true) on an open
    // dialog would otherwise clear the user's ticks.
    if (visible && !isVisible())
        FormShow();
    QDialog::setVisible(visible);
}

// Puts the dialog into its starting state: no report ticked, both print buttons off, and the
// colour question as the settings have it. The range and the pickers are not touched here, so what
// was set before the showing stays.
void TDialogPrintouts::FormShow()
{
    const TSystemSettings* settings = AppContext::current().settings;
    const bool dontAsk = settings && settings->PrintOutOfToleranceValuesInRedDontAsk;
    chkOutOfToleranceInRedDontAsk->setChecked(dontAsk);
    // `dontAsk` is false when there is no settings model, so the right-hand side never reads a
    // null pointer. The stored colour choice comes back only with "do not ask" on: stored true
    // with `dontAsk` false opens unticked.
    chkOutOfToleranceInRed->setChecked(dontAsk && settings->PrintOutOfToleranceValuesInRed);
    // Called directly because setChecked() signals only a change. With an unchanged tick, the
    // enabled state of the colour box would otherwise not follow what the opening window did to
    // the pair.
    chkOutOfToleranceInRedDontAskClick();
    for (QCheckBox* box : reportBoxes())
        box->setChecked(false);
    // Needed besides the loop: where no box was ticked, unticking sends no signal and
    // chkVoltageTimeGraphClick() does not run.
    tbiPrint->setEnabled(false);
    tbiPrintPreview->setEnabled(false);
}

// Runs for a change of any report box and works the answer out afresh from all of them, so
// unticking one of two ticked boxes leaves the buttons enabled.
void TDialogPrintouts::chkVoltageTimeGraphClick()
{
    bool any = false;
    for (QCheckBox* box : reportBoxes())
        any = any || box->isChecked();
    tbiPrint->setEnabled(any);
    tbiPrintPreview->setEnabled(any);
}

// The colour box can be changed only while "do not ask" is enabled and unticked. Once it is
// ticked, the colour box still shows its choice but is locked.
void TDialogPrintouts::chkOutOfToleranceInRedDontAskClick()
{
    // Where the opening window has switched the pair off, the colour box stays off too.
    chkOutOfToleranceInRed->setEnabled(chkOutOfToleranceInRedDontAsk->isEnabled() &&
                                       !chkOutOfToleranceInRedDontAsk->isChecked());
}

// Serves all four pickers. Ticking "Selected range" unticks "All data values sampled" through the
// radio buttons' exclusivity.
void TDialogPrintouts::startDateChange() { radioSelected->setChecked(true); }

// `Preview` tells the opening code which of the two buttons ended the dialog. It is set before
// accept(), because the caller can go on as soon as that has closed the dialog.
void TDialogPrintouts::tbiPrintClick()
{
    Preview = false;
    accept();
}

void TDialogPrintouts::tbiPrintPreviewClick()
{
    Preview = true;
    accept();
}

void TDialogPrintouts::tbiExitClick() { reject(); }

void TDialogPrintouts::tbiHelpClick() { ShowHelp(this); }

// The paper size is applied again even if the set-up dialog was cancelled or PrinterSetupDialog is
// empty.
void TDialogPrintouts::btnPrintSetupClick()
{
    if (PrinterSetupDialog)
        PrinterSetupDialog(this);
    ApplyPaperSize();
}

// accept() and reject() both end here, so Print, Preview, Exit and Esc all store the colour
// settings. Storing comes before QDialog::done(), so that handlers of its finished or accepted
// signals already find the new values.
void TDialogPrintouts::done(int result)
{
    FormClose();
    QDialog::done(result);
}

// The colour choice is stored even with "do not ask" off; FormShow() then leaves it out when the
// dialog next opens.
void TDialogPrintouts::FormClose()
{
    if (TSystemSettings* settings = AppContext::current().settings) {
        settings->PrintOutOfToleranceValuesInRedDontAsk = chkOutOfToleranceInRedDontAsk->isChecked();
        settings->PrintOutOfToleranceValuesInRed = chkOutOfToleranceInRed->isChecked();
    }
}
