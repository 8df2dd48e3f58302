/*
 * Checks the mailing of a recording on two levels: the e-mail window alone, and the main window's
 * commands that choose an account and open that window. Messages go to a LoopbackSmtp server on
 * this machine, and the tests compare what it received with the accounts and the typed fields. The
 * text of a message box is queued before the action that raises it, because a send runs to its end
 * inside the triggered action. For the commands, the modal runner is replaced so that a test can
 * work the dialog from a callback. The mail options are shared by the whole process, so both
 * fixtures shorten them and put them back.
 */
#include "app/EmailFileDialog.h"
#include "app/MailSending.h"
#include "app/MainWindow.h"
#include "database/DatabaseRecord.h"
#include "logger/Varilogger.h"
#include "platform/ini/ProfileFile.h"
#include "platform/zip/ZipContainer.h"
#include "viewer/ui/RecordingChild.h"

#include "tests/support/LoopbackServers.h"
#include "tests/app/QuietStart.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

// The server reports each body as base64 text inside JSON, which keeps binary bytes intact. A part
// without "bytes" gives an empty array, so the comparison fails and not the decoding.
QByteArray partBytes(const QJsonObject& part)
{
    return QByteArray::fromBase64(part.value("bytes").toString().toLatin1());
}

// Returns -1 when the bytes cannot be opened as a zip, which keeps a broken archive apart from an
// empty one with 0 entries.
int zipEntryCount(const QByteArray& archive)
{
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which still belongs to `archive` and must outlive
    // the opened zip.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &error);
    zip_t* z = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    const int count = z ? static_cast<int>(zip_get_num_entries(z, 0)) : -1;
    // An opened archive owns its source and frees it when discarded, so the source is freed
    // separately only when opening failed.
    if (z)
        zip_discard(z);
    else if (source)
        zip_source_free(source);
    return count;
}

// The e-mail window against a real SMTP server on loopback, with the accounts of a settings file.
class EmailFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Short limits keep the cases with a silent server to seconds. TearDown puts the defaults
        // back because these options outlive the fixture.
        ProgramMailOptions().connectTimeoutMs = 3000;
        ProgramMailOptions().replyTimeoutMs = 2000;
        t.settings.Username = "Pat Jones";
        // Port 25 is only a filler here: tests that really send call useServer first. Account 3 is
        // left unset.
        account(1, "Office", "127.0.0.1", 25, "pat@site.example", "ops@site.example");
        account(2, "Field", "127.0.0.1", 25, "field@site.example", "lab@site.example", "Field data", "From the field");
        dataFile = t.path("site.vld");
        // The length is given explicitly: 19 characters of text, 2 for the line end and 3 binary
        // bytes make 24. The line end and the byte FF would show any text conversion on the way to
        // the attachment.
        writeBytes(dataFile, QByteArray("VLD recording bytes\r\n\x01\x02\xff", 24));
        form = std::make_unique<TfrmEmailFile>();
        // The file and account are set before the window is shown, because showing is what fills
        // the fields from them.
        form->FileName = dataFile;
        form->Account = 1;
    }
    void TearDown() override
    {
        form.reset();
        ProgramMailOptions() = SmtpOptions();
    }
    // Accounts are numbered from 1 but stored from 0, so account 2 goes to index 1. Only account 1
    // becomes the default.
    void account(int n, const QString& name, const QString& server, int port, const QString& own, const QString& to,
                 const QString& subject = "Quorvane Data File", const QString& message = "Quorvane Data File Enclosed.")
    {
        TEmailAccount& a = t.settings.EmailAccounts[static_cast<std::size_t>(n - 1)];
        a = TEmailAccount{name, n == 1, server, port, own, to, subject, message};
    }
    // The port is known only once the server runs, so it is written into the accounts afterwards.
    // The server names stay as they are.
    void useServer(const LoopbackSmtp& server)
    {
        for (TEmailAccount& a : t.settings.EmailAccounts)
            a.SMTPPort = server.port;
    }
    // Shows the window as the main window would and presses "Send Email".
    void send()
    {
        // A window already shown is left alone, so what a test has typed into it stays. When the
        // trigger returns, the send has succeeded, failed or been abandoned.
        if (!form->isVisible())
            form->show();
        form->tbiSendEmail->trigger();
    }

    TestContext t;
    QString dataFile;
    std::unique_ptr<TfrmEmailFile> form;
};

