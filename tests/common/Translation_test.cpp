/*
 * Checks that texts appear in the chosen language, from single strings through Qt's own dialogs to
 * a whole window of controls. A language number selects a locale name and its catalogues; after
 * that, both the program's Translate and Qt's translate give texts in that language. Numbers 0 and
 * 2 have no locale name and leave the texts in English. The catalogues are shared by the whole
 * process, so the tests set the language before each group of lookups and often end on an English
 * row to show that the earlier language is gone.
 */
#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include "tests/support/TestContext.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(Translate, ReplacesTheProgramNamePlaceholder)
{
    TestContext t;
    // Neither of these languages has a catalogue, so the placeholder must be replaced even when
    // nothing is translated. It is matched by exact case.
    for (int language : {0, 2}) {
        t.context.LanguageCode = language;
        EXPECT_EQ(Translate("PROGRAM_NAME and PROGRAM_NAME"), "Quorvane 2009 and Quorvane 2009");
        EXPECT_EQ(Translate("program_name stays"), "program_name stays");
        EXPECT_EQ(Translate("Plain text"), "Plain text");
    }
    EXPECT_EQ(ReplaceProgramName("About PROGRAM_NAME"), "About Quorvane 2009");
    EXPECT_EQ(ReplaceProgramName("Program_Name"), "Program_Name");
}

// The built-in translations, in each language's own letters (those of code page 1250 included).
TEST(Translate, UsesTheChosenLanguage)
{
    TestContext t;
    const struct {
        int language;
        const char* unknown;
    } cases[] = {{1, "Inconnu"}, {3, "Unbekannt"}, {8, "Neznámý"}, {10, "Nieznany"}, {11, "Nepoznat"},
                 {12, "Ismeretlen"}, {2, "Unknown"}, {0, "Unknown"}};
    // The order of the rows matters: the last one selects language 0, which the checks after the
    // loop rely on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(SetDictionaryLanguage(c.language));
        EXPECT_EQ(t.context.LanguageCode, c.language);
        EXPECT_EQ(Translate("Unknown"), QString::fromUtf8(c.unknown));
        EXPECT_EQ(Translate(QStringLiteral("Unknown")), QString::fromUtf8(c.unknown));
        EXPECT_EQ(Translate("No such text"), "No such text");
        EXPECT_EQ(Translate(""), "");
    }
    // The numbers run from 0 to 12. A refused number must not change the current language, so the
    // code stays at the 0 set by the last row.
    EXPECT_FALSE(SetDictionaryLanguage(13));
    EXPECT_FALSE(SetDictionaryLanguage(-1));
    EXPECT_EQ(t.context.LanguageCode, 0);
}

TEST(Translate, LanguagesMapToTheirLocales)
{
    // The array is sized by Languages::Count. If a language is added without a name here, its
    // entry is null and the test expects an empty locale name for it.
    const char* const locales[Languages::Count] = {"", "fr", "", "de", "it", "es", "pt", "sv", "cs", "fi",
                                                   "pl", "sr_Latn", "hu"};
    for (int i = 0; i < Languages::Count; ++i)
        EXPECT_EQ(Languages::localeName(i), QLatin1String(locales[i])) << i;
    EXPECT_EQ(Languages::localeName(13), "");
}

// Standard buttons and dialogs take their texts from Qt's own translations of the language.
TEST(Translate, QtsOwnTextsFollowTheLanguage)
{
    TestContext t;
    // The lookup runs anew at each call, so it sees the catalogues of the language chosen just
    // before.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // The English rows come after translated ones, which shows that a language's Qt texts are
    // removed again when it is left.
    const struct {
        int language;
        const char* cancel;
    } cases[] = {{3, "Abbrechen"}, {8, "Zrušit"}, {1, "Annuler"}, {11, "Odustani"}, {2, "Cancel"},
                 {12, "Mégse"}, {0, "Cancel"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDictionaryLanguage(c.language));
        EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel)) << c.language;
    }
}

