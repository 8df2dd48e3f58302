#pragma once

#include <QString>

// Every text that the code builds passes through Translate: the text in the chosen language (the
// text itself when there is none), then "PROGRAM_NAME" becomes the product name. The English
// source text is the key, whichever window asks, so one source text has one translation.
QString Translate(const QString& text);
// The same for a source text written in the code (UTF-8).
QString Translate(const char* text);
QString ReplaceProgramName(const QString& text);

// Makes `language` the language of Translate and of the windows' fixed texts, and of Qt's own
// texts (standard buttons and dialogs); false (and nothing changed) when there is no such language
// or its translations cannot be loaded.
bool SetDictionaryLanguage(int language);

// The languages of the language dialog, by index: 0 the source texts (English), 1 French,
// 2 English, 3 German, 4 Italian, 5 Spanish, 6 Portuguese, 7 Swedish, 8 Czech, 9 Finnish,
// 10 Polish, 11 Serbo-Croatian, 12 Hungarian.
namespace Languages {
inline constexpr int Count = 13;
inline constexpr int Source = 0;
inline constexpr int English = 2;
inline bool isValid(int language) { return language >= 0 && language < Count; }
// The locale of the language's translations ("de", "sr_Latn"); empty for the source texts and
// English, which have none.
QString localeName(int language);
// The 8-bit code page of the language's texts: 1250 for Czech, Polish, Serbo-Croatian and
// Hungarian, 1252 for the others.
int codePage(int language);
} // namespace Languages

// Marks a fixed window text (a caption, a label, a menu item) for the translators without
// translating it: the window's translator translates it from this source text when it is shown.
#define UI_TEXT(text) QStringLiteral(text)
// Marks a source text in a table of plain strings, to be given to Translate when it is shown.
#define TEXT_NOOP(text) text
