#pragma once

#include <QString>

class TVarilog;

// The texts of a recording window's Information tab, built from the recording alone. Texts that
// come from the logger or the user are kept as they are here; the four calibration texts are small
// rich-text captions in which every such value is escaped.
struct TRecordingInformation {
    QString UnitId;
    QString UnitId2;   // empty for a one-unit logger
    QString SerialNo;  // characters 10-14 of the unit ID
    QString ModelText;
    QString MemorySize;
    QString Frequency;
    QString NoOfChannels;
    QString MemoryMode;
    QString RecordMethod;
    QString SetupDate;
    QString StartDate;
    QString StopDate;
    bool CurrentRangeEnabled = false;
    QString CurrentRange;
    QString CalValues1Label;
    QString CalValues1;
    QString CalValues2Label;
    QString CalValues2;
};

TRecordingInformation BuildRecordingInformation(const TVarilog& recording);

// The text that "Copy Information to Clipboard" puts on the clipboard, lines ended by CR LF.
QString InformationClipboardText(const TRecordingInformation& info, const TVarilog& recording,
                                 const QString& notes);
