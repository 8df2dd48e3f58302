/*
 * Shows the calibration register as a sortable grid and carries edits, text export and the printed
 * report from it. Rows are built from Register.ItemList, and a hidden index cell leads from a row
 * back to its item, so sorting moves rows without touching the register. Add, Update and Erase
 * change a copy of the list and hand it to commitItems, which refills the grid once the register
 * has taken it. The constructor loads the register, and the first show sets the headings and fills
 * the grid. After that, activation, deactivation and closing switch the main window's commands and
 * re-arm its alarm.
 */
#include "database/ui/CalibrationManagerWindow.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "database/ui/CalibrationItemDialog.h"
#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"
#include "reports/CalibrationManagerReport.h"
#include "reports/ReportSettings.h"
#include "viewer/ValueTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The window that openInstance() hands out. The constructor sets it; closing and destruction clear
// it only while it still points at the window that is going, so a newer window is not forgotten.
TfrmCalibrationManager* g_instance = nullptr;

// Headings in grid order. They must stay in step with the first VisibleColumns cells that rowTexts
// builds. They are kept untranslated here and go through Translate when FormShow sets them.
const char* const kHeadings[TfrmCalibrationManager::VisibleColumns] = {
    TEXT_NOOP("Serial No"),    TEXT_NOOP("Model No"),     TEXT_NOOP("Frequency"),    TEXT_NOOP("Next Calibration Date"), TEXT_NOOP("Last Calibration Date"),
    TEXT_NOOP("Alarm"),        TEXT_NOOP("Nominal 1"),    TEXT_NOOP("Nominal 2"),    TEXT_NOOP("Cal. Value 1"),          TEXT_NOOP("Cal. Value 2"),
    TEXT_NOOP("Cal. Value 3"), TEXT_NOOP("Cal. Value 4"), TEXT_NOOP("Cal. Value 5"), TEXT_NOOP("Cal. Value 6"),          TEXT_NOOP("Notes")};

// The context's clock comes first, with the system clock as fallback, so the red rows and the
// report's overdue mark are judged by the same time.
double now()
{
    AppContext& context = AppContext::current();
    return context.clock ? context.clock->now() : AppContext::systemClock().now();
}

// Draws the text of an overdue logger's row in red; the overdue state is taken afresh at every
// paint, so a row turns red at midnight without a refill.
class OverdueDelegate final : public QStyledItemDelegate {
public:
    OverdueDelegate(TfrmCalibrationManager* window) : QStyledItemDelegate(window), m_window(window) {}

protected:
    // Hidden columns are left alone, and a row that leads to no item keeps its normal colours. The
    // result is also stored in the item's Overdue field, which is therefore only as fresh as the
    // row's last paint.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() >= TfrmCalibrationManager::VisibleColumns)
            return;
        // Model rows count from 0 and itemOfRow counts from 1, hence the added one.
        TCalibrationItem* item = m_window->itemOfRow(index.row() + 1);
        if (!item)
            return;
        item->Overdue = now() > item->NextCalibrationDate;
        if (item->Overdue) {
            // Both palette roles are set because a selected row is drawn with HighlightedText;
            // with Text alone an overdue row would lose its red when selected.
            option->palette.setColor(QPalette::Text, Qt::red);
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }

private:
    TfrmCalibrationManager* m_window;
};

// Builds the ColumnCount cells of one row, in column order: eight fields, six calibration values
// and the notes make the 15 visible ones, then come the hidden index, next date and last date at
// columns 15, 16 and 17. Adding or moving a cell means changing kHeadings and the column constants
// with it.
QStringList rowTexts(const TCalibrationItem& item, int index)
{
    QStringList cells{item.SerialNo,
                      item.ModelText,
                      item.FrequencyText,
                      ShortDateText(item.NextCalibrationDate),
                      ShortDateText(item.LastCalibrationDate),
                      Translate(item.CalibrationAlarm ? TEXT_NOOP("On") : TEXT_NOOP("Off")),
                      item.NominalValue1,
                      item.NominalValue2};
    for (const QString* value : {&item.CalValue1, &item.CalValue2, &item.CalValue3, &item.CalValue4,
                                 &item.CalValue5, &item.CalValue6})
        cells << *value;
    // The dates are repeated as plain numbers because the short date texts do not sort by time.
    // Seventeen significant digits bring a double back unchanged when ApplySortOrder reads it
    // again.
    cells << item.Notes << QString::number(index) << QString::number(item.NextCalibrationDate, 'g', 17)
          << QString::number(item.LastCalibrationDate, 'g', 17);
    return cells;
}

}  // namespace

