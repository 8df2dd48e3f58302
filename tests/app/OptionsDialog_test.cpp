/*
 * Drives the general pages of the Options dialog as a user would, and checks what reaches the live
 * settings, qvane.ini and the database lock. A test builds the main window with start(), then
 * gives options() a lambda that acts in the shown dialog; the results are read from m_result,
 * main.Settings and a new SettingsFile. Expected message boxes and file dialogs must have their
 * answers queued in `t` before the click that raises them. Edits count only after btnClose, and
 * btnCancel drops them, while removing a lock or changing the database takes effect at once and
 * outlives a cancel.
 */
#include "tests/app/OptionsDialogFixture.h"

#include "common/Translation.h"
#include "database/DatabaseRecord.h"
#include "platform/files/SharedFile.h"

#include <QCoreApplication>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <sys/stat.h>

TEST_F(OptionsDialogTest, ShowsTheStoredSettingsAndSavesThemUnchanged)
{
    TfrmQVMain& main = start();
    // The values go into the live settings and not into qvane.ini, so what the dialog shows below
    // has come from memory.
    main.Settings.Port = -1;
    main.Settings.DefaultLoggingResolution = 2;
    main.Settings.DefaultLoggingValue = 30;
    main.Settings.DefaultLoggingUnits = 2;
    main.Settings.VoltageOptimisationPercentageDefault = 12.5f;
    options([&](TDlgSystemSetup& d) {
        EXPECT_EQ(d.pgcOptions->currentWidget(), d.tabGeneral);
        EXPECT_EQ(d.pgcGeneral->currentWidget(), d.tabGeneral_LoggerCommunications);
        EXPECT_EQ(d.panGeneral->title(), "Logger Communications");
        EXPECT_EQ(d.SEComPort->value(), 1);  // never set shows as 1
        EXPECT_TRUE(d.RBSample->isChecked());
        // Resolution 2 is the sample choice, which brings its period along: value 30 with unit 2
        // reads as 30 seconds. Unit 3 stands for minutes, as LoggerSetupRules shows.
        EXPECT_EQ(d.SEResolution->value(), 30);
        EXPECT_EQ(d.CBResolutionUnits->currentText(), "Second(s)");
        EXPECT_EQ(d.dbLocationEdit->text(), db);
        EXPECT_FALSE(d.resetLock->isEnabled());  // this user holds the lock
        // kPort is the number the fixture's simulated line is on, so the save finds a port it can
        // open and has no question to ask.
        d.SEComPort->setValue(kPort);
        d.btnClose->click();  // nothing changed: no note, the port opens
    });
    EXPECT_EQ(m_result, QDialog::Accepted);
    // Memory and file are checked apart: the file through a SettingsFile of its own, the
    // percentage through main.Settings.
    const SettingsFile file(ini());
    EXPECT_EQ(file.readString("Comms", "Port"), "3");
    EXPECT_EQ(file.readString("VLSetup", "DefaultLoggingValue"), "30");
    EXPECT_EQ(file.readString("VLSetup", "DefaultLoggingUnits"), "2");
    // The hidden percentage keeps its fraction through a save.
    EXPECT_FLOAT_EQ(main.Settings.VoltageOptimisationPercentageDefault, 12.5f);
    EXPECT_TRUE(t.messages.shown().empty());
}

// Save Changes and Exit with a fifo at qvane.ini: the save is refused, and the message names the
// file and the cause, as every caller of the settings save tells it.
TEST_F(OptionsDialogTest, ASaveTheSettingsFileRefusesIsToldWithTheFileAndItsCause)
{
    start();
    // The file goes only after start(), so the window has begun with normal settings, and mkfifo
    // needs the name to be free: it fails on an existing one.
    QFile::remove(ini());
    ASSERT_EQ(::mkfifo(QFile::encodeName(ini()).constData(), 0600), 0);
    // The cause is taken from notRegularText and not spelled out here, so the test follows that
    // function's wording.
    t.messages.expect("The settings file could not be written.\n" + ini() + "\n\n" + SharedFile::notRegularText(ini()));
    options([](TDlgSystemSetup& d) {
        d.SEComPort->setValue(kPort);
        d.btnClose->click();
    });
    // A failed write does not hold the dialog open, unlike a port question answered with No; it
    // closes as accepted once the message is answered.
    EXPECT_EQ(m_result, QDialog::Accepted);
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(t.messages.shown().size(), 1u);
    // Opening a fifo can block until its other end is opened, so it is gone before the fixture is
    // torn down.
    QFile::remove(ini());
}

