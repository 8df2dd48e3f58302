#include "viewer/ui/InterruptionLoggerWindow.h"

#include "common/MainWindowHub.h"
#include "common/Translation.h"

TfrmILChild::TfrmILChild(TMainWindowHub* owner, TVarilog* recording) : TRecordingChild(owner, recording)
{
    setObjectName(QStringLiteral("frmILChild"));
}

void TfrmILChild::configureReports()
{
    m_main->ConfigureReportsForILChild();
}

QString TfrmILChild::fileFilter() const
{
    return Translate(QStringLiteral("Interruption Logger Files")) + QStringLiteral(" (*.itd)");
}
