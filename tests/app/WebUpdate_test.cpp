#include "app/MainWindow.h"
#include "app/UpdatePackage.h"
#include "app/WebUpdateWindow.h"
#include "database/DatabaseRecord.h"
#include "database/FileLock.h"

#include "tests/support/LoopbackServers.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace {

// A signing key of the tests' own, standing in for the maker's.
class TestSigner {
public:
    TestSigner()
    {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        EVP_PKEY_keygen(ctx, &m_key);
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestSigner() { EVP_PKEY_free(m_key); }
    QString publicKey() const
    {
        QByteArray raw(32, 0);
        size_t length = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &length);
        return QString::fromLatin1(raw.toBase64());
    }
    QByteArray sign(const QByteArray& data) const
    {
        QByteArray signature(64, 0);
        size_t length = 64;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
        EVP_MD_CTX_free(ctx);
        return signature;
    }

private:
    EVP_PKEY* m_key = nullptr;
};

std::uint32_t crcOf(const QByteArray& data)
{
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
}

TEST(UpdateDescription, LineBreaksOfAnyKindGiveTheSameValues)
{
    const QStringList lines = {"5.2.1", "10 Jan 2010", "0230", "<b>New!</b>", "setup521.exe", "1234", "4294967295",
                               "<i>major</i>", "<p>current</p>"};
    const QString variants[] = {
        lines.join("\r\n"),
        lines.join("\n") + "\n",
        "\r\n\r\n" + lines.join("\r\n\r\n\n") + "\r\n\r\n",
        lines.join("\r"),
    };
    for (const QString& text : variants) {
        TUpdateInfo info;
        ASSERT_TRUE(ParseUpdateDescription(text, info));
        EXPECT_EQ(info.LatestVersion, "5.2.1");
        EXPECT_EQ(info.ReleaseDate, "10 Jan 2010");
        EXPECT_EQ(info.LatestBuild, "0230");
        EXPECT_EQ(info.UpdateHtml, "<b>New!</b>");
        EXPECT_EQ(info.UpdateFileName, "setup521.exe");
        EXPECT_EQ(info.UpdateFileSize, 1234);
        EXPECT_EQ(info.UpdateCrc, 4294967295LL);
        EXPECT_EQ(info.MajorVersionHtml, "<i>major</i>");
        EXPECT_EQ(info.UpToDateHtml, "<p>current</p>");
    }
    TUpdateInfo few;
    ASSERT_TRUE(ParseUpdateDescription("5.2.0\r\n04 Mar 2009\r\n0219", few));
    EXPECT_EQ(few.LatestBuild, "0219");
    EXPECT_TRUE(few.UpdateFileName.isEmpty());
    EXPECT_EQ(few.UpdateFileSize, 0);
    EXPECT_TRUE(few.UpToDateHtml.isEmpty());
    EXPECT_FALSE(ParseUpdateDescription("5.2.1\nd\n1\nh\nf\nbig\n1\n", few));
    EXPECT_FALSE(ParseUpdateDescription("5.2.1\nd\n1\nh\nf\n10\ncrc\n", few));

    int pos = 0;
    const QString text = "one\r\n\r\ntwo";
    EXPECT_EQ(ReadReplyLine(text, pos), "one");
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(ReadReplyLine(text, pos), "two");
    EXPECT_EQ(ReadReplyLine(text, pos), "");
}

