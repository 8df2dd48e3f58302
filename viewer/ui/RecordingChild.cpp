#include "viewer/ui/RecordingChild.h"

#include "common/AppContext.h"
#include "common/MainWindowHub.h"
#include "common/Messages.h"
#include "common/Translation.h"
#include "common/Utility.h"
#include "logger/Varilogger.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

TRecordingChild::TRecordingChild(TMainWindowHub* owner, TVarilog* recording)
    : QWidget(nullptr), Recording(recording), m_main(owner)
{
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
    setWindowTitle(recording->FileName.isEmpty() ? Translate(QStringLiteral("Logger Data"))
                                                 : QFileInfo(recording->FileName).fileName());
}

namespace {
TVarilog* g_opening = nullptr;
}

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
    if (Recording && Recording == g_opening)
        return;  // construction failed: the recording is still its opener's
    if (m_main)
        m_main->RecordingClosed(Recording);
    delete Recording;
}

bool TRecordingChild::SaveData(bool saveAs)
{
    QString path = Recording->FileName;
    if (saveAs || path.isEmpty()) {
        AppContext& context = AppContext::current();
        path = context.fileDialogs ? context.fileDialogs->getSaveFileName(
                                         this, Translate(QStringLiteral("Save As")),
                                         path.isEmpty() ? context.DefaultDirectory : path, fileFilter())
                                   : QString();
        if (path.isEmpty())
            return false;
    }
    if (!Recording->SaveToFile(path))
        return false;
    Recording->FileName = path;
    Recording->Modified = false;
    setWindowTitle(QFileInfo(path).fileName());
    if (m_main)
        m_main->AddRecentFile(path);
    return true;
}

bool TRecordingChild::ExportData()
{
    ShowMessageDlg(Translate(QStringLiteral("Exporting recordings is not available in this version.")), this);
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
    if (!Recording || !Recording->Modified)
        return true;
    const QString question =
        Recording->FileName.isEmpty()
            ? Translate(QStringLiteral("This data was read from a Logger, but was not saved.")) + QStringLiteral("\r\n\r\n")
                  + Translate(QStringLiteral("Would you like to save it?"))
            : Translate(QStringLiteral("Do you want to save the changes you made to")) + QStringLiteral(" \"")
                  + QFileInfo(Recording->FileName).fileName() + QStringLiteral("\"?");
    switch (MessageDlgEx(question, MsgIcon::Question, MsgButtons::YesNoCancel, this)) {
    case MsgResult::Yes: return SaveData(false);
    case MsgResult::No: return true;
    default: return false;
    }
}

void TRecordingChild::closeEvent(QCloseEvent* event)
{
    if (CloseQuery())
        event->accept();
    else
        event->ignore();
}
