// Help gives the manual only to a graphical web browser: the desktop's program for HTML pages when
// its desktop entry is a browser's that needs no terminal, else x-www-browser, else a message that
// names the manual. A stub desktop (programs first on PATH, entries under XDG_DATA_DIRS) stands for
// the machine's.

#include "common/Messages.h"
#include "common/ProductInfo.h"
#include "platform/shell/DesktopOpen.h"

#include "tests/support/StubDesktop.h"
#include "tests/support/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString kPage = QStringLiteral("/opt/Quor vane/help/Quorvane.html");
const QString kPageUrl = QStringLiteral("file:///opt/Quor%20vane/help/Quorvane.html");

bool watching()
{
    return !QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
}

// The entries of the stub desktop: a graphical browser, a console browser, an editor.
const QString kBrowserEntry = QStringLiteral("Name=Web\nExec=webstub --new-window %u\nCategories=Network;WebBrowser;\n");
const QString kConsoleEntry =
    QStringLiteral("Name=Lynx\nExec=consolestub %u\nTerminal=true\nCategories=Network;WebBrowser;ConsoleOnly;\n");
const QString kEditorEntry = QStringLiteral("Name=Vim\nExec=editorstub %F\nTerminal=false\nCategories=Utility;TextEditor;\n");

} // namespace

TEST(HelpOpening, ExecLinesGiveTheProgramAndItsArguments)
{
    const DesktopOpen::DesktopEntry entry{QStringLiteral("/usr/share/applications/web.desktop"),
                                          QStringLiteral("Web Browser"), QStringLiteral("web")};
    const struct {
        const char* exec;  // as the file holds it
        std::optional<QStringList> command;
    } cases[] = {
        {"firefox %u", QStringList{"firefox", kPageUrl}},
        {"browser --new-window %U", QStringList{"browser", "--new-window", kPageUrl}},
        {"browser %f", QStringList{"browser", kPage}},
        {"browser  --url=%u\t", QStringList{"browser", "--url=" + kPageUrl}},
        // No field code for a file: the page is given at the end.
        {"browser", QStringList{"browser", kPageUrl}},
        {"\"/opt/My Browser/run\" %F", QStringList{"/opt/My Browser/run", kPage}},
        // Inside quotes, \" \` \$ and \\ stand for the character; the file's own escapes are
        // undone first (\\ is one backslash there).
        {R"(sh -c "echo \\"a b\\" \\$x \\`y\\` \\\\" %u)", QStringList{"sh", "-c", R"(echo "a b" $x `y` \)", kPageUrl}},
        {R"(browser "" "%u")", QStringList{"browser", "", "%u", kPageUrl}},
        {"browser %i --class=%c %k 100%% %d %D %n %N %v %m %u",
         QStringList{"browser", "--icon", "web", "--class=Web Browser", entry.path, "100%", kPageUrl}},
        {"\"unterminated %u", std::nullopt},
        {"browser %z", std::nullopt},
        {"", std::nullopt},
        {"\"\" %u", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exec);
        const std::optional<QStringList> command = DesktopOpen::execCommand(QString::fromUtf8(c.exec), kPage, entry);
        ASSERT_EQ(command.has_value(), c.command.has_value());
        if (command) {
            EXPECT_EQ(*command, *c.command);
        }
    }
    // Without an icon, %i gives nothing.
    EXPECT_EQ(DesktopOpen::execCommand(QStringLiteral("browser %i %u"), kPage),
              (QStringList{"browser", kPageUrl}));
}