// Made on the first call and reused, so what one run puts in stays until fillReport replaces it
// for the next.
TfrmCalibrationManagerReport& TfrmCalibrationManager::ReportForm()
{
    // One report form for the program's life, as every report form is.
    static TfrmCalibrationManagerReport* form = new TfrmCalibrationManagerReport;
    return *form;
}

// Builds the toolbar and an empty grid and loads the register. No row is made here; that waits for
// FormShow, when the window first appears.
TfrmCalibrationManager::TfrmCalibrationManager(TMainWindowHub* main, QWidget* parent)
    : QWidget(parent), m_main(main)
{
    g_instance = this;
    setObjectName(QStringLiteral("frmCalibrationManager"));
    setWindowTitle(Translate("Calibration Manager"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbiAdd = toolbar->addAction(Translate("Add"));
    tbiAdd->setObjectName(QStringLiteral("tbiAdd"));
    tbiEdit = toolbar->addAction(Translate("Update"));
    tbiEdit->setObjectName(QStringLiteral("tbiEdit"));
    TBItem1 = toolbar->addAction(Translate("Erase"));
    TBItem1->setObjectName(QStringLiteral("TBItem1"));
    auto* sortMenu = new QMenu(this);
    auto* sortGroup = new QActionGroup(this);
    // Makes one checkable sort entry. The shared action group keeps a single entry checked, and
    // the check has already moved when triggered fires, so ApplySortOrder can read the new choice
    // from the actions.
    auto sortItem = [&](const char* name, const char* text) {
        QAction* action = sortMenu->addAction(Translate(text));
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        sortGroup->addAction(action);
        connect(action, &QAction::triggered, this, &TfrmCalibrationManager::ApplySortOrder);
        return action;
    };
    tbiSortSerialNo = sortItem("tbiSortSerialNo", TEXT_NOOP("&Serial No"));
    tbiSortNextCalibrationDate = sortItem("tbiSortNextCalibrationDate", TEXT_NOOP("&Next Calibration Date"));
    tbiSortLastCalibrationDate = sortItem("tbiSortLastCalibrationDate", TEXT_NOOP("&Last Calibration Date"));
    // Setting the check from code does not emit triggered, so ApplySortOrder is not run here,
    // where the grid does not exist yet.
    tbiSortSerialNo->setChecked(true);
    auto* sortButton = new QToolButton(toolbar);
    sortButton->setText(Translate("Sort By"));
    sortButton->setMenu(sortMenu);
    sortButton->setPopupMode(QToolButton::InstantPopup);
    toolbar->addWidget(sortButton);
    connect(tbiAdd, &QAction::triggered, this, &TfrmCalibrationManager::tbiAddClick);
    connect(tbiEdit, &QAction::triggered, this, &TfrmCalibrationManager::tbiEditClick);
    connect(TBItem1, &QAction::triggered, this, &TfrmCalibrationManager::TBItem1Click);
    layout->addWidget(toolbar);

    sgrdCalibration = new QTableWidget(0, ColumnCount, this);
    sgrdCalibration->setObjectName(QStringLiteral("sgrdCalibration"));
    sgrdCalibration->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgrdCalibration->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrdCalibration->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdCalibration->verticalHeader()->hide();
    sgrdCalibration->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgrdCalibration->setItemDelegate(new OverdueDelegate(this));
    // Hidden columns still hold their cells, so the index and the numeric dates remain readable
    // through item().
    for (int column = VisibleColumns; column < ColumnCount; ++column)
        sgrdCalibration->setColumnHidden(column, true);
    connect(sgrdCalibration, &QTableWidget::cellDoubleClicked, this, [this] { tbiEditClick(); });
    layout->addWidget(sgrdCalibration);

    Register.Load();
}

TfrmCalibrationManager::~TfrmCalibrationManager()
{
    // Closing writes a register that was read whole and differs from the file (the demonstration
    // items, an older form); one that was not read whole is left as it is unless an edit has saved
    // it already, so no entry leaves it unasked.
    if (!Register.loadFailed() && Register.ItemsChanged())
        Register.SaveItems();
    if (g_instance == this)
        g_instance = nullptr;
}

// Gives null before a window is made and after it has gone. With a main window the pointer is
// cleared on closing, which may come before the object is destroyed.
TfrmCalibrationManager* TfrmCalibrationManager::openInstance()
{
    return g_instance;
}

// Runs at each show, but FormShow is called on the first one alone, so hiding and showing again
// does not reset headings and widths. The parent is checked each time until it proves to be an MDI
// subwindow.
void TfrmCalibrationManager::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    watchSubWindow();
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Connects once to the MDI subwindow holding this widget. Without such a parent it does nothing,
// and a later show tries again.
void TfrmCalibrationManager::watchSubWindow()
{
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (m_watching || !window)
        return;
    m_watching = true;
    // The signal also comes for changes such as maximizing. Comparing with m_active lets through
    // only a real gain or loss of activation: going from active to active and maximized calls
    // neither method.
    connect(window, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates state) {
                const bool active = state.testFlag(Qt::WindowActive);
                if (m_closed)
                    return;
                if (active && !m_active)
                    FormActivate();
                else if (!active && m_active)
                    FormDeactivate();
            });
}

void TfrmCalibrationManager::FormShow()
{
    if (m_main) {
        m_main->EnableFileCommands(false);
        m_main->ConfigureReportsForCalibrationManager();
    }
    const QFontMetrics metrics = sgrdCalibration->horizontalHeader()->fontMetrics();
    QStringList headings;
    for (const char* heading : kHeadings)
        headings << Translate(heading);
    // Three empty headings for the hidden columns bring the list from 15 to ColumnCount.
    headings << QString() << QString() << QString();
    sgrdCalibration->setHorizontalHeaderLabels(headings);
    // The heading widths are the minimum. FillGrid only widens columns, so it has to run after
    // this loop or its wider values would be overwritten.
    for (int column = 0; column < VisibleColumns; ++column)
        sgrdCalibration->setColumnWidth(column, metrics.horizontalAdvance(headings[column] + QStringLiteral("    ")));
    FillGrid();
}

// The active flag is set before the check for a main window, so the state stays right for
// watchSubWindow even when there are no commands to switch.
void TfrmCalibrationManager::FormActivate()
{
    m_active = true;
    if (!m_main)
        return;
    m_main->ConfigureReportsForCalibrationManager();
    m_main->EnableExportCommands(true);
    m_main->SetCalibrationButtonNormal();
    m_main->ShowFileInformation(false, nullptr);
}

void TfrmCalibrationManager::FormDeactivate()
{
    m_active = false;
    // A window that is going has given its commands up already.
    if (!m_main || m_closed)
        return;
    m_main->ConfigureReportsForCalibrationManager();
    m_main->EnableExportCommands(true);
    // Leaving the window re-arms the alarm for what the user may have changed here.
    m_main->SetCalibrationAlarm();
    m_main->ShowFileInformation(false, nullptr);
}

void TfrmCalibrationManager::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The window is going: the deactivation that follows must not switch its commands on again.
    m_closed = true;
    if (!m_main)
        return;
    m_main->DisableReports();
    m_main->EnableExportCommands(false);
    // From here openInstance() no longer offers this window, although the object may live on until
    // it is deleted.
    if (g_instance == this)
        g_instance = nullptr;
    m_main->SetCalibrationAlarm();
}