TEST(UpdateDescription, VersionsAreComparedByMajorMinorReleaseAndBuild)
{
    struct Case {
        const char* version;
        const char* build;
        UpdateDecision expected;
    };
    const Case cases[] = {
        {"5.2.0", "0219", UpdateDecision::UpToDate},   {"5.2.1", "0100", UpdateDecision::Offered},
        {"5.3.0", "0000", UpdateDecision::Offered},    {"5.1.9", "0220", UpdateDecision::Offered},
        {"5.1.9", "0219", UpdateDecision::UpToDate},   {"4.9.9", "0219", UpdateDecision::UpToDate},
        {"6.0.0", "0219", UpdateDecision::NewerMajor}, {"6.0.0", "0100", UpdateDecision::NewerMajor},
        {"6.0.0", "0220", UpdateDecision::Offered},    {"", "", UpdateDecision::Invalid},
        {"5.x.0", "0300", UpdateDecision::Invalid},    {"5.2.1", "new", UpdateDecision::Invalid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideUpdate(c.version, c.build), c.expected) << c.version << " build " << c.build;
}

TEST(UpdateDescription, OnlyTheLastPartOfAPackageNameIsUsedLocally)
{
    const std::pair<const char*, const char*> cases[] = {
        {"setup521.exe", "setup521.exe"}, {"a/b\\evil.bin", "evil.bin"}, {"../../.bashrc", ".bashrc"},
        {"dir/", ""}, {"..", ""}, {"x\\..", ""}, {".", ""}, {"", ""},
    };
    for (const auto& [remote, local] : cases)
        EXPECT_EQ(LocalUpdateFileName(remote), local) << remote;
}

TEST(UpdateDescription, CrcSignatureAndWeeklyRule)
{
    EXPECT_EQ(UpdateCrc32(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(UpdateCrc32(UpdateCrc32(0, "1234", 4), "56789", 5), 0xCBF43926u);
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.bin");
    writeBytes(empty, "");
    EXPECT_EQ(FileCrc32(empty), 0u);
    const QByteArray big(100000, 'x');
    writeBytes(dir.filePath("big.bin"), big);
    EXPECT_EQ(FileCrc32(dir.filePath("big.bin")), crcOf(big));
    try {
        FileCrc32(dir.filePath("missing.bin"));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.");
    }

    TestSigner signer, other;
    const QByteArray package = "the installer";
    EXPECT_TRUE(VerifyPackageSignature(package, signer.sign(package), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package + "!", signer.sign(package), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, other.sign(package), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, QByteArray(), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, signer.sign(package), "not a key"));
    EXPECT_EQ(QByteArray::fromBase64(DefaultUpdatePublicKey().toLatin1()).size(), 32);

    const double now = 46000.5;
    EXPECT_FALSE(WeeklyCheckDue(now, now - 7.0));
    EXPECT_TRUE(WeeklyCheckDue(now, now - 7.0 - 1.0 / 86400));
    EXPECT_EQ(TransferTimeText(3725), "1:02:05");
    EXPECT_EQ(TransferTimeText(59), "0:00:59");
}

// ---- The window against a real HTTPS server on loopback ---------------------------------------

class WebUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cert.make(certDir.path()));
        previousSsl = QSslConfiguration::defaultConfiguration();
        QSslConfiguration ssl = previousSsl;
        ssl.addCaCertificates(QSslCertificate::fromPath(cert.certFile));
        QSslConfiguration::setDefaultConfiguration(ssl);
        QDir(root.path()).mkpath("update/a/b");
        TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
        previousInstall = TfrmWebUpdate::InstallPackage;
        previousQuit = TfrmWebUpdate::Quit;
        TfrmWebUpdate::InstallPackage = [this](const QString& path) {
            installed << path;
            return true;
        };
        TfrmWebUpdate::Quit = [this] { ++quits; };
    }
    void TearDown() override
    {
        form.reset();
        window.reset();
        server.reset();
        QSslConfiguration::setDefaultConfiguration(previousSsl);
        TfrmQVMain::ModalRunner = {};
        TfrmWebUpdate::InstallPackage = previousInstall;
        TfrmWebUpdate::Quit = previousQuit;
    }
    // Serves a description of `version`/`build` offering `package` under `remoteName`; the
    // description's size and CRC can be set apart from the package's own.
    void publish(const QString& version, const QString& build, const QByteArray& package, const QString& remoteName,
                 qint64 size = -1, qint64 crc = -1, const QByteArray& signature = {})
    {
        const QStringList lines = {version, "10 Jan 2010", build, "<p>An update. <a href=\"https://www.varilog.example/news\">News</a></p>",
                                   remoteName, QString::number(size < 0 ? package.size() : size),
                                   QString::number(crc < 0 ? qint64(crcOf(package)) : crc), "<p>Version 6 is out.</p>",
                                   "<p>Nothing new.</p>"};
        writeBytes(root.filePath("update/quorvane_update.txt"), lines.join("\r\n").toLatin1());
        writeBytes(root.filePath("update/" + remoteName), package);
        writeBytes(root.filePath("update/" + remoteName + ".sig"), signature.isNull() ? signer.sign(package) : signature);
    }
    void start(const QStringList& serverArgs = {}, const QString& publicKey = {})
    {
        server = std::make_unique<LoopbackHttps>(root.path(), cert, serverArgs);
        ASSERT_GT(server->port, 0);
        const QString db = t.context.DocsDir + "qvane.db";
        QFile::remove(LockFileName(db));  // a fresh settings file holds no lock of an earlier window
        writeBytes(db, DBFile::encodeRecord(TDBRec::placeholder()));
        writeBytes(t.context.UserDir + "qvane.ini",
                   "[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat\r\nCompany=Acme\r\n"
                   "[General]\r\nShowTips=0\r\n[Database]\r\nDBLocation=" + db.toUtf8() + "\r\n[WebUpdate]\r\nWeeklyCheck=0\r\n"
                   "BaseURL=https://localhost:" + QByteArray::number(server->port) + "/ignored/path\r\nPublicKey="
                   + (publicKey.isEmpty() ? signer.publicKey() : publicKey).toLatin1() + "\r\n");
        window = std::make_unique<TfrmQVMain>();
        window->show();
        form = std::make_unique<TfrmWebUpdate>(window.get());
    }
    // Shows the window and waits until the check has answered.
    void check()
    {
        form->show();
        for (int i = 0; i < 500 && form->lblLatestVersion->text().isEmpty() && form->isVisible(); ++i)
            QTest::qWait(10);
    }
    void download()
    {
        form->btnUpdate->click();
    }
    QStringList requests() const
    {
        return QString::fromLatin1(readBytes(root.filePath("requests.log"))).split('\n', Qt::SkipEmptyParts);
    }

    TestContext t;
    TestSigner signer;
    QTemporaryDir certDir, root;
    TestCertificate cert;
    QSslConfiguration previousSsl;
    std::unique_ptr<LoopbackHttps> server;
    std::unique_ptr<TfrmQVMain> window;
    std::unique_ptr<TfrmWebUpdate> form;
    std::function<bool(const QString&)> previousInstall;
    std::function<void()> previousQuit;
    QStringList installed;
    int quits = 0;
};

