/*
 * Owns a recording on behalf of a window and carries it through editing, saving and closing.
 * Customer edits are copied into the recording by storeCustomerDetails, while the notes are
 * collected from the memo only when the file is written. Closing asks CloseQuery first, which can
 * lead to SaveRecording or straight to WriteRecordingFile. The Modified flag links these steps:
 * edits set it, a successful write clears it, and saving and closing both consult it.
 */
#include "viewer/ui/RecordingChild.h"

#include "common/AppContext.h"
#include "database/DatabaseState.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/RecordingFile.h"
#include "logger/Varilogger.h"
#include "viewer/ChildState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TRecordingChild::TRecordingChild(TMainWindowHub* owner, TVarilog* recording)
    : QWidget(nullptr), Recording(recording), m_main(owner)
{
    // A derived window may reuse this layout. TFormChild deletes the summary and puts its tabs
    // here, and it relies on the layout being a QVBoxLayout.
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_summary);
    int plugType = 0;
    const TLoggerType type = recording->GetLoggerType(plugType);
    m_summary->setText(GetModelInfo(type, plugType, recording->UnitID).ModelName + QLatin1Char('\n')
                       + QString(recording->UnitID).mid(9, 5) + QLatin1Char('\n') + recording->GetName());
    resize(640, 420);
    setWindowTitle(recording->FileName.isEmpty() ? Translate("Logger Data")
                                                 : QFileInfo(recording->FileName).fileName());
}

namespace {
TVarilog* g_opening = nullptr;
}

// Guards can nest: each remembers the recording that was being opened before it and its destructor
// puts that one back, so they must end in the reverse order of their start.
TRecordingChild::Opening::Opening(TVarilog* recording) : m_previous(g_opening)
{
    g_opening = recording;
}

TRecordingChild::Opening::~Opening()
{
    g_opening = m_previous;
}

TRecordingChild::~TRecordingChild()
{
    // When a derived constructor throws, this destructor still runs because the base part is
    // already complete. A live Opening for the same recording marks that case.
    if (Recording && Recording == g_opening)
        return;  // construction failed: the recording is still its opener's
    // The main window is told while the pointer is still valid; the recording is freed only
    // afterwards.
    if (m_main)
        m_main->RecordingClosed(Recording);
    delete Recording;
}

bool TRecordingChild::confirmReplace(const QString& path)
{
    return ConfirmReplace(path, this);
}

void TRecordingChild::addRecentFile(const QString& path)
{
    if (m_main)
        m_main->AddRecentFile(path);
}

// Copies all the fields, whichever one was edited. The edits start as null here, so the derived
// window must have created every one of them before this is called.
void TRecordingChild::storeCustomerDetails()
{
    TVarilog& r = *Recording;
    r.SetName(txtCustomerName->text());
    r.SetAddress(txtCustomerAddress[0]->text(), txtCustomerAddress[1]->text(), txtCustomerAddress[2]->text(),
                 txtCustomerAddress[3]->text(), txtCustomerAddress[4]->text());
    r.SetPhoneNo(txtCustomerPhoneNo->text());
    r.SetRefNo(txtCustomerRefNo->text());
    r.Modified = true;
}

bool TRecordingChild::SaveRecording(bool saveAs)
{
    TVarilog& r = *Recording;
    bool saved = true;
    if (!r.FileName.isEmpty() && !saveAs) {
        // A named recording without changes is not written again but still counts as saved, so the
        // recent-files list and the database record are brought up to date below.
        if (r.Modified)
            saved = WriteRecordingFile();
    } else {
        AppContext& context = AppContext::current();
        const QString proposed = r.FileName.isEmpty()
                                     ? ProposedFileName(r.GetRefNo(), r.GetName(), defaultExtension())
                                     : SanitizeFileName(QFileInfo(r.FileName).fileName());
        // The dialog's own overwrite question is off because the name can still change: a name
        // typed without a suffix first gets the default extension, and confirmReplace then checks
        // the name that will really be written.
        QString chosen = context.fileDialogs
                             ? context.fileDialogs->getSaveFileName(this, Translate("Save Data"),
                                                                    QDir(context.DefaultDirectory).filePath(proposed),
                                                                    fileFilter(), /*confirmOverwrite=*/false)
                             : QString();
        if (chosen.isEmpty())
            return false;
        // The save dialog's default extension.
        if (QFileInfo(chosen).suffix().isEmpty())
            chosen += defaultExtension();
        if (!confirmReplace(chosen))
            return false;
        // WriteRecordingFile writes to r.FileName, so the new name has to be in place first. After
        // a failure the old one returns, or the next plain save would go to the wrong file.
        const QString previous = r.FileName;
        r.FileName = chosen;
        saved = WriteRecordingFile();
        if (!saved)
            r.FileName = previous;
    }
    if (!saved)
        return false;
    addRecentFile(r.FileName);
    if (DatabaseState* database = AppContext::current().database)
        database->UpdateDatabaseRecord(r);
    return true;
}