// Reads the list position from the row's hidden cell rather than using the row number, since
// sorting and skipped empty entries make the two differ. With a list of A, an empty entry and C,
// the second unsorted row holds index 2 and gives C. Row 0, which callers pass when nothing is
// selected (currentRow() of -1 plus one), gives null.
TCalibrationItem* TfrmCalibrationManager::itemOfRow(int row) const
{
    if (row < 1 || row > sgrdCalibration->rowCount())
        return nullptr;
    const QTableWidgetItem* cell = sgrdCalibration->item(row - 1, IndexColumn);
    bool ok = false;
    const int index = cell ? cell->text().toInt(&ok) : -1;
    if (!ok || index < 0 || index >= static_cast<int>(Register.ItemList.size()))
        return nullptr;
    return Register.ItemList[static_cast<size_t>(index)].get();
}

int TfrmCalibrationManager::itemRowCount() const
{
    return sgrdCalibration->rowCount();
}

// Rebuilds the grid from the register in list order, then sorts it. Clearing the rows first
// deletes the old cells, so no cell pointer may be kept across a call.
void TfrmCalibrationManager::FillGrid()
{
    sgrdCalibration->setRowCount(0);
    const QFontMetrics metrics = sgrdCalibration->fontMetrics();
    for (size_t i = 0; i < Register.ItemList.size(); ++i) {
        const TCalibrationItem* item = Register.ItemList[i].get();
        // An empty entry gets no row, but i still counts it, so the stored index remains the true
        // list position.
        if (!item)
            continue;
        const int row = sgrdCalibration->rowCount();
        sgrdCalibration->insertRow(row);
        const QStringList cells = rowTexts(*item, static_cast<int>(i));
        for (int column = 0; column < ColumnCount; ++column) {
            sgrdCalibration->setItem(row, column, new QTableWidgetItem(cells[column]));
            if (column < VisibleColumns) {
                const int wanted = metrics.horizontalAdvance(cells[column] + QStringLiteral("    "));
                // Columns grow to the widest text plus four spaces and are not narrowed again when
                // long entries go.
                if (sgrdCalibration->columnWidth(column) < wanted)
                    sgrdCalibration->setColumnWidth(column, wanted);
            }
        }
    }
    ApplySortOrder();
}