TEST_F(OptionsDialogTest, TreeShowsTheFirstPageOfEachGroupAndThePanelFollows)
{
    start();
    options([](TDlgSystemSetup& d) {
        // Position in the tree against the caption of the page it opens. The caption is used
        // twice, to find the page with pageByCaption and as the title expected on the panel.
        const struct {
            int top;
            const char* page;
        } groups[] = {{0, "Logger Communications"}, {1, "General Settings"}, {2, "Graph Settings"},
                      {3, "Logger Setup"},          {4, "Database"},         {5, "Troubleshooting"}};
        for (const auto& g : groups) {
            d.treeGeneral->setCurrentItem(d.treeGeneral->topLevelItem(g.top));
            EXPECT_EQ(d.pgcGeneral->currentWidget(), d.pageByCaption(g.page)) << g.page;
            EXPECT_EQ(d.panGeneral->title(), g.page);
        }
        // Positions count from 0, so this is the second page below General Settings. Child items
        // lead to pages of their own, not to the first page of their group.
        d.treeGeneral->setCurrentItem(d.treeGeneral->topLevelItem(1)->child(1));
        EXPECT_EQ(d.pgcGeneral->currentWidget(), d.tabGeneral_CompanyLogo);
        // The lookup by caption also finds a page that is not the current one; here the company
        // logo page is still in front.
        EXPECT_EQ(d.pageByCaption("Voltage Optimisation Settings"), d.tabGeneral_VoltageOptimisationSettings);
    });
}

TEST_F(OptionsDialogTest, TheTreesShowEveryCaptionWholeInEveryLanguage)
{
    for (int language = 1; language < Languages::Count; ++language) {
        SCOPED_TRACE(language);
        // start() creates the new window before the pointer lets go of the old one, so without
        // this reset two main windows would exist for a moment.
        window.reset();
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, language);
        start();
        // Cut captions are collected and reported together, so one failure names them all for the
        // language in the trace.
        QStringList cut;
        options([&cut](TDlgSystemSetup& d) {
            for (QTreeWidget* tree : {d.treeGeneral, d.treeEmail}) {
                d.pgcOptions->setCurrentWidget(tree->parentWidget());  // as the user opens its tab
                // Lets the pending layout and resize events run; the rectangles measured below
                // could otherwise be those of a tree not yet laid out on its tab.
                QCoreApplication::processEvents();
                const QFontMetrics metrics(tree->font());
                // The room the item delegate leaves at both sides of the text, the focus frame
                // margin plus one pixel each. A margin of 2 gives 2 * (2 + 1) = 6 pixels.
                const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
                // The iterator also visits the children. An item below a collapsed parent has an
                // empty rectangle and would be listed as cut, so the test also needs the groups to
                // be expanded.
                for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                    const QRect shown = tree->visualItemRect(*it);
                    // A caption is cut when its text and margins need more than its row, or when
                    // the row runs out of the viewport. A text of 120 pixels with margins of 6
                    // needs a row of at least 126.
                    if (metrics.horizontalAdvance((*it)->text(0)) + margins > shown.width()
                        || shown.right() > tree->viewport()->width())
                        cut << (*it)->text(0);
                }
            }
        });
        EXPECT_TRUE(cut.isEmpty()) << cut.join(" | ").toStdString();
    }
    // The dictionary language is not part of the fixture, so it is put back for the tests that
    // compare English captions.
    SetDictionaryLanguage(Languages::English);
}

