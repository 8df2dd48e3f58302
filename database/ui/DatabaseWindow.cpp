/*
 * Shows the database list in four tabbed grids and carries out what the user does to a record.
 * Model holds the rows behind the grids, and rowsOf() turns a selected row into an index in the
 * database list. Edits and erasures are made on a copy of that list; only when CommitDatabase()
 * takes it are Model and then the grids rebuilt. Grid rows are counted from 1 with 0 for nothing
 * selected, while Qt rows and record indexes count from 0. The hub, which may be null, is told
 * when the window comes and goes.
 */
#include "database/ui/DatabaseWindow.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/DatabaseState.h"
#include "database/ui/DatabaseDetailsDialog.h"
#include "database/ui/DatabaseGrid.h"
#include "database/ui/DatabasePrintDialog.h"
#include "reports/DatabaseSummaryReport.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

std::function<int(QDialog&)> TFormDB::ModalRunner;

namespace {

QString tr_(const char* text) { return Translate(text); }

// The context's clock wins over the system clock when one is set. The grids and the details dialog
// both take the time from here, so they judge a record overdue by the same clock.
double nowDays()
{
    const AppContext& ctx = AppContext::current();
    return ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}

} // namespace

TFormDB::TFormDB(TMainWindowHub* hub, QWidget* parent) : QWidget(parent), m_hub(hub)
{
    setObjectName(QStringLiteral("FormDB"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    tbDBList = new QToolBar(tr_("Database List"), this);
    tbDBList->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The callers mark caption and hint with TEXT_NOOP, which leaves them as plain literals; the
    // translation is done here, once for each action.
    auto item = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        QAction* a = tbDBList->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tr_(hint));
        return a;
    };
    tbiDBDetails = item("tbiDBDetails", TEXT_NOOP("&Details"), TEXT_NOOP("Display details for the selected database record."),
                        QStyle::SP_FileDialogDetailedView);
    tbiDBSearch = item("tbiDBSearch", TEXT_NOOP("&Search"), TEXT_NOOP("Search for a database record."), QStyle::SP_FileDialogContentsView);
    tbiDBErase = item("tbiDBErase", TEXT_NOOP("&Erase"), TEXT_NOOP("Erase the currently selected database record."), QStyle::SP_TrashIcon);
    connect(tbiDBDetails, &QAction::triggered, this, &TFormDB::Details1Click);
    connect(tbiDBSearch, &QAction::triggered, this, &TFormDB::SpeedSearchClick);
    connect(tbiDBErase, &QAction::triggered, this, &TFormDB::Delete1Click);
    top->addWidget(tbDBList, 1);
    auto* countBox = new QFrame(this);
    countBox->setFrameShape(QFrame::StyledPanel);
    countBox->setToolTip(tr_("Database Records"));
    lblDBRecordCount = new QLabel(countBox);
    lblDBRecordCount->setObjectName(QStringLiteral("lblDBRecordCount"));
    (new QHBoxLayout(countBox))->addWidget(lblDBRecordCount);
    top->addWidget(countBox);
    layout->addLayout(top);

    tbpDBPopup = new QMenu(this);
    tbpDBPopup->addActions({tbiDBDetails, tbiDBSearch, tbiDBErase});

    pgcDB = new QTabWidget(this);
    pgcDB->setObjectName(QStringLiteral("pgcDB"));
    SGList = new DatabaseGrid(Model.History, true, pgcDB, "SGList");
    sgrdVL = new DatabaseGrid(Model.Logger, true, pgcDB, "sgrdVL");
    // The In list has no colouring.
    sgrdVLIn = new DatabaseGrid(Model.In, false, pgcDB, "sgrdVLIn");
    sgrdVLOut = new DatabaseGrid(Model.Out, true, pgcDB, "sgrdVLOut");
    // The order must match the tabs added below and the page numbers Model.grid() takes, since
    // activeGrid() and rowsOf() go from one to the other by position alone.
    m_grids = {SGList, sgrdVL, sgrdVLIn, sgrdVLOut};
    pgcDB->addTab(SGList, tr_("History"));
    pgcDB->addTab(sgrdVL, tr_("Logger"));
    pgcDB->addTab(sgrdVLIn, tr_("In"));
    pgcDB->addTab(sgrdVLOut, tr_("Out"));
    sgrdVLOut->setToolTip(tr_("Right click for operations"));
    layout->addWidget(pgcDB);
    for (DatabaseGrid* grid : m_grids) {
        // A Qt row counts from 0 and detailsOfRow() from 1, so a double click on the top line, row
        // 0, asks for row 1.
        connect(grid, &QAbstractItemView::doubleClicked, this,
                [this, grid](const QModelIndex& at) { detailsOfRow(grid, at.row() + 1); });
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { tbpDBPopup->popup(grid->viewport()->mapToGlobal(at)); });
    }
    // Only the History grid is watched, so Enter and Backspace get their special meaning in
    // eventFilter() on that tab alone.
    SGList->installEventFilter(this);
    // QTabWidget reports a change of page as soon as its first tab is added. Connecting after the
    // tabs are in keeps pgcMainChange() out of the construction.
    connect(pgcDB, &QTabWidget::currentChanged, this, &TFormDB::pgcMainChange);

    FindDialog = new QDialog(this);
    FindDialog->setObjectName(QStringLiteral("FindDialog"));
    FindDialog->setWindowTitle(tr_("Find"));
    auto* findLayout = new QHBoxLayout(FindDialog);
    findLayout->addWidget(new QLabel(tr_("Find what:"), FindDialog));
    FindText = new QLineEdit(FindDialog);
    FindText->setObjectName(QStringLiteral("FindText"));
    findLayout->addWidget(FindText);
    auto* findNext = new QPushButton(tr_("Find Next"), FindDialog);
    findNext->setObjectName(QStringLiteral("btnFindNext"));
    findNext->setDefault(true);
    auto* cancel = new QPushButton(tr_("Cancel"), FindDialog);
    findLayout->addWidget(findNext);
    findLayout->addWidget(cancel);
    connect(findNext, &QPushButton::clicked, this, &TFormDB::FindDialogFind);
    connect(cancel, &QPushButton::clicked, FindDialog, &QDialog::close);

    resize(900, 420);
    // The first filling also sets the window title and the record count, so the label and all four
    // grids must exist by now.
    RefreshGrids();
    pgcDB->setCurrentIndex(0);
}