// Sorts whole rows, hidden cells included, so each row keeps its own index and itemOfRow still
// finds the right item afterwards.
void TfrmCalibrationManager::ApplySortOrder()
{
    const int rows = sgrdCalibration->rowCount();
    if (rows == 0)
        return;
    int column = 0;
    // One entry of the group is checked, so when it is neither the serial number nor the last
    // date, it is the next date.
    if (!tbiSortSerialNo->isChecked())
        column = tbiSortLastCalibrationDate->isChecked() ? LastDateColumn : NextDateColumn;
    std::vector<QList<QTableWidgetItem*>> taken;
    for (int row = 0; row < rows; ++row) {
        QList<QTableWidgetItem*> cells;
        // takeItem passes ownership of the cell to this function, and setItem below gives it back
        // to the table. A return between the two loops would leak the cells and leave the rows
        // blank.
        for (int c = 0; c < ColumnCount; ++c)
            cells << sgrdCalibration->takeItem(row, c);
        taken.push_back(cells);
    }
    // Serial numbers compare as text, so "10" comes before "9"; dates compare as numbers, earliest
    // first. The stable sort keeps rows with equal keys in the order they had, which is list order
    // right after FillGrid and the displayed order after a menu choice.
    std::stable_sort(taken.begin(), taken.end(), [column](const auto& a, const auto& b) {
        if (column == 0)
            return a[0]->text() < b[0]->text();
        return a[column]->text().toDouble() < b[column]->text().toDouble();
    });
    for (int row = 0; row < rows; ++row)
        for (int c = 0; c < ColumnCount; ++c)
            sgrdCalibration->setItem(row, c, taken[static_cast<size_t>(row)][c]);
}

bool TfrmCalibrationManager::AddOrUpdateItem(const QString& SerialNo, const QString& ModelName, int LoggerType,
                                             int PlugType, int Frequency, const QString& Notes, bool CalibrationAlarm,
                                             double LastCalibrationDate, double NextCalibrationDate,
                                             const QString& NominalValue1, const QString& NominalValue2,
                                             const QString& CalValue1, const QString& CalValue2,
                                             const QString& CalValue3, const QString& CalValue4,
                                             const QString& CalValue5, const QString& CalValue6)
{
    if (!Register.AddOrUpdateItem(SerialNo, ModelName, LoggerType, PlugType, Frequency, Notes, CalibrationAlarm,
                                  LastCalibrationDate, NextCalibrationDate, NominalValue1, NominalValue2, CalValue1,
                                  CalValue2, CalValue3, CalValue4, CalValue5, CalValue6))
        return false;
    FillGrid();
    return true;
}

// Takes the list by value so that callers can move their edited copy in. When the register refuses
// it, the grid is not refilled and keeps what it showed.
bool TfrmCalibrationManager::commitItems(TCalibrationItemList changed)
{
    if (!Register.CommitItems(std::move(changed)))
        return false;
    FillGrid();
    return true;
}

// Puts the new entry at the end of a copy of the list. Its place in the grid then comes from the
// current sort order.
void TfrmCalibrationManager::tbiAddClick()
{
    TfrmCalibrationItem dialog(this);
    // The entry is stored before the dialog closes: a refused save leaves it open with what was typed.
    dialog.SaveRequested = [this](const TCalibrationItem& entry) {
        TCalibrationItemList changed = TCalibrationRegister::CopyItems(Register.ItemList);
        changed.push_back(std::make_unique<TCalibrationItem>(entry));
        return commitItems(std::move(changed));
    };
    dialog.Execute(true);
}

