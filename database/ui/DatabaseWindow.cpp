#include "database/ui/DatabaseWindow.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/DatabaseState.h"
#include "database/ui/DatabaseDetailsDialog.h"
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
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

std::function<int(QDialog&)> TFormDB::ModalRunner;

namespace {

QString tr_(const char* text) { return Translate(text); }

QTableWidget* makeGrid(QWidget* parent, const char* name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumnCount(DBView::ColumnCount);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->setWordWrap(false);
    return grid;
}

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
    auto item = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        QAction* a = tbDBList->addAction(style()->standardIcon(icon), tr_(caption));
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(tr_(hint));
        return a;
    };
    tbiDBDetails = item("tbiDBDetails", TEXT_NOOP("Details"), TEXT_NOOP("Display details for the selected database record."),
                        QStyle::SP_FileDialogDetailedView);
    tbiDBSearch = item("tbiDBSearch", TEXT_NOOP("Search"), TEXT_NOOP("Search for a database record."), QStyle::SP_FileDialogContentsView);
    tbiDBErase = item("tbiDBErase", TEXT_NOOP("Erase"), TEXT_NOOP("Erase the currently selected database record."), QStyle::SP_TrashIcon);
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
    SGList = makeGrid(pgcDB, "SGList");
    sgrdVL = makeGrid(pgcDB, "sgrdVL");
    sgrdVLIn = makeGrid(pgcDB, "sgrdVLIn");
    sgrdVLOut = makeGrid(pgcDB, "sgrdVLOut");
    m_grids = {SGList, sgrdVL, sgrdVLIn, sgrdVLOut};
    pgcDB->addTab(SGList, tr_("History"));
    pgcDB->addTab(sgrdVL, tr_("Logger"));
    pgcDB->addTab(sgrdVLIn, tr_("In"));
    pgcDB->addTab(sgrdVLOut, tr_("Out"));
    sgrdVLOut->setToolTip(tr_("Right click for operations"));
    layout->addWidget(pgcDB);
    for (QTableWidget* grid : m_grids) {
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row) { detailsOfRow(grid, row + 1); });
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { tbpDBPopup->popup(grid->viewport()->mapToGlobal(at)); });
    }
    SGList->installEventFilter(this);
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
    RefreshGrids();
    pgcDB->setCurrentIndex(0);
}

TFormDB::~TFormDB() = default;

DatabaseState* TFormDB::database() const
{
    return AppContext::current().database;
}

int TFormDB::runModal(QDialog& dialog)
{
    return ModalRunner ? ModalRunner(dialog) : dialog.exec();
}

void TFormDB::fillGrid(QTableWidget* grid, const TDBGridRows& rows)
{
    grid->clearContents();
    grid->setRowCount(rows.recordCount());
    grid->setHorizontalHeaderLabels(rows.Rows.value(0));
    const QFontMetrics metrics(grid->font());
    std::array<int, DBView::ColumnCount> widths{};
    for (int col = 0; col < DBView::ColumnCount; ++col)
        widths[size_t(col)] = metrics.horizontalAdvance(rows.Rows.value(0).value(col) + QStringLiteral("    "));
    for (int row = 1; row < rows.Rows.size(); ++row) {
        const QStringList& cells = rows.Rows[row];
        for (int col = 0; col < DBView::ColumnCount; ++col) {
            auto* cell = new QTableWidgetItem(cells.value(col));
            if (rows.Overdue.value(row))
                cell->setForeground(Qt::red);
            grid->setItem(row - 1, col, cell);
            widths[size_t(col)] = std::max(widths[size_t(col)], metrics.horizontalAdvance(cells.value(col) + QStringLiteral("  ")));
        }
    }
    for (int col = 0; col < DBView::IndexColumn; ++col)
        grid->setColumnWidth(col, widths[size_t(col)] + 8);
    grid->setColumnHidden(DBView::IndexColumn, true);
}

void TFormDB::RefreshGrids()
{
    setWindowTitle(tr_("Database - ") + AppContext::current().DBLocation);
    static const QList<TDBRec> none;
    const DatabaseState* db = database();
    Model.RefreshGrids(db ? db->DatabaseList : none, nowDays());
    fillGrid(SGList, Model.History);
    fillGrid(sgrdVL, Model.Logger);
    // The In list has no colouring.
    TDBGridRows in = Model.In;
    for (bool& overdue : in.Overdue)
        overdue = false;
    fillGrid(sgrdVLIn, in);
    fillGrid(sgrdVLOut, Model.Out);
    ShowRecordCount(pgcDB->currentIndex());
}

void TFormDB::ShowRecordCount(int pageIndex)
{
    lblDBRecordCount->setText(Model.RecordCountText(pageIndex));
}

void TFormDB::pgcMainChange(int page)
{
    ShowRecordCount(page);
}

QTableWidget* TFormDB::activeGrid() const
{
    const int page = pgcDB->currentIndex();
    return page >= 0 && page < 4 ? m_grids[size_t(page)] : SGList;
}

int TFormDB::currentGridRow(QTableWidget* grid) const
{
    const int row = grid->currentRow();
    return row < 0 || row >= grid->rowCount() ? 0 : row + 1;
}

const TDBGridRows& TFormDB::rowsOf(QTableWidget* grid) const
{
    for (size_t page = 0; page < m_grids.size(); ++page)
        if (m_grids[page] == grid)
            return Model.grid(int(page));
    return Model.History;
}

int TFormDB::selectedRecordIndex() const
{
    QTableWidget* grid = activeGrid();
    return rowsOf(grid).recordIndex(currentGridRow(grid));
}