TFormDB::~TFormDB()
{
    // The grids read the model's rows until they are gone; the model goes before QWidget's
    // destructor would free them.
    for (DatabaseGrid* grid : m_grids)
        delete grid;
}

DatabaseState* TFormDB::database() const
{
    return AppContext::current().database;
}

int TFormDB::runModal(QDialog& dialog)
{
    return ModalRunner ? ModalRunner(dialog) : dialog.exec();
}

void TFormDB::RefreshGrids()
{
    setWindowTitle(tr_("Database - ") + AppContext::current().DBLocation);
    // An empty list that lives on between calls stands in when there is no database. As both
    // branches below are then const lists, the choice passes a reference and copies no records.
    static const QList<TDBRec> none;
    const DatabaseState* db = database();
    Model.RefreshGrids(db ? db->DatabaseList : none, nowDays());
    gridsRebuilt();
}

// Has to follow each change to Model's rows: the grids are told of the new rows, and the count is
// worked out again for the tab in front.
void TFormDB::gridsRebuilt()
{
    for (DatabaseGrid* grid : m_grids)
        grid->rowsRebuilt();
    ShowRecordCount(pgcDB->currentIndex());
}

// To be called once the database list no longer holds the record. Model is told which index went
// before Rebuild() reads the shortened list; `index` is the place the record had before its
// removal.
void TFormDB::RecordRemoved(int index)
{
    Model.RecordRemoved(index);
    rebuildAfterChange();
}

void TFormDB::RecordChanged(int index)
{
    Model.RecordChanged(index);
    rebuildAfterChange();
}

void TFormDB::RecordAdded()
{
    Model.RecordAdded();
    rebuildAfterChange();
}

// The shared second half of the three record notices. Unlike RefreshGrids() it leaves the window
// title alone, because one changed record doesn't alter where the database lies.
void TFormDB::rebuildAfterChange()
{
    static const QList<TDBRec> none;
    const DatabaseState* db = database();
    Model.Rebuild(db ? db->DatabaseList : none, nowDays());
    gridsRebuilt();
}

void TFormDB::ShowRecordCount(int pageIndex)
{
    lblDBRecordCount->setText(Model.RecordCountText(pageIndex));
}

void TFormDB::pgcMainChange(int page)
{
    ShowRecordCount(page);
}

// With no current tab the index is -1; History then serves, so callers get a grid in every case.
DatabaseGrid* TFormDB::activeGrid() const
{
    const int page = pgcDB->currentIndex();
    return page >= 0 && page < 4 ? m_grids[size_t(page)] : SGList;
}

// Turns Qt's current row into a grid row: with 5 rows, Qt row 0 gives 1 and row 4 gives 5, while
// -1 (no current row) and 5 (past the end) both give 0.
int TFormDB::currentGridRow(DatabaseGrid* grid) const
{
    const int row = grid->currentRow();
    return row < 0 || row >= grid->rowCount() ? 0 : row + 1;
}

