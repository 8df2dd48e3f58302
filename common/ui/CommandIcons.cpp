/*
 * Gives commands and buttons their pictures by looking up object names, and supplies the program's
 * icon and screen cursors, all drawn from SVG resources. When a window or MDI subwindow is shown,
 * the event filter passes it to ApplyCommandIcons, which turns each object name into an icon name
 * and that into a cached QIcon. Exact names are tried before name patterns, and a picture already
 * set is kept, so showing a window again changes nothing it has. The resources have to be
 * registered before the first lookup, so each public function that reads them does that first. The
 * lookup tables, icon cache and cursor map are built on first use and kept until the program ends.
 */
#include "common/ui/CommandIcons.h"

#include "common/ui/ToolbarFit.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <map>

// The resources live in this static library; they must be registered before first use.
static void initIconResources()
{
    // The static initialiser runs the registration once, however often this function is called.
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this function stands outside
    // the unnamed one below.
    static const bool done = [] {
        Q_INIT_RESOURCE(command_icons);
        Q_INIT_RESOURCE(program);
        return true;
    }();
    (void)done;
}

namespace {

// Commands by object name. One name serves a command wherever it appears (menu, toolbar, pane).
const QHash<QString, QString>& iconsByObjectName()
{
    // A key is either a bare object name, which applies in every window, or "window.object", which
    // applies in that window alone: "frmCopyright.Button1" gives a picture to a button whose own
    // name is too general to list. Keys are case-sensitive, and a key entered twice would keep the
    // later icon.
    static const QHash<QString, QString> table = {
        // Main window: menus, toolbar and task pane.
        {"Open1", "document-open"}, {"tbiOpen", "document-open"}, {"jvbtnOpen", "document-open"},
        {"Save1", "document-save"}, {"tbiSave", "document-save"}, {"jvbtnSave", "document-save"},
        {"SaveAs1", "document-save-as"},
        {"ExportAs", "document-export"}, {"tbiToolbarExport", "document-export"},
        {"Reports1", "office-report"}, {"tbsReports", "office-report"}, {"tbiMenuReports", "office-report"},
        {"Exit1", "application-exit"},
        {"New1", "configure"}, {"tbiSetupVarilog", "configure"}, {"sbtnToolSetup", "configure"},
        {"LoadfromVarilog1", "download"}, {"tbiReadData", "download"}, {"ReadLogger9600", "download"},
        {"sbtnToolReadData", "download"},
        {"VarilogDatabase1", "server-database"}, {"tbiDatabase", "server-database"},
        {"jvbtnDatabase", "server-database"}, {"sbtnToolDatabase", "server-database"},
        {"EmailDataFile1", "mail-send"}, {"tbiEmail", "mail-send"}, {"jvbtnEmail", "mail-send"},
        {"tbiCheckBattery", "battery-full"}, {"sbtnToolCheckBattery", "battery-full"},
        {"tbiCompareMultiGraph", "office-chart-line"}, {"tbiMenuCompareGraphs", "office-chart-line"},
        {"jvbtnCompare", "office-chart-line"},
        {"Docket1", "document-properties"}, {"mnuArchiveDB", "folder-database"},
        {"DatabaseLocation1", "database-change-key"},
        {"Calibration1", "measure"}, {"tbiMenuCalibrationManager", "view-calendar-list"},
        {"jvbtnCalibrationManager", "view-calendar-list"},
        {"DataRecovery1", "document-revert"}, {"RS232Terminal1", "utilities-terminal"},
        {"COMPortDetection1", "network-connect"}, {"sbtnAutomaticCOMPortDetection", "network-connect"},
        {"mnuSelectLanguage", "preferences-desktop-locale"}, {"SystemSetup1", "configure"},
        {"Cascade1", "window-duplicate"}, {"Tile1", "view-grid"}, {"ArrangeIcons1", "view-sort"},
        {"Contents1", "help-contents"}, {"WebUpdate1", "view-refresh"}, {"tbiUpdate", "view-refresh"},
        {"tbiVisitVarilog", "globe"}, {"tbiFeatureRequest", "help-hint"}, {"tbiIdeas", "help-hint"},
        {"SupportInformation1", "tools-report-bug"}, {"TipOfTheDay1", "games-hint"},
        {"About1", "help-about"},
        // Recording window: time graph and statistics.
        {"tbiZoomIn", "zoom-in"}, {"tbiZoomOut", "zoom-out"}, {"tbiZoomToFit", "zoom-select-fit"},
        {"tbiCrossCursor", "crosshairs"}, {"tbiStatsCrossCursor", "crosshairs"},
        {"tbiGraphMarker1", "flag-blue"}, {"tbiGraphMarker2", "flag-red"},
        {"tbiGraphGoToDateTime", "view-calendar-day"},
        {"tbiGraphPhaseToNeutral", "labplot-xy-curve"}, {"tbiStatsPhaseToNeutral", "labplot-xy-curve"},
        {"tbiGraphPhaseToPhase", "labplot-xy-curve-segments"},
        {"tbiStatsPhaseToPhase", "labplot-xy-curve-segments"},
        {"tbiShowAverage", "office-chart-line-percentage"}, {"tbiStatsShowAverage", "office-chart-line-percentage"},
        {"tbiShowTolerance", "kt-speed-limits"},
        {"TBXItem1", "kt-speed-limits"},  // comments the readings outside the tolerances
        {"tbiDisplayGraphOptions", "office-chart-line-stacked"},
        {"tbiDisplayGraphInfo", "dialog-information"}, {"tbiShowGraphInformation", "dialog-information"},
        {"tbiDisplayStats", "view-statistics"},
        {"tbiHideLastInterruption", "view-hidden"}, {"tbiExportDurationData", "document-export"},
        {"tbsChannelSelect", "office-chart-line"}, {"tbiScaleGraph", "zoom-select-fit"}, {"tbiStatsScaleGraph", "zoom-select-fit"},
        // E-mail, Setup Logger, calibration manager, comments, tips, Options and other dialogs.
        {"tbsMenuEmail", "mail-send"}, {"tbiMenuEmailDefault", "mail-send"}, {"tbiSendEmail", "mail-send"},
        {"btnEmailSupport", "mail-send"},
        {"tbiReadSetup", "download"}, {"tbiWriteSetup", "document-send"}, {"tbiClear", "edit-clear"},
        {"tbiSystemSetup", "configure"},
        {"tbiAdd", "dialog-ok"}, {"tbiEdit", "view-refresh"}, {"TBItem1", "edit-delete"}, {"tbiErase", "edit-delete"},
        {"OKButton", "dialog-ok"}, {"frmCopyright.Button1", "dialog-ok"},
        {"btnFindNext", "edit-find"}, {"btnSearch", "edit-find"}, {"btnRefreshDevices", "view-refresh"},
        {"resetLock", "edit-delete"}, {"sbtnNext", "document-new"},
    };
    return table;
}

// Object names that say what a command does, for the many commands of one kind that the tabs
// carry (a channel switch per slot, a Go to Date/Time per view): the first rule that matches wins.
const std::vector<std::pair<QRegularExpression, QString>>& iconsByNamePattern()
{
    // Order decides where patterns overlap. "btnClose" meets the document-close rule before the
    // Close|Exit rule, while "tbiClose" fits only the latter and gets application-exit. Likewise
    // "Preview" stands before "Print", or a print preview command would get the printer. A pattern
    // without ^ or $ matches anywhere in the name, so a broad new rule belongs near the end.
    static const std::vector<std::pair<QRegularExpression, QString>> rules = [] {
        const std::pair<const char*, const char*> patterns[] = {
            {"^(btn|bbtn|sbtn|tbi)(OK|Ok)$", "dialog-ok"},
            {"^(btn|bbtn|sbtn|tbi)Cancel$", "dialog-cancel"},
            {"^(btn|bbtn|sbtn|tbi)Help$", "help-contents"},
            {"^(btn|bbtn)Close$", "document-close"},
            {"^(btn|sbtn|tbi)(Close|Exit)$", "application-exit"},
            {"^(btn|tbi)(Erase|Delete)", "edit-delete"},
            {"GoToDateTime$", "view-calendar-day"},
            {"PhaseToPhase$", "labplot-xy-curve-segments"},
            {"PhaseToNeutral$", "labplot-xy-curve"},
            {"Channel\\d$", "labplot-xy-curve"},
            {"^sbtnHide.*Zeros$|IgnoreZero", "view-hidden"},
            {"^tbiCopy", "edit-copy"},
            {"Comments?$", "edit-comment"},
            {"Export", "document-export"},
            {"Preview", "document-print-preview"},
            {"Print", "document-print"},
            {"ZoomIn$", "zoom-in"},
            {"ZoomOut$", "zoom-out"},
            {"ZoomToFit$|ZoomFit$", "zoom-select-fit"},
            {"CrossCursor$", "crosshairs"},
            {"ShowLegend$", "view-list-details"},
            {"LegendPosition$", "view-grid"},
            {"^tbiDisplayPower\\d$", "office-chart-line"},
            {"^tbiDisplayEnergy(\\d|HourlyTotal)$", "office-chart-bar"},
            {"Unbalance$", "office-chart-line-percentage"},
            {"SeriesOrder$", "view-sort"},
            {"3DGraph$", "office-chart-area"},
            {"Marker\\d?$", "flag"},
            {"Average$", "office-chart-line-percentage"},
            {"Tolerance$", "kt-speed-limits"},
        };
        std::vector<std::pair<QRegularExpression, QString>> list;
        // Compiling the expressions here, inside the static initialiser, means each is built once
        // and not at every lookup.
        for (const auto& [pattern, icon] : patterns)
            list.emplace_back(QRegularExpression(QLatin1String(pattern)), QLatin1String(icon));
        return list;
    }();
    return rules;
}

QPixmap renderSvg(QSvgRenderer& renderer, int size)
{
    // A new pixmap holds undefined pixels, so it is cleared to transparent before drawing;
    // otherwise the parts the SVG leaves open would show garbage. The picture is fitted to the
    // whole square.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

// Parses the SVG once and draws it at five sizes, so that toolbars, menus and larger views each
// find a sharp pixmap near the size they ask for. An SVG that cannot be read gives a null icon,
// which callers can test with isNull().
QIcon iconFromSvg(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (const int size : {16, 22, 32, 44, 64})
        icon.addPixmap(renderSvg(renderer, size));
    return icon;
}

// Holds an entry only for a cursor whose picture loaded. Being a function static, the map is first
// created when a cursor is asked for or loaded, not during program start-up before the application
// object exists.
std::map<int, QCursor>& loadedCursors()
{
    static std::map<int, QCursor> cursors;
    return cursors;
}

// Records that loading was attempted, not that it succeeded: after a failure ScreenCursor() uses
// its fallbacks instead of reading the resources again at each call.
bool g_cursorsTried = false;

} // namespace

// A name without a resource is cached too, as a null icon, so its file is looked for only once.
// The cache has no lock and the icons hold pixmaps, so call this from the GUI thread.
QIcon CommandIcon(const QString& name)
{
    initIconResources();
    static QHash<QString, QIcon> cache;
    const auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    const QString path = QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
    const QIcon icon = QFile::exists(path) ? iconFromSvg(path) : QIcon();
    cache.insert(name, icon);
    return icon;
}

QIcon ProgramIcon()
{
    initIconResources();
    // Drawn at the first call and shared afterwards; the registration above has to come before
    // this initialiser, or the null icon would be kept for good.
    static const QIcon icon = iconFromSvg(QStringLiteral(":/program/quorvane.svg"));
    return icon;
}

// Goes from the most specific name to the least: window and object, object alone, then the
// patterns. "tbiGraphMarker1" is in the table and gets flag-blue, though the pattern for markers
// would give flag; "tbiGraphMarker3" is not, and gets flag. "Button1" finds a picture in
// frmCopyright only. An empty result means that the command has no picture.
QString CommandIconName(const QString& objectName, const QString& windowName)
{
    if (objectName.isEmpty())
        return {};
    if (!windowName.isEmpty()) {
        const QString inWindow = iconsByObjectName().value(windowName + QLatin1Char('.') + objectName);
        if (!inWindow.isEmpty())
            return inWindow;
    }
    const QString byName = iconsByObjectName().value(objectName);
    if (!byName.isEmpty())
        return byName;
    for (const auto& [rule, icon] : iconsByNamePattern()) {
        if (rule.match(objectName).hasMatch())
            return icon;
    }
    return {};
}

// Gathers the icon names of the table and the patterns, each once, in no fixed order since the
// table is a hash. The names in standardButtonIcon are not collected, but all six also occur in
// the table or the patterns; a new one used only there would be absent from this list.
QStringList CommandIconNames()
{
    QStringList names = iconsByObjectName().values();
    for (const auto& rule : iconsByNamePattern())
        names << rule.second;
    names.removeDuplicates();
    return names;
}

namespace {

// The standard buttons of a button box have no object name: their role names them.
QString standardButtonIcon(const QAbstractButton* button)
{
    // A button outside a button box has no such parent and falls to the default branch, as does a
    // standard button not listed, such as Reset. The empty result sends the caller on to the
    // object name. The const_cast is there because standardButton() takes a non-const pointer; it
    // only looks the button up.
    const auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget());
    switch (box ? box->standardButton(const_cast<QAbstractButton*>(button)) : QDialogButtonBox::NoButton) {
    case QDialogButtonBox::Ok:
    case QDialogButtonBox::Yes:
    case QDialogButtonBox::Apply:
        return QStringLiteral("dialog-ok");
    case QDialogButtonBox::Cancel:
    case QDialogButtonBox::No:
    case QDialogButtonBox::Abort:
        return QStringLiteral("dialog-cancel");
    case QDialogButtonBox::Close:
        return QStringLiteral("document-close");
    case QDialogButtonBox::Help:
        return QStringLiteral("help-contents");
    case QDialogButtonBox::Save:
        return QStringLiteral("document-save");
    case QDialogButtonBox::Open:
        return QStringLiteral("document-open");
    default:
        return {};
    }
}

// A menu's title: in the menu bar it shows its words alone; a submenu is named by its menu.
bool isMenuBarTitle(const QAction* action)
{
    // One menu bar among the places showing the action is enough, even if the action also appears
    // elsewhere.
    const QObjectList owners = action->associatedObjects();
    return std::any_of(owners.begin(), owners.end(), [](QObject* o) { return qobject_cast<QMenuBar*>(o); });
}

// The action that opens a submenu often has no name of its own, so the menu's name stands in: a
// menu called "tbsReports" gives its action office-report. An action with neither gives an empty
// name and so no picture.
QString actionObjectName(const QAction* action)
{
    if (!action->objectName().isEmpty() || !action->menu())
        return action->objectName();
    return action->menu()->objectName();
}

// Climbs from the object itself to the nearest widget that is a window of its own. An MDI
// subwindow does not count as one, so its contents get the name of the window around it; a QMenu
// does, so an action owned by a menu gets the menu's name. Keys of the form "window.object" have
// to be written with that in mind.
QString windowNameOf(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow())
            return w->objectName();
    }
    return {};
}

} // namespace

