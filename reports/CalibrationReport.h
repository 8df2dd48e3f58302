#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <array>

// The calibration certificate: one page with the logger's identity before and after, each
// channel's result and value, and the reference supply it was calibrated against.
class TqrptCalibrationReport : public report::Report {
public:
    TqrptCalibrationReport();

    QString lblSerialNo, lblModelNo, lblNoChannels, lblUnitIDOld, lblUnitIDOld2, lblUnitIDNew, lblUnitIDNew2;
    std::array<QString, 6> lblChannelStatus, lblChannelDec, lblChannelHex;
    QString lblCalibrationVoltage, lblCalibrationCurrent, lblFrequency, lblNominalValue;
    QString lblTime, lblDate;
    QString lblQVVersion;
};
