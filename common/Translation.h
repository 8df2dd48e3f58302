#pragma once

#include <QString>


// Every text that the code builds passes through Translate: the dictionary's text in the chosen
// language (the text itself when there is none), then "PROGRAM_NAME" becomes the product name.
QString Translate(const QString& text);
QString ReplaceProgramName(const QString& text);

// Makes `language` the language of Translate and of the windows' fixed texts; false (and nothing
// changed) when the dictionary has no such language.
bool SetDictionaryLanguage(int language);