// Qt's own file, colour, print and page-setup dialogs speak every language of the program: where
// Qt's catalogue of a language lacks a text (Swedish and Portuguese have only Qt's old whole
// catalogue; most lack the folder type), the program's catalogue carries it under Qt's context.
TEST(Translate, QtsDialogsSpeakEveryLanguage)
{
    TestContext t;
    // Each pair is a Qt context and a source text. Both must match Qt's own spelling exactly, "&"
    // included, or the lookup finds nothing and the test fails.
    const std::pair<const char*, const char*> texts[] = {
        {"QFileDialog", "Look in:"}, {"QFileDialog", "File &name:"}, {"QFileDialog", "Files of type:"},
        {"QFileDialog", "&Open"}, {"QFileDialog", "&Save"}, {"QFileDialog", "Back"}, {"QFileDialog", "Forward"},
        {"QFileDialog", "Parent Directory"}, {"QFileDialog", "Create New Folder"}, {"QFileDialog", "List View"},
        {"QFileDialog", "Detail View"}, {"QFileDialog", "Go back"}, {"QFileDialog", "Go forward"},
        {"QFileDialog", "Go to the parent directory"}, {"QFileDialog", "Create a New Folder"},
        {"QFileDialog", "Change to list view mode"}, {"QFileDialog", "Change to detail view mode"},
        {"QFileDialog", "&New Folder"}, {"QFileDialog", "Show &hidden files"}, {"QFileDialog", "All Files (*)"},
        {"QFileSystemModel", "Computer"}, {"QFileSystemModel", "Name"}, {"QFileSystemModel", "Size"},
        {"QFileSystemModel", "Type"}, {"QFileSystemModel", "Date Modified"}, {"QAbstractFileIconProvider", "Folder"},
        {"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "Open"}, {"QPlatformTheme", "Save"},
        {"QPlatformTheme", "&Yes"}, {"QPlatformTheme", "&No"}, {"QColorDialog", "Select Color"},
        {"QColorDialog", "&Basic colors"}, {"QColorDialog", "&Custom colors"},
        {"QColorDialog", "&Add to Custom Colors"}, {"QColorDialog", "&Pick Screen Color"},
        {"QPrintDialog", "&Print"}, {"QPrintDialog", "&Options >>"}, {"QPrintDialog", "All Pages"},
        {"QPrintSettingsOutput", "Copies:"}, {"QPrintSettingsOutput", "Print range"},
        {"QPrintSettingsOutput", "Double Sided Printing"}, {"QPageSetupWidget", "Paper"},
        {"QPageSetupWidget", "Page size:"}, {"QPageSetupWidget", "Orientation"}, {"QPageSetupWidget", "Portrait"},
        {"QPageSetupWidget", "Landscape"}, {"QPageSetupWidget", "Margins"}, {"QPrintPreviewDialog", "Page Setup"},
    };
    // Words that a language writes as English does.
    const std::pair<int, const char*> sameWords[] = {
        {1, "Type"}, {1, "&Options >>"}, {1, "Orientation"}, {1, "Portrait"}, {3, "Computer"}, {3, "Name"},
        {4, "Computer"}, {4, "&No"}, {5, "&No"}, {10, "Folder"},
    };
    // Language 0 is passed over by the start value and language 2 by its empty locale name, as
    // neither has anything to translate to.
    for (int language = 1; language < Languages::Count; ++language) {
        if (Languages::localeName(language).isEmpty())
            continue;
        SCOPED_TRACE(Languages::localeName(language).toStdString());
        ASSERT_TRUE(SetDictionaryLanguage(language));
        for (const auto& [context, source] : texts) {
            // The texts are compared by their characters with qstrcmp, since == on two char
            // pointers would compare addresses.
            const bool same = std::any_of(std::begin(sameWords), std::end(sameWords), [&](const auto& word) {
                return word.first == language && qstrcmp(word.second, source) == 0;
            });
            if (same)
                continue;
            // Qt returns the source text when no catalogue has the entry, so an unchanged text
            // means a missing translation. A word that is rightly the same as in English needs a
            // row in sameWords.
            EXPECT_NE(QCoreApplication::translate(context, source).toStdString(), source)
                << context << " \"" << source << '"';
        }
    }
}

// The system menu of a window inside the main window comes from the program's catalogues, whose
// access letters differ within it; Qt's other texts still come from Qt's.
TEST(Translate, TheWindowSystemMenuComesFromTheProgramsCatalogues)
{
    TestContext t;
    const auto move = [] { return QCoreApplication::translate("QMdiSubWindow", "&Move"); };
    const auto minimize = [] { return QCoreApplication::translate("QMdiSubWindow", "Mi&nimize"); };
    // Besides the words, the position of "&" is compared, since it sets the access letter. In the
    // Polish row the letters are e and n, so the two entries do not clash.
    const struct {
        int language;
        const char* move;
        const char* minimize;
    } cases[] = {{10, "Prz&enieś", "Zmi&nimalizuj"}, {11, "Pre&mesti", "Mi&nimizuj"}, {2, "&Move", "Mi&nimize"},
                 {0, "&Move", "Mi&nimize"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(SetDictionaryLanguage(c.language));
        EXPECT_EQ(move(), QString::fromUtf8(c.move)) << c.language;
        EXPECT_EQ(minimize(), QString::fromUtf8(c.minimize)) << c.language;
    }
    // The program's catalogue must not hide Qt's: this button text, in another context, still
    // comes out in German.
    ASSERT_TRUE(SetDictionaryLanguage(3));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST(Translate, TranslatesAWindowAndItsControls)
{
    TestContext t;
    QWidget window;
    window.setWindowTitle("Status");
    auto* label = new QLabel("Unknown", &window);
    // The sentence has no translation, yet its placeholder must still be replaced in every
    // language tried below.
    auto* button = new QPushButton("PROGRAM_NAME is ready", &window);
    auto* check = new QCheckBox("&Visit", &window);
    auto* group = new QGroupBox("Status", &window);
    auto* memo = new QPlainTextEdit("Status", &window);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, "Unknown");
    auto* menu = new QMenu("&Visit", &window);
    QAction* action = menu->addAction("Status");
    auto* untouched = new QLabel("Not a text of the program", &window);

    // The code is set directly, without SetDictionaryLanguage, so the translation itself has to
    // notice the new language.
    t.context.LanguageCode = 1;
    TranslateComponentTree(&window);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("État"));
    EXPECT_EQ(label->text(), "Inconnu");
    EXPECT_EQ(button->text(), "Quorvane 2009 is ready");
    EXPECT_EQ(check->text(), "&Visiter");
    EXPECT_EQ(group->title(), QString::fromUtf8("État"));
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("État"));
    EXPECT_EQ(tabs->tabText(0), "Inconnu");
    EXPECT_EQ(menu->title(), "&Visiter");
    EXPECT_EQ(action->text(), QString::fromUtf8("État"));
    EXPECT_EQ(untouched->text(), "Not a text of the program");

    // A change of language translates from the source texts again.
    t.context.LanguageCode = 8;
    // The label now reads "Inconnu", which is not a source text. Only the remembered "Unknown" can
    // lead to the Czech word.
    TranslateComponentTree(&window);
    EXPECT_EQ(label->text(), QString::fromUtf8("Neznámý"));
    EXPECT_EQ(action->text(), "Stav");
    t.context.LanguageCode = 2;
    // Going back to English has to restore the source texts, although no catalogue is there to
    // supply them.
    TranslateComponentTree(&window);
    EXPECT_EQ(label->text(), "Unknown");
    EXPECT_EQ(button->text(), "Quorvane 2009 is ready");
    // A null component must be accepted without a crash; there is no result to check.
    TranslateComponent(nullptr);
}

} // namespace