// A grid that isn't one of the four gets the History rows, the same fallback as in activeGrid().
const TDBGridRows& TFormDB::rowsOf(DatabaseGrid* grid) const
{
    for (size_t page = 0; page < m_grids.size(); ++page)
        if (m_grids[page] == grid)
            return Model.grid(int(page));
    return Model.History;
}

int TFormDB::selectedRecordIndex() const
{
    DatabaseGrid* grid = activeGrid();
    return rowsOf(grid).recordIndex(currentGridRow(grid));
}

int TFormDB::selectedCheckedRecordIndex() const
{
    const DatabaseState* db = database();
    DatabaseGrid* grid = activeGrid();
    return db ? rowsOf(grid).checkedRecordIndex(currentGridRow(grid), db->DatabaseList) : -1;
}

// Double clicks, the Details command and Enter on the History grid all meet here. Row 0 and rows
// without a record do nothing, with no message.
void TFormDB::detailsOfRow(DatabaseGrid* grid, int row)
{
    if (row < 1)
        return;
    const int index = rowsOf(grid).recordIndex(row);
    if (index >= 0)
        ShowRecordDetails(index);
}

void TFormDB::Details1Click()
{
    DatabaseGrid* grid = activeGrid();
    detailsOfRow(grid, currentGridRow(grid));
}

// Runs the details dialog for one record. Print and save requests are answered through callbacks
// while the dialog is open; erasing is only signalled by the result and done after it has closed.
void TFormDB::ShowRecordDetails(int index)
{
    DatabaseState* db = database();
    if (!db || index < 0 || index >= db->DatabaseList.size())
        return;
    TFormDBDetails ownDialog(this);
    // The long-lived dialog is used when there is one; otherwise ownDialog serves for this call
    // only.
    TFormDBDetails& dialog = FormDBDetails ? *FormDBDetails : ownDialog;
    // This reference points into the list, so it is used only to fill the dialog. Once the dialog
    // runs, a save or a reload may replace the list, and the record must then be reached by index
    // again.
    const TDBRec& rec = db->DatabaseList[index];
    dialog.ShowRecord(rec, index, DBView::IsOverdue(rec, index, Model.LatestIndexes, nowDays()));
    // Printing from a record's details means that record, so the docket is chosen beforehand; the
    // user can still pick the summary in the print dialog.
    dialog.PrintRequested = [this](int recordIndex) {
        if (fmDBPrint)
            fmDBPrint->select(TfmDBPrint::Docket);
        ShowPrintDialog(recordIndex);
    };
    // Save Changes stores the edit while the dialog is still open: a refused save leaves it open
    // with what the user typed, to try again or to leave.
    dialog.SaveRequested = [this, db, index, &dialog] { return saveRecordDetails(*db, index, dialog); };
    const int result = runModal(dialog);
    // The callbacks hold pointers to this window and the database, and the shared dialog outlives
    // this call. They are cleared so that its next use can't run them for the wrong record or for
    // a window that has gone.
    dialog.PrintRequested = nullptr;
    dialog.SaveRequested = nullptr;
    // The list may have changed while the dialog was open (a reload after the lock was taken).
    if (index >= db->DatabaseList.size())
        return;
    // DeleteRecord() checks the lock and the index itself but asks no question, so erasing from
    // the details dialog gets no second prompt from here.
    if (result == TFormDBDetails::EraseResult)
        DeleteRecord(index);
}

