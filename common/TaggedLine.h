#pragma once

#include <QString>
#include <cstdint>

// Key lines "Tag=value" of the program's own text files; the main window forwards its tagged-line
// readers to these.

// True when the line starts with the tag (case-sensitive; leading blanks allowed); the value is the
// rest of the line after the tag, without surrounding blanks.
bool GetTaggedString(const QString& tag, const QString& line, QString& value);
// The same line with its value read as a number (either decimal separator), rounded half to even.
bool GetTaggedInteger(const QString& tag, const QString& line, std::int32_t& value);
