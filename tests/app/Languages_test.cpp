#include "app/MainWindow.h"
#include "common/Translation.h"

#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"
#include "common/SettingsFile.h"

#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHash>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QToolBox>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The finished translations of one of the program's translation files, by source text.
QHash<QString, QString> finishedTranslations(const QString& locale)
{
    QHash<QString, QString> result;
    QFile file(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/translations/quorvane_%1.ts").arg(locale));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Texts of Qt's own dialogs, under Qt's contexts, have no id: not the program's.
            if (finished && !text.isEmpty() && !id.isEmpty())
                result.insert(id, text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return result;
}

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2);
        TfrmQVMain::ModalRunner = [this](QDialog& d) {
            if (auto* list = d.findChild<QListWidget*>("lstLanguages")) {
                list->setCurrentRow(languageRow);
                d.accept();
            }
            return d.result();
        };
    }
    void TearDown() override
    {
        window.reset();
        TfrmQVMain::ModalRunner = {};
    }

    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
    int languageRow = 1;  // the dialog lists the languages from index 1
};

// At a first start the main window asks for the language before it shows itself: the question is
// centred on the screen, as the later questions are, not at the hidden window's corner.
TEST_F(LanguageTest, TheFirstStartsLanguageQuestionIsCentredOnTheScreen)
{
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, 0);
    QRect shownAt;
    TfrmQVMain::ModalRunner = [&shownAt](QDialog& d) {
        if (auto* list = d.findChild<QListWidget*>("lstLanguages")) {
            d.show();
            QCoreApplication::processEvents();
            shownAt = d.geometry();
            list->setCurrentRow(1);  // English
            d.accept();
        }
        return d.result();
    };
    window = std::make_unique<TfrmQVMain>();
    ASSERT_FALSE(shownAt.isEmpty());
    EXPECT_EQ(window->Settings.LanguageCode, 2);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(shownAt.center().x() - screen.center().x()), 4);
    // Below the middle by at most half the room kept for the title bar.
    EXPECT_LE(std::abs(shownAt.center().y() - screen.center().y()), 16);
}

// The main window's menus and the message of a change of language come in the chosen language,
// from its translation file through the built-in translations. A file that holds none of these
// translations yet has nothing to compare with.
TEST_F(LanguageTest, MenusAndMessagesFollowGermanAndCzech)
{
    window = std::make_unique<TfrmQVMain>();
    window->show();
    const QString restart = "Please restart Quorvane for your Language changes to fully take effect.";
    int compared = 0;
    for (const auto& [code, locale] : {std::pair{3, "de"}, std::pair{8, "cs"}}) {
        SCOPED_TRACE(locale);
        const QHash<QString, QString> translations = finishedTranslations(locale);
        languageRow = code - 1;
        t.messages.expect("");
        window->mnuSelectLanguageClick();
        ASSERT_EQ(window->Settings.LanguageCode, code);
        ASSERT_FALSE(t.messages.shown().empty());
        if (translations.contains(restart)) {
            EXPECT_EQ(t.messages.last().text, ReplaceProgramName(translations[restart]));
            ++compared;
        }
        int menus = 0;
        for (QAction* entry : window->menuBar()->actions()) {
            QMenu* menu = entry->menu();
            if (!menu)
                continue;
            ++menus;
            QList<QObject*> shown{menu};
            for (QAction* item : menu->actions())
                shown << item;
            for (QObject* o : shown) {
                const QString source = o->property("qvSourceText").toString();
                if (!translations.contains(source))
                    continue;
                const QString text = qobject_cast<QMenu*>(o) ? menu->title() : qobject_cast<QAction*>(o)->text();
                EXPECT_EQ(text, ReplaceProgramName(translations[source])) << source.toStdString();
                ++compared;
            }
        }
        EXPECT_GE(menus, 5);
        // The task pane: its docked title and its panels' captions.
        if (translations.contains("Tasks")) {
            EXPECT_EQ(window->QVNavBar->windowTitle(), translations["Tasks"]);
            EXPECT_EQ(window->QVNavPanels->itemText(0), translations["Tasks"]);
            ++compared;
        }
    }
    if (compared == 0)
        GTEST_SKIP() << "the German and Czech files translate neither the menus nor the message yet";
}

// The e-mail texts and the comment on out-of-tolerance values are defaults the user reads: in a
// translated program they come in its language, also where an earlier version stored the English
// text, and leaving the program never writes the English text for a user who did not change it.
TEST_F(LanguageTest, DefaultTextsComeInTheLanguageAndAreNotStoredInEnglish)
{
    const QHash<QString, QString> de = finishedTranslations("de");
    const QHash<QString, QString> cs = finishedTranslations("cs");
    const QString subject = "Quorvane Data File", message = "Quorvane Data File Enclosed.",
                  comment = "Anomalous Value";
    for (const QString& text : {subject, message, comment}) {
        ASSERT_TRUE(de.contains(text)) << text.toStdString();
        ASSERT_TRUE(cs.contains(text)) << text.toStdString();
    }
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, 3,
                    "[Email]\r\nSubjectEmail1=Quorvane Data File\r\nSubjectEmail2=Readings for Acme\r\n");
    const QString ini = t.context.UserDir + "qvane.ini";
    window = std::make_unique<TfrmQVMain>();
    window->show();
    TSystemSettings& s = window->Settings;
    EXPECT_EQ(s.EmailAccounts[0].SubjectEmail, de[subject]);  // the English text an earlier exit wrote
    EXPECT_EQ(s.EmailAccounts[1].SubjectEmail, "Readings for Acme");  // the user's own text
    EXPECT_EQ(s.EmailAccounts[2].SubjectEmail, de[subject]);
    EXPECT_EQ(s.EmailAccounts[0].EmailMessage, de[message]);
    EXPECT_EQ(s.CommentOutOfToleranceValuesString, de[comment]);

    // Exit: nothing English, and the user's text kept.
    window->close();
    window.reset();
    const QString stored = QString::fromUtf8(readBytes(ini));
    for (const QString& text : {subject, comment, de[subject], de[comment]})
        EXPECT_FALSE(stored.contains(text)) << text.toStdString() << "\n" << stored.toStdString();
    EXPECT_TRUE(stored.contains("SubjectEmail2=Readings for Acme"));

    // The next start in Czech gives the Czech defaults, and so does a change of language.
    SettingsFile(ini).writeInteger("Language", "LanguageCode", 8);
    window = std::make_unique<TfrmQVMain>();
    window->show();
    EXPECT_EQ(window->Settings.EmailAccounts[0].SubjectEmail, cs[subject]);
    EXPECT_EQ(window->Settings.CommentOutOfToleranceValuesString, cs[comment]);
    languageRow = 3 - 1;
    t.messages.expect("");
    window->mnuSelectLanguageClick();
    ASSERT_EQ(window->Settings.LanguageCode, 3);
    EXPECT_EQ(window->Settings.EmailAccounts[2].EmailMessage, de[message]);
    EXPECT_EQ(window->Settings.CommentOutOfToleranceValuesString, de[comment]);
    EXPECT_EQ(window->Settings.EmailAccounts[1].SubjectEmail, "Readings for Acme");
}

} // namespace
