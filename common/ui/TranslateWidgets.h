#pragma once

class QObject;
class QString;

// Translates the visible text of one control in place: labels,
// buttons, check and radio boxes, group boxes, actions and menus, plain and rich text edits.
// Anything else is left alone. The control's source text is kept, so a second call after a
// change of language translates from the source again.
void TranslateComponent(QObject* component);
// Translates a window and every control and action inside it (the translator of a window), but
// not the document windows it holds.
void TranslateComponentTree(QObject* root);
// Gives a control (a label, a button, an action ...) a new source text and shows its translation;
// a later change of language translates from it.
void SetSourceText(QObject* control, const QString& source);
