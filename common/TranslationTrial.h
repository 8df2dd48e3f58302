#pragma once

#include <memory>

class QTranslator;

// Puts `translations` in place of the built-in translations of `language` (a translator's file
// under trial, or a check that every window asks for its texts); null brings the built-in ones
// back.
void SetLanguageTranslations(int language, std::shared_ptr<QTranslator> translations);