// Fills in missing pictures only, so it can run at every show without replacing one set by the
// form or by an earlier run. Actions come before buttons because a tool button with a default
// action takes its picture from that action.
void ApplyCommandIcons(QWidget* root)
{
    if (!root)
        return;
    QList<QAction*> actions = root->findChildren<QAction*>();
    // findChildren() finds the actions owned below root; this adds those attached to root but
    // owned elsewhere. An action in both lists does no harm: once it has an icon, the second pass
    // skips it.
    actions += root->actions();
    for (QAction* action : std::as_const(actions)) {
        if (action->isSeparator() || !action->icon().isNull() || isMenuBarTitle(action))
            continue;
        // A toolbar's own show-or-hide switch is no command of the window.
        if (auto* bar = qobject_cast<QToolBar*>(action->parent()); bar && bar->toggleViewAction() == action)
            continue;
        const QString name = CommandIconName(actionObjectName(action), windowNameOf(action));
        if (!name.isEmpty())
            action->setIcon(CommandIcon(name));
    }
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        // Tool buttons show their action's picture (those put on a toolbar as widgets have none and
        // are named themselves); check boxes and radio buttons keep none.
        const auto* tool = qobject_cast<QToolButton*>(button);
        if (!button->icon().isNull() || !(button->inherits("QPushButton") || (tool && !tool->defaultAction())))
            continue;
        // The role in a button box goes before the object name, which serves as the fallback for
        // every other button.
        QString name = standardButtonIcon(button);
        if (name.isEmpty())
            name = CommandIconName(button->objectName(), windowNameOf(button));
        if (!name.isEmpty())
            button->setIcon(CommandIcon(name));
    }
    // Captions under the pictures, or the pictures alone where the row is too narrow.
    for (QToolBar* toolbar : root->findChildren<QToolBar*>())
        ToolbarFit::watch(toolbar);
}