TEST_F(EmailFileTest, ShowingFillsTheAccountsAndPickingOneReplacesTheFields)
{
    form->show();
    ASSERT_EQ(form->cboEmailAccounts->count(), 3);
    EXPECT_EQ(form->cboEmailAccounts->itemText(0), "Account 1 - Office (Default)");
    EXPECT_EQ(form->cboEmailAccounts->itemText(1), "Account 2 - Field");
    EXPECT_EQ(form->cboEmailAccounts->itemText(2), "Account 3 - ");  // listed, configured or not
    EXPECT_EQ(form->txtEmailFile->text(), dataFile);
    EXPECT_EQ(form->txtEmailTo->text(), "ops@site.example");
    EXPECT_TRUE(form->chkCompressDataFile->isChecked());
    EXPECT_TRUE(form->tbiSendEmail->isEnabled());
    EXPECT_TRUE(form->lblStatus->text().isEmpty());

    // Filled only so that the clearing can be seen: an account supplies To, subject and message
    // but no copies.
    form->txtEmailCC->setText("typed@x.example");
    form->txtEmailBCC->setText("typed@x.example");
    form->cboEmailAccounts->setCurrentIndex(1);
    // Called directly, so the test does not depend on which combo box signal the handler is
    // connected to.
    form->cboEmailAccountsChange();
    EXPECT_EQ(form->txtEmailTo->text(), "lab@site.example");
    EXPECT_EQ(form->txtEmailSubject->text(), "Field data");
    EXPECT_EQ(form->memEmail->toPlainText(), "From the field");
    EXPECT_TRUE(form->txtEmailCC->text().isEmpty());
    EXPECT_TRUE(form->txtEmailBCC->text().isEmpty());
}

TEST_F(EmailFileTest, APlainSendReachesEveryRecipientWithTheFileAttached)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    useServer(server);
    // This choice survives the showing of the window, while the address fields are filled by it;
    // that is why the addresses are typed after show().
    form->chkCompressDataFile->setChecked(false);
    form->show();
    form->txtEmailTo->setText("ops@site.example; Lee <lee@site.example>");
    form->txtEmailCC->setText("cc1@site.example;cc2@site.example");
    form->txtEmailBCC->setText("boss@site.example");
    t.messages.expect("Your Data File has been Emailed.");
    send();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);

    const QList<QJsonObject> got = server.received();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0]["mail_from"].toString(), "pat@site.example");
    EXPECT_EQ(got[0]["rcpt_tos"].toArray(), QJsonArray({"ops@site.example", "lee@site.example", "cc1@site.example",
                                                        "cc2@site.example", "boss@site.example"}));
    const QJsonObject h = got[0]["headers"].toObject();
    EXPECT_EQ(h["From"].toString(), "Pat Jones <pat@site.example>");
    // Recipients are typed with semicolons, but the header needs commas between them.
    EXPECT_EQ(h["To"].toString(), "ops@site.example, Lee <lee@site.example>");
    EXPECT_EQ(h["Cc"].toString(), "cc1@site.example, cc2@site.example");
    EXPECT_FALSE(h.contains("Bcc"));
    EXPECT_EQ(h["Subject"].toString(), "Quorvane Data File");
    EXPECT_EQ(h["X-Mailer"].toString(), "Quorvane 2009 5.2.0 Build 0219");
    // The message text comes first and the file second; the compressed test relies on the same
    // order.
    const QJsonArray parts = got[0]["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(partBytes(parts[0].toObject()), "Quorvane Data File Enclosed.");
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), "site.vld");
    EXPECT_EQ(partBytes(parts[1].toObject()), readBytes(dataFile));
}