// Serves both the Update command and a double click. Without a selected row it does nothing.
void TfrmCalibrationManager::tbiEditClick()
{
    TCalibrationItem* item = itemOfRow(sgrdCalibration->currentRow() + 1);
    if (!item)
        return;
    TfrmCalibrationItem dialog(this);
    dialog.Item = item;
    dialog.SaveRequested = [this, item](const TCalibrationItem& entry) {
        // The position is looked up by the item's address when saving, not taken from the grid
        // row, which depends on the sort order.
        const int index = Register.indexOf(item);
        if (index < 0)
            return true;
        // The index was found in the original list, so this relies on the copy keeping the same
        // positions, empty entries included.
        TCalibrationItemList changed = TCalibrationRegister::CopyItems(Register.ItemList);
        *changed[static_cast<size_t>(index)] = entry;
        return commitItems(std::move(changed));
    };
    dialog.Execute(false);
}

void TfrmCalibrationManager::TBItem1Click()
{
    TCalibrationItem* item = itemOfRow(sgrdCalibration->currentRow() + 1);
    if (!item)
        return;
    if (MessageDlgEx(Translate("Are you sure you want to delete the selected record?"), MsgIcon::Question,
                     MsgButtons::YesNo, this)
        == MsgResult::No)
        return;
    TCalibrationItemList changed = TCalibrationRegister::CopyItems(Register.ItemList);
    changed.erase(changed.begin() + Register.indexOf(item));
    commitItems(std::move(changed));
}

// Writes the visible columns as tab-separated lines, headings first, in the order and language the
// grid shows. Cells are read directly, so rows count from 0 here, unlike in itemOfRow.
void TfrmCalibrationManager::ExportToText(const QString& fileName)
{
    if (itemRowCount() == 0) {
        MessageDlgEx(Translate("Sorry, cannot export the information without first adding Loggers."),
                     MsgIcon::Error, MsgButtons::OK, this);
        return;
    }
    QByteArray bytes;
    // Joins the cells with tabs, converts the line to the code page and ends it with CR LF: cells
    // A and B become A, tab, B, CR, LF.
    auto addLine = [&bytes](const QStringList& cells) { bytes += CodePage::fromUnicode(cells.join(QLatin1Char('\t'))) + "\r\n"; };
    QStringList headings;
    for (int column = 0; column < VisibleColumns; ++column)
        headings << sgrdCalibration->horizontalHeaderItem(column)->text();
    addLine(headings);
    for (int row = 0; row < itemRowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < VisibleColumns; ++column)
            cells << sgrdCalibration->item(row, column)->text();
        addLine(cells);
    }
    QString error;
    // The whole text is built before the file is touched, and the reason for a failed write comes
    // back in error for the message.
    if (!SharedFile::write(fileName, bytes, error)) {
        MessageDlgEx(Translate("The export file could not be written.") + QStringLiteral("\r\n") + error,
                     MsgIcon::Error, MsgButtons::OK, this);
        return;
    }
    ShowMessageDlg(Translate("The Export has been completed."), this);
}

// Replaces the rows left by the previous run and walks the grid from row 1, so the report follows
// the displayed order.
void TfrmCalibrationManager::fillReport(TfrmCalibrationManagerReport& report) const
{
    report.Rows.clear();
    for (int row = 1; row <= itemRowCount(); ++row) {
        const TCalibrationItem* item = itemOfRow(row);
        if (!item)
            continue;
        // Overdue is worked out anew instead of read from the item, because the delegate updates
        // that field only for rows it has painted.
        report.Rows.push_back({item->SerialNo, item->ModelText, item->FrequencyText,
                               ShortDateText(item->NextCalibrationDate), ShortDateText(item->LastCalibrationDate),
                               Translate(item->CalibrationAlarm ? TEXT_NOOP("On") : TEXT_NOOP("Off")),
                               item->Notes, now() > item->NextCalibrationDate});
    }
    report.VersionLabel = QStringLiteral("2009 v5.2.0 Build 0219");
    report.TitleLabel = Translate("Quorvane Calibration Manager Report");
    report.ReportTitle = report.TitleLabel;
    const TSystemSettings* settings = AppContext::current().settings;
    // Without settings, -1 is passed in place of a stored paper size.
    report.Paper = PaperFromSetting(settings ? settings->PaperSize : -1);
}

// An empty grid gives a message and no report. Otherwise the shared form is refilled on each run,
// so edits and a new sort order since the last one are included.
void TfrmCalibrationManager::PrintReport(bool preview)
{
    if (itemRowCount() == 0) {
        ShowMessageDlg(Translate("You must enter information before you can Print or Preview the "
                                                "Calibration Manager Report."),
                       this);
        return;
    }
    try {
        TfrmCalibrationManagerReport& report = ReportForm();
        fillReport(report);
        report.printer().reset();
        if (preview) {
            report.previewModal();
            QCoreApplication::processEvents();
        } else {
            report.print();
        }
    } catch (...) {
    }
}
