// The main window's menus, toolbar and task pane, and the handlers of their commands.
#include "app/MainWindow.h"
#include "app/WindowArrangement.h"
#include "app/OptionsDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/ProductInfo.h"
#include "common/Translation.h"
#include "common/ui/ElidingLabel.h"
#include "common/ui/ScreenFit.h"
#include "common/ui/StandardButtons.h"
#include "common/ui/TranslateWidgets.h"
#include "platform/serial/ComPort.h"
#include "platform/shell/Links.h"
#include "reports/ReportsCommands.h"
#include "viewer/ui/GraphComparisonWindow.h"
#include "viewer/ui/RecordingChild.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Indexed by language code: SelectLanguage stores the index of a row as the new code, so the order
// must match the Languages constants. Entry 0 stands for no choice and is left out of the list.
// Raising Count without adding a name leaves a null entry, which would show as a blank row.
const char* const kLanguageNames[Languages::Count] = {
    "", "French", "English", "German", "Italian", "Spanish", "Portuguese", "Swedish", "Czech", "Finnish",
    "Polish", "Serbo-Croatian", "Hungarian"};

// A file or window name as a menu item shows its "&" instead of taking it for a shortcut letter.
QString menuItemText(const QString& name)
{
    // Works on a copy because replace changes the string in place. "R&D" becomes "R&&D", which a
    // menu shows as "R&D".
    return QString(name).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A detail from the recording file or the settings (reference, user name), of any length: one
// line, elided; a customer name wraps over up to four lines (the file holds 35 characters).
QLabel* detailLabel(const char* name, QWidget* parent, int lines = 1)
{
    auto* label = new ElidingLabel(parent, lines);
    label->setObjectName(QLatin1String(name));
    return label;
}

// A detail the program words (model, averaging period, start and stop): wrapped, so that it is
// shown whole in every language.
QLabel* wrappedDetailLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // By default a QLabel guesses whether its text is rich text; fixing the format shows
    // characters such as "<" as they are.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton* paneButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumHeight(36);
    return button;
}

} // namespace

// ---- Building the window -----------------------------------------------------------------------

