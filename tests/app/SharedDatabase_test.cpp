// Two users on one shared database: the program as the second user, started as it starts, with
// its real message windows answered by clicking, and the first user's program a separate process
// with its own settings folder (another Unix user where the tests run as root).
#include "app/MainWindow.h"
#include "common/ui/TaskMessageDialog.h"
#include "database/FileLock.h"
#include "database/ui/DatabaseWindow.h"

#include "tests/app/QuietStart.h"
#include "tests/support/LockProcess.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestContext.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Watches for the program's message windows and answers each by clicking one of its buttons, as
// the user would: the next step of the script whose text the message contains.
class MessageClicker {
public:
    struct Step {
        QString textPart;
        int button;
    };
    explicit MessageClicker(std::deque<Step> script) : m_script(std::move(script))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    QStringList shown;
    bool done() const { return m_script.empty() && !QApplication::activeModalWidget(); }

private:
    void look()
    {
        auto* dialog = qobject_cast<TaskMessageDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == m_answered)
            return;
        m_answered = dialog;
        const QString text = dialog->contentLabel()->text();
        shown << text;
        int button = MsgButtons::OK;
        if (!m_script.empty() && text.contains(m_script.front().textPart)) {
            button = m_script.front().button;
            m_script.pop_front();
        } else {
            ADD_FAILURE() << "unexpected message: " << text.toStdString();
            if (!dialog->button(button))
                button = MsgButtons::No;
        }
        dialog->button(button)->click();
    }
    std::deque<Step> m_script;
    QTimer m_timer;
    QPointer<TaskMessageDialog> m_answered;
};

QList<QAction*> loggerCommands(const TfrmQVMain& w)
{
    return {w.New1, w.LoadfromVarilog1, w.ReadLogger9600, w.tbiSetupVarilog, w.tbiReadData, w.tbiCheckBattery};
}

TEST(SharedDatabase, AReadOnlyUserTakesTheLockAtTheNextTickOnceTheOtherUserLetsItGo)
{
    // The documents folder is the shared folder: the other user may create files in it.
    TestContext t;
    TaskMessageService realMessages;
    t.context.messages = &realMessages;
    ::chmod(QFile::encodeName(t.root.path()).constData(), 0755);
    ::chmod(QFile::encodeName(t.context.DocsDir).constData(), 0777);
    const QString db = WriteQuietStart(t.context.UserDir, t.context.DocsDir);
    const QString lock = LockFileName(db);
    const bool otherUser = OtherUser::otherUserAvailable();

    struct Case {
        const char* name;
        bool byProgram;  // the other program ends and releases its lock, or its lock file is deleted
    } cases[] = {{"the other program releases its lock", true}, {"the other user's lock file is deleted", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(lock);
        LockProcess colleague(t.path("colleague/"), lock, "Chris Colleague", otherUser);
        ASSERT_EQ(colleague.ask("try"), QString::number(lrAcquired));

        MessageClicker clicker({{"The database is currently in use by Chris Colleague.", MsgButtons::Yes},
                                {"The database is no longer in use - you now have full access to it.", MsgButtons::OK}});
        TfrmQVMain w;
        w.show();
        ASSERT_TRUE(w.Database.DatabaseReadOnly);
        for (QAction* command : loggerCommands(w))
            EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
        // The user looks at the database meanwhile, on another tab.
        w.VarilogDatabase1->trigger();
        ASSERT_TRUE(w.DatabaseForm);
        qobject_cast<TFormDB*>(w.DatabaseForm.data())->pgcDB->setCurrentIndex(2);

        if (c.byProgram) {
            // Let a tick pass while the lock is still held: nothing is said.
            QTest::qWait(DatabaseState::LockRetryInterval + 500);
            ASSERT_EQ(clicker.shown.size(), 1);
            ASSERT_TRUE(w.Database.DatabaseReadOnly);
        }

        if (c.byProgram)
            ASSERT_EQ(colleague.ask("release"), QString::number(rrReleased));
        else
            ASSERT_TRUE(QFile::remove(lock));
        QElapsedTimer sinceFree;
        sinceFree.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicker.done() && !w.Database.DatabaseReadOnly; },
                                    DatabaseState::LockRetryInterval + 3000));
        EXPECT_LE(sinceFree.elapsed(), DatabaseState::LockRetryInterval + 1000);
        EXPECT_EQ(clicker.shown.size(), 2);
        for (QAction* command : loggerCommands(w))
            EXPECT_EQ(command->isEnabled(), command->property("available").toBool())
                << command->objectName().toStdString();
        auto* form = qobject_cast<TFormDB*>(w.DatabaseForm.data());
        ASSERT_TRUE(form);
        EXPECT_EQ(form->pgcDB->currentIndex(), 0);
        EXPECT_TRUE(OwnsLock(lock));
        // Now the other user's program finds the database in use, and reads the lock file.
        EXPECT_EQ(colleague.ask("try"), QString::number(lrInUse));
        w.close();
        EXPECT_FALSE(QFile::exists(lock));
    }
}

} // namespace
