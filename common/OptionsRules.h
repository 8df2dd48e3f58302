#pragma once

#include <QString>

class QImage;
class TComPort;

// The rules of the Options dialog's general pages, without widgets: what a typed value becomes,
// how the default averaging period behaves, the company-logo check and the test of a COM port.

// A whole number typed into a bounded edit: outside the bounds it becomes the nearest bound, and
// text that is no whole number counts as the lower bound.
int ClampTypedInteger(const QString& text, int minimum, int maximum);
int ClampInteger(long long value, int minimum, int maximum);
// The same for a real edit; the text may use either decimal separator.
double ClampTypedReal(const QString& text, double minimum, double maximum);
// The number a real edit's text gives (either decimal separator); false for text that is none.
bool ParseTypedReal(const QString& text, double& value);
// Whether a real edit's text is a number too large for ParseTypedReal (hundreds of digits): above
// every upper bound, as ClampTypedReal takes it.
bool IsTooLargeReal(const QString& text);

// The default recording method that the Setup Logger dialog offers: EN50160, or an averaging
// period of seconds or minutes. Stored as [VLSetup] DefaultLoggingResolution (3 EN50160, 2 a
// period), DefaultLoggingValue (the period) and DefaultLoggingUnits (2 seconds, 3 minutes).
struct TAveragingDefault {
    bool EN50160 = false;
    bool Minutes = true;
    int Period = 10;

    static constexpr int MaxSeconds = 60;
    static constexpr int MaxMinutes = 15;

    int limit() const { return Minutes ? MaxMinutes : MaxSeconds; }
    // As the dialog shows the stored values: a period shows in its stored unit (held within that
    // unit's limit); EN50160 shows a period of 10 minutes behind it.
    static TAveragingDefault fromStored(int resolution, int value, int units);
    void store(int& resolution, int& value, int& units) const;
    // Minutes: the limit becomes 15 and the period 1. Seconds: the limit becomes 60, the period
    // stays.
    void setUnit(bool minutes);
    // A typed period: above 15 with minutes it becomes 15, then it is held within 1 and the limit.
    void setPeriod(int period);
};

// The four EN50160 band choices, in the order of their buttons: (MinusNominal, PlusNominal) =
// (10, 10), (6, 10), (6, 6), (10, 6).
constexpr int EN50160BandCount = 4;
// The button of a stored pair; the first one for a pair that no button stands for.
int EN50160BandIndex(int minusNominal, int plusNominal);
// The pair a button stands for; no button selected (or an index out of range) gives (10, 10).
void EN50160BandPair(int index, int& minusNominal, int& plusNominal);

// The check of a company-logo file name as it is typed, chosen or dropped.
enum class TLogoCheck {
    Nothing,       // empty, or no such file: nothing to do yet
    NotBitmap,     // the extension is not .bmp
    Invalid,       // a .bmp that does not load as a bitmap
    Valid,
};
TLogoCheck CheckLogoFile(const QString& fileName);
// Loads a bitmap only as a bitmap (never guessing another format from its content).
bool LoadLogoBitmap(const QString& fileName, QImage& image);

// The test of a COM port before the dialog keeps it: the port is closed, after 200 ms opened with
// the number given, closed again and followed by another 200 ms, so that it ends closed.
enum class TPortTest { Opened, InUse, Failed };
TPortTest TestComPort(TComPort& port, int number);
// The question that asks whether to keep a port that did not open; empty when it opened.
QString PortTestQuestion(TPortTest result, int number);