TEST_F(EmailFileTest, ACompressedSendAttachesOneEntryZipAndRemovesItAfterwards)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    useServer(server);
    t.settings.Username.clear();  // the own address stands in for the name
    const QString zipPath = t.context.DocsDir + "site.zip";
    // This leftover is not a zip at all. Appending to it or sending it unchanged would fail the
    // checks on the entry count and contents below.
    writeBytes(zipPath, "an old archive of the same name");
    t.messages.expect("Your Data File has been Emailed.");
    send();
    EXPECT_EQ(form->lblStatus->text(), "Aborted due to error.");  // the closed window's status is cleared on showing
    EXPECT_FALSE(QFile::exists(zipPath));
    // The window switched to the archive for sending and keeps that name after a successful send,
    // although the file itself is gone.
    EXPECT_EQ(form->FileName, zipPath);

    const QList<QJsonObject> got = server.received();
    ASSERT_EQ(got.size(), 1);
    // An "@" is not allowed in an unquoted display name, so the address standing in for the name
    // is put in quotes.
    EXPECT_EQ(got[0]["headers"].toObject()["From"].toString(), "\"pat@site.example\" <pat@site.example>");
    const QJsonObject attachment = got[0]["parts"].toArray()[1].toObject();
    EXPECT_EQ(attachment["filename"].toString(), "site.zip");
    const QByteArray archive = partBytes(attachment);
    // libzip counts the entries here and ZipContainer unpacks the contents below, so the archive
    // is read in two independent ways.
    EXPECT_EQ(zipEntryCount(archive), 1);
    QByteArray unpacked;
    ASSERT_EQ(ZipContainer::unpack(archive, "site.vld", QByteArray(), unpacked, 1 << 20), ZipContainer::Status::Ok);
    EXPECT_EQ(unpacked, readBytes(dataFile));

    form->show();  // the next showing starts afresh
    EXPECT_TRUE(form->lblStatus->text().isEmpty());
}

