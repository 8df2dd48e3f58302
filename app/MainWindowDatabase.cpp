// The main window's commands of the equipment database and the dispatch docket.
#include "app/MainWindow.h"

#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "database/FileLock.h"
#include "database/ui/ArchiveDatabaseDialog.h"
#include "database/ui/DatabaseWindow.h"
#include "database/ui/DatabaseWizard.h"
#include "database/ui/DocketSetupDialog.h"
#include "platform/files/SharedFile.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

// A command tells the cause of a refused lock once: after the lock check of its start has told
// one, the lock errors of its later looks at the lock file are counted but not shown again.
class LockErrorsToldOnce {
public:
    LockErrorsToldOnce() : m_before(LockErrorCount()) {}
    ~LockErrorsToldOnce() { SetLockErrorsQuiet(false); }
    LockErrorsToldOnce(const LockErrorsToldOnce&) = delete;
    LockErrorsToldOnce& operator=(const LockErrorsToldOnce&) = delete;
    // Called after the check: quiet from here on when it told an error.
    void checked()
    {
        if (LockErrorCount() > m_before)
            SetLockErrorsQuiet(true);
    }

private:
    int m_before;
};

TFormDB* databaseWindow(const QPointer<QWidget>& form)
{
    return qobject_cast<TFormDB*>(form.data());
}

} // namespace

void TfrmQVMain::Docket1Click()
{
    if (FormPrintSetup)
        ShowModal(*FormPrintSetup);
}

void TfrmQVMain::VarilogDatabase1Click()
{
    sbtnToolDatabaseClick();
}

void TfrmQVMain::sbtnToolDatabaseClick()
{
    try {
        LockErrorsToldOnce once;
        CheckDatabaseLock(false);
        once.checked();
        showDatabaseWindow();
    } catch (...) {
    }
}

void TfrmQVMain::showDatabaseWindow()
{
    try {
        TFormDB* form = databaseWindow(DatabaseForm);
        QMdiSubWindow* frame = nullptr;
        if (form) {
            frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        } else {
            form = new TFormDB(this);
            DatabaseForm = form;
            frame = MdiArea->addSubWindow(form);
            frame->setAttribute(Qt::WA_DeleteOnClose);
        }
        form->pgcDB->setCurrentIndex(0);
        form->show();
        if (frame)
            ShowDocumentWindow(frame);
    } catch (...) {
    }
}

void TfrmQVMain::clearInterruptedSaves()
{
    const AppContext& ctx = AppContext::current();
    QStringList folders{ctx.UserDir, ctx.DocsDir, ctx.DocsDir + QStringLiteral("Varilog Data Files/")};
    if (!ctx.DBLocation.isEmpty())
        folders << QFileInfo(ctx.DBLocation).absolutePath() + QLatin1Char('/');
    folders.removeDuplicates();
    for (const QString& folder : folders)
        SharedFile::clearLeftovers(folder);
}

void TfrmQVMain::openDatabaseWindowOnHistory()
{
    // Asked for once the lock has been taken: no check of it again.
    showDatabaseWindow();
}

void TfrmQVMain::refreshDatabaseWindow()
{
    if (TFormDB* form = databaseWindow(DatabaseForm))
        form->RefreshGrids();
}

void TfrmQVMain::databaseRecordAdded()
{
    if (TFormDB* form = databaseWindow(DatabaseForm))
        form->RecordAdded();
}

void TfrmQVMain::databaseRecordChanged(int index)
{
    if (TFormDB* form = databaseWindow(DatabaseForm))
        form->RecordChanged(index);
}

void TfrmQVMain::closeDatabaseWindow()
{
    TFormDB* form = databaseWindow(DatabaseForm);
    if (!form)
        return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        frame->close();
        // Freed at once: the caller builds a new window in its place.
        delete frame;
    } else {
        form->close();
        delete form;
    }
}

void TfrmQVMain::ExportDatabase()
{
    TFormDB* form = databaseWindow(DatabaseForm);
    IFileDialogService* dialogs = AppContext::current().fileDialogs;
    if (!form || !dialogs)
        return;
    QString path = dialogs->getSaveFileName(this, Translate("Export Database"),
                                            AppContext::current().DefaultDirectory,
                                            Translate("Text File") + QStringLiteral(" (*.txt)"), false);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // The question is about the name written, extension and all.
    if (!ConfirmReplace(path, this))
        return;
    form->ExportToText(path);
}

void TfrmQVMain::runDatabaseWizard()
{
    TfmCreateDB wizard(this, Database, Database.changingDatabase());
    CreateDBWizard = &wizard;
    ShowModal(wizard);
    CreateDBWizard = nullptr;
}

void TfrmQVMain::mnuArchiveDBClick()
{
    LockErrorsToldOnce once;
    try {
        CheckDatabaseLock(false);
        once.checked();
    } catch (...) {
        return;
    }
    try {
        // The archive keeps each logger's latest record as the database window lists them.
        showDatabaseWindow();
        TfrmArchiveDB dialog(this, Database);
        ShowModal(dialog);
    } catch (...) {
    }
}
