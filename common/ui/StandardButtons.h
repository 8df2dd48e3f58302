#pragma once

#include <QDialogButtonBox>

class QMessageBox;

// The texts of the standard buttons (OK, Cancel, Yes, No ...) in the program's language, from the
// program's own catalogues. Qt would take them from its own catalogue, which some languages lack,
// or from the desktop theme, so a message under a translated text could still ask [Yes] [No].

// The source text of a standard button ("&Yes"); empty for a button the program has no text for.
QString StandardButtonSource(QDialogButtonBox::StandardButton button);
// Gives every standard button of the box its text in the present language (again after a change
// of language, as the rest of its window).
void TranslateStandardButtons(QDialogButtonBox& box);
void TranslateStandardButtons(QMessageBox& box);
