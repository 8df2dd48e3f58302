#include "common/Translation.h"
#include "common/ui/TranslateWidgets.h"

#include "tests/support/TestContext.h"

#include <gtest/gtest.h>

namespace {

TEST(Translate, ReplacesTheProgramNamePlaceholder)
{
    TestContext t;
    for (int language : {0, 2}) {
        t.context.LanguageCode = language;
        EXPECT_EQ(Translate("PROGRAM_NAME and PROGRAM_NAME"), "Quorvane 2009 and Quorvane 2009");
        EXPECT_EQ(Translate("program_name stays"), "program_name stays");
        EXPECT_EQ(Translate("Plain text"), "Plain text");
    }
    EXPECT_EQ(ReplaceProgramName("About PROGRAM_NAME"), "About Quorvane 2009");
    EXPECT_EQ(ReplaceProgramName("Program_Name"), "Program_Name");
}

} // namespace

#include "common/Dictionary.h"
#include "platform/codepage/CodePage.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QByteArray sampleDictionary()
{
    QByteArray data = "; comment\r\n\r\n0=Open\r\n1=Ouvrir\r\n3=" + CodePage::fromUnicode("Öffnen") + "\r\n8=" +
                      CodePage::fromUnicode(QString::fromUtf8("Otevřít"), CodePage::CentralEuropean) +
                      "\r\n12=" +
                      CodePage::fromUnicode(QString::fromUtf8("Megnyitás"), CodePage::CentralEuropean) +
                      "\r\n0=Line\\none\\ttab \\\\ = x\r\n1=Ligne\\nun\r\n0=PROGRAM_NAME is ready\r\n" +
                      CodePage::fromUnicode(QString::fromUtf8("1=PROGRAM_NAME est prêt\r\n0=Status\r\n"
                                                              "1=État\r\n0=Present Operation\r\n"
                                                              "1=Opération en cours\r\n"));
    return data;
}

TEST(Dictionary, LooksUpTextsByLanguage)
{
    Dictionary d;
    ASSERT_TRUE(d.load(sampleDictionary()));
    EXPECT_EQ(d.size(), 5);
    EXPECT_EQ(d.lookup("Open", 1), "Ouvrir");
    EXPECT_EQ(d.lookup("Open", 3), QString::fromUtf8("Öffnen"));
    EXPECT_EQ(d.lookup("Open", 8), QString::fromUtf8("Otevřít"));      // code page 1250
    EXPECT_EQ(d.lookup("Open", 12), QString::fromUtf8("Megnyitás"));
    EXPECT_EQ(d.lookup("Open", 0), "Open");  // the source texts
    EXPECT_EQ(d.lookup("Open", 4), "Open");  // no Italian text: the source
    EXPECT_EQ(d.lookup("Close", 1), "Close");
    EXPECT_EQ(d.lookup("Open", 13), "Open");
    EXPECT_EQ(d.lookup("Line\none\ttab \\ = x", 1), "Ligne\nun");
    EXPECT_EQ(Dictionary::codePage(8), CodePage::CentralEuropean);
    EXPECT_EQ(Dictionary::codePage(10), CodePage::CentralEuropean);
    EXPECT_EQ(Dictionary::codePage(11), CodePage::CentralEuropean);
    EXPECT_EQ(Dictionary::codePage(12), CodePage::CentralEuropean);
    EXPECT_EQ(Dictionary::codePage(1), CodePage::Western);
    EXPECT_EQ(Dictionary::codePage(9), CodePage::Western);
}

TEST(Dictionary, BuiltInDictionaryAndProgramFolderCopy)
{
    TestContext t;
    Dictionary::reloadProgram();
    EXPECT_GT(Dictionary::program().size(), 5);
    EXPECT_EQ(Dictionary::program().lookup("Unknown", 3), "Unbekannt");
    EXPECT_EQ(Dictionary::program().lookup("Unknown", 8), QString::fromUtf8("Neznámý"));

    QFile local(t.context.ProgramDir + "Quorvane.dic");
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(sampleDictionary());
    local.close();
    Dictionary::reloadProgram();
    EXPECT_EQ(Dictionary::program().lookup("Open", 1), "Ouvrir");
    Dictionary::reloadProgram();  // the next test finds its own program folder
}

TEST(Translate, UsesTheChosenLanguage)
{
    TestContext t;
    Dictionary::reloadProgram();
    EXPECT_TRUE(SetDictionaryLanguage(3));
    EXPECT_EQ(t.context.LanguageCode, 3);
    EXPECT_EQ(Translate("Unknown"), "Unbekannt");
    EXPECT_EQ(Translate("No such text"), "No such text");
    EXPECT_FALSE(SetDictionaryLanguage(13));
    EXPECT_FALSE(SetDictionaryLanguage(-1));
    EXPECT_EQ(t.context.LanguageCode, 3);
    EXPECT_TRUE(SetDictionaryLanguage(2));
    EXPECT_EQ(Translate("Unknown"), "Unknown");
}

TEST(Translate, TranslatesAWindowAndItsControls)
{
    TestContext t;
    QFile local(t.context.ProgramDir + "Quorvane.dic");
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(sampleDictionary());
    local.close();
    Dictionary::reloadProgram();

    QWidget window;
    window.setWindowTitle("Status");
    auto* label = new QLabel("Open", &window);
    auto* button = new QPushButton("PROGRAM_NAME is ready", &window);
    auto* check = new QCheckBox("Open", &window);
    auto* group = new QGroupBox("Present Operation", &window);
    auto* memo = new QPlainTextEdit("Status", &window);
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, "Open");
    auto* menu = new QMenu("Open", &window);
    QAction* action = menu->addAction("Status");
    auto* untouched = new QLabel("Not in the dictionary", &window);

    t.context.LanguageCode = 1;
    TranslateComponentTree(&window);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("État"));
    EXPECT_EQ(label->text(), "Ouvrir");
    EXPECT_EQ(button->text(), QString::fromUtf8("Quorvane 2009 est prêt"));
    EXPECT_EQ(check->text(), "Ouvrir");
    EXPECT_EQ(group->title(), QString::fromUtf8("Opération en cours"));
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("État"));
    EXPECT_EQ(tabs->tabText(0), "Ouvrir");
    EXPECT_EQ(menu->title(), "Ouvrir");
    EXPECT_EQ(action->text(), QString::fromUtf8("État"));
    EXPECT_EQ(untouched->text(), "Not in the dictionary");

    // A change of language translates from the source texts again.
    t.context.LanguageCode = 2;
    TranslateComponentTree(&window);
    EXPECT_EQ(label->text(), "Open");
    EXPECT_EQ(button->text(), "Quorvane 2009 is ready");
    TranslateComponent(nullptr);
    Dictionary::reloadProgram();
}

} // namespace
