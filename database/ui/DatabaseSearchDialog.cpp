/*
 * Searches for database files below a chosen folder and passes the picked one to onChosen. The
 * search runs on the user interface thread inside runSearch, which handles pending events at each
 * folder reported, so button clicks arrive while it is still running. Those clicks can only ask it
 * to end, by clearing SearchRunning; m_searching stays true until runSearch has really finished.
 */
#include "database/ui/DatabaseSearchDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/WaitCursor.h"
#include "database/DatabaseChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

// Static, so there is one flag for all instances of the dialog, and a search can read it without
// knowing which dialog started it.
bool TfmSearch::SearchRunning = false;

namespace {
QString tr_(const char* text) { return Translate(text); }
}

TfmSearch::TfmSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmSearch"));
    setWindowTitle(tr_("Search"));
    auto* grid = new QGridLayout(this);
    Folders = new QFileSystemModel(this);
    Folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    Folders->setRootPath(QDir::rootPath());
    DirectoryListBox = new QTreeView(this);
    DirectoryListBox->setObjectName(QStringLiteral("DirectoryListBox"));
    DirectoryListBox->setModel(Folders);
    // Leaves only the name column of the file system model.
    for (int col = 1; col < Folders->columnCount(); ++col)
        DirectoryListBox->hideColumn(col);
    DirectoryListBox->header()->hide();
    labelAction = new QLabel(tr_("Start folder:"), this);
    labelAction->setObjectName(QStringLiteral("labelAction"));
    Directory = new QLabel(this);
    Directory->setObjectName(QStringLiteral("Directory"));
    Directory->setTextFormat(Qt::PlainText);
    Directory->setMinimumWidth(300);
    FileList = new QListWidget(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setSortingEnabled(true);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditName->setReadOnly(true);
    Action = new QPushButton(tr_("Find Now"), this);
    Action->setObjectName(QStringLiteral("Action"));
    btnOK = new QPushButton(tr_("OK"), this);
    btnCancel = new QPushButton(tr_("Cancel"), this);
    // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of them.
    for (QPushButton* b : {Action, btnOK, btnCancel})
        b->setAutoDefault(false);

    grid->addWidget(DirectoryListBox, 0, 0, 4, 1);
    grid->addWidget(labelAction, 0, 1);
    grid->addWidget(Directory, 0, 2, 1, 2);
    grid->addWidget(new QLabel(tr_("Files found:"), this), 1, 1);
    grid->addWidget(FileList, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr_("Selected filename:"), this), 3, 1);
    grid->addWidget(EditName, 3, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Action);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 4, 0, 1, 4);

    connect(Action, &QPushButton::clicked, this, &TfmSearch::ActionClick);
    connect(btnOK, &QPushButton::clicked, this, &TfmSearch::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfmSearch::reject);
    // Both signals are needed: currentItemChanged follows the arrow keys, while itemClicked also
    // reports a click on the item that is already current. The former passes null when no item is
    // current any more, hence the test there.
    connect(FileList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { EditName->setText(item->text()); });
    connect(FileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            EditName->setText(item->text());
    });
    connect(FileList, &QListWidget::itemDoubleClicked, this, &TfmSearch::FileListDblClick);
    // The selection model exists only once setModel has been called, so this has to come after it.
    connect(DirectoryListBox->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { Directory->setText(chosenFolder()); });
    setFolder(QDir::rootPath());
    resize(720, 420);
}

QString TfmSearch::chosenFolder() const
{
    const QModelIndex index = DirectoryListBox->currentIndex();
    return index.isValid() ? Folders->filePath(index) : QDir::rootPath();
}

void TfmSearch::setFolder(const QString& folder)
{
    const QModelIndex index = Folders->index(folder);
    DirectoryListBox->setCurrentIndex(index);
    DirectoryListBox->scrollTo(index);
    // Changing the current index has already written the label through the handler above; this
    // leaves the path as it was passed in.
    Directory->setText(folder);
}

// Only the folder tree is switched; the list of found files stays enabled.
void TfmSearch::setListsEnabled(bool enabled)
{
    DirectoryListBox->setEnabled(enabled);
}

// Tests m_searching, not SearchRunning: after Stop the latter is already false while runSearch is
// still on its way out, and a second click must not start another search inside it.
void TfmSearch::ActionClick()
{
    if (m_searching)
        stopSearch();
    else
        runSearch();
}

void TfmSearch::runSearch()
{
    // Taken before the search because the Directory label is used for progress meanwhile; it is
    // put back from this value at the end.
    const QString start = chosenFolder();
    setListsEnabled(false);
    labelAction->setText(tr_("Searching:"));
    FileList->clear();
    EditName->clear();
    SearchRunning = true;
    m_searching = true;
    Action->setText(tr_("Stop"));
    QStringList found;
    {
        WaitCursor wait;
        // Paints the "Searching:" and "Stop" texts before the work starts. Both flags are already
        // set, so a click handled here counts as Stop.
        QCoreApplication::processEvents();
        DatabaseSearch search;
        // Reads the flag afresh at each call, so a click handled in showFolder is seen the next
        // time the search asks.
        search.running = [] { return SearchRunning; };
        search.showFolder = [this](const QString& folder) {
            Directory->setText(folder);
            // Lets Stop and Cancel be pressed while the search runs.
            QCoreApplication::processEvents();
        };
        try {
            found = search.run(start);
        } catch (...) {
            MessageDlgEx(tr_("This search function is not compatible with the directory structure on this drive.  "
                             "Please contact technical support if you cannot find the database manually."),
                         MsgIcon::Error, MsgButtons::OK, this);
        }
    }
    // The list stays empty until the search has ended, and after an exception `found` is still
    // empty. Cancel hides the dialog but does not leave this method, so the dialog must not be
    // destroyed before the lines below have run.
    FileList->addItems(found);
    m_searching = false;
    SearchRunning = false;
    Action->setText(tr_("Find Now"));
    labelAction->setText(tr_("Start folder:"));
    Directory->setText(start);
    setListsEnabled(true);
}

// Only asks for the end: runSearch restores the button, the label and the tree once the search has
// returned.
void TfmSearch::stopSearch()
{
    labelAction->setText(tr_("Start Folder:"));
    SearchRunning = false;
}

// The path goes to onChosen before the dialog is accepted, so the receiver has it by the time the
// dialog reports its result.
void TfmSearch::FileListDblClick()
{
    SearchRunning = false;
    if (QListWidgetItem* item = FileList->currentItem()) {
        if (onChosen)
            onChosen(item->text());
        accept();
    }
}

// Pressed during a search, this ends the search too; as the list is still empty then, the first of
// the two messages appears and the dialog stays open.
void TfmSearch::btnOKClick()
{
    SearchRunning = false;
    QListWidgetItem* item = FileList->currentItem();
    if (!item) {
        MessageDlgEx(FileList->count() == 0
                         ? tr_("No file was selected.  If you want to do a search then double click the starting "
                               "folder and press \"Find Now\".  Otherwise press \"Cancel\" to finish searching")
                         : tr_("No file was selected.  If you have found the file you are looking for, select it and "
                               "press \"OK\".  If you have finished searching press \"Cancel\"."),
                     MsgIcon::Information, MsgButtons::OK, this);
        return;
    }
    if (onChosen)
        onChosen(item->text());
    accept();
}

// Also reached by Escape and by closing the window, so a running search is told to end however the
// dialog is dismissed.
void TfmSearch::reject()
{
    SearchRunning = false;
    setListsEnabled(true);
    QDialog::reject();
}