TEST_F(EmailFileTest, ProblemsTheUserCanCorrectKeepTheWindowOpen)
{
    struct Case {
        const char* what;
        // Runs after the window is shown and before Send, and may change the fields, the settings
        // or the file.
        std::function<void(EmailFileTest&)> arrange;
        const char* message;
    };
    // The entry " ; " holds only a separator and blanks, so no address remains. The line breaks
    // matter because text after one would become a header line of its own, such as the Bcc in the
    // subject case. The shorter expected texts are just parts of the full message.
    const Case cases[] = {
        {"empty To", [](EmailFileTest& f) { f.form->txtEmailTo->setText(" ; "); },
         "You must enter a To: Email address before sending an Email."},
        {"no server", [](EmailFileTest& f) { f.t.settings.EmailAccounts[0].SMTPServer.clear(); },
         "Your Email options have not been configured for this account."},
        {"line break in the subject", [](EmailFileTest& f) { f.form->txtEmailSubject->setText("Data\r\nBcc: x@evil.example"); },
         "holds a line break, which e-mail does not allow."},
        {"line break in a recipient", [](EmailFileTest& f) { f.form->txtEmailCC->setText("a@x.example\nb@x.example"); },
         "holds a line break"},
        {"line break in the sender's name", [](EmailFileTest& f) { f.t.settings.Username = "Pat\nJones"; },
         "holds a line break"},
        {"compression fails", [](EmailFileTest& f) { QFile::remove(f.dataFile); },
         "An error occurred while compressing the Data File before e-mailing."},
    };
    LoopbackSmtp server;
    useServer(server);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Hiding and showing again refills the fields from the account, which removes what the
        // previous case typed.
        form->hide();
        form->show();
        // Has to follow show(), which would overwrite changes made to the fields earlier.
        c.arrange(*this);
        t.messages.expect(c.message);
        send();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->lblStatus->text(), "Aborted due to error.");
        EXPECT_TRUE(form->tbiSendEmail->isEnabled());
        // The name must still be the recording's, so that a second try starts from it and not from
        // an archive.
        EXPECT_EQ(form->FileName, dataFile);
        EXPECT_TRUE(t.messages.allAnswered());
        // Put back what the case changed.
        writeBytes(dataFile, "VLD");
        t.settings.Username = "Pat Jones";
        t.settings.EmailAccounts[0].SMTPServer = "127.0.0.1";
    }
    // The server was listening all along, so an empty list shows that each case stopped before a
    // message was delivered.
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(EmailFileTest, FailuresOnceTheMessageIsBuiltCloseTheWindow)
{
    // The certificate is made during the test, so no trusted authority vouches for it and its
    // verification fails.
    QTemporaryDir certDir;
    TestCertificate cert;
    ASSERT_TRUE(cert.make(certDir.path()));
    // Listening on a port the system picks and closing it again gives a number on which nothing
    // answers, so the connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int closedPort = probe.serverPort();
    probe.close();

    struct Case {
        const char* what;
        // Null means that no server is started and the account gets the closed port.
        const char* mode;
        QStringList extra;
        bool tls;
        const char* message;
    };
    // Failures before the session is established report a connection error, while later ones
    // report an error in e-mailing. The last case must also name the certificate as the reason.
    const Case cases[] = {
        {"sender refused", "refuse-sender", {}, false, "Error occurred while Emailing Data File.  Please check your Email options."},
        {"recipient refused", "refuse-rcpt", {"--refuse", "ops@site.example"}, false, "Error occurred while Emailing Data File."},
        {"server closes mid-send", "close-on-data", {}, false, "Error occurred while Emailing Data File."},
        {"server stops answering", "stall-on-data", {}, false, "Error occurred while Emailing Data File."},
        {"nobody listens", nullptr, {}, false, "Error connecting to SMTP Server.  Please check your Email options."},
        {"certificate not trusted", "accept", {}, true,
         "Error connecting to SMTP Server.  Please check your Email options.\r\n\r\nThe server's certificate could not be verified."},
    };
    form->chkCompressDataFile->setChecked(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<LoopbackSmtp> server;
        if (c.mode) {
            // A new server for each case, because the mode is fixed when it is created. It ends
            // with the pass.
            server = std::make_unique<LoopbackSmtp>(c.mode, c.extra, c.tls ? &cert : nullptr);
            ASSERT_GT(server->port, 0);
            useServer(*server);
        } else {
            t.settings.EmailAccounts[0].SMTPPort = closedPort;
        }
        // A certificate is matched against the host name, so the TLS case connects by name and not
        // by address.
        t.settings.EmailAccounts[0].SMTPServer = c.tls ? "localhost" : "127.0.0.1";
        // The previous case closed the window, so each case shows it again, and the fields are
        // refilled from the changed account.
        form->show();
        t.messages.expect(c.message);
        send();
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(t.messages.allAnswered());
        if (server) {
            EXPECT_TRUE(server->received().isEmpty());
        }
    }

    // An attachment that vanished after the window opened.
    LoopbackSmtp server;
    // This server would accept the message, so only the missing file can fail. Compression is
    // still switched off: with it on, the same missing file is found while compressing and the
    // window stays open.
    useServer(server);
    t.settings.EmailAccounts[0].SMTPServer = "127.0.0.1";
    form->show();
    QFile::remove(dataFile);
    t.messages.expect("Error attaching file to Email.  Please contact Technical Support");
    send();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(server.received().isEmpty());
}

