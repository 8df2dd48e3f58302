#include "common/Translation.h"

#include "common/AppContext.h"
#include "common/Dictionary.h"
#include "common/ProductInfo.h"

QString Translate(const QString& text)
{
    const int language = AppContext::current().LanguageCode;
    if (language == Dictionary::English)
        return ReplaceProgramName(text);
    return ReplaceProgramName(Dictionary::program().lookup(text, language));
}

QString ReplaceProgramName(const QString& text)
{
    static const QString placeholder = QStringLiteral("PROGRAM_NAME");
    if (!text.contains(placeholder))
        return text;
    static const QString name =
        QLatin1String(ProductInfo::Name) + QLatin1Char(' ') + QLatin1String(ProductInfo::Year);
    QString result = text;
    return result.replace(placeholder, name);
}

bool SetDictionaryLanguage(int language)
{
    if (!Dictionary::isValidLanguage(language))
        return false;
    AppContext::current().LanguageCode = language;
    return true;
}
