#pragma once

#include <QByteArray>
#include <QString>

// Files, database records and the logger link are 8-bit text in a Windows code page; inside the
// program text is QString. Only 1250 (Central European) and 1252 (Western) are used.
namespace CodePage {

constexpr int Western = 1252;
constexpr int CentralEuropean = 1250;

// Characters that have no place in the code page become '?'.
QByteArray fromUnicode(const QString& text, int codePage = Western);
QString toUnicode(const QByteArray& bytes, int codePage = Western);

// The characters of `text` that the code page cannot hold (each once, in the order they first
// appear; a character outside the Basic Multilingual Plane counts as one), so that a caller can
// name them before fromUnicode turns them into '?'. Empty when the whole text can be stored.
QString unstorableCharacters(const QString& text, int codePage = Western);

// Whether `bytes` are valid UTF-8 (a leading byte-order mark allowed).
bool isUtf8(const QByteArray& bytes);
// Text that is UTF-8 today but was 8-bit before: valid UTF-8 reads as UTF-8 (without its
// byte-order mark), anything else in `legacyCodePage`.
QString fromUtf8OrCodePage(const QByteArray& bytes, int legacyCodePage);

} // namespace CodePage
