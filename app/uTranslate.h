#pragma once

#include <QString>

class QObject;

// Every text that the code builds passes through Translate: the dictionary's text in the chosen
// language (the text itself when there is none), then "PROGRAM_NAME" becomes the product name.
QString Translate(const QString& text);
QString ReplaceProgramName(const QString& text);

// Makes `language` the language of Translate and of the windows' fixed texts; false (and nothing
// changed) when the dictionary has no such language.
bool SetDictionaryLanguage(int language);

// Windows only (quorvane_gui). Translates the visible text of one control in place: labels,
// buttons, check and radio boxes, group boxes, actions and menus, plain and rich text edits.
// Anything else is left alone. The control's source text is kept, so a second call after a
// change of language translates from the source again.
void TranslateComponent(QObject* component);
// Translates a window and every control and action inside it (the translator of a window), but
// not the document windows it holds.
void TranslateComponentTree(QObject* root);