TEST_F(WebUpdateTest, UpToDateClosesItselfAfterThreeSeconds)
{
    publish("5.2.0", "0219", "pkg", "setup.exe");
    start();
    t.clock.setNow(46100.25);
    check();
    EXPECT_EQ(form->lblStatus->text(), "Your Quorvane is up-to-date!");
    EXPECT_EQ(form->lblYourVersion->text(), "5.2.0 Build 0219 - Released on 04 Mar 2009");
    EXPECT_EQ(form->lblLatestVersion->text(), "5.2.0 Build 0219 - Released on 10 Jan 2010");
    EXPECT_TRUE(form->lblHTMLUpdate->toPlainText().contains("Nothing new."));
    EXPECT_FALSE(form->btnUpdate->isEnabled());
    EXPECT_DOUBLE_EQ(window->Settings.LastWeeklyCheck, 46100.25);  // every showing counts as a check
    ASSERT_TRUE(form->tmrAutoClose->isActive());
    EXPECT_EQ(form->tmrAutoClose->interval(), 3000);
    form->tmrAutoClose->start(1);
    QTest::qWait(20);
    EXPECT_FALSE(form->isVisible());
    const QStringList r = requests();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], "/update/quorvane_update.txt?\tQuormax 2009 5.2.0 Build 0219");
}

TEST_F(WebUpdateTest, ANewerMajorVersionIsShownButNotOffered)
{
    publish("6.0.0", "0219", "pkg", "setup.exe");
    start();
    check();
    EXPECT_EQ(form->lblStatus->text(), "A new version of Quorvane is available!");
    EXPECT_FALSE(form->btnUpdate->isEnabled());
    EXPECT_TRUE(form->lblHTMLUpdate->toPlainText().contains("Version 6 is out."));
    EXPECT_FALSE(form->tmrAutoClose->isActive());
}

TEST_F(WebUpdateTest, AVerifiedPackageLandsInTheUserFolderUnderItsLastNameAndInstallsAfterShutDown)
{
    const QByteArray package = QByteArray(300000, 'p') + "installer";
    publish("5.2.1", "0230", package, "a/b\\evil.bin");
    start();
    check();
    EXPECT_EQ(form->lblStatus->text(), "A new version of Quorvane is available!");
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    // Links of the server's text open only as web addresses.
    form->lblHTMLUpdateLinkClick(QUrl("https://www.varilog.example/news"));
    t.messages.expect("Unable to start web browser.");
    form->lblHTMLUpdateLinkClick(QUrl("file:///etc/passwd"));
    ASSERT_EQ(t.openedUrls.size(), 1u);

    t.messages.expect("Your Quorvane Update is downloaded!  Please click on \"Install Update Now\" to install this new update.");
    download();
    const QString local = t.context.UserDir + "evil.bin";
    EXPECT_EQ(readBytes(local), package);
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"evil.bin", "qvane.ini"}));
    EXPECT_TRUE(form->btnInstallUpdate->isEnabled());
    EXPECT_EQ(form->lblBytesRemaining->text(), "Download Complete!");
    EXPECT_TRUE(form->lblBytesDownloaded->text().startsWith("292 KB of 292 KB in 0:00:0"));
    EXPECT_TRUE(requests().contains("/update/a/b%5Cevil.bin\tQuormax 2009 5.2.0 Build 0219"));

    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.\r\n\r\nWould you like to continue with the Update?",
                      MsgResult::Yes);
    t.messages.expect("The Update will now be installed.");
    form->btnInstallUpdateClick();
    EXPECT_EQ(installed, QStringList({local}));
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(window->isVisible());  // the normal shut-down ran
}

