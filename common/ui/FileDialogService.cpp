/*
 * Opens Qt's static file and folder dialogs for the rest of the program, each under the window the
 * caller names or, failing that, the main window.
 */
#include "common/ui/FileDialogService.h"

#include "common/AppContext.h"

#include <QFileDialog>

namespace {

// The main window is looked up at each call, not kept; if it is null too, the dialog opens without
// a parent.
QWidget* ownerOrMain(QWidget* owner)
{
    return owner ? owner : AppContext::current().mainWindow;
}

} // namespace

QString FileDialogService::getOpenFileName(QWidget* owner, const QString& caption, const QString& dir,
                                           const QString& filter)
{
    return QFileDialog::getOpenFileName(ownerOrMain(owner), caption, dir, filter);
}

QStringList FileDialogService::getOpenFileNames(QWidget* owner, const QString& caption, const QString& dir,
                                               const QString& filter)
{
    return QFileDialog::getOpenFileNames(ownerOrMain(owner), caption, dir, filter);
}

QString FileDialogService::getSaveFileName(QWidget* owner, const QString& caption, const QString& path,
                                           const QString& filter, bool confirmOverwrite, QString* selectedFilter)
{
    // With confirmOverwrite false the dialog returns an existing file's path without asking, so
    // the caller has to deal with the file already there.
    const QFileDialog::Options options =
        confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(ownerOrMain(owner), caption, path, filter, selectedFilter, options);
}

QString FileDialogService::getExistingDirectory(QWidget* owner, const QString& caption,
                                                const QString& dir)
{
    return QFileDialog::getExistingDirectory(ownerOrMain(owner), caption, dir);
}