TEST_F(OptionsDialogTest, LoggerSetupRules)
{
    TfrmQVMain& main = start();
    options([](TDlgSystemSetup& d) {
        d.RBSample->click();
        EXPECT_FALSE(d.SEResolution->isHidden());
        // 45 is above the 15 that minutes allow. The 1 expected after the switch therefore shows
        // that the period starts again, and is not just lowered to the maximum.
        d.CBResolutionUnits->setCurrentIndex(0);
        d.SEResolution->setValue(45);
        d.CBResolutionUnits->setCurrentIndex(1);  // minutes: the period becomes 1
        EXPECT_EQ(d.SEResolution->value(), 1);
        EXPECT_EQ(d.SEResolution->maximum(), 15);
        // Text set from code does not pass through the keyboard, so interpretText makes the edit
        // read it. 20 is then lowered to the maximum of 15.
        d.SEResolution->lineEdit()->setText("20");
        d.SEResolution->interpretText();
        EXPECT_EQ(d.SEResolution->value(), 15);
        d.RBEN50160->click();
        EXPECT_TRUE(d.SEResolution->isHidden());
        d.btnClose->click();
    });
    // EN50160 is stored as resolution 3 with a fixed period of 10 minutes (value 10, unit 3). The
    // 15 left in the hidden edit is not what gets saved.
    EXPECT_EQ(main.Settings.DefaultLoggingResolution, 3);
    EXPECT_EQ(main.Settings.DefaultLoggingValue, 10);
    EXPECT_EQ(main.Settings.DefaultLoggingUnits, 3);
    // Going back to the sample choice starts from the stored 10 minutes. Only the resolution
    // changes with this save, from 3 to 2.
    options([](TDlgSystemSetup& d) {
        EXPECT_TRUE(d.RBEN50160->isChecked());
        d.RBSample->click();
        EXPECT_EQ(d.SEResolution->value(), 10);
        EXPECT_EQ(d.CBResolutionUnits->currentText(), "Minute(s)");
        d.btnClose->click();
    });
    EXPECT_EQ(main.Settings.DefaultLoggingResolution, 2);
    EXPECT_EQ(main.Settings.DefaultLoggingValue, 10);
    EXPECT_EQ(main.Settings.DefaultLoggingUnits, 3);
}

TEST_F(OptionsDialogTest, NotesOfTheSaveAndCancelLeavesNothingBehind)
{
    TfrmQVMain& main = start();
    // The file is compared byte for byte, so a cancel that rewrote the same values in another form
    // would fail as well.
    const QByteArray before = readBytes(ini());
    options([](TDlgSystemSetup& d) {
        // Four edits on different pages, all dropped by the cancel. The RTS delay is left alone in
        // the second showing, so a 500 that survived would be noticed there.
        d.seValueOutputFormat->setValue(0);
        d.chkDisplayOutlookBar->click();
        d.seTellanRTSDelay->setValue(500);
        d.cboCurrencySymbol->setCurrentText("Kr");
        d.btnCancel->click();
    });
    EXPECT_EQ(m_result, QDialog::Rejected);
    EXPECT_EQ(main.Settings.VLFloatValueFormat, 1);
    EXPECT_EQ(main.Settings.RTSChangeDelay, 3000);
    EXPECT_EQ(readBytes(ini()), before);

    // The next showing loads everything afresh; a save then writes only what it shows.
    t.messages.expect("must be reloaded").expect("restarted Quorvane");
    options([](TDlgSystemSetup& d) {
        EXPECT_EQ(d.seValueOutputFormat->value(), 1);
        EXPECT_EQ(d.seTellanRTSDelay->value(), 3000);
        EXPECT_TRUE(d.chkDisplayOutlookBar->isChecked());
        d.seValueOutputFormat->setValue(0);
        d.chkDisplayOutlookBar->click();
        d.cboCurrencySymbol->setCurrentText("Kr");
        d.btnClose->click();
    });
    // Both notes have to appear, in the order queued, and neither of them stops the save.
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(main.Settings.VLFloatValueFormat, 0);
    // The text format follows the number: 0 decimal places gives the format "0".
    EXPECT_EQ(main.Settings.ValueFormat, "0");
    // Still the value from before the cancelled showing, which had set 500.
    EXPECT_EQ(main.Settings.RTSChangeDelay, 3000);
    EXPECT_FALSE(main.Settings.DisplayOutlookBar);
    EXPECT_EQ(SettingsFile(ini()).readString("General", "CurrencySymbol"), "Kr");
}

