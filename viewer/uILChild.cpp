/*
 * Adapts the general recording window to interruption-logger files by supplying its object name,
 * its report setup and its *.itd file filter.
 */
#include "viewer/uILChild.h"

#include "app/Main.h"
#include "app/uTranslate.h"

TfrmILChild::TfrmILChild(TfrmQVMain* owner, TVarilog* recording) : TRecordingChild(owner, recording)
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
