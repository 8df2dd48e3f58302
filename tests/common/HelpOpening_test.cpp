// Help hands the manual to the desktop's opener and learns from how it ends whether a browser took
// it: a stub xdg-open first on PATH stands for the desktop.

#include "common/Messages.h"
#include "common/ProductInfo.h"
#include "platform/shell/DesktopOpen.h"

#include "tests/support/TestContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A folder with an `xdg-open` that notes what it was asked to open, waits `seconds`, notes that it
// is done and exits with `code`; the folder stands first on PATH while the object lives.
class StubOpener {
public:
    StubOpener(int code, double seconds = 0)
    {
        const QString script = QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1/asked'\nsleep %2\n"
                                              "touch '%1/done'\nexit %3\n")
                                   .arg(m_dir.path())
                                   .arg(seconds)
                                   .arg(code);
        QFile file(m_dir.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_oldPath = qgetenv("PATH");
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_oldPath);
    }
    ~StubOpener() { qputenv("PATH", m_oldPath); }

    QString asked() const
    {
        QFile file(m_dir.filePath(QStringLiteral("asked")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
    bool done() const { return QFile::exists(m_dir.filePath(QStringLiteral("done"))); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

bool watching()
{
    return !QCoreApplication::instance()->findChildren<QProcess*>().isEmpty();
}

} // namespace

TEST(HelpOpening, AnOpenerThatFailsIsToldAndOneThatSucceedsIsNot)
{
    for (int code : {3, 0}) {
        SCOPED_TRACE(code);
        TestContext t;
        t.context.openUrl = nullptr;  // the real desktop path, as the program has it
        const QString manual = t.context.ProgramDir + QStringLiteral("help/") + ProductInfo::HelpFile;
        QDir().mkpath(t.context.ProgramDir + QStringLiteral("help"));
        QFile page(manual);
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><title>Manual</title></html>");
        page.close();
        StubOpener opener(code);
        if (code != 0)
            t.messages.expect(QStringLiteral("Error opening help file.  Please ensure that a web browser is set up."));

        ShowHelp(nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener.done() && !watching(); }, 20000));
        EXPECT_EQ(opener.asked(), manual);
        EXPECT_TRUE(t.messages.allAnswered());
        EXPECT_EQ(t.messages.shown().size(), code != 0 ? 1u : 0u);
    }
}

TEST(HelpOpening, AnOpenerStillRunningAfterTheWatchIsLeftToRun)
{
    StubOpener opener(3, 1.5);
    bool failed = false;
    QPointer<QObject> watch = DesktopOpen::openFile(QStringLiteral("/tmp/page with 'quotes' $HOME.html"),
                                                    [&] { failed = true; }, 300);
    ASSERT_TRUE(watch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.isNull(); }, 20000));
    EXPECT_FALSE(opener.done());
    EXPECT_EQ(opener.asked(), QStringLiteral("/tmp/page with 'quotes' $HOME.html"));
    // The watch has ended; the browser it started goes on and ends by itself, its late failure
    // no longer anybody's message.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opener.done(); }, 20000));
    QTest::qWait(200);
    EXPECT_FALSE(failed);
}
