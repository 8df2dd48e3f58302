#pragma once

#include <cstdint>

class TCalibrationCorrection;

// The settings that steer scaling; read from the settings model at every call.
struct ScalingSettings {
    bool ApplyCalibrationCorrection = true;
    bool DisregardTellanCurrentValues = false;
    double DisregardTellanCurrentValuesPercentageThreshold = 0.5;  // percent of the range

    static ScalingSettings current();
};

// Full-scale limits of scaled values: never below 0, at most 600 for type 30, 3000 on current
// channels and 1000 on all others.
float ClampReading(double value, std::int32_t loggerType, bool isCurrent);

// The current range of the current loggers whose small readings may be suppressed; 0 for others.
int SuppressionRange(std::int32_t loggerType);
// True when `value` lies below the suppression threshold of the type's range.
bool IsSuppressedCurrent(const ScalingSettings& settings, std::int32_t loggerType, double value);

// Scales one raw reading of a memory dump; `uncorrected` receives the value before suppression,
// correction, rounding and clamps (the value a recording file stores).
float ScaleReading(const ScalingSettings& settings, std::int32_t calDivisor, std::int32_t calFullScale,
                   double reading, bool isCurrent, std::int32_t loggerType,
                   const TCalibrationCorrection& correction, int channelNo, float& uncorrected);

// Applies suppression, correction, rounding and clamps to an uncorrected value read from a file.
float CorrectStoredValue(const ScalingSettings& settings, std::int32_t calFullScale, bool isCurrent,
                         float value, std::int32_t loggerType, const TCalibrationCorrection& correction,
                         int channelNo);

// The line-to-line voltage between two phase voltages 120 degrees apart: sqrt(a² + a·b + b²).
float LineToLineVoltage(float a, float b);