TEST_F(OptionsDialogTest, PortHeldByAnotherProgramAsksAndNoChangesNothing)
{
    TfrmQVMain& main = start();
    // The slave side of a pseudo-terminal plays the device behind COM7, so the test needs no real
    // serial port.
    PseudoTerminal pty;
    {
        // The block ends this SettingsFile before the port is looked up, so the binding is in
        // place when the holder opens COM7.
        SettingsFile file(ini());
        file.writeString("Ports", "COM7", pty.slave);
    }
    // The holder keeps the device open and so plays the other program. It must stay open until
    // both questions have been asked.
    TComPort holder;
    holder.setComNumber(7);
    ASSERT_EQ(holder.open(), TComPort::OpenResult::Ok);
    // Taken after the binding was written, so the comparison covers only what the dialog does to
    // the file.
    const QByteArray before = readBytes(ini());

    // The reload note comes before the port question. Having shown that note does not mean that
    // anything was saved: a No to the question still drops the whole save.
    t.messages.expect("must be reloaded").expect("The selected COM Port is in use.", MsgResult::No);
    options([&](TDlgSystemSetup& d) {
        d.SEComPort->setValue(7);
        // The device label follows the number at once, without a save.
        EXPECT_TRUE(d.lblComPortDevice->text().contains(pty.slave));
        d.seTellanRTSDelay->setValue(1234);
        d.btnClose->click();
        EXPECT_TRUE(d.isVisible());  // refused: the dialog stays open
    });
    // The refusal holds for everything on the pages and not just for the port: the file is
    // unchanged, the RTS delay typed as 1234 is not kept, and the open port is still kPort.
    EXPECT_EQ(readBytes(ini()), before);
    EXPECT_EQ(main.Settings.Port, kPort);
    EXPECT_EQ(main.Settings.RTSChangeDelay, 3000);
    EXPECT_EQ(main.ApdComPort1->ComNumber(), kPort);

    // Only the port differs this time, so the question comes alone. Yes keeps the number although
    // the port is held by another.
    t.messages.expect("The selected COM Port is in use.", MsgResult::Yes);
    options([&](TDlgSystemSetup& d) {
        d.SEComPort->setValue(7);
        d.btnClose->click();
    });
    EXPECT_EQ(m_result, QDialog::Accepted);
    EXPECT_EQ(main.Settings.Port, 7);
    EXPECT_EQ(main.ApdComPort1->ComNumber(), 7);
    EXPECT_EQ(SettingsFile(ini()).readString("Comms", "Port"), "7");

    // The port that no device stands for cannot be opened at all.
    holder.close();
    // After the No the dialog is still open, and the fixture cancels it at the end of the lambda.
    // The port stays at the 7 saved before.
    t.messages.expect("COM Port 98 could not be opened.", MsgResult::No);
    options([](TDlgSystemSetup& d) {
        d.SEComPort->setValue(98);
        d.btnClose->click();
    });
    EXPECT_EQ(main.Settings.Port, 7);
}

