/*
 * Puts the product name in place of every PROGRAM_NAME in a text on its way to the screen; a text
 * without that marker comes back unchanged.
 */
#include "app/uTranslate.h"

#include "app/AppContext.h"

namespace {
constexpr int EnglishLanguage = 2;
}

QString Translate(const QString& text)
{
    if (AppContext::current().LanguageCode == EnglishLanguage)
        return ReplaceProgramName(text);
    return ReplaceProgramName(text);
}

QString ReplaceProgramName(const QString& text)
{
    if (!text.contains(QLatin1String("PROGRAM_NAME")))
        return text;
    QString result = text;
    return result.replace(QLatin1String("PROGRAM_NAME"), QLatin1String("Quorvane 2009"));
}
