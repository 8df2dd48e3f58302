#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Small helpers shared by the whole program, and the logger model tables. Texts that come from or
// go to a logger are 8-bit; in a QString each character then stands for one byte (Latin-1 range).

using TLoggerType = std::int32_t;

struct TModelInfo {
    QString ModelName;
    QString MemorySize;
    QString ModelSuffix;  // always empty; callers append it to ModelName
};

// Waits, processing events, until `milliseconds` have passed on the context's clock.
void Delay(int milliseconds);
// The one program-wide millisecond timer.
void StartTimer();
bool TimerExpired(std::uint32_t milliseconds);

std::int32_t HexToInt(const QString& text);
std::int32_t HexToInt(const QByteArray& text);
// Strict form for fields that must hold a hex number: false (value unchanged) when the text is
// empty, longer than eight digits or holds anything but hex digits of either case.
bool TryHexToInt(const QString& text, std::int32_t& value);
bool TryHexToInt(const QByteArray& text, std::int32_t& value);
int HexDigitValue(QChar ch, int def);
QString IntToBin(std::uint32_t value, int digits);
QString DigitToBits(const QString& digit);
int BitsToDigit(const QString& bits);
QString TrimSpaces(const QString& text);
bool IsPrintable(QChar ch);
// A logger's reply as a label shows it: each character that prints nothing (a control code of
// either 8-bit range, or DEL) becomes "?", so that every character received takes one visible
// place and none upsets the line.
QString PrintableReply(const QString& reply);
QString ReplaceCharByUnderscore(const QString& text, QChar ch);
QString SanitizeFileName(const QString& name);
bool FileExistsWild(const QString& mask);
QString GetLongFileName(const QString& path);

TLoggerType LoggerTypeFromSerialNo(const QString& serialNo, int& plugType);
TLoggerType LoggerTypeFromSerialNo(const QString& serialNo);
TModelInfo GetModelInfo(TLoggerType loggerType, int plugType, const QString& serialNo);
QString MainsFrequencyFromSerialNo(const QString& serialNo);
QString FrequencyText(int code);