TEST_F(OptionsDialogTest, PortBindsToADeviceOnlyWithTheSave)
{
    TfrmQVMain& main = start();
    PseudoTerminal pty;
    // A device the page does not list (a pseudo-terminal) is bound through the settings file;
    // the page shows it and a save keeps the binding.
    {
        SettingsFile file(ini());
        file.writeString("Ports", "COM9", pty.slave);
    }
    options([&](TDlgSystemSetup& d) {
        d.SEComPort->setValue(9);
        // The list entry carries the device path as its data, apart from the text shown.
        EXPECT_EQ(d.cboComPortDevice->currentData().toString(), pty.slave);
        // Back to automatic numbering, then cancelled: the binding stays.
        d.cboComPortDevice->setCurrentIndex(0);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it itself to have the dialog react.
        emit d.cboComPortDevice->activated(0);
        EXPECT_FALSE(d.lblComPortDevice->text().contains(pty.slave));
        d.btnCancel->click();
    });
    EXPECT_EQ(SettingsFile(ini()).readString("Ports", "COM9"), pty.slave);
    // Whatever serial device 9 is on this system (most have none), the user keeps the number.
    t.messages.answerAllWith(MsgResult::Yes);
    options([&](TDlgSystemSetup& d) {
        d.SEComPort->setValue(9);
        d.cboComPortDevice->setCurrentIndex(0);
        emit d.cboComPortDevice->activated(0);
        d.btnClose->click();
    });
    EXPECT_EQ(main.Settings.Port, 9);
    // Automatic numbering is stored as a missing entry: the save removes COM9 from Ports and
    // leaves no empty value there.
    EXPECT_FALSE(SettingsFile(ini()).valueExists("Ports", "COM9"));
}

TEST_F(OptionsDialogTest, CompanyLogoCheck)
{
    TfrmQVMain& main = start();
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The extension in capitals checks that a bitmap is recognised whatever the case of its name.
    ASSERT_TRUE(image.save(t.path("Logo.BMP"), "BMP"));
    ASSERT_TRUE(image.save(t.path("photo.jpg"), "JPG"));
    // The name and the first two bytes are those of a bitmap, so only an attempt to read the
    // picture can tell that it is none.
    writeBytes(t.path("broken.bmp"), "BM not really a bitmap");

    t.messages.expect("only supports the use of Bitmap Images").expect("File is not a valid bitmap.");
    options([&](TDlgSystemSetup& d) {
        // Setting the name is enough to run the check. A good bitmap ticks the box and shows the
        // preview, a refused file empties the name and unticks the box.
        d.bmpFile->setText(t.path("Logo.BMP"));
        EXPECT_TRUE(d.useCustom->isChecked());
        EXPECT_FALSE(d.Image->isHidden());
        d.bmpFile->setText(t.path("photo.jpg"));
        EXPECT_TRUE(d.bmpFile->text().isEmpty());
        EXPECT_FALSE(d.useCustom->isChecked());
        d.bmpFile->setText(t.path("broken.bmp"));
        EXPECT_TRUE(d.bmpFile->text().isEmpty());
        EXPECT_TRUE(d.Image->isHidden());
        // A good name after two refusals shows that they leave nothing behind that would hold up
        // the save.
        d.bmpFile->setText(t.path("Logo.BMP"));
        d.btnClose->click();
    });
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_EQ(main.Settings.LogoFilename, t.path("Logo.BMP"));
    EXPECT_TRUE(main.Settings.LogoUse);

    // An emptied name keeps the stored one; clearing the box is what switches the logo off.
    options([](TDlgSystemSetup& d) {
        EXPECT_TRUE(d.useCustom->isChecked());
        d.bmpFile->clear();
        d.useCustom->setChecked(false);
        d.btnClose->click();
    });
    EXPECT_EQ(main.Settings.LogoFilename, t.path("Logo.BMP"));
    EXPECT_FALSE(main.Settings.LogoUse);
}

