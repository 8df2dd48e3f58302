#pragma once

#include <cstdint>
#include <vector>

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

// CorrectStoredValue for every value of one channel: the settings, the range, the limit and the
// channel's pair are looked up once, not once per value, and the values come out the same.
class StoredValueCorrection {
public:
    StoredValueCorrection(const ScalingSettings& settings, std::int32_t calFullScale, bool isCurrent,
                          std::int32_t loggerType, const TCalibrationCorrection& correction, int channelNo);

    float operator()(float value) const;
    void ApplyTo(std::vector<float>& values) const;

private:
    float correct(float value) const;  // inlined into both callers

    bool m_suppress = false;
    double m_threshold = 0;  // values below it are suppressed
    bool m_apply = true;
    bool m_pair = false;     // a usable pair: loaded, finite, with a divisor other than 0
    double m_offset = 0, m_divisor = 0, m_fullScale = 0;
    float m_limit = 0;
};

// The line-to-line voltage between two phase voltages 120 degrees apart: sqrt(a² + a·b + b²).
float LineToLineVoltage(float a, float b);