TEST_F(EmailFileTest, ExitWhileSendingAbandonsTheMessage)
{
    LoopbackSmtp server("stall-on-data");
    ASSERT_GT(server.port, 0);
    useServer(server);
    // Replaces the short limits from SetUp, which could end the wait by themselves and hide
    // whether Exit works.
    ProgramMailOptions() = SmtpOptions();  // the full time-outs: only Exit ends the wait
    form->show();
    // The timer can fire only because sending keeps handling events while it waits for the server.
    // The form is its context, so it would be dropped if the form were destroyed first.
    QTimer::singleShot(300, form.get(), [this] {
        EXPECT_TRUE(form->IsSending());
        EXPECT_EQ(form->lblStatus->text(), "Sending Email...");
        form->tbiExit->trigger();
    });
    send();
    EXPECT_FALSE(form->isVisible());
    // Leaving by Exit counts as the user's choice: the result is Rejected and no error message
    // follows.
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->IsSending());
    EXPECT_TRUE(t.messages.shown().empty());
}

// ---- The main window's commands ---------------------------------------------------------------

class EmailCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramMailOptions().connectTimeoutMs = 3000;
        ProgramMailOptions().replyTimeoutMs = 2000;
        // The runner holds this fixture's pointer, so TearDown must clear it. The window is
        // destroyed first, while the runner is still in place.
        TfrmQVMain::ModalRunner = [this](QDialog& d) { return answerDialog(d); };
    }
    void TearDown() override
    {
        window.reset();
        TfrmQVMain::ModalRunner = {};
        ProgramMailOptions() = SmtpOptions();
    }
    // Called by each test and not by SetUp, because the accounts must be in the settings file
    // before the main window is built.
    void start(const QByteArray& email)
    {
        WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2, "[Email]\r\n" + email);
        window = std::make_unique<TfrmQVMain>();
        window->show();
    }
    // A recording window, saved under `name` unless that is empty.
    void openRecording(const QString& name)
    {
        // The recording is handed to the window's OpenRecordings, so the test does not delete it.
        auto* r = new TVarilog;
        r->UnitID = "VA3000000123450000000";
        r->MemoryMode = 1;
        r->ResolutionUnits = 3;
        r->Resolution = 10;
        r->SetRefDateAndTimeText("01/02/2009 10:30:00");
        r->SetStopDateTimeText("01/02/2009 11:30:00");
        r->ChannelBackup(1).AppendReading(229.0f, 230.0f, 231.5f);
        // Set by hand to match the single reading appended above.
        r->Channel(1).RawCount = 1;
        window->OpenRecordings.append(r);
        ASSERT_TRUE(window->OpenRecordingWindow(r, false));
        if (!name.isEmpty()) {
            // The new recording has no file name, so SaveData asks for one and takes this answer.
            // A failed ASSERT in this helper leaves only the helper, not the test that called it.
            t.fileDialogs.answer(t.path(name));
            ASSERT_TRUE(window->ActiveRecordingChild()->SaveData(false));
        }
    }
    int answerDialog(QDialog& d)
    {
        auto* form = qobject_cast<TfrmEmailFile*>(&d);
        // Any other dialog fails the test but is still answered with Rejected, so the command can
        // finish instead of waiting.
        if (!form) {
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return QDialog::Rejected;
        }
        form->show();
        // Read after show(), which fills the list. The index counts from 0, so index 1 is account
        // 2.
        shownAccount = form->cboEmailAccounts->currentIndex() + 1;
        if (onEmailForm)
            onEmailForm(*form);
        form->hide();
        // The callback decides the result: a successful send leaves Accepted, Exit leaves
        // Rejected.
        return form->result();
    }
    // Lets the command's one-shot timers fire.
    void runTimers()
    {
        // The commands start a timer and the dialog opens when it fires, so events must be handled
        // for a while. Five waits of 15 ms give at least 75 ms, with room for a timer started by
        // another.
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(15);
        }
    }

    TestContext t;
    std::unique_ptr<TfrmQVMain> window;
    std::function<void(TfrmEmailFile&)> onEmailForm;
    // Stays 0 until an e-mail window has been shown, as accounts count from 1.
    int shownAccount = 0;
};

