#pragma once

#include "viewer/RecordingChild.h"

// The window of one interruption-logger recording.
class TfrmILChild : public TRecordingChild {
    Q_OBJECT
public:
    TfrmILChild(TfrmQVMain* owner, TVarilog* recording);

protected:
    void configureReports() override;
    QString fileFilter() const override;
};
