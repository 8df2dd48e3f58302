#pragma once

#include "viewer/ui/RecordingChild.h"

// The window of one interruption-logger recording.
class TfrmILChild : public TRecordingChild {
    Q_OBJECT
public:
    TfrmILChild(TMainWindowHub* owner, TVarilog* recording);

protected:
    void configureReports() override;
    QString fileFilter() const override;
};