TEST_F(WebUpdateTest, APackageThatFailsAnyCheckIsNeverOfferedForInstalling)
{
    struct Case {
        const char* what;
        qint64 size;
        qint64 crc;
        bool badSignature;
        QStringList serverArgs;
        const char* message;
        bool fileKept;
    };
    const QByteArray package(50000, 'q');
    const Case cases[] = {
        {"short body", -1, -1, false, {"--short", "/update/setup.exe"}, "Complete update file was not downloaded", false},
        {"size differs from the description", package.size() + 10, -1, false, {}, "Complete update file was not downloaded", false},
        {"CRC mismatch", -1, 12345, false, {}, "An error occurred while checking the contents of the Update.  Please try again.", true},
        {"bad signature", -1, -1, true, {}, "The downloaded update could not be verified and has been deleted.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        window.reset();
        QFile::remove(t.context.UserDir + "setup.exe");
        publish("5.3.0", "0300", package, "setup.exe", c.size, c.crc, c.badSignature ? signer.sign("other") : QByteArray());
        start(c.serverArgs);
        check();
        ASSERT_TRUE(form->btnUpdate->isEnabled());
        t.messages.expect(c.message);
        download();
        EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
        EXPECT_EQ(QFile::exists(t.context.UserDir + "setup.exe"), c.fileKept);
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, CancelDuringTheDownloadEndsItQuietly)
{
    publish("5.2.1", "0230", QByteArray(200000, 'c'), "setup.exe");
    start({"--stall", "/update/setup.exe"});
    check();
    QTimer::singleShot(400, form.get(), [this] {
        EXPECT_GT(form->BytesReceived, 0);
        form->btnInstallUpdateLater->click();
    });
    download();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(t.context.UserDir + "setup.exe"));
    EXPECT_FALSE(form->tmrStatusUpdate->isActive());
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(WebUpdateTest, AFailedCheckOffersTheWebSite)
{
    start();  // nothing published: the description is missing
    t.messages.expect("Transfer ended with code 404 - Not Found");
    t.messages.expect("An Error occurred while checking for the Quorvane Web Update.\r\n\r\nWould you like to visit the Varilog website?",
                      MsgResult::Yes);
    check();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(t.openedUrls.size(), 1u);
    EXPECT_EQ(t.openedUrls[0].toString(), "https://www.varilog.example");

    // A server whose certificate nobody vouches for fails the same way, without talking to it.
    QSslConfiguration::setDefaultConfiguration(previousSsl);
    publish("5.2.1", "0230", "pkg", "setup.exe");
    form.reset();
    window.reset();
    start();
    t.messages.expect("An Error occurred while checking for the Quorvane Web Update.", MsgResult::No);
    check();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WebUpdateTest, WeeklyCheckRules)
{
    publish("5.2.0", "0219", "pkg", "setup.exe");
    start();
    int shown = 0;
    TfrmQVMain::ModalRunner = [&shown](QDialog& d) {
        ++shown;
        return d.result();
    };
    TfrmQVMain& w = *window;
    t.clock.setNow(46000.5);
    w.Settings.WeeklyCheck = true;
    w.Settings.LastWeeklyCheck = 46000.5 - 7.0;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 0);  // exactly a week: not yet
    w.Settings.LastWeeklyCheck = 46000.5 - 7.01;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    EXPECT_DOUBLE_EQ(w.Settings.LastWeeklyCheck, 46000.5);
    w.Settings.LastWeeklyCheck = 40000;
    w.Settings.WeeklyCheck = false;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    w.Settings.WeeklyCheck = true;
    w.Settings.ShowDistributorInfo = true;  // distributor mode switches the weekly check off
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.Settings.WeeklyCheck);
}

TEST(WebUpdateAddresses, OnlySchemeAndHostComeFromTheSetting)
{
    EXPECT_EQ(TfrmWebUpdate::DescriptionUrl("https://updates.example:8443/some/where?x=1").toString(),
              "https://updates.example:8443/update/quorvane_update.txt?");
    EXPECT_EQ(TfrmWebUpdate::PackageUrl("https://www.varilog.example", "setup 5.exe").toString(QUrl::FullyEncoded),
              "https://www.varilog.example/update/setup%205.exe");
}

} // namespace