// The controls carry their source (English) texts; the window's translator puts them into the
// chosen language (TranslateComponentTree in FormCreate).
void TfrmQVMain::createActions()
{
    // Takes the member pointer by reference and fills it in. The window is the action's parent and
    // so owns it. A null handler is allowed and leaves the action unconnected here.
    const auto make = [this](QAction*& action, const char* name, const QString& caption, void (TfrmQVMain::*handler)()) {
        action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        // Actions start as available whether or not they have a handler. Reports1 comes from
        // ReportsCommands instead of this helper, so it gets the same property separately below.
        action->setProperty("available", true);
        if (handler)
            connect(action, &QAction::triggered, this, handler);
    };
    make(Open1, "Open1", UI_TEXT("&Open..."), &TfrmQVMain::Open1Click);
    make(Save1, "Save1", UI_TEXT("&Save"), &TfrmQVMain::Save1Click);
    make(SaveAs1, "SaveAs1", UI_TEXT("Save &As..."), &TfrmQVMain::SaveAs1Click);
    make(ExportAs, "ExportAs", UI_TEXT("&Export As..."), &TfrmQVMain::ExportAsClick);
    // Has to exist before createMenus and createToolBar run: the first places Reports1 in the File
    // menu, the second takes the split button's action and the preview items from it.
    ReportsCommands = new TReportsCommands(this);
    Reports1 = ReportsCommands->tbiMenuReports;
    Reports1->setProperty("available", true);
    make(Exit1, "Exit1", UI_TEXT("E&xit"), &TfrmQVMain::Exit1Click);
    make(New1, "New1", UI_TEXT("&Setup Logger..."), &TfrmQVMain::New1Click);
    make(LoadfromVarilog1, "LoadfromVarilog1", UI_TEXT("&Read Logger..."),
         &TfrmQVMain::LoadfromVarilog1Click);
    make(ReadLogger9600, "ReadLogger9600", UI_TEXT("Read Logger at &9600bps..."),
         &TfrmQVMain::tbiReadFromLogger9600Click);
    make(VarilogDatabase1, "VarilogDatabase1", UI_TEXT("&Open Database..."),
         &TfrmQVMain::VarilogDatabase1Click);
    make(EmailDataFile1, "EmailDataFile1", UI_TEXT("&Email Data File"), &TfrmQVMain::tbsEmailClick);
    make(Docket1, "Docket1", UI_TEXT("&Docket Setup..."), &TfrmQVMain::Docket1Click);
    make(mnuArchiveDB, "mnuArchiveDB", UI_TEXT("&Archive Database..."), &TfrmQVMain::mnuArchiveDBClick);
    make(DatabaseLocation1, "DatabaseLocation1", UI_TEXT("C&hange Database..."),
         &TfrmQVMain::DatabaseLocation1Click);
    make(Calibration1, "Calibration1", UI_TEXT("&Calibrate Logger..."), &TfrmQVMain::Calibration1Click);
    make(tbiMenuCalibrationManager, "tbiMenuCalibrationManager", UI_TEXT("Calibration &Manager..."),
         &TfrmQVMain::tbiMenuCalibrationManagerClick);
    make(tbiMenuCompareGraphs, "tbiMenuCompareGraphs", UI_TEXT("Com&pare Graphs..."),
         &TfrmQVMain::tbiMenuCompareGraphsClick);
    make(DataRecovery1, "DataRecovery1", UI_TEXT("Data &Recovery..."), &TfrmQVMain::tbiDataRecoveryClick);
    make(RS232Terminal1, "RS232Terminal1", UI_TEXT("RS232 &Terminal..."), &TfrmQVMain::RS232Terminal1Click);
    make(COMPortDetection1, "COMPortDetection1", UI_TEXT("Automatic COM Port Detection &Wizard..."),
         &TfrmQVMain::RunCOMPortDetection);
    make(mnuSelectLanguage, "mnuSelectLanguage", UI_TEXT("Select &Language"),
         &TfrmQVMain::mnuSelectLanguageClick);
    make(SystemSetup1, "SystemSetup1", UI_TEXT("&Options..."), &TfrmQVMain::SystemSetup1Click);
    make(Cascade1, "Cascade1", UI_TEXT("&Cascade"), &TfrmQVMain::Cascade1Click);
    make(Tile1, "Tile1", UI_TEXT("&Tile"), &TfrmQVMain::Tile1Click);
    make(ArrangeIcons1, "ArrangeIcons1", UI_TEXT("&Arrange Icons"), &TfrmQVMain::ArrangeIcons1Click);
    make(Contents1, "Contents1", UI_TEXT("&Contents"), &TfrmQVMain::Contents1Click);
    make(WebUpdate1, "WebUpdate1", UI_TEXT("&Web Update"), nullptr);
    // Made with an empty caption because setVisitCaption supplies the text. SelectLanguage calls
    // that again after a change, since there is no source text here for the translator to work
    // from.
    make(tbiVisitVarilog, "tbiVisitVarilog", QString(), &TfrmQVMain::tbiVisitVarilogClick);
    setVisitCaption();
    make(tbiFeatureRequest, "tbiFeatureRequest", UI_TEXT("&Ideas"), &TfrmQVMain::tbiFeatureRequestClick);
    make(SupportInformation1, "SupportInformation1", UI_TEXT("&Support Information"), nullptr);
    make(TipOfTheDay1, "TipOfTheDay1", UI_TEXT("&Tip of the Day"), nullptr);
    make(About1, "About1", UI_TEXT("&About..."), &TfrmQVMain::About1Click);
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    ExportAs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));

    // The toolbar has actions of its own, with short captions and no shortcut letters. Enabling or
    // disabling a menu action therefore does not affect its toolbar counterpart; code that
    // switches a command must set both, as EnableExportCommands does.
    make(tbiOpen, "tbiOpen", UI_TEXT("Open"), &TfrmQVMain::tbiOpenClick);
    make(tbiSave, "tbiSave", UI_TEXT("Save"), &TfrmQVMain::tbiSaveClick);
    make(tbiToolbarExport, "tbiToolbarExport", UI_TEXT("Export"), &TfrmQVMain::tbiToolbarExportClick);
    make(tbiSetupVarilog, "tbiSetupVarilog", UI_TEXT("Setup Logger"), &TfrmQVMain::tbiSetupVarilogClick);
    make(tbiReadData, "tbiReadData", UI_TEXT("Read Logger"), &TfrmQVMain::tbiReadDataClick);
    make(tbiDatabase, "tbiDatabase", UI_TEXT("Database"), &TfrmQVMain::tbiDatabaseClick);
    make(tbiEmail, "tbiEmail", UI_TEXT("Email"), &TfrmQVMain::tbsEmailClick);
    make(tbiCheckBattery, "tbiCheckBattery", UI_TEXT("Check Battery"), &TfrmQVMain::tbiCheckBatteryClick);
    make(tbiCompareMultiGraph, "tbiCompareMultiGraph", UI_TEXT("Compare Graphs"),
         &TfrmQVMain::tbiCompareMultiGraphClick);
    make(tbiUpdate, "tbiUpdate", UI_TEXT("Update"), nullptr);
    make(tbiIdeas, "tbiIdeas", UI_TEXT("Ideas"), &TfrmQVMain::tbiFeatureRequestClick);
}

