/*
 * Supplies what the recording window of Varilog files adds to TRecordingChild: the graph kind that
 * configureReports passes to the main window, and the file filter.
 */
#include "viewer/Child.h"

#include "app/Main.h"
#include "app/uTranslate.h"

TFormChild::TFormChild(TfrmQVMain* owner, TVarilog* recording) : TRecordingChild(owner, recording)
{
    setObjectName(QStringLiteral("FormChild"));
}

int TFormChild::GraphKind() const
{
    return 0;
}

void TFormChild::configureReports()
{
    m_main->ConfigureReportsForLoggerChild(GraphKind());
}

QString TFormChild::fileFilter() const
{
    return Translate(QStringLiteral("Varilog Files")) + QStringLiteral(" (*.vld)");
}