// The filter sees the show event before the widget does, so the pictures are in place by the first
// painting. The type check makes the static_cast valid, and MDI subwindows are tested separately
// because isWindow() is false for them. The event is passed on, not consumed. Buttons added after
// a show get pictures at the next one.
bool CommandIconFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget))
            ApplyCommandIcons(widget);
    }
    return QObject::eventFilter(watched, event);
}

// Returns true only if all three pictures loaded. One that fails does not stop the rest: those
// that loaded are used, and ScreenCursor() replaces the missing one. Calling it again draws the
// cursors anew.
bool LoadScreenCursors()
{
    initIconResources();
    g_cursorsTried = true;
    struct Entry {
        int id;
        const char* name;
        int hotX, hotY;  // in the 32 x 32 picture
    };
    const Entry entries[] = {{ScreenCursors::ZoomIn, "ZOOMIN", 12, 12},
                             {ScreenCursors::ZoomOut, "ZOOMOUT", 12, 12},
                             {ScreenCursors::Hand, "HANDCUR", 16, 16}};
    bool all = true;
    for (const Entry& e : entries) {
        QSvgRenderer renderer(QStringLiteral(":/program/cursors/%1.svg").arg(QLatin1String(e.name)));
        if (!renderer.isValid()) {
            all = false;
            continue;
        }
        // The hot spot counts in pixels of this pixmap, so the size 32 and the hot spots in the
        // table have to change together: at 64 pixels, the hand's centre would be 32, 32 and no
        // longer 16, 16.
        loadedCursors()[e.id] = QCursor(renderSvg(renderer, 32), e.hotX, e.hotY);
    }
    return all;
}

// Loads the cursors at the first request unless LoadScreenCursors() has already run. An id without
// a picture gets a system cursor: the open hand for Hand, the cross for both zoom cursors and for
// any unknown id. Using find() keeps such requests from adding empty entries to the map.
QCursor ScreenCursor(int id)
{
    if (!g_cursorsTried)
        LoadScreenCursors();
    const auto it = loadedCursors().find(id);
    if (it != loadedCursors().end())
        return it->second;
    return QCursor(id == ScreenCursors::Hand ? Qt::OpenHandCursor : Qt::CrossCursor);
}
