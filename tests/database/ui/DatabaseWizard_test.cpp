/*
 * Drives the database wizard, its search dialog and the archive dialog through their own buttons,
 * and checks the page, the texts and the database state after each step. A TestContext per test
 * supplies the folders, the database and the scripted message boxes and file dialogs, so an
 * expected message or answer has to be queued before the click that uses it. The test shows the
 * wizard and the archive dialog itself; the search dialog is opened by the wizard and is reached
 * through the ModalRunner hook. Outcomes are read from the edits, from DBLocation and
 * DatabaseList, and for the archive from the bytes on disk.
 */
#include "database/ui/ArchiveDatabaseDialog.h"
#include "database/ui/DatabaseSearchDialog.h"
#include "database/ui/DatabaseWizard.h"

#include "database/DatabaseState.h"
#include "database/FileLock.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class DatabaseWizardTest : public ::testing::Test {
protected:
    // The wizard is built after this, so it meets an empty location, the state of a first start.
    void SetUp() override { ctx.context.DBLocation.clear(); }
    void TearDown() override
    {
        // ModalRunner is static and outlives the test, while the search test's lambda holds
        // references to that test's locals. Left in place, it would dangle when a later test
        // opened a modal dialog.
        TfmCreateDB::ModalRunner = nullptr;
        ctx.database.releaseDatabaseLock(true);
    }
    TestContext ctx;
};

TEST_F(DatabaseWizardTest, FirstStartNewDatabaseThroughThePages)
{
    TfmCreateDB wizard(nullptr, ctx.database, false);
    wizard.show();
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Database Wizard - Welcome"));
    EXPECT_EQ(wizard.WelcomeGreeting->text(), QStringLiteral("Welcome to Quorvane!"));
    EXPECT_TRUE(wizard.rbBlank->isChecked());
    EXPECT_FALSE(wizard.btnBack->isEnabled());
    wizard.btnNext->click();
    EXPECT_EQ(wizard.page(), TfmCreateDB::NewPage);
    EXPECT_EQ(wizard.NewFilename->text(), ctx.context.DocsDir + QStringLiteral("qvane.db"));
    wizard.btnBack->click();
    EXPECT_EQ(wizard.page(), TfmCreateDB::WelcomePage);
    wizard.btnNext->click();
    // Typed without an extension: the wizard adds ".db", and both the edit and DBLocation must
    // then show the full name.
    wizard.NewFilename->setText(ctx.path(QStringLiteral("site")));
    wizard.btnFinish->click();
    EXPECT_EQ(wizard.page(), TfmCreateDB::FinishedPage);
    EXPECT_EQ(wizard.FinHead->text(), QStringLiteral("New database setup OK!"));
    EXPECT_EQ(wizard.NewFilename->text(), ctx.path(QStringLiteral("site.db")));
    EXPECT_EQ(ctx.context.DBLocation, ctx.path(QStringLiteral("site.db")));
    // No message is queued here, because closing from the finished page accepts without asking.
    wizard.btnClose->click();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}

TEST_F(DatabaseWizardTest, CancelAsksAndNoKeepsTheWizardOpen)
{
    TfmCreateDB wizard(nullptr, ctx.database, true);
    wizard.show();
    EXPECT_EQ(wizard.WelcomeInstruct->text(), QStringLiteral("This Wizard will allow you to select a new Quorvane Database."));
    ctx.messages.expect("You have not yet setup the database.  Are you sure you want to close this wizard?", MsgResult::No);
    wizard.btnCancel->click();
    EXPECT_TRUE(wizard.isVisible());
    ctx.messages.expect("Are you sure you want to close this wizard?", MsgResult::Yes);
    QMetaObject::invokeMethod(&wizard, "reject");  // Esc asks the same
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    // SetUp emptied the location and no page was finished, yet the default file name stands here:
    // cancelling does not leave DBLocation empty.
    EXPECT_EQ(ctx.context.DBLocation, ctx.context.DocsDir + QStringLiteral("qvane.db"));
}

