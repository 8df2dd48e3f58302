/*
 * Turns raw logger readings into scaled values and re-applies suppression, calibration correction
 * and limits to stored ones. Both paths zero suppressed values first, then either apply the
 * channel's calibration pair or round to whole numbers, and clamp last. StoredValueCorrection
 * works out the per-channel parts once, so that long runs of values need only its arithmetic; its
 * results have to stay in step with CorrectStoredValue.
 */
#include "logger/Scaling.h"

#include "common/AppContext.h"
#include "common/SystemSettings.h"
#include "logger/CalibrationCorrection.h"

#include <cmath>
#include <numbers>

namespace {

// m moved towards the full-scale value f by the channel's pair; a zero divisor leaves m as it was.
double applyPair(const TCalibrationCorrection& correction, int channelNo, double m, double f)
{
    double offset = 0;
    double divisor = 0;
    correction.PairFor(channelNo, offset, divisor);
    if (divisor == 0 || !std::isfinite(offset) || !std::isfinite(divisor))
        return m;
    // The shift grows with the distance from full scale and is nil at f. With f = 1000, divisor
    // 1000 and offset 20, m = 500 becomes 500 + 500 / 1000 * 20 = 510.
    const double corrected = m + (f - m) / divisor * offset;
    return std::isfinite(corrected) ? corrected : m;
}

} // namespace

// Takes a snapshot by value; without application settings the result keeps the defaults of
// ScalingSettings.
ScalingSettings ScalingSettings::current()
{
    ScalingSettings result;
    if (const TSystemSettings* settings = AppContext::current().settings) {
        result.ApplyCalibrationCorrection = settings->ApplyCalibrationCorrection;
        result.DisregardTellanCurrentValues = settings->DisregardTellanCurrentValues;
        result.DisregardTellanCurrentValuesPercentageThreshold =
            settings->DisregardTellanCurrentValuesPercentageThreshold;
    }
    return result;
}

float ClampReading(double value, std::int32_t loggerType, bool isCurrent)
{
    float r = static_cast<float>(value);
    if (!(r >= 0))  // also catches NaN
        r = 0;
    // Type 30 is tested first, so its limit of 600 holds for current channels too.
    const float limit = loggerType == 30 ? 600.0f : isCurrent ? 3000.0f : 1000.0f;
    return r > limit ? limit : r;
}

// Zero means the type has no suppression, which callers test with range > 0.
int SuppressionRange(std::int32_t loggerType)
{
    switch (loggerType) {
    case 20: case 39: return 1000;
    case 21: case 40: return 2000;
    case 22: case 41: return 3000;
    default: return 0;
    }
}

bool IsSuppressedCurrent(const ScalingSettings& settings, std::int32_t loggerType, double value)
{
    const int range = SuppressionRange(loggerType);
    // The comparison is strict: range 1000 at 5 percent gives a threshold of 50, so 49.9 is
    // suppressed and 50 is kept.
    return settings.DisregardTellanCurrentValues && range > 0
           && range / 100.0 * settings.DisregardTellanCurrentValuesPercentageThreshold > value;
}

float ScaleReading(const ScalingSettings& settings, std::int32_t calDivisor, std::int32_t calFullScale,
                   double reading, bool isCurrent, std::int32_t loggerType,
                   const TCalibrationCorrection& correction, int channelNo, float& uncorrected)
{
    const double e = calDivisor <= 0 ? 1 : calDivisor;
    const double f = calFullScale <= 0 ? 1 : calFullScale;
    // A reading of zero or less counts as 1, and the subtraction below then usually takes the
    // result under zero, where it is cut to 0.
    const double h = reading > 0 ? reading : 1.0;
    const double l = f / e * h;
    // Stretches the scale by 2.5 percent around full scale, which stays fixed. With f = 1000, e =
    // 200 and a reading of 100, l is 500 and m is 500 - 12.5 = 487.5.
    double m = l + (l - f) * 0.025;
    if (m < 0)
        m = 0;
    // Taken before suppression and correction, so the caller also gets the plain scaled value,
    // neither rounded nor held to the upper limit.
    uncorrected = static_cast<float>(m);
    if (IsSuppressedCurrent(settings, loggerType, m))
        m = 0;
    // Zero must skip the pair, or a suppressed value would be lifted again by the offset.
    if (correction.Loaded && m > 0 && settings.ApplyCalibrationCorrection)
        m = applyPair(correction, channelNo, m, f);
    // Fractions survive whenever the setting is on, even if no correction block is loaded.
    const double r = settings.ApplyCalibrationCorrection ? m : std::nearbyint(m);
    return ClampReading(static_cast<float>(r), loggerType, isCurrent);
}

