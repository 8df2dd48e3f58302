#include "database/ui/DatabaseUserNameDialog.h"

#include "database/DatabaseState.h"
#include "common/SettingsFile.h"
#include "tests/support/TestContext.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>

#include <gtest/gtest.h>

TEST(DBUsername, CannotBeLeftWithoutANameAndStoresItAtOnce)
{
    TestContext t;
    TfmDBUsername dlg;
    EXPECT_EQ(dlg.windowTitle(), "Database Username");
    dlg.edtUsername->setText("left over");
    dlg.show();
    EXPECT_TRUE(dlg.edtUsername->text().isEmpty());  // emptied on every showing

    t.messages.expect("You must enter a Name to continue.");
    dlg.btnOK->click();
    EXPECT_EQ(t.messages.last().buttons, MsgButtons::OK);
    EXPECT_TRUE(dlg.isVisible());

    // Escape and the close box are refused while there is no name.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &escape);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.close());
    EXPECT_TRUE(dlg.isVisible());

    dlg.edtUsername->insert("Pat Jones");
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(t.settings.Username, "Pat Jones");
    EXPECT_EQ(SettingsFile(t.context.UserDir + "qvane.ini").readString("Lock", "Username"), "Pat Jones");

    // With a name stored, the dialog may be closed.
    dlg.show();
    EXPECT_TRUE(dlg.close());
}

// The name goes into the lock file, an 8-bit file: letters it cannot hold are named first.
// Blanks around a name are dropped before it is stored; blanks alone are no name.
TEST(DBUsername, BlanksAloneAreNoNameAndBlanksAroundOneAreDropped)
{
    TestContext t;
    TfmDBUsername dlg;
    dlg.show();
    for (const char* blanks : {" ", "    ", "\t \t"}) {
        SCOPED_TRACE(blanks);
        dlg.edtUsername->setText(blanks);
        t.messages.expect("You must enter a Name to continue.");
        dlg.btnOK->click();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(t.settings.Username.isEmpty());
        EXPECT_FALSE(dlg.close());  // still no name: the dialog stays
    }
    dlg.edtUsername->setText("  Pat Jones   ");
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(t.settings.Username, "Pat Jones");
    EXPECT_EQ(SettingsFile(t.context.UserDir + "qvane.ini").readString("Lock", "Username"), "Pat Jones");
    ASSERT_EQ(TryLockDatabase(t.path("qvane.lck"), DatabaseState::Username()), lrAcquired);
    EXPECT_EQ(GetLockUsername(t.path("qvane.lck")), "Pat Jones");
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST(DBUsername, ANameTheLockFileCannotHoldIsNamedBeforeItIsStored)
{
    TestContext t;
    TfmDBUsername dlg;
    dlg.show();
    dlg.edtUsername->setText(QString::fromUtf8("Łukasz Żak"));
    // Only the lock file loses them: the warning says so, and not that the name is saved as '?'.
    t.messages.expect("the database lock file, which shows other users who holds the database", MsgResult::No);
    dlg.btnOK->click();
    EXPECT_FALSE(t.messages.last().text.contains("equipment database"));
    EXPECT_TRUE(t.messages.last().text.contains(QString::fromUtf8(": ŁŻ")));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(t.settings.Username.isEmpty());

    t.messages.expect("Use this name anyway?", MsgResult::Yes);
    dlg.btnOK->click();
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(TryLockDatabase(t.path("qvane.lck"), DatabaseState::Username()), lrAcquired);
    EXPECT_EQ(GetLockUsername(t.path("qvane.lck")), "?ukasz ?ak");
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST(DBUsername, AnOpenModalDialogHoldsBackTheLockRetry)
{
    TestContext t;
    DatabaseHost host;
    EXPECT_FALSE(host.modalDialogOpen());
    TfmDBUsername dlg;
    dlg.setModal(true);
    dlg.show();
    EXPECT_TRUE(host.modalDialogOpen());

    // While it is open a read-only database does not retry its lock.
    QFile lock(LockFileName(t.context.DBLocation));
    t.database.DatabaseReadOnly = true;
    t.database.LockTimerTimer();
    EXPECT_FALSE(lock.exists());
    EXPECT_TRUE(t.database.DatabaseReadOnly);
    dlg.hide();
    EXPECT_FALSE(host.modalDialogOpen());
    t.messages.expect("no longer in use");
    t.messages.expect("does not exist");
    t.database.LockTimerTimer();
    EXPECT_TRUE(lock.exists());
}