TEST(HelpOpening, OnlyAGraphicalWebBrowserIsChosen)
{
    const struct {
        const char* name;
        const char* handler;  // what xdg-mime names; none: there is no xdg-mime
        bool fallback;        // whether x-www-browser exists
        const char* chosen;   // the program started; none: no browser
    } cases[] = {
        {"the desktop's web browser", "web.desktop", true, "webstub"},
        {"a console browser", "console.desktop", true, "x-www-browser"},
        {"an editor", "editor.desktop", true, "x-www-browser"},
        {"an editor and no fallback", "editor.desktop", false, nullptr},
        {"a console browser and no fallback", "console.desktop", false, nullptr},
        {"no xdg-mime", nullptr, true, "x-www-browser"},
        {"no xdg-mime and no fallback", nullptr, false, nullptr},
        {"an entry that is not there", "gone.desktop", true, "x-www-browser"},
        {"an entry in a vendor's folder", "vendor-web.desktop", false, "webstub"},
        {"a browser whose program is not installed", "uninstalled.desktop", true, "x-www-browser"},
        {"a browser whose TryExec is not installed", "tryexec.desktop", true, "x-www-browser"},
        {"a hidden entry", "hidden.desktop", true, "x-www-browser"},
        {"the user's own entry of the name", "mine.desktop", true, "x-www-browser"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StubDesktop desktop;
        desktop.addEntry("web.desktop", kBrowserEntry);
        desktop.addEntry("vendor/web.desktop", kBrowserEntry);
        desktop.addEntry("console.desktop", kConsoleEntry);
        desktop.addEntry("editor.desktop", kEditorEntry);
        desktop.addEntry("uninstalled.desktop", "Exec=notinstalled %u\nCategories=WebBrowser;\n");
        desktop.addEntry("tryexec.desktop", "TryExec=notinstalled\nExec=webstub %u\nCategories=WebBrowser;\n");
        desktop.addEntry("hidden.desktop", "Hidden=true\n" + kBrowserEntry);
        desktop.addEntry("mine.desktop", kBrowserEntry);
        // The user's folder comes first: there mine.desktop is an editor.
        QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME") + "/applications");
        QFile mine(qEnvironmentVariable("XDG_DATA_HOME") + "/applications/mine.desktop");
        ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
        mine.write(("[Desktop Entry]\nType=Application\n" + kEditorEntry).toUtf8());
        mine.close();
        for (const char* program : {"webstub", "consolestub", "editorstub"})
            desktop.addProgram(program);
        if (c.handler)
            desktop.setHtmlHandler(c.handler);
        if (c.fallback)
            desktop.addProgram("x-www-browser");

        const std::optional<QStringList> command = DesktopOpen::browserCommand(kPage);
        ASSERT_EQ(command.has_value(), c.chosen != nullptr);
        if (!command)
            continue;
        EXPECT_EQ(QFileInfo(command->first()).fileName(), c.chosen);
        EXPECT_TRUE(QFileInfo(command->first()).isAbsolute());
        EXPECT_EQ(command->last(), kPageUrl);
    }
}

TEST(HelpOpening, HelpStartsTheBrowserOrSaysWhereTheManualIs)
{
    const struct {
        const char* name;
        const char* handler;
        int exitCode;      // of the browser
        bool message;      // whether the user is told
    } cases[] = {
        {"the desktop's browser takes the manual", "web.desktop", 0, false},
        {"the desktop's browser fails", "web.desktop", 3, true},
        {"only an editor", "editor.desktop", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestContext t;
        t.context.openUrl = nullptr;  // the real desktop path, as the program has it
        const QString manual = t.context.ProgramDir + QStringLiteral("help/") + ProductInfo::HelpFile;
        QDir().mkpath(t.context.ProgramDir + QStringLiteral("help"));
        QFile page(manual);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><title>Manual</title></html>");
        page.close();
        StubDesktop desktop;
        desktop.addEntry("web.desktop", kBrowserEntry);
        desktop.addEntry("editor.desktop", kEditorEntry);
        desktop.addProgram("webstub", c.exitCode);
        desktop.addProgram("editorstub");
        desktop.setHtmlHandler(c.handler);
        const QString told = QStringLiteral("Error opening help file.  Please ensure that a web browser is set up.\n\n"
                                            "You can also open the manual in a web browser by hand: ") +
                             QDir::cleanPath(manual);
        if (c.message)
            t.messages.expect(told);

        ShowHelp(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watching(); }, 20000));
        EXPECT_FALSE(desktop.argumentsOf("editorstub"));
        if (QString(c.handler) == "web.desktop") {
            EXPECT_EQ(desktop.argumentsOf("webstub"),
                      (QStringList{"--new-window", QString::fromUtf8(QUrl::fromLocalFile(manual).toEncoded())}));
        }
        EXPECT_TRUE(t.messages.allAnswered());
        ASSERT_EQ(t.messages.shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(t.messages.last().text, told);
        }
    }
}

TEST(HelpOpening, ABrowserStillRunningAfterTheWatchIsLeftToRun)
{
    StubDesktop desktop;
    desktop.addProgram("slowstub", 3, 1.5);
    bool failed = false;
    QPointer<QObject> watch = DesktopOpen::startWatched(
        {QStringLiteral("slowstub"), QStringLiteral("/tmp/page with 'quotes' $HOME.html")}, [&] { failed = true; }, 300);
    ASSERT_TRUE(watch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000));
    EXPECT_FALSE(desktop.ended("slowstub"));
    EXPECT_EQ(desktop.argumentsOf("slowstub"), QStringList{QStringLiteral("/tmp/page with 'quotes' $HOME.html")});
    // The watch has ended; the browser it started goes on and ends by itself, its late failure
    // no longer anybody's message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.ended("slowstub"); }, 20000));
    QTest::qWait(200);
    EXPECT_FALSE(failed);
}