bool TFormDB::saveRecordDetails(DatabaseState& db, int index, const TFormDBDetails& dialog)
{
    // The list may have changed while the dialog was open (a reload after the lock was taken).
    if (index >= db.DatabaseList.size())
        return true;
    if (!OwnsLock(db.lockFile())) {
        MessageDlgEx(tr_("Sorry, database is read only - you cannot alter a record"), MsgIcon::Error, MsgButtons::OK,
                     this);
        return true;
    }
    // The typed fields are joined into one text so that ConfirmDatabaseText() is called once for
    // the whole edit, before any of it is put into a record.
    QString typed = dialog.MemoNotes->toPlainText() + dialog.txtCustomerName->text() + dialog.txtCustomerPhoneNo->text()
                    + dialog.txtCustomerRefNo->text();
    for (size_t i = 0; i < 5; ++i)
        typed += dialog.txtCustomerAddress[i]->text();
    if (!ConfirmDatabaseText(typed, this))
        return true;
    // The edit is made on a copy, so the list the grids were built from isn't touched until
    // CommitDatabase() is given the new one. QList shares its data until written to, so the
    // copying happens at the first change below.
    QList<TDBRec> changed = db.DatabaseList;
    TDBRec& target = changed[index];
    // left() cuts each text to the size of its record field; a text that is shorter stays whole.
    target.CustomerName = dialog.txtCustomerName->text().left(TDBRec::NameSize);
    target.CustomerPhone = dialog.txtCustomerPhoneNo->text().left(TDBRec::PhoneSize);
    target.CustomerRefNo = dialog.txtCustomerRefNo->text().left(TDBRec::RefNoSize);
    // The record has five separately named address lines and the dialog an array of five; this
    // table pairs them by position, so its order is the order on screen.
    QString* lines[5] = {&target.CustomerAddress1, &target.CustomerAddress2, &target.CustomerAddress3,
                         &target.CustomerAddress4, &target.CustomerAddress5};
    for (size_t i = 0; i < 5; ++i)
        *lines[i] = dialog.txtCustomerAddress[i]->text().left(TDBRec::AddressSize);
    target.NotesAndFile = dialog.notesAndFileToStore();
    // A dialog date of 0 means no new reminder was set, and the record then keeps the date it has.
    if (dialog.ReminderDate != 0)
        target.ReminderDate = dialog.ReminderDate;
    if (!db.CommitDatabase(std::move(changed)))
        return false;
    // Reached only after a successful commit, as Model rebuilds its rows from the committed list.
    RecordChanged(index);
    return true;
}

// The question belongs to this command and not to DeleteRecord(). The toolbar, the context menu
// and Backspace on the History grid all come through here, while the details dialog calls
// DeleteRecord() directly.
void TFormDB::Delete1Click()
{
    const int index = selectedRecordIndex();
    if (index < 0)
        return;
    if (MessageDlgEx(tr_("Are you sure you want to delete the selected record?"), MsgIcon::Question, MsgButtons::YesNo,
                     this)
        == MsgResult::Yes)
        DeleteRecord(index);
}

// Without a database, or without the lock, the user is told the database is read only; an index
// outside the list is dropped silently. After a removal the later records move up one place:
// erasing index 2 of 5 turns the old 3 into 2, so indexes fetched earlier no longer hold.
void TFormDB::DeleteRecord(int index)
{
    DatabaseState* db = database();
    if (!db || !OwnsLock(db->lockFile())) {
        MessageDlgEx(tr_("Sorry, database is read only - you cannot delete a record"), MsgIcon::Error, MsgButtons::OK, this);
        return;
    }
    if (index < 0 || index >= db->DatabaseList.size())
        return;
    QList<TDBRec> changed = db->DatabaseList;
    changed.removeAt(index);
    if (db->CommitDatabase(std::move(changed)))
        RecordRemoved(index);
}

void TFormDB::SpeedSearchClick()
{
    // Opening the search anew makes the first Find Next start at the top row, wherever the
    // selection stands.
    FindNextPending = false;
    FindDialog->show();
    FindDialog->raise();
    FindText->setFocus();
}

// Searches the active tab, which may have changed since the last click because the find dialog
// isn't modal. With 10 rows and row 3 selected, a first search covers rows 1 to 10 and a following
// one rows 4 to 10; from row 10 a following search starts at row 1 again.
void TFormDB::FindDialogFind()
{
    DatabaseGrid* grid = activeGrid();
    const int current = currentGridRow(grid);
    if (current == 0)
        return;
    const TDBGridRows& rows = rowsOf(grid);
    const int lastRow = rows.recordCount();
    int firstRow = 1;
    if (FindNextPending && current != lastRow)
        firstRow = current + 1;
    // The search runs on the rows as they are now, without letting other events in: nothing can
    // rebuild or free the grid while it runs.
    const int found = DBView::FindInGrid(rows.Rows, FindText->text(), firstRow, lastRow, 0, DBView::IndexColumn);
    // Rows count from 1, so a positive result is a match. Selecting it moves the current row, and
    // that is the place the next click goes on from.
    if (found > 0) {
        SelectRow(found, grid);
        FindNextPending = true;
        return;
    }
    MessageDlgEx(tr_("Reached end of list, record not found.  Click \"Find Next\" to search again from the beginning "
                     "of the list."),
                 MsgIcon::Information, MsgButtons::OK, this);
    // Clearing this makes the next click start from row 1, as the message has just promised.
    FindNextPending = false;
}

// Takes a row counted from 1 and ignores one outside the grid. The current cell is what
// currentGridRow() reads back and selectRow() marks the whole line, so both are set to the same
// row.
void TFormDB::SelectRow(int row, DatabaseGrid* grid)
{
    if (row < 1 || row > grid->rowCount())
        return;
    grid->setCurrentCell(row - 1, 0);
    grid->selectRow(row - 1);
    grid->scrollTo(grid->model()->index(row - 1, 0), QAbstractItemView::EnsureVisible);
}