TEST_F(DatabaseWizardTest, SearchHandsTheChosenFileToTheLocatePage)
{
    const QString folder = ctx.path(QStringLiteral("dbs"));
    // The file goes one level below the folder that is searched, so finding it proves that the
    // search descends into subfolders.
    QDir().mkpath(folder + QStringLiteral("/deeper"));
    QString error;
    TDBRec rec;
    rec.UnitID = QStringLiteral("XT9A0005012345");
    ASSERT_TRUE(DBFile::writeFile(folder + QStringLiteral("/deeper/found.db"), {rec}, error));

    TfmCreateDB wizard(nullptr, ctx.database, true);
    wizard.show();
    wizard.rbLocate->setChecked(true);
    wizard.btnNext->click();
    EXPECT_EQ(wizard.page(), TfmCreateDB::LocatePage);
    // The lambda takes the place of the modal loop and its return value is the dialog result the
    // wizard acts on. The static_cast is unchecked, so the runner may only be set where the next
    // modal dialog is the search.
    TfmCreateDB::ModalRunner = [&](QDialog& dialog) {
        auto& search = static_cast<TfmSearch&>(dialog);
        dialog.show();
        // OK with nothing chosen must give the hint and leave the dialog open.
        ctx.messages.expect("No file was selected.  If you want to do a search then double click");
        search.btnOK->click();
        EXPECT_TRUE(search.isVisible());
        search.setFolder(folder);
        search.Action->click();
        // The caption and the list are read straight after the click, so the scan has to be over
        // by the time the click returns.
        EXPECT_EQ(search.Action->text(), QStringLiteral("Find Now"));
        EXPECT_EQ(search.FileList->count(), 1);
        // Selecting a row copies its path to EditName; OK then hands it to the wizard's
        // ExistingFile edit.
        search.FileList->setCurrentRow(0);
        EXPECT_EQ(search.EditName->text(), folder + QStringLiteral("/deeper/found.db"));
        search.btnOK->click();
        return search.result();
    };
    wizard.btnSearch->click();
    EXPECT_EQ(wizard.ExistingFile->text(), folder + QStringLiteral("/deeper/found.db"));
    wizard.btnFinish->click();
    EXPECT_EQ(wizard.FinHead->text(), QStringLiteral("Existing database setup OK!"));
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
}

TEST_F(DatabaseWizardTest, ArchiveDialogRefusalsAndTheArchive)
{
    const QString path = ctx.path(QStringLiteral("work.db"));
    QString error;
    TDBRec a, b;
    a.UnitID = QStringLiteral("XT9A0005011111");
    // Both records carry one UnitID, which gives the archive something to take out: two records go
    // to the archive file and one stays in the list.
    b = a;
    ASSERT_TRUE(DBFile::writeFile(path, {a, b}, error));
    ctx.context.DBLocation = path;
    ctx.context.DefaultDirectory = ctx.path(QString()) + QLatin1Char('/');
    ctx.database.LoadDatabase();
    TfrmArchiveDB dialog(nullptr, ctx.database);
    dialog.show();
    ctx.messages.expect("An Archive Filename must be selected.");
    dialog.btnArchive->click();

    // The proposed name carries today's date; the database itself is refused.
    ctx.fileDialogs.answer(path);
    // Yes only settles the replace question while browsing. The check against the open database
    // comes later, on the Archive click, and must leave both records in the list.
    ctx.messages.expect(" already exists.  Do you want to replace it?", MsgResult::Yes);
    dialog.btnBrowse->click();
    EXPECT_TRUE(ctx.fileDialogs.asked().back().path.contains(QStringLiteral("/Archive_")));
    EXPECT_TRUE(ctx.fileDialogs.asked().back().path.endsWith(QStringLiteral(".dba")));
    ctx.messages.expect("The archive cannot be the database itself.  Please choose another file.");
    dialog.btnArchive->click();
    EXPECT_EQ(ctx.database.DatabaseList.size(), 2);

    // No replace question is queued, since kept.dba does not exist yet; the ".dba" is added to the
    // chosen name.
    ctx.fileDialogs.answer(ctx.path(QStringLiteral("kept")));
    dialog.btnBrowse->click();
    EXPECT_EQ(dialog.txtArchiveFileName->text(), ctx.path(QStringLiteral("kept.dba")));
    ctx.messages.expect("Database Archive Complete!");
    dialog.btnArchive->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ctx.database.DatabaseList.size(), 1);
    // The size is exactly two records, so the archive has no header and holds both duplicates, not
    // just the one removed from the list.
    EXPECT_EQ(readBytes(ctx.path(QStringLiteral("kept.dba"))).size(), 2 * DBFile::RecordSize);
}

} // namespace
