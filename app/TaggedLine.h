#pragma once

#include <QString>
#include <cstdint>

// Numbers and tagged values read from text that users and older files wrote with either decimal
// separator. The main window forwards its readers to these.

// The decimal separator of the user's number format.
QString SystemDecimalSeparator();

// Reads a number written with either decimal separator. Empty text gives 0. When the text cannot
// be read even after cleaning, gives false and, when `cleaned` is set, the cleaned text.
bool TryStrToFloatTolerant(const QString& text, float& value, QString* cleaned = nullptr);

// As above, but a text that cannot be read shows the conversion message and gives 0.
float StrToFloatTolerant(const QString& text);
// The conversion message for a cleaned text that could not be read.
QString FloatConversionMessage(const QString& cleaned);

// A key line "Tag=value": true when the line starts with the tag (case-sensitive; leading blanks
// allowed); the value is the rest of the line after the tag, without surrounding blanks.
bool GetTaggedString(const QString& tag, const QString& line, QString& value);
// The same line with its value read as a number (either separator) and rounded half to even.
bool GetTaggedInteger(const QString& tag, const QString& line, std::int32_t& value);