float CorrectStoredValue(const ScalingSettings& settings, std::int32_t calFullScale, bool isCurrent,
                         float value, std::int32_t loggerType, const TCalibrationCorrection& correction,
                         int channelNo)
{
    double v = value;
    if (IsSuppressedCurrent(settings, loggerType, v))
        v = 0;
    // Rounded values are clamped too, so an out-of-range stored value never shows as it stands.
    if (!settings.ApplyCalibrationCorrection)
        return ClampReading(std::nearbyint(v), loggerType, isCurrent);
    if (v == 0)
        return 0;
    // Without a loaded block the value stays uncorrected, exactly as at download time.
    if (correction.Loaded)
        v = applyPair(correction, channelNo, v, calFullScale);
    return ClampReading(v, loggerType, isCurrent);
}

// Suppression threshold, pair and limit are fixed here, so changed settings or calibration need a
// new object.
StoredValueCorrection::StoredValueCorrection(const ScalingSettings& settings, std::int32_t calFullScale,
                                             bool isCurrent, std::int32_t loggerType,
                                             const TCalibrationCorrection& correction, int channelNo)
    : m_apply(settings.ApplyCalibrationCorrection), m_fullScale(calFullScale)
{
    const int range = SuppressionRange(loggerType);
    m_suppress = settings.DisregardTellanCurrentValues && range > 0;
    m_threshold = range / 100.0 * settings.DisregardTellanCurrentValuesPercentageThreshold;
    if (correction.Loaded) {
        correction.PairFor(channelNo, m_offset, m_divisor);
        // An unusable pair is ruled out once here, by the same test as in applyPair.
        m_pair = m_divisor != 0 && std::isfinite(m_offset) && std::isfinite(m_divisor);
    }
    m_limit = loggerType == 30 ? 600.0f : isCurrent ? 3000.0f : 1000.0f;
}

inline float StoredValueCorrection::correct(float value) const
{
    double v = value;
    if (m_suppress && m_threshold > v)
        v = 0;
    if (m_apply) {
        if (v == 0)
            return 0;
        if (m_pair) {
            const double corrected = v + (m_fullScale - v) / m_divisor * m_offset;
            if (std::isfinite(corrected))
                v = corrected;
        }
    } else {
        v = std::nearbyint(v);
    }
    float r = static_cast<float>(v);
    if (!(r >= 0))  // also catches NaN
        r = 0;
    return r > m_limit ? m_limit : r;
}

float StoredValueCorrection::operator()(float value) const
{
    return correct(value);
}

// Overwrites the values in place; a second pass would correct already corrected values.
void StoredValueCorrection::ApplyTo(std::vector<float>& values) const
{
    for (float& v : values)
        v = correct(v);
}

// Adds two phase voltages as vectors 60 degrees apart, which equals sqrt(a*a + a*b + b*b) for
// non-negative input: 230 and 230 give about 398.4.
float LineToLineVoltage(float a, float b)
{
    const long double s = std::sin(std::numbers::pi_v<long double> / 3);
    const long double k = std::cos(std::numbers::pi_v<long double> / 3);
    const long double x = std::fabs(s * b);
    const long double y = a + std::fabs(k * b);
    return static_cast<float>(std::fabs(std::sqrt(x * x + y * y)));
}