void TFormDB::ExportToText(const QString& fileName)
{
    QString error;
    // Model does the writing. An empty list is reported apart from a failed write, because only
    // the latter has an error text to show.
    switch (Model.ExportToText(fileName, &error)) {
    case TDBWindowModel::ExportResult::Written:
        break;
    case TDBWindowModel::ExportResult::Empty:
        MessageDlgEx(tr_("Sorry, cannot export an empty database."), MsgIcon::Error, MsgButtons::OK, this);
        break;
    case TDBWindowModel::ExportResult::Failed:
        MessageDlgEx(tr_("The database could not be exported.") + QStringLiteral("\n\n") + error, MsgIcon::Error,
                     MsgButtons::OK, this);
        break;
    }
}

void TFormDB::BtnPrintListClick()
{
    const int index = selectedRecordIndex();
    if (index < 0) {
        ShowMessageDlg(tr_("You have not selected a Database entry in your current Database tab, or your current "
                           "Database tab contains no data.")
                           + QStringLiteral("\r\r")
                           + tr_("Please select a Database tab with data before attempting to Print or Preview again."),
                       this);
        return;
    }
    if (fmDBPrint)
        fmDBPrint->select(TfmDBPrint::Docket);
    ShowPrintDialog(index);
}

// Shared by the print command and the details dialog. The dialog's choices are read only after it
// was accepted, and `recordIndex` matters only for the docket.
void TFormDB::ShowPrintDialog(int recordIndex)
{
    TfmDBPrint ownDialog(this);
    TfmDBPrint& dialog = fmDBPrint ? *fmDBPrint : ownDialog;
    if (runModal(dialog) != QDialog::Accepted)
        return;
    const bool preview = dialog.Preview;
    const int copies = dialog.seCopies->value();
    const bool summary = dialog.selected() == TfmDBPrint::DatabaseSummary;
    // Each copy is a print run of its own, and so is each preview: 3 copies call the report three
    // times.
    for (int copy = 0; copy < copies; ++copy) {
        if (summary)
            PrintSummary(preview);
        else
            PrintRecordDocket(recordIndex, preview);
    }
}

// The leading :: is needed here and in PrintRecordDocket(): the member of the same name hides the
// report function, and the call wouldn't compile without it.
void TFormDB::PrintSummary(bool preview)
{
    if (const DatabaseState* db = database())
        ::PrintSummary(db->DatabaseList, Model.LatestIndexes, preview);
}

void TFormDB::PrintRecordDocket(int index, bool preview)
{
    if (const DatabaseState* db = database())
        ::PrintRecordDocket(db->DatabaseList, index, preview);
}

// Returning true keeps the key from the grid, which would otherwise handle it as well. Keys not
// dealt with here go on to QWidget's filter and then to the grid.
bool TFormDB::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SGList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            detailsOfRow(SGList, currentGridRow(SGList));
            return true;
        }
        if (key == Qt::Key_Backspace) {
            Delete1Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormDB::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The hub is set up at the first showing only; later changes are left to FormActivate() and
    // FormDeactivate().
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (m_hub) {
        m_hub->EnableFileCommands(false);
        m_hub->ConfigureReportsForDatabase();
    }
}

void TFormDB::FormActivate()
{
    if (!m_hub)
        return;
    m_hub->ConfigureReportsForDatabase();
    m_hub->EnableExportCommands(true);
    m_hub->SetDatabaseButtonNormal();
    m_hub->EnableOpenCommands(true);
    m_hub->ShowFileInformation(false, nullptr);
}

// Takes back the report and export commands that FormActivate() turned on. The open commands stay
// enabled, since they aren't tied to this window being in front.
void TFormDB::FormDeactivate()
{
    if (!m_hub)
        return;
    m_hub->DisableReports();
    m_hub->EnableExportCommands(false);
    m_hub->SetDatabaseAlarm();
    m_hub->ShowFileInformation(false, nullptr);
}

void TFormDB::closeEvent(QCloseEvent* event)
{
    // The find dialog is a window of its own, so hiding this one wouldn't take it along. The hub
    // calls below are the same ones FormDeactivate() makes.
    FindDialog->close();
    if (m_hub) {
        m_hub->DisableReports();
        m_hub->EnableExportCommands(false);
        m_hub->SetDatabaseAlarm();
        m_hub->ShowFileInformation(false, nullptr);
    }
    event->accept();
}
