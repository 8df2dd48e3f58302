#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "platform/codepage/CodePage.h"

#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

namespace {

// Letters of each language of the program, by language index, that code page 1252 or 1250 holds.
struct Alphabet {
    int language;
    int codePage;  // of an older installation's file in that language
    const char* letters;
};
const Alphabet kAlphabets[] = {
    {1, 1252, "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ"},
    {2, 1252, "£ € Smith"},
    {3, 1252, "äöüß ÄÖÜ"},
    {4, 1252, "àèéìíîòóùú ÀÈÉÌÒÙ"},
    {5, 1252, "áéíñóúü ¿¡ ÁÉÍÑÓÚÜ"},
    {6, 1252, "ãõâêôáéíóúçà ÃÕÂÊÔÇ"},
    {7, 1252, "åäö ÅÄÖ"},
    {8, 1250, "áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ"},
    {9, 1252, "äöå šž ÄÖÅ ŠŽ"},
    {10, 1250, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ"},
    {11, 1250, "čćđšž ČĆĐŠŽ"},
    {12, 1250, "áéíóöőúüű ÁÉÍÓÖŐÚÜŰ"},
};

} // namespace

TEST(SettingsFile, EveryLanguagesLettersSurviveASaveAndALoadAndOlderFilesReadInTheirCodePage)
{
    for (const Alphabet& a : kAlphabets) {
        SCOPED_TRACE(a.language);
        TestContext t;
        const QString letters = QString::fromUtf8(a.letters);
        const QString path = SettingsFileName(t.context);
        t.settings.LanguageCode = a.language;
        t.settings.Company = letters;
        t.settings.Username = letters + QStringLiteral(" 2");
        t.settings.EmailAccounts[0].AccountName = letters + QStringLiteral(" 3");
        ASSERT_TRUE(SaveSettingsFile(t.context));
        EXPECT_TRUE(readBytes(path).contains(letters.toUtf8()));
        t.settings.Company.clear();
        t.settings.Username.clear();
        t.settings.EmailAccounts[0].AccountName.clear();
        LoadSettingsFile(t.context);
        EXPECT_EQ(t.settings.Company, letters);
        EXPECT_EQ(t.settings.Username, letters + QStringLiteral(" 2"));
        EXPECT_EQ(t.settings.EmailAccounts[0].AccountName, letters + QStringLiteral(" 3"));

        // An older installation's file, 8-bit in its language's code page.
        const QByteArray older = "[Language]\r\nLanguageCode=" + QByteArray::number(a.language)
                                 + "\r\n[Lock]\r\nCompany=" + CodePage::fromUnicode(letters, a.codePage) + "\r\n";
        writeBytes(path, older);
        EXPECT_EQ(SettingsFile(path).readString("Lock", "Company"), letters);
        EXPECT_TRUE(DecodeSettingsText(older).contains(QStringLiteral("Company=") + letters));
        // The program's other files of an older version are read in the language in use.
        t.context.LanguageCode = a.language;
        EXPECT_EQ(DecodeProgramText(CodePage::fromUnicode(letters, a.codePage)), letters);
        EXPECT_EQ(DecodeProgramText(letters.toUtf8()), letters);
    }
}