TEST_F(EmailCommandTest, AccountItemsFollowTheConfiguredAccounts)
{
    // Account 1 is complete but not the default, account 2 lacks a server, and account 3 is the
    // default with port 0.
    start("AccountName1=Office\r\nAccountAsDefault1=0\r\nSMTPServer1=mail.site.example\r\nSMTPPort1=25\r\nYourEmail1=pat@site.example\r\n"
          "AccountName2=Lab\r\nSMTPServer2=\r\nSMTPPort2=25\r\nYourEmail2=lab@site.example\r\nManagerEmail2=ops@site.example\r\n"
          "AccountName3=Home\r\nAccountAsDefault3=1\r\nSMTPServer3=smtp.home.example\r\nSMTPPort3=0\r\nYourEmail3=me@home.example\r\n");
    TfrmQVMain& w = *window;
    EXPECT_TRUE(w.IsEmailAccountConfigured(1));
    EXPECT_FALSE(w.IsEmailAccountConfigured(2));  // no server, though a To address is set
    EXPECT_TRUE(w.IsEmailAccountConfigured(3));   // port 0 counts
    // Numbers outside 1 to 3 are answered with false and must not be used as an index.
    EXPECT_FALSE(w.IsEmailAccountConfigured(0));
    EXPECT_FALSE(w.IsEmailAccountConfigured(4));
    EXPECT_TRUE(w.tbiEmailAccount1->isVisible());
    EXPECT_FALSE(w.tbiEmailAccount2->isVisible());
    EXPECT_TRUE(w.tbiMenuEmailAccount3->isVisible());
    // The "&" marks the digit as the menu shortcut, so it belongs to the text compared.
    EXPECT_EQ(w.tbiEmailAccount1->text(), "Account &1 - Office");
    EXPECT_EQ(w.tbiMenuEmailAccount3->text(), "Account &3 - Home (Default)");
    EXPECT_TRUE(w.tbiEmailAccount3->font().bold());
    EXPECT_FALSE(w.tbiEmailAccount1->font().bold());
    EXPECT_EQ(w.tbsEmail->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_TRUE(w.tbsMenuEmail->menuAction()->isVisible());
    EXPECT_FALSE(w.EmailDataFile1->isVisible());

    // A negative port is no account: with none left, the plain items return.
    w.Settings.EmailAccounts[0].SMTPPort = -1;
    // Account 3 is dropped by its empty server and account 1 by its port; account 2 never counted.
    // The menus are then rebuilt by an explicit call, since the settings were changed directly.
    w.Settings.EmailAccounts[2].SMTPServer.clear();
    w.UpdateEmailAccountMenus();
    EXPECT_FALSE(w.tbiEmailAccount1->isVisible());
    EXPECT_FALSE(w.tbsMenuEmail->menuAction()->isVisible());
    EXPECT_TRUE(w.EmailDataFile1->isVisible());
    EXPECT_NE(w.tbsEmail->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(EmailCommandTest, TheCommandsFollowTheActiveRecordingWindow)
{
    start("");
    TfrmQVMain& w = *window;
    EXPECT_FALSE(w.tbiEmail->isEnabled());
    EXPECT_FALSE(w.EmailDataFile1->isEnabled());
    EXPECT_FALSE(w.jvbtnEmail->isEnabled());
    // An unnamed recording is enough to enable the commands; the file name is asked for only when
    // one of them runs.
    openRecording("");
    EXPECT_TRUE(w.tbiEmail->isEnabled());
    EXPECT_TRUE(w.tbsEmail->isEnabled());
    EXPECT_TRUE(w.EmailDataFile1->isEnabled());
    EXPECT_TRUE(w.jvbtnEmail->isEnabled());
}

TEST_F(EmailCommandTest, ARecordingLeftUnnamedIsNotMailed)
{
    // The account has a server and an own address, so the missing file name is what stops the
    // command.
    start("AccountName1=Office\r\nAccountAsDefault1=1\r\nSMTPServer1=127.0.0.1\r\nYourEmail1=pat@site.example\r\n");
    openRecording("");
    t.fileDialogs.answer(QString());  // the user cancels the Save dialog
    t.messages.expect("You must save your Data File before it can be emailed.");
    window->tbsEmailClick();
    // The e-mail window is opened by this timer, so an idle timer means that none will follow.
    EXPECT_FALSE(window->tmrDisplayEmail->isActive());
}

TEST_F(EmailCommandTest, AnUnconfiguredAccountOffersTheOptions)
{
    start("AccountAsDefault1=0\r\nAccountName2=Lab\r\nSMTPServer2=\r\nManagerEmail2=ops@site.example\r\nYourEmail2=lab@site.example\r\n");
    openRecording("site.vld");
    // No default account and nothing mailed yet in this run.
    t.messages.expect("Your Email Options have not been configured for the default account.\r\n\r\n"
                      "Would you like to configure your Email Options now?",
                      MsgResult::No);
    window->tbsEmailClick();
    // After No neither window is scheduled. After Yes below, the setup timer runs but the e-mail
    // timer does not.
    EXPECT_FALSE(window->tmrDisplaySystemSetup->isActive());
    t.messages.expect("Your Email Options have not been configured for this account.", MsgResult::Yes);
    window->tbiEmailAccount2Click();
    EXPECT_TRUE(window->tmrDisplaySystemSetup->isActive());
    EXPECT_FALSE(window->tmrDisplayEmail->isActive());
    // Stopped before it fires, because the setup dialog would reach answerDialog and be reported
    // as unexpected.
    window->tmrDisplaySystemSetup->stop();
}

TEST_F(EmailCommandTest, TheDefaultCommandSavesAndMailsTheRecording)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    start("AccountName1=Office\r\nAccountAsDefault1=0\r\nSMTPServer1=127.0.0.1\r\nSMTPPort1=" + QByteArray::number(server.port)
          + "\r\nYourEmail1=pat@site.example\r\nManagerEmail1=ops@site.example\r\n"
            "AccountName2=Lab\r\nAccountAsDefault2=1\r\nSMTPServer2=127.0.0.1\r\nSMTPPort2="
          + QByteArray::number(server.port) + "\r\nYourEmail2=lab@site.example\r\nManagerEmail2=boss@site.example\r\n");
    openRecording("site.vld");
    // Unsaved changes: the command writes the file again before it is mailed.
    window->ActiveRecordingChild()->Recording->Modified = true;
    // With the file gone, it can exist at the end only if the command saved the modified recording
    // again.
    QFile::remove(t.path("site.vld"));
    // Runs inside the modal runner while the window is shown, so the message is queued just before
    // the send that raises it.
    onEmailForm = [this](TfrmEmailFile& form) {
        t.messages.expect("Your Data File has been Emailed.");
        form.tbiSendEmail->trigger();
    };
    window->tbsEmailClick();
    runTimers();
    EXPECT_EQ(shownAccount, 2);
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received()[0]["rcpt_tos"].toArray(), QJsonArray({"boss@site.example"}));
    EXPECT_TRUE(QFile::exists(t.path("site.vld")));

    // An account command stores its number for the next default command without a default.
    onEmailForm = [](TfrmEmailFile& form) { form.tbiExit->trigger(); };
    // The callback only presses Exit, so nothing is mailed, yet the account number is still
    // remembered.
    window->tbiEmailAccount1Click();
    runTimers();
    EXPECT_EQ(shownAccount, 1);
    // With no default left, the general command falls back on the account used last, number 1.
    window->Settings.EmailAccounts[1].AccountAsDefault = false;
    window->tbsEmailClick();
    runTimers();
    EXPECT_EQ(shownAccount, 1);
}

} // namespace