void TfrmQVMain::createMenus()
{
    // The menus only refer to the actions, which must already have been made by createActions.
    mnuFile = menuBar()->addMenu(UI_TEXT("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFile->addActions({Open1, Save1, SaveAs1, ExportAs});
    mnuFile->addSeparator();
    mnuFile->addAction(Reports1);
    mnuFile->addSeparator();
    // Stays empty until refreshRecentFilesMenu fills it at the end of this function, and again
    // whenever that is called later.
    mnuRecentFiles = mnuFile->addMenu(UI_TEXT("Recent &Files"));
    mnuRecentFiles->setObjectName(QStringLiteral("mruVLDataFiles"));
    mnuFile->addSeparator();
    mnuFile->addAction(Exit1);

    QMenu* actions = mnuActions = menuBar()->addMenu(UI_TEXT("&Actions"));
    actions->addActions({New1, LoadfromVarilog1, ReadLogger9600});
    actions->addSeparator();
    actions->addActions({VarilogDatabase1, EmailDataFile1});

    QMenu* tools = menuBar()->addMenu(UI_TEXT("&Tools"));
    tools->addActions({Docket1, mnuArchiveDB, DatabaseLocation1});
    tools->addSeparator();
    tools->addActions({Calibration1, tbiMenuCalibrationManager, tbiMenuCompareGraphs});
    tools->addSeparator();
    tools->addActions({DataRecovery1, RS232Terminal1, COMPortDetection1});
    tools->addSeparator();
    tools->addActions({mnuSelectLanguage, SystemSetup1});

    mnuWindow = menuBar()->addMenu(UI_TEXT("&Window"));
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    // The list of windows is built afresh each time the menu is about to open, so titles, order
    // and the check mark are current without any bookkeeping when windows open or close.
    connect(mnuWindow, &QMenu::aboutToShow, this, [this] {
        // Clearing deletes the window items, which belong to the menu, but only detaches Cascade1,
        // Tile1 and ArrangeIcons1, which belong to the main window. That is why those can be added
        // again on the next line.
        mnuWindow->clear();
        mnuWindow->addActions({Cascade1, Tile1, ArrangeIcons1});
        const QList<QMdiSubWindow*> windows = MdiArea->subWindowList();
        if (!windows.isEmpty())
            mnuWindow->addSeparator();
        int number = 0;
        for (QMdiSubWindow* window : windows) {
            // Numbered as the recent files are, so that each window has a key of its own.
            ++number;
            // The third window, titled "R&D", becomes "&3 R&&D": the 3 is its key and the
            // ampersand in the title is shown. From the tenth window on there is only the title,
            // as no single digit is left.
            QAction* item = mnuWindow->addAction(
                (number <= 9 ? QStringLiteral("&%1 ").arg(number) : QString()) + menuItemText(window->windowTitle()));
            item->setCheckable(true);
            item->setChecked(window == MdiArea->activeSubWindow());
            // The subwindow is the context of the connection, so Qt drops the connection when that
            // window is destroyed and the captured pointer is not used afterwards.
            connect(item, &QAction::triggered, window, [this, window] { MdiArea->setActiveSubWindow(window); });
        }
    });

    QMenu* help = menuBar()->addMenu(UI_TEXT("&Help"));
    help->addActions({Contents1, WebUpdate1, tbiVisitVarilog, tbiFeatureRequest, SupportInformation1, TipOfTheDay1});
    help->addSeparator();
    help->addAction(About1);
    // Must come after mnuRecentFiles has been created, otherwise the call returns without doing
    // anything.
    refreshRecentFilesMenu();
}

void TfrmQVMain::createToolBar()
{
    tbMain = addToolBar(QStringLiteral("Toolbar"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->addActions({tbiOpen, tbiSave, tbiToolbarExport});
    tbiMenuReports = new QToolButton(tbMain);
    tbiMenuReports->setObjectName(QStringLiteral("tbiMenuReportsButton"));
    // The button takes its text, icon and enabled state from this action and follows later changes
    // to it.
    tbiMenuReports->setDefaultAction(ReportsCommands->tbsReports);
    // A split button: its face runs the Reports command of the active window, its arrow offers
    // the single previews.
    tbiMenuReports->setPopupMode(QToolButton::MenuButtonPopup);
    // Parented to the button because setMenu does not take ownership; the menu is then destroyed
    // with it. The items are merely listed here.
    auto* previews = new QMenu(tbiMenuReports);
    for (QAction* item : ReportsCommands->previewItems())
        previews->addAction(item);
    tbiMenuReports->setMenu(previews);
    tbMain->addWidget(tbiMenuReports);
    tbMain->addSeparator();
    tbMain->addActions({tbiSetupVarilog, tbiReadData, tbiDatabase, tbiEmail, tbiCheckBattery, tbiCompareMultiGraph});
    tbMain->addSeparator();
    tbMain->addActions({tbiUpdate, tbiIdeas});
}

QMenu* TfrmQVMain::createPopupMenu()
{
    // Qt names these switches after the toolbar's and the pane's titles, which carry no letters
    // (and the toolbar's is no text of the program); the titles reset them, so set them each time.
    if (tbMain)
        tbMain->toggleViewAction()->setText(Translate("Tool&bar"));
    if (QVNavBar)
        QVNavBar->toggleViewAction()->setText(Translate("&Tasks"));
    // Qt builds the menu from the same toggle actions, so the texts set above must be in place
    // before this call.
    return QMainWindow::createPopupMenu();
}

// Builds the pane's two panels, the everyday commands with the user and file details, and the
// system details with port detection. The buttons share their handlers with the toolbar or the
// menus, so a command behaves the same wherever it is given.
void TfrmQVMain::createTaskPane()
{
    QVNavBar = new QDockWidget(Translate("Tasks"), this);
    QVNavBar->setObjectName(QStringLiteral("QVNavBar"));
    // The floating feature is left out: the pane can be closed and moved between dock areas but
    // not detached into a window of its own.
    QVNavBar->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    QVNavPanels = new QToolBox(QVNavBar);
    QVNavPanels->setObjectName(QStringLiteral("QVNavPanels"));

    auto* tasks = new QWidget(QVNavPanels);
    auto* tasksLayout = new QVBoxLayout(tasks);
    jvbtnOpen = paneButton("jvbtnOpen", UI_TEXT("Open"), tasks);
    jvbtnSave = paneButton("jvbtnSave", UI_TEXT("Save"), tasks);
    jvbtnEmail = paneButton("jvbtnEmail", UI_TEXT("Email"), tasks);
    jvbtnDatabase = paneButton("jvbtnDatabase", UI_TEXT("Database"), tasks);
    jvbtnCompare = paneButton("jvbtnCompare", UI_TEXT("Compare Graphs"), tasks);
    jvbtnCalibrationManager = paneButton("jvbtnCalibrationManager", UI_TEXT("Calibration Manager"), tasks);
    for (QPushButton* b : {jvbtnOpen, jvbtnSave, jvbtnEmail, jvbtnDatabase, jvbtnCompare, jvbtnCalibrationManager})
        tasksLayout->addWidget(b);
    // The user and the active recording stay in sight beside the commands.
    auto* user = new QGroupBox(UI_TEXT("User Details"), tasks);
    auto* userLayout = new QVBoxLayout(user);
    lblUserName = detailLabel("lblUserName", user);
    lblUserCompany = detailLabel("lblUserCompany", user);
    userLayout->addWidget(lblUserName);
    userLayout->addWidget(lblUserCompany);
    tasksLayout->addWidget(user);
    auto* file = new QGroupBox(UI_TEXT("File Details"), tasks);
    auto* fileLayout = new QVBoxLayout(file);
    lblFileInformation = wrappedDetailLabel("lblFileInformation", file);
    lblFileSerialNo = wrappedDetailLabel("lblFileSerialNo", file);
    lblFileName = detailLabel("lblFileName", file, 4);
    lblFileRefNo = detailLabel("lblFileRefNo", file);
    lblFileAvgPeriod = wrappedDetailLabel("lblFileAvgPeriod", file);
    lblFileStartDate = wrappedDetailLabel("lblFileStartDate", file);
    lblFileStopDate = wrappedDetailLabel("lblFileStopDate", file);
    for (QLabel* l : {lblFileInformation, lblFileSerialNo, lblFileName, lblFileRefNo, lblFileAvgPeriod,
                      lblFileStartDate, lblFileStopDate})
        fileLayout->addWidget(l);
    tasksLayout->addWidget(file);
    // Takes up the spare height, so the buttons and details stay packed at the top instead of
    // spreading out.
    tasksLayout->addStretch();
    connect(jvbtnOpen, &QPushButton::clicked, this, &TfrmQVMain::tbiOpenClick);
    connect(jvbtnSave, &QPushButton::clicked, this, &TfrmQVMain::tbiSaveClick);
    // Goes to tbiDatabaseClick instead of straight to the database command, so pressing the
    // flashing button also ends its alarm.
    connect(jvbtnDatabase, &QPushButton::clicked, this, &TfrmQVMain::tbiDatabaseClick);
    connect(jvbtnCompare, &QPushButton::clicked, this, &TfrmQVMain::tbiCompareMultiGraphClick);
    connect(jvbtnCalibrationManager, &QPushButton::clicked, this, &TfrmQVMain::jvbtnCalibrationManagerClick);
    connect(jvbtnEmail, &QPushButton::clicked, this, &TfrmQVMain::tbsEmailClick);
    QVNavPanels->addItem(tasks, Translate("Tasks"));

    auto* system = new QWidget(QVNavPanels);
    auto* systemLayout = new QVBoxLayout(system);
    systemLayout->addWidget(new QLabel(UI_TEXT("Calibration Correction:"), system));
    lblCalibrationCorrectionVersion = detailLabel("lblCalibrationCorrectionVersion", system);
    lblCalibrationCorrectionDate = detailLabel("lblCalibrationCorrectionDate", system);
    lblComPort = detailLabel("lblComPort", system);
    sbtnAutomaticCOMPortDetection = paneButton("sbtnAutomaticCOMPortDetection",
                                               UI_TEXT("Detect COM Port"), system);
    connect(sbtnAutomaticCOMPortDetection, &QPushButton::clicked, this, &TfrmQVMain::RunCOMPortDetection);
    // The list type is spelled out because the elements are labels and a button; from mixed
    // pointer types the compiler could not deduce one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblCalibrationCorrectionVersion, lblCalibrationCorrectionDate,
                                                      lblComPort, sbtnAutomaticCOMPortDetection})
        systemLayout->addWidget(w);
    systemLayout->addStretch();
    // Both panels are added before the connection below is made, so adding them does not touch the
    // caption given to the dock's constructor.
    QVNavPanels->addItem(system, Translate("System"));

    // The pane's caption follows the panel shown.
    connect(QVNavPanels, &QToolBox::currentChanged, this,
            [this](int index) { QVNavBar->setWindowTitle(QVNavPanels->itemText(index)); });
    QVNavBar->setWidget(QVNavPanels);
    addDockWidget(Qt::LeftDockWidgetArea, QVNavBar);
}

// The pane is as wide as its widest panel in the language shown (button captions grow by half in
// some languages), but never takes more than a third of the window.
void TfrmQVMain::fitTaskPane()
{
    int width = 0;
    // Hidden panels are measured too, so switching between them does not call for another width.
    for (int i = 0; i < QVNavPanels->count(); ++i)
        width = std::max(width, QVNavPanels->widget(i)->sizeHint().width());
    // Leaves room for a vertical scroll bar, since QToolBox puts each panel in a scroll area, and
    // for the frame on both sides. With a widest panel of 220, a scroll bar of 17 and a frame of
    // 1, the width is 220 + 17 + 2 + 16 = 255.
    width += QVNavPanels->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * QVNavPanels->frameWidth() + 16;
    // The window counts as at least 900 wide, so the limit does not drop below 300 even when the
    // window is narrower. At 1200 it is 400.
    const int most = std::max(this->width(), 900) / 3;
    resizeDocks({QVNavBar}, {std::min(width, most)}, Qt::Horizontal);
}

// Rebuilds the whole submenu from RecentFiles instead of adjusting single items, so it has to be
// called after each change to that list.
void TfrmQVMain::refreshRecentFilesMenu()
{
    // Lets the function be called before createMenus has made the submenu.
    if (!mnuRecentFiles)
        return;
    mnuRecentFiles->clear();
    // The clear above has deleted the items this list points to, so it must be emptied along with
    // the menu.
    RecentFileActions.clear();
    for (int i = 0; i < RecentFiles.size(); ++i) {
        const QString path = RecentFiles.at(i);
        // The number goes in first and the name last, so a "%1" within a file name is not taken
        // for a placeholder. Only the last extension is dropped: "site.2.vld" in first place
        // becomes "&1 site.2".
        QAction* item = mnuRecentFiles->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(menuItemText(QFileInfo(path).completeBaseName())));
        item->setToolTip(path);
        item->setData(path);
        // The path is captured by value, so the item keeps its own copy however RecentFiles
        // changes later.
        connect(item, &QAction::triggered, this, [this, path] { mruVLDataFilesClick(path); });
        RecentFileActions.append(item);
    }
    mnuRecentFiles->setEnabled(!RecentFiles.isEmpty());
}

// ---- File commands ----------------------------------------------------------------------------

void TfrmQVMain::Open1Click()
{
    AppContext& context = AppContext::current();
    if (!context.fileDialogs)
        return;
    // Entries are separated by ";;" as Qt's file filters require. The first matches both kinds of
    // file, the others one kind each; only the descriptions are translated, not the patterns.
    const QString filter = Translate("Quorvane Files") + QStringLiteral(" (*.vld *.itd);;")
                           + Translate("Varilog Files") + QStringLiteral(" (*.vld);;")
                           + Translate("Interruption Logger Files") + QStringLiteral(" (*.itd)");
    const QString path = context.fileDialogs->getOpenFileName(this, Translate("Open"),
                                                              context.DefaultDirectory, filter);
    // An empty path means that the dialog was cancelled.
    if (!path.isEmpty())
        OpenDataFile(path);
}

void TfrmQVMain::Save1Click()
{
    // The flag is what separates this from SaveAs1Click, which passes true. Without an active
    // recording window both do nothing.
    if (TRecordingChild* child = ActiveRecordingChild())
        child->SaveData(false);
}

void TfrmQVMain::SaveAs1Click()
{
    if (TRecordingChild* child = ActiveRecordingChild())
        child->SaveData(true);
}

void TfrmQVMain::ExportAsClick()
{
    // The active window decides what is exported. ExportCalibrationRegister relies on the check
    // made here, so the test and the call must stay together.
    if (TRecordingChild* child = ActiveRecordingChild())
        child->ExportData();
    else if (IsCalibrationManagerActive())
        ExportCalibrationRegister();
    else if (IsDatabaseActive())
        ExportDatabase();
    // The database window and the calibration manager add their exports here; with the graph
    // comparison active nothing happens.
}

void TfrmQVMain::tbiToolbarExportClick()
{
    // Triggering the menu's action instead of calling its handler means that a disabled Export As
    // also blocks the toolbar button.
    ExportAs->trigger();
}

// A path that is missing, or that names a folder, gives a message and then the Open dialog, so the
// user can look for the file. The entry stays in the recent list as far as this function is
// concerned.
void TfrmQVMain::mruVLDataFilesClick(const QString& path)
{
    if (QFileInfo(path).isFile()) {
        OpenDataFile(path);
        return;
    }
    ShowMessageDlg(Translate("File ") + path + Translate(" cannot be found."));
    Open1Click();
}

void TfrmQVMain::Exit1Click()
{
    // Goes through the window's normal close event, which may refuse, so the window can still be
    // open after this call.
    close();
}

// ---- Commands of windows this version does not have yet ---------------------------------------
// Their menu items and buttons are switched off; should one be reached anyway it says so.


// The Options command: the dialog saves its own edits; what follows runs whatever its result.
void TfrmQVMain::SystemSetup1Click()
{
    // Without a dialog SystemSetupDone is skipped as well.
    if (!DlgSystemSetup)
        return;
    ShowModal(*DlgSystemSetup);
    SystemSetupDone();
}

// The e-mail and error-report questions open the Options dialog on its Email tab once the menu
// that asked has closed.
void TfrmQVMain::DisplaySystemSetupOnEmailTab()
{
    // Returns at once; whatever the timer opens has to wait until control is back in the event
    // loop.
    tmrDisplaySystemSetup->start();
}

void TfrmQVMain::DatabaseLocation1Click()
{
    Database.ChangeDatabase();
}



void TfrmQVMain::tbiMenuCalibrationManagerClick()
{
    // Clicks the pane's button instead of calling the handler, so the menu command works only
    // while that button is enabled. The click also ends the calibration alarm.
    jvbtnCalibrationManager->click();
}

void TfrmQVMain::tbiCompareMultiGraphClick()
{
    try {
        // One comparison window at a time: an open one is found among the subwindows by its form
        // and brought forward, and the command ends there.
        if (CompareGraphsForm) {
            for (QMdiSubWindow* window : MdiArea->subWindowList()) {
                if (window->widget() == CompareGraphsForm)
                    ShowDocumentWindow(window);
            }
            return;
        }
        auto* form = new TfrmMultiGraph(this);
        CompareGraphsForm = form;
        QMdiSubWindow* window = MdiArea->addSubWindow(form);
        // Closing destroys the window and its form, so the next command builds a fresh one. As
        // with the calibration manager, this relies on CompareGraphsForm being null again by then.
        window->setAttribute(Qt::WA_DeleteOnClose);
        ShowDocumentWindow(window);
    } catch (...) {
    }
}

void TfrmQVMain::tbiMenuCompareGraphsClick()
{
    tbiCompareMultiGraphClick();
}

// ---- Language ---------------------------------------------------------------------------------

void TfrmQVMain::SelectLanguage(bool startUp, QWidget* owner)
{
    QDialog dialog(ScreenFit::shownOwner(owner));
    dialog.setObjectName(QStringLiteral("dlgSelectLanguage"));
    dialog.setWindowTitle(Translate("Select Language"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("lstLanguages"));
    // Starts at 1 to skip the empty entry. Constructing an item with the list as its parent also
    // appends it and hands over ownership. The code is stored with the row, so reading the choice
    // does not depend on row numbers: row 0 holds code 1.
    for (int i = 1; i < Languages::Count; ++i) {
        auto* item = new QListWidgetItem(QLatin1String(kLanguageNames[i]), list);
        item->setData(Qt::UserRole, i);
        // A stored code of 0 means that no language has been chosen yet, and English is then
        // offered as the starting point.
        if (i == Settings.LanguageCode || (Settings.LanguageCode == 0 && i == Languages::English))
            list->setCurrentItem(item);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    TranslateStandardButtons(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Cancelling, or confirming with no row current, leaves the settings and the dictionary
    // untouched.
    if (ShowModal(dialog) != QDialog::Accepted || !list->currentItem())
        return;
    const int code = list->currentItem()->data(Qt::UserRole).toInt();
    Settings.LanguageCode = code;
    // Unchanged default texts follow the language.
    UntranslateTextDefaults(Settings);
    // The order around this call matters. Default texts are turned back into their source form
    // while the old dictionary is still loaded, then the dictionary changes, and only then are
    // they translated again. Switching first would leave no way to recognise the old texts.
    if (!SetDictionaryLanguage(code)) {
        // When the chosen dictionary cannot be set, the setting goes back to English too, so that
        // the published settings and the loaded dictionary agree.
        Settings.LanguageCode = Languages::English;
        SetDictionaryLanguage(Languages::English);
        TranslateTextDefaults(Settings);
        PublishSettings(Settings, AppContext::current());
        ShowMessageDlg(Translate("The Quorvane language will be reset to English."));
        return;
    }
    TranslateTextDefaults(Settings);
    // Published after the defaults have been translated, so that readers of the shared settings
    // get the texts in the new language.
    PublishSettings(Settings, AppContext::current());
    // The pane is fitted after the controls have their new captions, because its width is measured
    // from them.
    TranslateComponentTree(this);
    fitTaskPane();
    setVisitCaption();
    // At start-up there is nothing to restart for, so the notice is left out. The message about
    // falling back to English is shown in either case.
    if (!startUp)
        ShowMessageDlg(Translate("Please restart Quorvane for your Language changes to fully take effect."));
}

void TfrmQVMain::mnuSelectLanguageClick()
{
    SelectLanguage(false, this);
    // The form is cast only when the comparison window is the active one. The rebuild follows
    // whether or not the language was changed, since SelectLanguage returns no result.
    if (IsCompareGraphsActive())
        static_cast<TfrmMultiGraph*>(CompareGraphsForm.data())->RebuildTree();
}

// ---- Window and help --------------------------------------------------------------------------

void TfrmQVMain::Cascade1Click()
{
    WindowArrangement::cascade(*MdiArea);
}

void TfrmQVMain::Tile1Click()
{
    WindowArrangement::tile(*MdiArea);
}

void TfrmQVMain::ArrangeIcons1Click()
{
    // Minimised document windows in a row along the bottom of the work area.
    int x = 0;
    // Windows that are not minimised keep their place and take up no room in the row.
    for (QMdiSubWindow* window : MdiArea->subWindowList()) {
        if (!window->isMinimized())
            continue;
        // Lines up the lower edges: in a work area 600 high, a title bar 30 high goes to y = 570.
        // Three of them 160 wide stand at x = 0, 160 and 320. The row does not wrap.
        window->move(x, MdiArea->viewport()->height() - window->height());
        x += window->width();
    }
}

void TfrmQVMain::Contents1Click()
{
    ShowHelp(this);
}

void TfrmQVMain::openLink(const QString& link, const QString& failureText)
{
    // The link is checked before it is handed to the desktop; one that fails the check is not
    // passed on. Both kinds of failure give the same message, whose source text is translated
    // here, so callers must pass it untranslated.
    if (!Links::isOpenable(link) || !OpenWithDesktop(Links::toUrl(link)))
        MessageDlgEx(Translate(failureText), MsgIcon::Warning, MsgButtons::OK);
}

void TfrmQVMain::tbiVisitVarilogClick()
{
    // The same setting picks the distributor's or the maker's details here and in
    // tbiFeatureRequestClick, so the two commands lead to the same party.
    openLink(Settings.ShowDistributorInfo ? Settings.DistributorWeb : QString::fromLatin1(ProductInfo::MakerWeb),
             UI_TEXT("Unable to start web browser. Please ensure it is correctly setup."));
}

void TfrmQVMain::tbiFeatureRequestClick()
{
    const QString address = Settings.ShowDistributorInfo ? Settings.DistributorEmail
                                                         : QString::fromLatin1(ProductInfo::MakerIdeasEmail);
    // The prefix makes the bare address a link that the desktop opens in the mail program, by the
    // same route as a web page.
    openLink(QStringLiteral("mailto:") + address,
             UI_TEXT("Unable to start email client. Please ensure it is correctly setup."));
}
