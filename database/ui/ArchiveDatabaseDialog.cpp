/*
 * Lets the user pick an archive file, then runs the archiving of the logger database and turns its
 * outcome into a message. Browse puts the path into a read-only text box after completing the
 * extension, checking the folder and asking about replacement; Archive works from that text.
 * Before any work it makes sure that this program holds the database lock, since archiving also
 * removes records from the working database. Success and a failed trim close the dialog, while the
 * other outcomes leave it open for another try.
 */
#include "database/ui/ArchiveDatabaseDialog.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/ui/GrowToText.h"
#include "database/DatabaseChoice.h"
#include "database/DatabaseState.h"
#include "database/FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Inside the dialog's methods an unqualified tr would find QObject::tr; this name reaches the
// program's own translation.
QString tr_(const char* text) { return Translate(text); }

double nowDays()
{
    const AppContext& ctx = AppContext::current();
    // A clock set in the context goes before the system clock, so the proposed archive name
    // follows a substituted time as well.
    return ctx.clock ? ctx.clock->now() : AppContext::systemClock().now();
}
}

TfrmArchiveDB::TfrmArchiveDB(QWidget* parent, DatabaseState& database) : QDialog(parent), m_database(database)
{
    setObjectName(QStringLiteral("frmArchiveDB"));
    setWindowTitle(tr_("Archive Database"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr_("Archive Filename"), this);
    auto* row = new QHBoxLayout(group);
    txtArchiveFileName = new QLineEdit(group);
    txtArchiveFileName->setObjectName(QStringLiteral("txtArchiveFileName"));
    txtArchiveFileName->setReadOnly(true);
    btnBrowse = new QPushButton(UI_TEXT("..."), group);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    row->addWidget(txtArchiveFileName, 1);
    row->addWidget(btnBrowse);
    layout->addWidget(group);
    auto* info = new QLabel(tr_("Archiving your Logger Database will save all but the most current Logger records into "
                                "a new database file, and remove the archived records from the main Database.")
                                + QStringLiteral("\n\n")
                                + tr_("The Archived Database may be viewed by selecting it as your Database in the "
                                      "'Change Database' menu option."),
                            this);
    info->setWordWrap(true);
    layout->addWidget(info);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnArchive = new QPushButton(tr_("Archive"), this);
    btnArchive->setObjectName(QStringLiteral("btnArchive"));
    btnCancel = new QPushButton(tr_("Cancel"), this);
    // Enter presses Cancel unless another button has the focus, so archiving takes a deliberate
    // choice.
    btnCancel->setDefault(true);
    buttons->addWidget(btnArchive);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmArchiveDB::btnBrowseClick);
    connect(btnArchive, &QPushButton::clicked, this, &TfrmArchiveDB::btnArchiveClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(480, 220);
}

void TfrmArchiveDB::showEvent(QShowEvent* event)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored, and must not lose the chosen name. A show made by the program starts with an
    // empty box.
    if (!event->spontaneous())
        txtArchiveFileName->clear();
    QDialog::showEvent(event);
    GrowToText(this);  // the explanation runs longer in other languages
}

void TfrmArchiveDB::btnBrowseClick()
{
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!dialogs)
        return;
    // A name chosen earlier is offered again; the first time, a name made from the current time in
    // the default directory is proposed.
    const QString proposed = txtArchiveFileName->text().isEmpty()
                                 ? QDir(AppContext::current().DefaultDirectory).filePath(DefaultArchiveName(nowDays()))
                                 : txtArchiveFileName->text();
    QString path = dialogs->getSaveFileName(this, tr_("Database Archive Filename"), proposed,
                                            tr_("Quorvane Database Archive") + QStringLiteral(" (*.dba);;")
                                                + tr_("All Files") + QStringLiteral(" (*)"),
                                            false);
    if (path.isEmpty())
        return;
    // Only a name without an extension gets one: "June" becomes "June.dba", while "June.old" stays
    // as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".dba");
    // From here on, each early return leaves the former text in the box.
    if (!QFileInfo(path).absoluteDir().exists())
        return;
    // This comes after the extension is added, so the question is about the name that will really
    // be written.
    if (!ConfirmReplace(path, this))
        return;
    txtArchiveFileName->setText(path);
}

void TfrmArchiveDB::btnArchiveClick()
{
    const QString archive = txtArchiveFileName->text();
    if (archive.isEmpty()) {
        MessageDlgEx(tr_("An Archive Filename must be selected."), MsgIcon::Information, MsgButtons::OK, this);
        return;
    }
    const QString database = AppContext::current().DBLocation;
    // An empty location is tested first, as LockFileName would make the bare name ".lck" of it.
    // OwnsLock reads the lock file at this moment, so a lock lost while the dialog was open is
    // noticed.
    if (database.isEmpty() || !OwnsLock(LockFileName(database))) {
        MessageDlgEx(tr_("Sorry, Database is read only - you cannot Archive this Database."), MsgIcon::Error,
                     MsgButtons::OK, this);
        return;
    }
    QString error;
    switch (ArchiveDatabase(m_database, database, archive, &error)) {
    case ArchiveResult::Done:
        ShowMessageDlg(tr_("Database Archive Complete!"), this);
        accept();
        break;
    case ArchiveResult::SameFile:
        MessageDlgEx(tr_("The archive cannot be the database itself.  Please choose another file."), MsgIcon::Error,
                     MsgButtons::OK, this);
        break;
    case ArchiveResult::ReadOnly:
        MessageDlgEx(tr_("Sorry, database is read only - you cannot alter a record"), MsgIcon::Error, MsgButtons::OK, this);
        break;
    case ArchiveResult::CopyFailed:
        MessageDlgEx(tr_("The database could not be copied to the archive, so nothing was archived.")
                         + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error),
                     MsgIcon::Error, MsgButtons::OK, this);
        break;
    // The archive exists and the database is still whole, so the records are now in both. The
    // dialog ends as rejected, as after Cancel, and a caller that tests the result does not take
    // the archiving as done.
    case ArchiveResult::NotTrimmed:
        // The file name is filled in before the error text is appended, so a percent sign in that
        // text cannot be taken for a placeholder.
        MessageDlgEx(tr_("The archive %1 was written, but the database could not be trimmed: it still holds all "
                         "its records.")
                                 .arg(QDir::toNativeSeparators(archive))
                             + (error.isEmpty() ? QString() : QStringLiteral("\n\n") + error),
                     MsgIcon::Error, MsgButtons::OK, this);
        reject();
        break;
    }
}