TEST_F(OptionsDialogTest, DefaultFolderTakesASeparatorAndOnlyTheSaveKeepsIt)
{
    start();
    const QString before = t.context.DefaultDirectory;
    // One answer for each showing, both without a separator at the end; the dialog adds it.
    t.fileDialogs.answer(t.path("data")).answer(t.path("data"));
    options([](TDlgSystemSetup& d) {
        d.sbtnDefaultDirectory->click();
        d.btnCancel->click();
    });
    // The folder chosen in the first showing was only in the edit, and went with the cancel.
    EXPECT_EQ(t.context.DefaultDirectory, before);
    options([&](TDlgSystemSetup& d) {
        d.sbtnDefaultDirectory->click();
        EXPECT_EQ(d.txtDefaultDirectory->text(), t.path("data") + "/");
        d.btnClose->click();
    });
    EXPECT_EQ(t.context.DefaultDirectory, t.path("data") + "/");
    EXPECT_EQ(SettingsFile(ini()).readString("General", "DefaultDirectory"), t.path("data") + "/");
}

TEST_F(OptionsDialogTest, EmailQuestionOpensTheEmailTabOnceOnly)
{
    TfrmQVMain& main = start();
    QWidget* shownTab = nullptr;
    // The user is set directly, because options() would open the dialog from the menu, while here
    // it has to come up by way of the timer.
    m_user = [&](TDlgSystemSetup& d) { shownTab = d.pgcOptions->currentWidget(); };
    // This call only starts the timer; the dialog opens from the timer's handler, which the test
    // calls itself to avoid waiting.
    main.DisplaySystemSetupOnEmailTab();
    ASSERT_TRUE(main.tmrDisplaySystemSetup->isActive());
    main.tmrDisplaySystemSetupTimer();  // the timer's 10 ms have passed
    EXPECT_FALSE(main.tmrDisplaySystemSetup->isActive());
    // A null here would mean that the dialog was not shown at all, and the checks below would say
    // nothing.
    ASSERT_NE(shownTab, nullptr);
    EXPECT_EQ(shownTab, DlgSystemSetup->tabEmail);
    EXPECT_EQ(DlgSystemSetup->pgcEmail->currentWidget(), DlgSystemSetup->tabEmail_EmailAccounts);
    // The wish for the email tab is used up by one showing, so the menu opens on the first page
    // again.
    options([&](TDlgSystemSetup& d) {
        EXPECT_EQ(d.pgcOptions->currentWidget(), d.tabGeneral);
        EXPECT_EQ(d.pgcGeneral->currentWidget(), d.tabGeneral_LoggerCommunications);
    });
}

TEST_F(OptionsDialogTest, RemoveLockActsAtOnceAndCancelDoesNotUndoIt)
{
    TfrmQVMain& main = start();
    // Another user's lock: this program runs read only, and the page offers to remove it.
    const QString lock = LockFileName(db);
    // The order matters: the program gives up its own lock, the other user's lock is written in
    // its place, and only then does the check find it and switch to read only.
    main.Database.releaseDatabaseLock(true);
    takenByAnotherUser(lock);
    main.CheckDatabaseLock(false);
    ASSERT_TRUE(main.DatabaseReadOnly());

    // The first question warns, and the second, after the release, offers to take the lock. No
    // leaves the database without a lock file, Yes in the second round makes this user its owner.
    t.messages.expect("may result in data loss", MsgResult::Yes).expect("released successfully", MsgResult::No);
    options([&](TDlgSystemSetup& d) {
        EXPECT_TRUE(d.resetLock->isEnabled());
        d.resetLock->click();
        // Checked while the dialog is still open: the lock goes with the click, not with the save.
        EXPECT_FALSE(QFile::exists(lock));
        d.btnCancel->click();
    });
    EXPECT_FALSE(QFile::exists(lock));

    takenByAnotherUser(lock);
    t.messages.expect("may result in data loss", MsgResult::Yes).expect("released successfully", MsgResult::Yes);
    options([&](TDlgSystemSetup& d) {
        d.resetLock->click();
        d.btnCancel->click();
    });
    EXPECT_TRUE(t.messages.allAnswered());
    EXPECT_TRUE(OwnsLock(lock));
    EXPECT_FALSE(main.DatabaseReadOnly());
    // With the lock in this user's hands there is nothing to remove, so the button is off again.
    options([](TDlgSystemSetup& d) { EXPECT_FALSE(d.resetLock->isEnabled()); });
}

