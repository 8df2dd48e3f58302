#include "common/Translation.h"

#include "platform/codepage/CodePage.h"
#include "platform/files/SharedFile.h"

#include "common/AppContext.h"
#include "common/ProductInfo.h"
#include "common/TranslationTrial.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The shared-file saves below this module tell their causes in the program's language too.
[[maybe_unused]] const bool sharedFileTextsTranslated = (SharedFile::setTextTranslator(&Translate), true);

struct LanguageInfo {
    const char* locale;
    // Qt's own catalogues for the language, best first: Qt ships none for Swedish and European
    // Portuguese beyond its old whole catalogue, and none for Serbian, whose Latin script and
    // standard buttons the Croatian one shares. The texts of Qt's dialogs that the one loaded
    // lacks come from the program's catalogues (installedQtDialogTexts).
    const char* qtCatalogues[2];
};

constexpr LanguageInfo kLanguages[Languages::Count] = {
    {"", {}},
    {"fr", {"qtbase_fr"}},
    {"", {}},
    {"de", {"qtbase_de"}},
    {"it", {"qtbase_it"}},
    {"es", {"qtbase_es"}},
    {"pt", {"qt_pt_PT", "qtbase_pt_BR"}},
    {"sv", {"qtbase_sv", "qt_sv"}},
    {"cs", {"qtbase_cs"}},
    {"fi", {"qtbase_fi"}},
    {"pl", {"qtbase_pl"}},
    {"sr_Latn", {"qtbase_sr_Latn", "qtbase_hr"}},
    {"hu", {"qtbase_hu"}},
};

// The program's translations per language, loaded on first use and kept: a change of language
// and back costs no second load.
QHash<int, std::shared_ptr<QTranslator>>& programTranslators()
{
    static QHash<int, std::shared_ptr<QTranslator>> translators;
    return translators;
}

const QTranslator* programTranslator(int language)
{
    auto& translators = programTranslators();
    const auto it = translators.constFind(language);
    if (it != translators.constEnd())
        return it->get();
    std::shared_ptr<QTranslator> translator;
    const QString locale = Languages::localeName(language);
    if (!locale.isEmpty()) {
        translator = std::make_shared<QTranslator>();
        if (!translator->load(QStringLiteral(":/translations/quorvane_") + locale + QStringLiteral(".qm")))
            translator.reset();
    }
    translators.insert(language, translator);
    return translator.get();
}

// Qt's own texts that the program's catalogues translate in their place: the system menu of a
// window inside the main window, where Qt's catalogues give two of its items one access letter in
// several languages.
constexpr const char* kMdiSystemMenuContext = "QMdiSubWindow";
constexpr const char* kMdiSystemMenuTexts[] = {
    TEXT_NOOP("&Restore"),    TEXT_NOOP("&Move"),         TEXT_NOOP("&Size"),  TEXT_NOOP("Mi&nimize"),
    TEXT_NOOP("Ma&ximize"),   TEXT_NOOP("Stay on &Top"),  TEXT_NOOP("&Close"),
};

// Answers those texts from the program's translations of the present language; every other text
// is left to Qt's catalogue (an empty answer passes the question on).
class QtTextsOfTheProgram final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

std::unique_ptr<QTranslator>& installedQtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The texts of Qt's own dialogs (file, colour, print, page setup) that Qt's catalogue of the
// language lacks, from the program's translations, under Qt's contexts.
std::unique_ptr<QTranslator>& installedQtDialogTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void installQtTranslations(int language)
{
    static QtTextsOfTheProgram programTexts;
    auto& installed = installedQtTranslator();
    auto& dialogTexts = installedQtDialogTexts();
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&programTexts);
        if (dialogTexts)
            QCoreApplication::removeTranslator(dialogTexts.get());
        if (installed)
            QCoreApplication::removeTranslator(installed.get());
    }
    installed.reset();
    dialogTexts.reset();
    if (!QCoreApplication::instance() || !Languages::isValid(language))
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : kLanguages[language].qtCatalogues) {
        if (!name)
            break;
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLatin1String(name), folder)) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            break;
        }
    }
    // After Qt's catalogue, so that these are asked first.
    const QString locale = Languages::localeName(language);
    if (!locale.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral(":/translations/quorvane_qt_") + locale + QStringLiteral(".qm"))
            && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator.get());
            dialogTexts = std::move(translator);
        }
    }
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(&programTexts);
}

QString QtTextsOfTheProgram::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (!context || !sourceText || qstrcmp(context, kMdiSystemMenuContext) != 0)
        return {};
    for (const char* text : kMdiSystemMenuTexts) {
        if (qstrcmp(text, sourceText) != 0)
            continue;
        const QTranslator* translator = programTranslator(AppContext::current().LanguageCode);
        return translator ? translator->translate("", sourceText) : QString();
    }
    return {};
}

} // namespace

QString Languages::localeName(int language)
{
    return isValid(language) ? QLatin1String(kLanguages[language].locale) : QString();
}

int Languages::codePage(int language)
{
    switch (language) {
    case 8:   // Czech
    case 10:  // Polish
    case 11:  // Serbo-Croatian
    case 12:  // Hungarian
        return CodePage::CentralEuropean;
    default:
        return CodePage::Western;
    }
}

QString Translate(const QString& text)
{
    const int language = AppContext::current().LanguageCode;
    if (language == Languages::English || text.isEmpty())
        return ReplaceProgramName(text);
    if (const QTranslator* translator = programTranslator(language)) {
        const QString translated = translator->translate("", text.toUtf8().constData());
        if (!translated.isEmpty())
            return ReplaceProgramName(translated);
    }
    return ReplaceProgramName(text);
}

QString Translate(const char* text)
{
    return Translate(QString::fromUtf8(text));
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

void SetLanguageTranslations(int language, std::shared_ptr<QTranslator> translations)
{
    if (translations)
        programTranslators().insert(language, std::move(translations));
    else
        programTranslators().remove(language);
}

bool SetDictionaryLanguage(int language)
{
    if (!Languages::isValid(language))
        return false;
    if (!Languages::localeName(language).isEmpty() && !programTranslator(language))
        return false;
    AppContext::current().LanguageCode = language;
    installQtTranslations(language);
    return true;
}
