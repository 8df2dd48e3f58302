#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

class TVarilog;

// Pieces of the recording-file text that tests and benchmarks reach directly; TVarilog::SaveToFile
// and TVarilog::LoadRecording (Varilogger.h) are the operations everyone else uses.
namespace RecordingFile {

constexpr int CommentLines = 14476;
constexpr int MaxCommentLength = 500;
// The most lines a recording text holds: six channels of the largest logger memory (some 391,000
// data lines), every comment line, and room to spare for the header and notes. A longer text is
// refused rather than split into one entry per line.
constexpr qsizetype MaxLines = 1'000'000;

// A value in the general number format with 15 significant digits and the user's decimal
// separator: fixed notation from 0.00001 up to fifteen integer digits, otherwise mantissa, "E"
// and exponent; zero is "0".
QByteArray FormatGeneralFloat(double value);
QByteArray FormatGeneralFloat(double value, char separator);
// The same into `out` (at least FormattedFloatCapacity characters); returns the length.
constexpr int FormattedFloatCapacity = 32;
int FormatGeneralFloat(double value, char separator, char* out);

// The channels (1-based) whose average, minimum and maximum each reading of a logger type writes;
// empty for the types without data (and for the interruption logger, whose data are events).
QList<int> DataChannels(std::int32_t loggerType, std::int32_t memoryMode);

// The characters of the recording's typed texts (customer name, address, phone, reference, notes,
// comments) that the file's 8-bit code page cannot hold and a save would turn into '?'; empty
// when everything can be stored.
QString UnstorableCharacters(const TVarilog& r);

} // namespace RecordingFile