TEST_F(OptionsDialogTest, ChangeWithADatabaseHeldByAnotherUserAsksNothingAndOpensReadOnly)
{
    TfrmQVMain& main = start();
    // Another user takes the database while this program has it open.
    const QString lock = LockFileName(db);
    // Unlike the test before, no lock check follows here, so it is the Change button that has to
    // find out about the other user.
    main.Database.releaseDatabaseLock(true);
    takenByAnotherUser(lock);
    const QByteArray dbBefore = readBytes(db);

    // The wizard is closed without a choice.
    options([&](TDlgSystemSetup& d) {
        // Button1 is the Change button. With m_wizard empty, the fixture closes the wizard as
        // rejected and the location stays as it was.
        d.Button1->click();
        EXPECT_EQ(d.dbLocationEdit->text(), db);
        d.btnCancel->click();
    });
    EXPECT_TRUE(t.messages.shown().empty());  // no question, least of all one that ends the program
    EXPECT_TRUE(main.DatabaseReadOnly());
    EXPECT_FALSE(main.LoadfromVarilog1->isEnabled());
    // Neither the database nor the other user's lock is written to, although the wizard was opened
    // on them.
    EXPECT_EQ(readBytes(db), dbBefore);
    EXPECT_EQ(ProfileFile(lock).readString("Lock", "Username"), "Someone Else");

    // Changing to a new database of its own takes that one's lock.
    const QString other = t.path("other.db");
    // The path of a user through the wizard: on from the first page with its preset choice, a file
    // name, then Finish. The heading is checked before Close, so a failed setup shows up here.
    m_wizard = [&](TfmCreateDB& wizard) {
        wizard.btnNext->click();
        wizard.NewFilename->setText(other);
        wizard.btnFinish->click();
        EXPECT_EQ(wizard.FinHead->text(), "New database setup OK!");
        wizard.btnClose->click();
    };
    // The lambda leaves the dialog open, so the fixture cancels it. The new location and its lock
    // are still there afterwards: the change does not wait for a save.
    options([&](TDlgSystemSetup& d) {
        d.Button1->click();
        EXPECT_EQ(d.dbLocationEdit->text(), other);
    });
    EXPECT_EQ(t.context.DBLocation, other);
    EXPECT_TRUE(OwnsLock(LockFileName(other)));
    EXPECT_FALSE(main.DatabaseReadOnly());
}

TEST_F(OptionsDialogTest, GarbageInTheSettingsFileShowsAsBoundsAndSavesSound)
{
    // Written before start(), so the window meets the values when it reads its settings.
    writeBytes(ini(), readBytes(ini()) + "[Comms]\r\nCorvexSpeed=7\r\n[General]\r\nVLFloatValueFormat=9\r\n"
                                         "RTSChangeDelay=abc\r\n[VLSetup]\r\nDefaultLoggingResolution=2\r\n"
                                         "DefaultLoggingValue=900\r\nDefaultLoggingUnits=3\r\n");
    TfrmQVMain& main = start();
    options([](TDlgSystemSetup& d) {
        // The speed 7 and the format 9 both show as 1, the delay "abc" as 3000, and 900 minutes as
        // 15, the most the period edit allows for unit 3.
        EXPECT_EQ(d.cboCorvexDownloadSpeed->currentIndex(), 1);
        EXPECT_EQ(d.seValueOutputFormat->value(), 1);
        EXPECT_EQ(d.seTellanRTSDelay->value(), 3000);
        EXPECT_EQ(d.SEResolution->value(), 15);
        d.btnClose->click();
    });
    EXPECT_EQ(main.Settings.CorvexSpeed, 1);
    EXPECT_EQ(main.Settings.VLFloatValueFormat, 1);
    // The save replaces the unusable number in the file: 900 has become 15.
    EXPECT_EQ(SettingsFile(ini()).readString("VLSetup", "DefaultLoggingValue"), "15");
}
