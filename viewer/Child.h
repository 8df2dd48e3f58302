#pragma once

#include "viewer/RecordingChild.h"

// The recording window of one voltage or current recording.
class TFormChild : public TRecordingChild {
    Q_OBJECT
public:
    TFormChild(TfrmQVMain* owner, TVarilog* recording);

    // 0 voltage, 1 current, 2 both: the kind of graphs that the Reports commands offer.
    int GraphKind() const;

protected:
    void configureReports() override;
    QString fileFilter() const override;
};