bool TRecordingChild::WriteRecordingFile()
{
    TVarilog& r = *Recording;
    // Splitting an empty memo gives a list holding one empty string, which is reduced to no notes
    // at all.
    r.Notes = Memo1->toPlainText().split(QLatin1Char('\n'));
    if (r.Notes == QStringList{QString()})
        r.Notes.clear();
    // The file keeps its 8-bit code page, which other programs read too: say which typed letters
    // it cannot hold before they are lost.
    const QString unstorable = RecordingFile::UnstorableCharacters(r);
    if (!unstorable.isEmpty()
        && MessageDlgEx(Translate("These characters cannot be stored in a recording file and would be saved as "
                                  "\"?\": %1\n\nSave anyway?")
                            .arg(unstorable),
                        MsgIcon::Warning, MsgButtons::YesNo, this)
               != MsgResult::Yes)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool written = false;
    try {
        written = r.SaveToFile(r.FileName);
    } catch (const std::exception& e) {
        // Override cursors stack, so the wait cursor is taken off once on each path, and here
        // before the message appears.
        QApplication::restoreOverrideCursor();
        ShowMessageDlg(QString::fromLocal8Bit(e.what()), this);
        return false;
    }
    QApplication::restoreOverrideCursor();
    // A container that could not be written has shown its own message; the recording stays
    // unsaved all the same.
    if (!written)
        return false;
    showCaption();
    // Cleared only after a successful write. The earlier returns leave it set, so closing the
    // window asks again.
    r.Modified = false;
    return true;
}

bool TRecordingChild::ExportData()
{
    ShowMessageDlg(Translate("Exporting recordings is not available in this version."), this);
    return false;
}

void TRecordingChild::FormActivate()
{
    if (!m_main)
        return;
    m_main->ShowFileInformation(true, Recording);
    m_main->EnableFileCommands(true);
    configureReports();
}

void TRecordingChild::FormDeactivate()
{
    if (!m_main)
        return;
    m_main->ShowFileInformation(false, nullptr);
    m_main->EnableFileCommands(false);
    m_main->DisableReports();
}

bool TRecordingChild::CloseQuery()
{
    TVarilog& r = *Recording;
    if (!r.Modified)
        return true;
    // A recording just read from a logger has no file name yet (or a placeholder of a character
    // or two).
    const bool download = r.FileName.size() < 3;
    const QString question =
        download ? Translate("This data was read from a Logger, but was not saved.") + QStringLiteral("\n\n")
                       + Translate("Would you like to save it?")
                 : Translate("Do you want to save the changes you made to") + QStringLiteral(" \"")
                       + r.FileName + QStringLiteral("\"?");
    switch (MessageDlgEx(question, MsgIcon::Warning, MsgButtons::YesNoCancel, this)) {
    case MsgResult::Yes:
        // A recording with a real file name is written there directly, without the recent-files
        // and database steps of SaveRecording. A cancelled or failed save returns false and so
        // keeps the window open.
        return download ? SaveRecording(false) : WriteRecordingFile();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

void TRecordingChild::closeEvent(QCloseEvent* event)
{
    if (CloseQuery())
        event->accept();
    else
        event->ignore();
}