int TFormDB::selectedCheckedRecordIndex() const
{
    const DatabaseState* db = database();
    QTableWidget* grid = activeGrid();
    return db ? rowsOf(grid).checkedRecordIndex(currentGridRow(grid), db->DatabaseList) : -1;
}

void TFormDB::detailsOfRow(QTableWidget* grid, int row)
{
    if (row < 1)
        return;
    const int index = rowsOf(grid).recordIndex(row);
    if (index >= 0)
        ShowRecordDetails(index);
}

void TFormDB::Details1Click()
{
    QTableWidget* grid = activeGrid();
    detailsOfRow(grid, currentGridRow(grid));
}

void TFormDB::ShowRecordDetails(int index)
{
    DatabaseState* db = database();
    if (!db || index < 0 || index >= db->DatabaseList.size())
        return;
    TFormDBDetails ownDialog(this);
    TFormDBDetails& dialog = FormDBDetails ? *FormDBDetails : ownDialog;
    const TDBRec& rec = db->DatabaseList[index];
    dialog.ShowRecord(rec, index, DBView::IsOverdue(rec, index, Model.LatestIndexes, nowDays()));
    dialog.PrintRequested = [this](int recordIndex) {
        if (fmDBPrint)
            fmDBPrint->select(TfmDBPrint::Docket);
        ShowPrintDialog(recordIndex);
    };
    const int result = runModal(dialog);
    dialog.PrintRequested = nullptr;
    // The list may have changed while the dialog was open (a reload after the lock was taken).
    if (index >= db->DatabaseList.size())
        return;
    if (result == QDialog::Accepted) {
        if (!OwnsLock(db->lockFile())) {
            MessageDlgEx(tr_("Sorry, database is read only - you cannot alter a record"), MsgIcon::Error, MsgButtons::OK,
                         this);
            return;
        }
        TDBRec& target = db->DatabaseList[index];
        target.CustomerName = dialog.txtCustomerName->text().left(TDBRec::NameSize);
        target.CustomerPhone = dialog.txtCustomerPhoneNo->text().left(TDBRec::PhoneSize);
        target.CustomerRefNo = dialog.txtCustomerRefNo->text().left(TDBRec::RefNoSize);
        QString* lines[5] = {&target.CustomerAddress1, &target.CustomerAddress2, &target.CustomerAddress3,
                             &target.CustomerAddress4, &target.CustomerAddress5};
        for (size_t i = 0; i < 5; ++i)
            *lines[i] = dialog.txtCustomerAddress[i]->text().left(TDBRec::AddressSize);
        target.NotesAndFile = ComposeNotesAndFile(dialog.MemoNotes->toPlainText(), dialog.FileName);
        if (dialog.ReminderDate != 0)
            target.ReminderDate = dialog.ReminderDate;
        db->SaveDatabase();
        RefreshGrids();
    } else if (result == TFormDBDetails::EraseResult) {
        DeleteRecord(index);
        RefreshGrids();
    }
}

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

void TFormDB::DeleteRecord(int index)
{
    DatabaseState* db = database();
    if (!db || !OwnsLock(db->lockFile())) {
        MessageDlgEx(tr_("Sorry, database is read only - you cannot delete a record"), MsgIcon::Error, MsgButtons::OK, this);
        return;
    }
    if (index < 0 || index >= db->DatabaseList.size())
        return;
    db->DatabaseList.removeAt(index);
    RefreshGrids();
    if (db->DatabaseList.isEmpty())
        db->SaveEmptyDatabase();
    else
        db->SaveDatabase();
}

void TFormDB::SpeedSearchClick()
{
    FindNextPending = false;
    FindDialog->show();
    FindDialog->raise();
    FindText->setFocus();
}

void TFormDB::FindDialogFind()
{
    QTableWidget* grid = activeGrid();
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
    if (found > 0) {
        SelectRow(found, grid);
        FindNextPending = true;
        return;
    }
    MessageDlgEx(tr_("Reached end of list, record not found.  Click \"Find Next\" to search again from the beginning "
                     "of the list."),
                 MsgIcon::Information, MsgButtons::OK, this);
    FindNextPending = false;
}

void TFormDB::SelectRow(int row, QTableWidget* grid)
{
    if (row < 1 || row > grid->rowCount())
        return;
    grid->setCurrentCell(row - 1, 0);
    grid->selectRow(row - 1);
    grid->scrollToItem(grid->item(row - 1, 0), QAbstractItemView::EnsureVisible);
}

void TFormDB::ExportToText(const QString& fileName)
{
    QString error;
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

void TFormDB::ShowPrintDialog(int recordIndex)
{
    TfmDBPrint ownDialog(this);
    TfmDBPrint& dialog = fmDBPrint ? *fmDBPrint : ownDialog;
    if (runModal(dialog) != QDialog::Accepted)
        return;
    const bool preview = dialog.Preview;
    const int copies = dialog.seCopies->value();
    const bool summary = dialog.selected() == TfmDBPrint::DatabaseSummary;
    for (int copy = 0; copy < copies; ++copy) {
        if (summary)
            PrintSummary(preview);
        else
            PrintRecordDocket(recordIndex, preview);
    }
}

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
    FindDialog->close();
    if (m_hub) {
        m_hub->DisableReports();
        m_hub->EnableExportCommands(false);
        m_hub->SetDatabaseAlarm();
        m_hub->ShowFileInformation(false, nullptr);
    }
    event->accept();
}
