#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The calibration correction of one logger type, read from "CalibrationCorrection.dat". Each
// correction pair moves a value towards the channel's full-scale value by Offset / Divisor of the
// distance; a recording owns one holder per unit.
class TCalibrationCorrection {
public:
    bool Loaded = false;
    std::int32_t LoggerType = 0;
    QString LoggerCode;
    QString LoggerName;
    std::int32_t LoggerChannels = 0;
    double Offset1 = 0, Divisor1 = 0;
    double Offset2 = 0, Divisor2 = 0;
    double Offset3 = 0, Divisor3 = 0;
    QString FileVersion;
    QString DataVersion;
    QString DataDate;

    static constexpr double DefaultOffset = 3.0;
    static constexpr double DefaultDivisor = 100.0;

    // Fills the holder from the file's first block for the type (type -1 only reads the versions).
    void LoadForLoggerType(std::int32_t loggerType);
    // The same from lines already read; the file-reading part is separate so tests can feed lines.
    void LoadFromLines(const QStringList& lines, std::int32_t loggerType);

    // The pair that applies to channel 1..3: the block's own once a section set it and the block
    // covers the channel, otherwise the default pair.
    void PairFor(int channelNo, double& offset, double& divisor) const;

    // The versions and date of the file alone, for the windows that show them; empty texts when
    // the file is missing or cannot be read.
    static TCalibrationCorrection ReadVersions();

    // The file used: beside the program, else in the user's folder; empty when neither exists.
    static QString FilePath();

private:
    void setPair(int channelNo, double offset, double divisor);
    void readBlock(const QStringList& lines, qsizetype start, qsizetype end);

    bool m_pairSet[3] = {false, false, false};
};
