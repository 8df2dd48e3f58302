/*
 * Tests the update feature in two layers: first the free functions that parse, compare, name, hash
 * and verify, then the update window itself against an HTTPS server on loopback. A window test
 * mostly runs the same path: publish() writes description, package and signature below the
 * server's root, start() launches the server, writes the settings and builds both windows, check()
 * shows the update window until it has an answer, and download() clicks its button. One TestSigner
 * supplies both the signatures and the key the window verifies with, so they agree unless a test
 * replaces one. Expected messages are queued before the action that raises them.
 */
#include "app/MainWindow.h"
#include "app/StartupWindows.h"
#include "common/UpdatePackage.h"
#include "app/WebUpdateWindow.h"
#include "database/DatabaseRecord.h"
#include "database/FileLock.h"

#include "tests/app/QuietStart.h"
#include "tests/support/LoopbackServers.h"
#include "tests/support/PlantedNames.h"
#include "tests/support/TestContext.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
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
    // Makes a fresh random Ed25519 key for each object, so two signers in one test have unrelated
    // keys.
    TestSigner()
    {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(ctx);
        // Key generation allocates the key itself when the pointer passed in is null, which is why
        // m_key starts as nullptr. From here the object owns the key.
        EVP_PKEY_keygen(ctx, &m_key);
        // The context served the generation alone; the key lives on without it.
        EVP_PKEY_CTX_free(ctx);
    }
    ~TestSigner() { EVP_PKEY_free(m_key); }
    // Gives the raw 32 key bytes as Base64, 44 characters of text, which is the form
    // VerifyPackageSignature and TfrmWebUpdate::VerificationKey are given here.
    QString publicKey() const
    {
        QByteArray raw(32, 0);
        // The length goes both ways: the room in the buffer before the call, the number of bytes
        // written after it.
        size_t length = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &length);
        return QString::fromLatin1(raw.toBase64());
    }
    // Returns a detached 64-byte Ed25519 signature in an array of its own, so the result of a
    // temporary signer, as in TestSigner().sign(package), stays valid after that signer is gone.
    QByteArray sign(const QByteArray& data) const
    {
        QByteArray signature(64, 0);
        size_t length = 64;
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        // The digest argument is null because Ed25519 hashes the message as part of its own
        // scheme; naming a digest here would make the call fail.
        EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, m_key);
        // Ed25519 takes the whole message in one call, so there is no update and final pair as
        // with other signature kinds.
        EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
        EVP_MD_CTX_free(ctx);
        return signature;
    }

private:
    EVP_PKEY* m_key = nullptr;
};

// Computes the CRC directly with zlib over the bytes in memory, so that an expected value does not
// come from UpdateCrc32 or FileCrc32, which are under test.
std::uint32_t crcOf(const QByteArray& data)
{
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
}

// The text a publisher signs for a package, written out as the README tells them.
QByteArray statementOf(const QByteArray& name, const QByteArray& version, const QByteArray& build, qint64 size,
                       const QByteArray& package)
{
    // Must match UpdateStatement byte for byte, the final line break included, since the signature
    // covers exactly these bytes. The size is a parameter of its own while the hash comes from the
    // package, so a test can state a size that the package does not have.
    return "quorvane-update 1\nname=" + name + "\nversion=" + version + "\nbuild=" + build + "\nsize="
           + QByteArray::number(size) + "\nsha256=" + QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex()
           + "\n";
}

TEST(UpdateDescription, LineBreaksOfAnyKindGiveTheSameValues)
{
    // The nine values are known by their position alone. 4294967295 is the largest 32-bit CRC and
    // would turn into -1 if it were kept in a signed 32-bit field.
    const QStringList lines = {"5.2.1", "10 Jan 2010", "0230", "<b>New!</b>", "setup521.exe", "1234", "4294967295",
                               "<i>major</i>", "<p>current</p>"};
    // In order: CR LF without a final break, LF with one, runs of breaks before, between and after
    // the values, and CR alone. Runs have to count as a single break, otherwise the third text
    // would shift the values to wrong places.
    const QString variants[] = {
        lines.join("\r\n"),
        lines.join("\n") + "\n",
        "\r\n\r\n" + lines.join("\r\n\r\n\n") + "\r\n\r\n",
        lines.join("\r"),
    };
    for (const QString& text : variants) {
        // A new object for each text, so a value left from the previous pass cannot hide a field
        // that was not read.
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
    // The first three values are enough for a valid description; what is missing after them stays
    // empty or 0 rather than failing the parse.
    TUpdateInfo few;
    ASSERT_TRUE(ParseUpdateDescription("5.2.0\r\n04 Mar 2009\r\n0219", few));
    EXPECT_EQ(few.LatestBuild, "0219");
    EXPECT_TRUE(few.UpdateFileName.isEmpty());
    EXPECT_EQ(few.UpdateFileSize, 0);
    EXPECT_TRUE(few.UpToDateHtml.isEmpty());
    // The sixth and seventh values must be numbers. Here "big" stands in the place of the size,
    // and in the next call "crc" in the place of the CRC, and either one rejects the whole
    // description.
    EXPECT_FALSE(ParseUpdateDescription("5.2.1\nd\n1\nh\nf\nbig\n1\n", few));
    EXPECT_FALSE(ParseUpdateDescription("5.2.1\nd\n1\nh\nf\n10\ncrc\n", few));

    // The position moves past the whole run of breaks, not just past the line: "one" fills 0 to 2,
    // the two CR LF pairs fill 3 to 6, and so "two" begins at 7.
    int pos = 0;
    const QString text = "one\r\n\r\ntwo";
    EXPECT_EQ(ReadReplyLine(text, pos), "one");
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(ReadReplyLine(text, pos), "two");
    // Reading at the end of the text gives an empty line, so a caller can ask for more values than
    // there are.
    EXPECT_EQ(ReadReplyLine(text, pos), "");
}

TEST(UpdateDescription, VersionsAreComparedByMajorMinorReleaseAndBuild)
{
    struct Case {
        const char* version;
        const char* build;
        UpdateDecision expected;
    };
    // The running program is 5.2.0 build 0219. Parts count from the left, so 5.1.9 is older
    // although its last number is higher. A higher build is offered whatever the version says:
    // 5.1.9 build 0220 is Offered, and so is 6.0.0 build 0220, while 6.0.0 with build 0219 or
    // lower is just announced as NewerMajor. Any part that is no number makes the answer Invalid.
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
    // Both kinds of slash separate parts here, whatever the platform. "a/b\evil.bin" gives
    // "evil.bin", and a last part that is empty, "." or ".." gives an empty name. A result such as
    // ".bashrc" is still possible, and it is IsAcceptableUpdateFileName that turns it down.
    const std::pair<const char*, const char*> cases[] = {
        {"setup521.exe", "setup521.exe"}, {"a/b\\evil.bin", "evil.bin"}, {"../../.bashrc", ".bashrc"},
        {"dir/", ""}, {"..", ""}, {"x\\..", ""}, {".", ""}, {"", ""},
    };
    for (const auto& [remote, local] : cases)
        EXPECT_EQ(LocalUpdateFileName(remote), local) << remote;
}

TEST(UpdateDescription, APackageKeepsOnlyAPlainNameThatIsNoneOfTheProgramsFiles)
{
    // Letter case must not matter, as "QVANE.INI" shows, and some endings are refused whatever
    // stands before them, as with "other.ini" or "x.part". The last rows cover form: a leading dot
    // or hyphen, a trailing space, a line break, either slash and a letter outside ASCII. Spaces
    // inside a name, plus signs and underscores are fine.
    const std::pair<const char*, bool> cases[] = {
        {"setup521.exe", true}, {"quorvane-5.2.1.bin", true}, {"Quorvane Setup 5.2.1.exe", true},
        {"quorvane_5.2.1+1.deb", true},
        {"qvane.ini", false}, {"QVANE.INI", false}, {"qvane.ini.bak", false}, {"qvane.ini.bad", false},
        {"qvane.db", false}, {"sample.db", false}, {"docket.ini", false}, {"calibration.dat", false},
        {"CalibrationCorrection.dat", false}, {"site.vld", false}, {"site.itd", false}, {"site.bak", false},
        {"other.ini", false}, {"qvane.lck", false}, {"archive.dba", false},
        {"update-download-a1B2c3.part", false}, {"x.part", false},
        {".bashrc", false}, {"..", false}, {".", false}, {"", false}, {"-rf", false}, {"setup.exe ", false},
        {"set\nup.exe", false}, {"a/b.exe", false}, {"a\\b.exe", false}, {"séance.exe", false},
    };
    for (const auto& [name, acceptable] : cases)
        EXPECT_EQ(IsAcceptableUpdateFileName(QString::fromUtf8(name)), acceptable) << name;
}

TEST(UpdateDescription, EachPartOfARemoteNameIsEncodedAndNoneMayLeaveTheUpdateFolder)
{
    // Slashes keep dividing the path and each part between them is encoded by itself. A percent
    // sign becomes %25, so "%2e%2e" arrives as those characters and not as "..", and "?" and "#"
    // cannot start a query or fragment. An empty result means refused: a ".", ".." or empty part
    // anywhere, which also covers a leading or trailing slash.
    const std::pair<const char*, const char*> cases[] = {
        {"setup.exe", "/update/setup.exe"},
        {"a/b\\evil.bin", "/update/a/b%5Cevil.bin"},
        {"setup 5.exe", "/update/setup%205.exe"},
        {"%2e%2e/x.bin", "/update/%252e%252e/x.bin"},
        {"what?x=1#y", "/update/what%3Fx%3D1%23y"},
        {"../evil.bin", ""}, {"a/../../evil.bin", ""}, {"./setup.exe", ""}, {"a/./b", ""},
        {"/etc/passwd", ""}, {"dir/", ""}, {"a//b", ""}, {"", ""}, {"..", ""},
    };
    for (const auto& [remote, path] : cases) {
        EXPECT_EQ(UpdatePackagePath(remote), path) << remote;
        const QUrl url = TfrmWebUpdate::PackageUrl("https://www.varilog.example", remote);
        // PackageUrl has to refuse exactly the names that UpdatePackagePath refuses, and shows it
        // with an empty address.
        EXPECT_EQ(url.isEmpty(), QString(path).isEmpty()) << remote;
        if (!url.isEmpty()) {
            // Compared fully encoded, because the default text of a QUrl shows some escapes
            // decoded, such as %20 as a space, and would hide a difference.
            EXPECT_EQ(url.toString(QUrl::FullyEncoded), QStringLiteral("https://www.varilog.example") + path);
        }
    }
}

TEST(UpdateDescription, OnlyTemporaryDownloadsAreRemovedAtTheNextStart)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // The whole name must match: the prefix, at least one character, then ".part" at the very end.
    // The kept names each miss one of these, for example "update-download-.part" with nothing in
    // the middle.
    const QStringList left = {"update-download-AbC123.part", "update-download-zzzzzzzz.part"};
    const QStringList kept = {"qvane.ini", "setup.exe", "update-download-.part", "update-download-ab12cd.part.txt",
                              "my-update-download-ab12cd.part"};
    for (const QString& name : left + kept)
        writeBytes(folder + name, "x");
    RemoveLeftoverUpdateDownloads(folder);
    QStringList expected = kept;
    // QDir lists names sorted while the list above is in no order. The kept names are all lower
    // case, so both ways of sorting agree.
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);
    RemoveLeftoverUpdateDownloads(QString());  // no user folder: nothing to do
}

TEST(UpdateDescription, CrcSignatureAndWeeklyRule)
{
    // 0xCBF43926 is the published check value of CRC-32 for these nine digits.
    EXPECT_EQ(UpdateCrc32(0, "123456789", 9), 0xCBF43926u);
    // Passing the CRC of the first part as the start value continues the sum, which is what allows
    // a file to be worked through in blocks.
    EXPECT_EQ(UpdateCrc32(UpdateCrc32(0, "1234", 4), "56789", 5), 0xCBF43926u);
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.bin");
    // An empty file is valid input and gives 0; only a missing one is an error.
    writeBytes(empty, "");
    EXPECT_EQ(FileCrc32(empty), 0u);
    const QByteArray big(100000, 'x');
    writeBytes(dir.filePath("big.bin"), big);
    EXPECT_EQ(FileCrc32(dir.filePath("big.bin")), crcOf(big));
    try {
        FileCrc32(dir.filePath("missing.bin"));
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "no error for a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.");
    }

    TestSigner signer, other;
    const QByteArray package = "the installer";
    EXPECT_TRUE(VerifyPackageSignature(package, signer.sign(package), signer.publicKey()));
    // One thing changes per line against the good case above: the package, the signing key, an
    // absent signature, and a key that is not Base64 of a key. Each must give false rather than an
    // exception.
    EXPECT_FALSE(VerifyPackageSignature(package + "!", signer.sign(package), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, other.sign(package), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, QByteArray(), signer.publicKey()));
    EXPECT_FALSE(VerifyPackageSignature(package, signer.sign(package), "not a key"));
    // A raw Ed25519 public key has 32 bytes, so this catches a built-in key that was cut or
    // mistyped in length.
    EXPECT_EQ(QByteArray::fromBase64(DefaultUpdatePublicKey().toLatin1()).size(), 32);

    const double now = 46000.5;
    // Times are counted in days. Exactly seven days is not yet due; one second more, 1/86400 of a
    // day, is.
    EXPECT_FALSE(WeeklyCheckDue(now, now - 7.0));
    EXPECT_TRUE(WeeklyCheckDue(now, now - 7.0 - 1.0 / 86400));
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds. Hours have no leading zero,
    // minutes and seconds have two digits.
    EXPECT_EQ(TransferTimeText(3725), "1:02:05");
    EXPECT_EQ(TransferTimeText(59), "0:00:59");
}

TEST(UpdateDescription, TheSignedTextNamesWhatIsOfferedAndTheHashOfWhatArrived)
{
    TUpdateInfo info;
    info.UpdateFileName = "a/setup 5.3.0.exe";
    info.LatestVersion = "5.3.0";
    info.LatestBuild = "0300";
    info.UpdateFileSize = 3;
    UpdateDigest digest;
    // Added in two pieces on purpose: CRC and hash must come out as for "abc" in one piece, since
    // a download arrives in parts of any size.
    digest.add("a", 1);
    digest.add("bc", 2);
    EXPECT_EQ(digest.crc(), crcOf("abc"));
    // The well-known SHA-256 test value for "abc".
    EXPECT_EQ(digest.sha256Hex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The name goes into the text as the server gave it, with its folder and its space, neither
    // shortened to the local name nor encoded for an address.
    EXPECT_EQ(UpdateStatement(info, digest.sha256Hex()),
              "quorvane-update 1\nname=a/setup 5.3.0.exe\nversion=5.3.0\nbuild=0300\nsize=3\n"
              "sha256=ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad\n");

    // A file is hashed in blocks to the same value; one that cannot be read has no hash.
    QTemporaryDir dir;
    // The three odd bytes at the end make the file 100003 bytes long, so a last, partly filled
    // block that was dropped would change the hash.
    const QByteArray big = QByteArray(100000, 'x') + "end";
    writeBytes(dir.filePath("big.bin"), big);
    EXPECT_EQ(FileSha256Hex(dir.filePath("big.bin")), QCryptographicHash::hash(big, QCryptographicHash::Sha256).toHex());
    // Unlike FileCrc32, which throws for a missing file, this one answers with an empty value.
    EXPECT_TRUE(FileSha256Hex(dir.filePath("missing.bin")).isEmpty());

    // Signed as a publisher does it, with openssl's command line: the key, the text, the signature.
    const auto openssl = [&dir](const QStringList& args) {
        // Runs in the temporary folder, so the plain file names in the arguments below are found
        // and written there.
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start("openssl", args);
        // Counts as success only if the program ended by itself within 20 seconds with exit code
        // 0; a missing openssl program therefore fails the assertion that called this.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    ASSERT_TRUE(openssl({"genpkey", "-algorithm", "ed25519", "-out", "key.pem"}));
    ASSERT_TRUE(openssl({"pkey", "-in", "key.pem", "-pubout", "-outform", "DER", "-out", "public.der"}));
    info.UpdateFileName = "setup.exe";
    info.UpdateFileSize = static_cast<std::int32_t>(big.size());
    writeBytes(dir.filePath("text"), statementOf("setup.exe", "5.3.0", "0300", big.size(), big));
    // With -rawin the file is signed as the message itself. Without it the tool would take the
    // input for a finished digest, which is not how Ed25519 signs.
    ASSERT_TRUE(openssl({"pkeyutl", "-sign", "-rawin", "-inkey", "key.pem", "-in", "text", "-out", "setup.exe.sig"}));
    // The DER form of an Ed25519 public key is a 12-byte header followed by the 32 key bytes, so
    // the last 32 bytes are the raw key.
    const QString key = QString::fromLatin1(readBytes(dir.filePath("public.der")).right(32).toBase64());
    const QByteArray signature = readBytes(dir.filePath("setup.exe.sig"));
    EXPECT_EQ(signature.size(), 64);
    // The statement is built again from the offered values and the hash of the file on disk, just
    // as a receiver has to do it, and must equal the signed text for the signature to hold.
    const QByteArray hash = FileSha256Hex(dir.filePath("big.bin"));
    EXPECT_TRUE(VerifyPackageSignature(UpdateStatement(info, hash), signature, key));
    // Any value offered otherwise than signed fails.
    for (auto change : std::initializer_list<void (*)(TUpdateInfo&)>{
             [](TUpdateInfo& i) { i.LatestVersion = "5.3.1"; }, [](TUpdateInfo& i) { i.LatestBuild = "0301"; },
             [](TUpdateInfo& i) { i.UpdateFileName = "other.exe"; }, [](TUpdateInfo& i) { ++i.UpdateFileSize; }}) {
        // Works on a copy, so each pass differs from the signed values in a single field.
        TUpdateInfo offered = info;
        change(offered);
        EXPECT_FALSE(VerifyPackageSignature(UpdateStatement(offered, hash), signature, key));
    }
    // Right name, version, build and size, but the hash of a different file: the signature binds
    // the content too.
    EXPECT_FALSE(VerifyPackageSignature(UpdateStatement(info, FileSha256Hex(dir.filePath("text"))), signature, key));
}

// ---- The window against a real HTTPS server on loopback ---------------------------------------

class WebUpdateTest : public ::testing::Test {
protected:
    // Replaces process-wide state, namely the default TLS configuration and the static hooks of
    // the window classes, and keeps the old values for TearDown. Without that, later tests in the
    // same program would inherit the test certificate, the test key and hooks that point into a
    // destroyed fixture.
    void SetUp() override
    {
        ASSERT_TRUE(cert.make(certDir.path()));
        previousSsl = QSslConfiguration::defaultConfiguration();
        QSslConfiguration ssl = previousSsl;
        // Adds the test certificate to those already trusted. It has to be in the default
        // configuration before a window opens its first connection.
        ssl.addCaCertificates(QSslCertificate::fromPath(cert.certFile));
        QSslConfiguration::setDefaultConfiguration(ssl);
        // The subfolders serve packages whose remote name has a path, such as "a/b\evil.bin".
        QDir(root.path()).mkpath("update/a/b");
        // Returns the dialog's current result without running it, so code that would open a modal
        // dialog does not block the test.
        TfrmQVMain::ModalRunner = [](QDialog& d) { return d.result(); };
        previousInstall = TfrmWebUpdate::InstallPackage;
        previousQuit = TfrmWebUpdate::Quit;
        // Stands in for starting the installer: the path is noted and success is reported, so the
        // code after it runs as if the installer had started.
        TfrmWebUpdate::InstallPackage = [this](const QString& path) {
            installed << path;
            return true;
        };
        // Counting replaces quitting, which would end the test program.
        TfrmWebUpdate::Quit = [this] { ++quits; };
        previousKey = TfrmWebUpdate::VerificationKey;
        // Makes what publish() signs genuine for the window. A test for a bad signature changes
        // the signature, not this key.
        TfrmWebUpdate::VerificationKey = signer.publicKey();
        previousBounds = TfrmWebUpdate::Bounds;
    }
    void TearDown() override
    {
        // The form was built on the main window, so it has to go first. The server goes last, when
        // no client is left that could still be talking to it.
        form.reset();
        window.reset();
        server.reset();
        // The hooks captured this fixture, so they must be put back before it is destroyed.
        QSslConfiguration::setDefaultConfiguration(previousSsl);
        TfrmQVMain::ModalRunner = {};
        TfrmWebUpdate::InstallPackage = previousInstall;
        TfrmWebUpdate::Quit = previousQuit;
        TfrmWebUpdate::VerificationKey = previousKey;
        TfrmWebUpdate::Bounds = previousBounds;
    }
    // Serves a description of `version`/`build` offering `package` under `remoteName`; the
    // description's size and CRC can be set apart from the package's own. The signature is the
    // publisher's over what is offered unless given.
    void publish(const QString& version, const QString& build, const QByteArray& package, const QString& remoteName,
                 qint64 size = -1, qint64 crc = -1, const QByteArray& signature = {})
    {
        // Signs the size as described, not as sent. A test with a wrong size therefore fails at
        // the size check and not because the statement disagrees with the description.
        const QByteArray genuine = signer.sign(statementOf(remoteName.toUtf8(), version.toUtf8(), build.toUtf8(),
                                                           size < 0 ? package.size() : size, package));
        // The order is the one ParseUpdateDescription reads. A negative size or CRC means the
        // package's own value, so leaving both out gives a consistent description.
        const QStringList lines = {version, "10 Jan 2010", build, "<p>An update. <a href=\"https://www.varilog.example/news\">News</a></p>",
                                   remoteName, QString::number(size < 0 ? package.size() : size),
                                   QString::number(crc < 0 ? qint64(crcOf(package)) : crc), "<p>Version 6 is out.</p>",
                                   "<p>Nothing new.</p>"};
        writeBytes(root.filePath("update/quorvane_update.txt"), lines.join("\r\n").toLatin1());
        writeBytes(root.filePath("update/" + remoteName), package);
        // A null signature stands for the genuine one, while QByteArray("") is empty but not null
        // and writes an empty file. Code here has to ask isNull() and not isEmpty(), or the two
        // cases fall together.
        writeBytes(root.filePath("update/" + remoteName + ".sig"), signature.isNull() ? genuine : signature);
    }
    // Starts the server and writes the settings; `webUpdate` is appended to their [WebUpdate]
    // section, whose BaseURL is the server's unless `scheme` says otherwise.
    void start(const QStringList& serverArgs = {}, const QByteArray& webUpdate = {}, const QByteArray& scheme = "https")
    {
        // The server comes first because its port is known only once it runs, and the BaseURL
        // written below needs it.
        server = std::make_unique<LoopbackHttps>(root.path(), cert, serverArgs);
        ASSERT_GT(server->port, 0);
        const QString db = t.context.DocsDir + "qvane.db";
        QFile::remove(LockFileName(db));  // a fresh settings file holds no lock of an earlier window
        // The settings name this database, so it has to exist; it gets a single placeholder
        // record.
        writeBytes(db, DBFile::encodeRecord(TDBRec::placeholder()));
        // [WebUpdate] is the last section, so whatever is appended falls into it; the caller
        // supplies its own line ends. The path in BaseURL is there to be dropped: requests still
        // go to /update/.
        writeBytes(t.context.UserDir + "qvane.ini",
                   "[Language]\r\nLanguageCode=2\r\n[Paper]\r\nSize=0\r\n[Lock]\r\nUsername=Pat\r\nCompany=Acme\r\n"
                   "[General]\r\nShowTips=0\r\n[Database]\r\nDBLocation=" + db.toUtf8() + "\r\n[WebUpdate]\r\nWeeklyCheck=0\r\n"
                   "BaseURL=" + scheme + "://localhost:" + QByteArray::number(server->port) + "/ignored/path\r\n"
                   + webUpdate);
        // The windows are made last, when settings and database are on disk.
        window = std::make_unique<TfrmQVMain>();
        window->show();
        form = std::make_unique<TfrmWebUpdate>(window.get());
    }
    // Shows the window and waits until the check has answered.
    void check()
    {
        // Ends on either outcome: the latest version is filled in, or the window has closed after
        // a failure. The loop gives up after 500 waits of 10 ms, about 5 seconds, without failing
        // by itself; the expectations after the call then do.
        form->show();
        for (int i = 0; i < 500 && form->lblLatestVersion->text().isEmpty() && form->isVisible(); ++i)
            QTest::qWait(10);
    }
    void download()
    {
        // A disabled button ignores click(), so tests assert that it is enabled first. They look
        // at the result right after this call and so rely on the click's handler returning only
        // when the transfer is over.
        form->btnUpdate->click();
    }
    // One entry per request in the order of arrival: the path, a tab, then the name and version
    // the program gave of itself. Tests that run several cases on one root delete the log in
    // between so that counts start afresh.
    QStringList requests() const
    {
        return QString::fromLatin1(readBytes(root.filePath("requests.log"))).split('\n', Qt::SkipEmptyParts);
    }
    // The paths the server was asked for, each once (a client that closes a connection before a
    // redirect's page has come may ask once more).
    QStringList requestedPaths() const
    {
        QStringList paths;
        for (const QString& r : requests())
            paths << r.section('\t', 0, 0);
        // Keeps the first appearance of each path, so the order of the list is still the order of
        // the first requests and can be compared with an expected chain.
        paths.removeDuplicates();
        return paths;
    }
    // Install Update Now, the shut-down question answered Yes: the installer started is `local`.
    void installNow(const QString& local)
    {
        // Also guards the click below, which would do nothing on a disabled button.
        ASSERT_TRUE(form->btnInstallUpdate->isEnabled());
        // The beginning of the message is enough; the real question goes on to ask whether to
        // continue.
        t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.", MsgResult::Yes);
        t.messages.expect("The Update will now be installed.");
        QTest::mouseClick(form->btnInstallUpdate, Qt::LeftButton);
        EXPECT_EQ(installed, QStringList({local}));
        // Emptied so that the next case of a loop again expects exactly one path.
        installed.clear();
    }

    // Declared first and so destroyed last, after the windows and the server that use its folders.
    TestContext t;
    TestSigner signer;
    // Two folders, so that the certificate and its key are not among the files the server hands
    // out; root also receives the request log.
    QTemporaryDir certDir, root;
    TestCertificate cert;
    QSslConfiguration previousSsl;
    std::unique_ptr<LoopbackHttps> server;
    std::unique_ptr<TfrmQVMain> window;
    std::unique_ptr<TfrmWebUpdate> form;
    std::function<bool(const QString&)> previousInstall;
    std::function<void()> previousQuit;
    QString previousKey;
    TfrmWebUpdate::TransferBounds previousBounds;
    // Paths passed to the replaced installer hook, in order; empty means that nothing was started.
    QStringList installed;
    int quits = 0;
};

TEST_F(WebUpdateTest, UpToDateClosesItselfAfterThreeSeconds)
{
    // The same version and build as the running program, which DecideUpdate answers with UpToDate.
    publish("5.2.0", "0219", "pkg", "setup.exe");
    start();
    // A fixed clock makes the stored time of the check an exact number to compare with.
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
    // Restarts the timer with 1 ms in place of 3000, so the test sees the window close without
    // waiting three seconds.
    form->tmrAutoClose->start(1);
    QTest::qWait(20);
    EXPECT_FALSE(form->isVisible());
    const QStringList r = requests();
    ASSERT_EQ(r.size(), 1);
    // The description is asked for with an empty query, hence the trailing "?". A single request
    // shows that neither package nor signature was fetched.
    EXPECT_EQ(r[0], "/update/quorvane_update.txt?\tQuormax 2009 5.2.0 Build 0219");
}

TEST_F(WebUpdateTest, ANewerMajorVersionIsShownButNotOffered)
{
    // The build matters as much as the version here: with 0220 in place of 0219 the same 6.0.0
    // would be offered for download.
    publish("6.0.0", "0219", "pkg", "setup.exe");
    start();
    check();
    EXPECT_EQ(form->lblStatus->text(), "A new version of Quorvane is available!");
    EXPECT_FALSE(form->btnUpdate->isEnabled());
    EXPECT_TRUE(form->lblHTMLUpdate->toPlainText().contains("Version 6 is out."));
    // A window that closed by itself would take the announcement away before it was read.
    EXPECT_FALSE(form->tmrAutoClose->isActive());
}

TEST_F(WebUpdateTest, AVerifiedPackageLandsInTheUserFolderUnderItsLastNameAndInstallsAfterShutDown)
{
    // 300009 bytes, shown further down as 292 KB: 300009 / 1024 is 292.98 and the fraction is
    // dropped.
    const QByteArray package = QByteArray(300000, 'p') + "installer";
    publish("5.2.1", "0230", package, "a/b\\evil.bin");
    start();
    check();
    EXPECT_EQ(form->lblStatus->text(), "A new version of Quorvane is available!");
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    // Links of the server's text open only as web addresses.
    form->lblHTMLUpdateLinkClick(QUrl("https://www.varilog.example/news"));
    // Queued only now, so the https link before it must have opened without a message.
    t.messages.expect("Unable to start web browser.");
    form->lblHTMLUpdateLinkClick(QUrl("file:///etc/passwd"));
    ASSERT_EQ(t.openedUrls.size(), 1u);

    t.messages.expect("Your Quorvane Update is downloaded!  Please click on \"Install Update Now\" to install this new update.");
    download();
    // The folder part "a/b\" of the remote name is gone; just the last part reaches the disk.
    const QString local = t.context.UserDir + "evil.bin";
    EXPECT_EQ(readBytes(local), package);
    // Exactly these two files: the temporary download was renamed or removed and left nothing
    // behind.
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList({"evil.bin", "qvane.ini"}));
    EXPECT_TRUE(form->btnInstallUpdate->isEnabled());
    EXPECT_EQ(form->lblBytesRemaining->text(), "Download Complete!");
    // The text stops before the last digit of the time, so a run of up to nine seconds passes.
    EXPECT_TRUE(form->lblBytesDownloaded->text().startsWith("292 KB of 292 KB in 0:00:0"));
    // The backslash travels as %5C within the last part, while the slash still divides folders.
    EXPECT_TRUE(requests().contains("/update/a/b%5Cevil.bin\tQuormax 2009 5.2.0 Build 0219"));

    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.\r\n\r\nWould you like to continue with the Update?",
                      MsgResult::Yes);
    t.messages.expect("The Update will now be installed.");
    form->btnInstallUpdateClick();
    EXPECT_EQ(installed, QStringList({local}));
    EXPECT_EQ(quits, 1);
    // Quitting is replaced by a counter, so a hidden main window shows that its own closing took
    // place.
    EXPECT_FALSE(window->isVisible());  // the normal shut-down ran
}

TEST_F(WebUpdateTest, APackageSentWithoutALengthIsWholeAtTheDescribedSize)
{
    // The server ends the body by closing the connection: every byte the description announced
    // arrived, and the CRC and signature prove them.
    const QByteArray package = QByteArray(70000, 'n') + "installer";
    // The description says 70009 bytes, and without a length from the server this is the one
    // figure that tells a whole package from a cut one.
    publish("5.2.1", "0230", package, "setup.exe");
    start({"--no-length", "/update/setup.exe"});
    check();
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    t.messages.expect("Your Quorvane Update is downloaded!  Please click on \"Install Update Now\" to install this new update.");
    download();
    const QString local = t.context.UserDir + "setup.exe";
    EXPECT_EQ(readBytes(local), package);
    EXPECT_EQ(form->lblBytesRemaining->text(), "Download Complete!");
    ASSERT_TRUE(form->btnInstallUpdate->isEnabled());
    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.", MsgResult::Yes);
    t.messages.expect("The Update will now be installed.");
    QTest::mouseClick(form->btnInstallUpdate, Qt::LeftButton);
    EXPECT_EQ(installed, QStringList({local}));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(WebUpdateTest, APackageThatFailsAnyCheckIsDeletedAndTouchesNothingElse)
{
    // Size and CRC of -1 mean the package's own, as in publish().
    struct Case {
        const char* what;
        qint64 size;
        qint64 crc;
        QByteArray signature;  // null: the right one; empty: none served
        QStringList serverArgs;
        const char* message;
    };
    const QByteArray package(50000, 'q');
    const char* const unverified = "The downloaded update could not be verified and has been deleted.";
    // The order of the checks shows in the messages: size first, then CRC, then signature. Against
    // the 50000 bytes sent, a described size of 50001 makes the body one byte short and 49999
    // makes it one byte over. The signature rows keep size and CRC right, so they get as far as
    // the last check.
    const Case cases[] = {
        {"short body", -1, -1, {}, {"--short", "/update/setup.exe"}, "Complete update file was not downloaded"},
        {"size differs from the description", package.size() + 10, -1, {}, {}, "Complete update file was not downloaded"},
        // Without a length the description's size is the whole package: a body that ends one
        // byte short of it, or runs one byte past it, is not.
        {"no length, one byte short", package.size() + 1, -1, {}, {"--no-length", "/update/setup.exe"},
         "Complete update file was not downloaded"},
        {"no length, one byte over", package.size() - 1, -1, {}, {"--no-length", "/update/setup.exe"},
         "Complete update file was not downloaded"},
        {"no length, connection reset part-way", -1, -1, {}, {"--no-length", "/update/setup.exe", "--cut", "/update/setup.exe"},
         "Complete update file was not downloaded"},
        // Whatever a redirect leads to is held to the description's size.
        {"redirected to a shorter file", -1, -1, {}, {"--redirect", "/update/setup.exe=/update/quorvane_update.txt"},
         "Complete update file was not downloaded"},
        {"redirected to a longer file", -1, -1, {}, {"--redirect", "/update/setup.exe=/mirror/longer.bin"},
         "Complete update file was not downloaded"},
        {"CRC mismatch", -1, 12345, {}, {}, "An error occurred while checking the contents of the Update.  Please try again."},
        {"signed by another key", -1, -1, TestSigner().sign(package), {}, unverified},
        {"signature of other bytes", -1, -1, signer.sign("other"), {}, unverified},
        {"signature of the package bytes alone", -1, -1, signer.sign(package), {}, unverified},
        {"signed for another name", -1, -1, signer.sign(statementOf("other.exe", "5.3.0", "0300", package.size(), package)), {}, unverified},
        {"no signature", -1, -1, QByteArray(""), {}, unverified},
    };
    QDir(root.path()).mkpath("mirror");
    // 50004 bytes against the 50000 described, so following the redirect succeeds and the size
    // alone gives it away.
    writeBytes(root.filePath("mirror/longer.bin"), package + "more");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both windows of the previous case go before start() writes a fresh settings file, so
        // they cannot write into it afterwards.
        form.reset();
        window.reset();
        // An earlier installer of the same name stays as it is until a new one is verified.
        writeBytes(t.context.UserDir + "setup.exe", "the earlier installer");
        publish("5.3.0", "0300", package, "setup.exe", c.size, c.crc, c.signature);
        // publish() wrote an empty file for the empty signature; removing it makes the server
        // answer that there is none.
        if (!c.signature.isNull() && c.signature.isEmpty())
            QFile::remove(root.filePath("update/setup.exe.sig"));
        start(c.serverArgs);
        // Taken after start(), which writes the file, and before the check, so any change made by
        // the check or the failed download shows.
        const QByteArray settings = readBytes(t.context.UserDir + "qvane.ini");
        check();
        ASSERT_TRUE(form->btnUpdate->isEnabled());
        t.messages.expect(c.message);
        download();
        EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
        // A download that fails must not have touched the final name, so an installer verified
        // earlier is still usable.
        EXPECT_EQ(readBytes(t.context.UserDir + "setup.exe"), "the earlier installer");
        EXPECT_EQ(readBytes(t.context.UserDir + "qvane.ini"), settings);
        // Hidden files are listed too, so a forgotten temporary file cannot slip by.
        EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini", "setup.exe"}));
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, ThroughARedirectingMirrorTheWholeUpdateArrivesAndInstalls)
{
    // Mirrors answer with a redirect that has a length of its own, an empty body or a short page;
    // only the reply at the end of the chain says how long the file is.
    struct Case {
        // The size of the redirect's own page must not be mistaken for the size of the file; the
        // cases take it from nothing to more than a signature's length.
        const char* what;
        int redirectBody;
        bool twoHops;
    };
    const Case cases[] = {
        {"302 with Content-Length: 0", 0, false},
        {"302 with a short page", 180, false},
        {"302 with a page longer than a signature may be", 5000, false},
        {"a chain of two redirects", 300, true},
    };
    const QByteArray package = QByteArray(60000, 'r') + "installer";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        window.reset();
        // Removes the package the previous case installed, so the file found at the end is this
        // case's.
        QFile::remove(t.context.UserDir + "setup.exe");
        QFile::remove(root.filePath("requests.log"));
        publish("5.2.1", "0230", package, "setup.exe");
        // The files live only on the mirror, under names of its own.
        QDir(root.path()).mkpath("mirror/files");
        const std::pair<QString, QString> moved[] = {{"quorvane_update.txt", "mirror/files/latest.txt"},
                                                     {"setup.exe", "mirror/files/alias.bin"},
                                                     {"setup.exe.sig", "mirror/files/alias.bin.sig"}};
        QStringList args{"--redirect-body", QString::number(c.redirectBody)};
        for (const auto& [name, target] : moved) {
            // QFile::rename does not overwrite, and the previous case left a file under this name.
            QFile::remove(root.filePath(target));
            ASSERT_TRUE(QFile::rename(root.filePath("update/" + name), root.filePath(target)));
            // For setup.exe the long way is /update/setup.exe, /hop/setup.exe,
            // /mirror/files/alias.bin; the short way leaves out the middle.
            if (c.twoHops)
                args << "--redirect" << "/update/" + name + "=/hop/" + name << "--redirect" << "/hop/" + name + "=/" + target;
            else
                args << "--redirect" << "/update/" + name + "=/" + target;
        }
        start(args);
        check();
        ASSERT_TRUE(form->btnUpdate->isEnabled());
        t.messages.expect("Your Quorvane Update is downloaded!  Please click on \"Install Update Now\" to install this new update.");
        download();
        const QString local = t.context.UserDir + "setup.exe";
        EXPECT_EQ(readBytes(local), package);
        // Both figures come from the real file. Had the redirect's length been taken, the first
        // case would show 0 here.
        EXPECT_EQ(form->UpdateFileSize, package.size());
        EXPECT_EQ(form->prgStatus->maximum(), package.size());
        EXPECT_EQ(form->lblBytesRemaining->text(), "Download Complete!");
        ASSERT_TRUE(form->btnInstallUpdate->isEnabled());
        QStringList expected;
        // The expected order is description, package, signature, each with its whole chain before
        // the next begins. Only the description carries the "?" of an empty query.
        for (const auto& [name, target] : moved) {
            expected << (name.endsWith(".txt") ? "/update/" + name + "?" : "/update/" + name);
            if (c.twoHops)
                expected << "/hop/" + name;
            expected << "/" + target;
        }
        EXPECT_EQ(requestedPaths(), expected);
        installNow(local);
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, ARedirectToPlainHttpIsNotFollowed)
{
    // Only https, all along the chain: whichever of the three files is sent to a plain address,
    // nothing is asked of it and nothing is kept.
    const QByteArray package(20000, 'h');
    for (const char* moved : {"quorvane_update.txt", "setup.exe", "setup.exe.sig"}) {
        SCOPED_TRACE(moved);
        form.reset();
        window.reset();
        QFile::remove(root.filePath("requests.log"));
        publish("5.2.1", "0230", package, "setup.exe");
        const QString path = QStringLiteral("/update/%1").arg(moved);
        // The target keeps the original path behind /plain, so one search for "/plain/" in the log
        // covers all three files.
        start({"--insecure-redirect", path + "=/plain" + path});
        const QString refused = QStringLiteral("Web Update uses secure (https) addresses only. This address was not used: "
                                               "http://localhost:%1/plain%2")
                                    .arg(server->port)
                                    .arg(path);
        // What follows the refusal depends on the file: the description leads to the failed-check
        // question, the signature to the message that the package was deleted, and the package to
        // nothing more.
        const bool ofDescription = QByteArray(moved).endsWith(".txt");
        t.messages.expect(refused);
        if (ofDescription)
            t.messages.expect("An Error occurred while checking for the Quorvane Web Update.", MsgResult::No);
        check();
        if (ofDescription) {
            // Without a description there is nothing to show, so the window closes itself; with
            // one it stays open and offers the download.
            EXPECT_FALSE(form->isVisible());
        } else {
            ASSERT_TRUE(form->btnUpdate->isEnabled());
            if (QByteArray(moved).endsWith(".sig"))
                t.messages.expect("The downloaded update could not be verified and has been deleted.");
            download();
            EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
        }
        // The plain address was reported but not contacted.
        EXPECT_FALSE(requests().join('\n').contains("/plain/"));
        EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, ARedirectWithAPageOfAnySizeAndAChainOfTwentyAreFollowedAndInstall)
{
    // A redirect's page is never read, however much larger than what the network holds unread;
    // nothing waits for it, so a short read time-out stays quiet.
    TfrmWebUpdate::Bounds.idleMs = 5000;
    struct Case {
        const char* what;
        int redirectBody;
        int hops;
    };
    // Twenty is the longest chain that is followed; the test of refused redirects has the matching
    // case of 21.
    const Case cases[] = {
        {"302 with a page of 1 MB", 1000000, 1},
        {"a chain of 20 redirects", 100, 20},
    };
    const QByteArray package = QByteArray(90000, 'm') + "installer";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        window.reset();
        QFile::remove(t.context.UserDir + "setup.exe");
        QFile::remove(root.filePath("requests.log"));
        publish("5.2.1", "0230", package, "setup.exe");
        QDir(root.path()).mkpath("mirror");
        QStringList args{"--redirect-body", QString::number(c.redirectBody)};
        QStringList expected;
        for (const QString name : {"quorvane_update.txt", "setup.exe", "setup.exe.sig"}) {
            QFile::remove(root.filePath("mirror/" + name));
            ASSERT_TRUE(QFile::rename(root.filePath("update/" + name), root.filePath("mirror/" + name)));
            // Each round redirects from the last address to the next, and the final one to the
            // mirror. With hops at 20 the loop adds /hop1/ to /hop19/, 19 redirects, and the one
            // after it makes 20. With hops at 1 the loop is skipped.
            QString from = "/update/" + name;
            expected << (name.endsWith(".txt") ? from + "?" : from);
            for (int hop = 1; hop < c.hops; ++hop) {
                const QString to = QStringLiteral("/hop%1/").arg(hop) + name;
                args << "--redirect" << from + "=" + to;
                expected << to;
                from = to;
            }
            args << "--redirect" << from + "=/mirror/" + name;
            expected << "/mirror/" + name;
        }
        start(args);
        check();
        ASSERT_TRUE(form->btnUpdate->isEnabled());
        t.messages.expect("Your Quorvane Update is downloaded!  Please click on \"Install Update Now\" to install this new update.");
        download();
        const QString local = t.context.UserDir + "setup.exe";
        EXPECT_EQ(readBytes(local), package);
        EXPECT_EQ(form->UpdateFileSize, package.size());
        EXPECT_EQ(form->lblBytesRemaining->text(), "Download Complete!");
        EXPECT_EQ(requestedPaths(), expected);
        installNow(local);
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, ARedirectThatCannotBeFollowedIsToldByItsCause)
{
    // Another server on loopback whose certificate nobody trusts, serving the same files.
    QTemporaryDir otherCertDir, otherRoot;
    // This certificate is left out of the default TLS configuration, so the second server differs
    // from the first in trust alone.
    TestCertificate otherCert;
    ASSERT_TRUE(otherCert.make(otherCertDir.path()));
    QDir(otherRoot.path()).mkpath("update");
    LoopbackHttps untrusted(otherRoot.path(), otherCert);
    ASSERT_GT(untrusted.port, 0);
    const QString loop = "The update server redirected too many times or in a loop. Nothing was fetched.";
    struct Case {
        const char* what;
        // Both are functions of the path because the same faulty redirect is tried on the
        // description and on the package.
        std::function<QStringList(const QString& path)> redirects;
        std::function<QString(const QString& path)> message;
    };
    const Case cases[] = {
        {"a loop",
         [](const QString& p) { return QStringList{"--redirect", p + "=/loop" + p, "--redirect", "/loop" + p + "=" + p}; },
         [&](const QString&) { return loop; }},
        {"a chain of 21",
         [](const QString& p) {
             // Counted out: the path leads to /hop1, then /hop1 to /hop2 and so on up to /hop20 to
             // /hop21, which is 1 + 20 = 21 redirects, one more than is followed.
             QStringList args{"--redirect", p + "=/hop1" + p};
             for (int hop = 1; hop < 21; ++hop)
                 args << "--redirect" << QStringLiteral("/hop%1%2=/hop%3%2").arg(hop).arg(p).arg(hop + 1);
             return args;
         },
         [&](const QString&) { return loop; }},
        {"a file: address", [](const QString& p) { return QStringList{"--redirect-location", p + "=file:///etc/passwd"}; },
         [](const QString&) {
             return QString("Web Update uses secure (https) addresses only. This address was not used: file:///etc/passwd");
         }},
        {"an address that cannot be parsed",
         [](const QString& p) { return QStringList{"--redirect-location", p + "=https://[::1" + p}; },
         [](const QString&) {
             // The address has an opening bracket for an IPv6 host and no closing one, so there is
             // no host to name and the message leaves it out.
             return QString("The update server redirected to an address that cannot be read. Nothing was fetched from it.");
         }},
        {"a server whose certificate is not trusted",
         [&](const QString& p) {
             return QStringList{"--redirect-location", p + "=https://localhost:" + QString::number(untrusted.port) + p};
         },
         [](const QString&) {
             return QString("The update server redirected to localhost, whose certificate is not trusted. Nothing was fetched from it.");
         }},
    };
    const QByteArray package(30000, 'c');
    for (const Case& c : cases) {
        for (const char* moved : {"quorvane_update.txt", "setup.exe"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + moved);
            form.reset();
            window.reset();
            QFile::remove(root.filePath("requests.log"));
            publish("5.2.1", "0230", package, "setup.exe");
            // The other server really has the file, so a followed redirect would succeed; only the
            // certificate check can stop it.
            writeBytes(otherRoot.filePath(QString("update/") + moved), readBytes(root.filePath(QString("update/") + moved)));
            const QString path = QStringLiteral("/update/%1").arg(moved);
            start(c.redirects(path));
            const bool ofDescription = QByteArray(moved).endsWith(".txt");
            t.messages.expect(c.message(path));
            if (ofDescription)
                t.messages.expect("An Error occurred while checking for the Quorvane Web Update.", MsgResult::No);
            check();
            if (ofDescription) {
                EXPECT_FALSE(form->isVisible());
            } else {
                ASSERT_TRUE(form->btnUpdate->isEnabled());
                download();
                EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
                EXPECT_TRUE(form->isVisible());
            }
            // One message each, nothing kept, and nothing asked past the refused redirect.
            EXPECT_EQ(t.messages.shown().size(), ofDescription ? 2u : 1u);
            // The count above is per case, so the list starts empty again.
            t.messages.clear();
            EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
            // /hop21/ lies behind the 21st redirect, so its absence shows that the chain stopped
            // there.
            EXPECT_FALSE(requests().join('\n').contains("/hop21/"));
            // No log at all means that not one request reached the untrusted server.
            EXPECT_FALSE(QFile::exists(otherRoot.filePath("requests.log")));
        }
    }
}

TEST_F(WebUpdateTest, AHostileDescriptionCanNeitherDeleteNorOverwriteAnyFile)
{
    // Each name, served with a package under a wrong signature, must fetch nothing and touch no
    // file of the user's folder: the check fails as for any unusable description.
    const char* names[] = {"qvane.ini", "QVANE.INI", "x/qvane.ini", "qvane.ini.bak", "sample.db", "docket.ini",
                           "../qvane.ini", "../evil.bin", "a/../evil.bin", "./setup.exe", ".bashrc",
                           "update-download-abcdef.part", "dir/", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        form.reset();
        window.reset();
        QFile::remove(root.filePath("requests.log"));
        // Written again for each name, so damage done by one case would not carry over to the
        // next.
        writeBytes(t.context.UserDir + "sample.db", "the user's sample database");
        writeBytes(t.context.UserDir + "qvane.ini.bak", "the settings backup");
        // Published under a harmless name, because several of the names could not be written below
        // the server's root, and then exchanged in the description's text.
        publish("5.3.0", "0300", "not an installer", "evil.bin", -1, -1, signer.sign("something else"));
        QByteArray description = readBytes(root.filePath("update/quorvane_update.txt"));
        // An empty name leaves a run of line breaks, which counts as one, so the later values move
        // up. The place of the CRC then holds HTML, which is no number, and the parse fails.
        description.replace("evil.bin", name);
        writeBytes(root.filePath("update/quorvane_update.txt"), description);
        start();
        const QByteArray settings = readBytes(t.context.UserDir + "qvane.ini");
        t.messages.expect("An Error occurred while checking for the Quorvane Web Update.", MsgResult::No);
        check();
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(form->btnUpdate->isEnabled());
        // The name is judged as part of the check, before the update can be offered, so the
        // download button is not reached.
        EXPECT_EQ(requests().size(), 1) << "only the description was asked for";
        EXPECT_EQ(readBytes(t.context.UserDir + "qvane.ini"), settings);
        EXPECT_EQ(readBytes(t.context.UserDir + "sample.db"), "the user's sample database");
        EXPECT_EQ(readBytes(t.context.UserDir + "qvane.ini.bak"), "the settings backup");
        EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"qvane.ini", "qvane.ini.bak", "sample.db"}));
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, OnlyHttpsAddressesAreUsed)
{
    publish("5.3.0", "0300", "pkg", "setup.exe");
    for (const char* scheme : {"http", "ftp", "file"}) {
        SCOPED_TRACE(scheme);
        form.reset();
        window.reset();
        start({}, {}, scheme);
        // The message shows the setting as it was written, with its path, although only scheme,
        // host and port would be used. No failed-check question follows.
        t.messages.expect(QStringLiteral("Web Update uses secure (https) addresses only. This address was not used: %1://localhost:%2/ignored/path")
                              .arg(scheme)
                              .arg(server->port));
        check();
        EXPECT_FALSE(form->isVisible());
        // Refused before a connection is made; the server is running and would have logged one.
        EXPECT_TRUE(requests().isEmpty());
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, AKeyPlantedInTheSettingsVerifiesNothing)
{
    // Whoever can write the settings could plant a key and an address together; only the key of
    // the program counts.
    TestSigner planted;
    const QByteArray package(20000, 'm');
    // The statement itself is right in every value and only the key that signed it is foreign, so
    // nothing but the choice of key can make the check fail.
    publish("5.3.0", "0300", package, "setup.exe", -1, -1,
            planted.sign(statementOf("setup.exe", "5.3.0", "0300", package.size(), package)));
    // The planted key stands in the same section as BaseURL. If the program read it, this package
    // would verify.
    start({}, "PublicKey=" + planted.publicKey().toLatin1() + "\r\n");
    check();
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    t.messages.expect("The downloaded update could not be verified and has been deleted.");
    download();
    EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
    EXPECT_FALSE(QFile::exists(t.context.UserDir + "setup.exe"));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(WebUpdateTest, CancelDuringTheDownloadEndsItQuietly)
{
    publish("5.2.1", "0230", QByteArray(200000, 'c'), "setup.exe");
    // The server sends a part of the package and then goes silent, which leaves the download
    // waiting until it is cancelled.
    start({"--stall", "/update/setup.exe"});
    check();
    // Set before download(), which does not return while the transfer runs; the timer fires inside
    // that wait. Tied to the form, it is dropped if the form is gone.
    QTimer::singleShot(400, form.get(), [this] {
        // Some bytes have arrived, so the cancel really falls in the middle of a transfer and not
        // before it.
        EXPECT_GT(form->BytesReceived, 0);
        form->btnInstallUpdateLater->click();
    });
    download();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFile::exists(t.context.UserDir + "setup.exe"));
    EXPECT_FALSE(form->tmrStatusUpdate->isActive());
    // Ending a download on request is no error, so no message may appear.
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
    // The address of the web site is fixed and does not follow BaseURL, which points to localhost
    // here.
    EXPECT_EQ(t.openedUrls[0].toString(), "https://www.varilog.example");

    // A server whose certificate nobody vouches for fails the same way, without talking to it.
    QSslConfiguration::setDefaultConfiguration(previousSsl);
    publish("5.2.1", "0230", "pkg", "setup.exe");
    form.reset();
    window.reset();
    start();
    t.messages.expect("An Error occurred while checking for the Quorvane Web Update.\r\n\r\n"
                      "The server's certificate could not be verified.\r\n\r\nWould you like to visit the Varilog website?",
                      MsgResult::No);
    check();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WebUpdateTest, WeeklyCheckRules)
{
    publish("5.2.0", "0219", "pkg", "setup.exe");
    start();
    int shown = 0;
    // Set after start() and used in place of the fixture's: it counts the dialogs that would have
    // run.
    TfrmQVMain::ModalRunner = [&shown](QDialog& d) {
        ++shown;
        return d.result();
    };
    TfrmQVMain& w = *window;
    t.clock.setNow(46000.5);
    w.Settings.WeeklyCheck = true;
    // 46000.5 and 7 are exact as doubles, so the difference is precisely a week with no rounding
    // to tip it.
    w.Settings.LastWeeklyCheck = 46000.5 - 7.0;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 0);  // exactly a week: not yet
    w.Settings.LastWeeklyCheck = 46000.5 - 7.01;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    // The time is stored with the check, so the next one is due a week later and not at once.
    EXPECT_DOUBLE_EQ(w.Settings.LastWeeklyCheck, 46000.5);
    // Long overdue, so only the switched-off setting can keep the dialog away.
    w.Settings.LastWeeklyCheck = 40000;
    w.Settings.WeeklyCheck = false;
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    w.Settings.WeeklyCheck = true;
    w.Settings.ShowDistributorInfo = true;  // distributor mode switches the weekly check off
    w.CheckWeeklyWebUpdate();
    EXPECT_EQ(shown, 1);
    // The setting itself is cleared, not just passed over for this call.
    EXPECT_FALSE(w.Settings.WeeklyCheck);
}

TEST_F(WebUpdateTest, FromTheHelpMenuOfTheRunningProgramToTheInstaller)
{
    // The program as it starts: the long-lived windows, a temporary download that an earlier run
    // left, Help > Web Update, every button clicked as a user would, and the package on a mirror
    // that the update server redirects to.
    const QByteArray package = QByteArray(120000, 'i') + "installer";
    publish("5.2.1", "0230", package, "quorvane-5.2.1.bin");
    QDir(root.path()).mkpath("mirror");
    ASSERT_TRUE(QFile::rename(root.filePath("update/quorvane-5.2.1.bin"), root.filePath("mirror/quorvane-5.2.1.bin")));
    // Built here and not by start(), which would make its own windows; this test needs the ones
    // that CreateStartupWindows makes.
    server = std::make_unique<LoopbackHttps>(
        root.path(), cert,
        QStringList{"--redirect", "/update/quorvane-5.2.1.bin=/mirror/quorvane-5.2.1.bin", "--redirect-body", "200"});
    ASSERT_GT(server->port, 0);
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2,
                    "[WebUpdate]\r\nWeeklyCheck=0\r\nBaseURL=https://localhost:" + QByteArray::number(server->port) + "\r\n");
    // One leftover that the start must remove, and one older file under the package's final name
    // that the verified download must replace.
    writeBytes(t.context.UserDir + "update-download-Xy12Zq.part", "half a download");
    writeBytes(t.context.UserDir + "quorvane-5.2.1.bin", "an earlier copy");
    // With no replacement set, dialogs really run modally, so the clicks have to come from a timer
    // inside their event loop.
    TfrmQVMain::ModalRunner = {};
    window = std::make_unique<TfrmQVMain>();
    CreateStartupWindows(window.get());
    window->show();
    QTest::qWait(20);
    EXPECT_FALSE(QFile::exists(t.context.UserDir + "update-download-Xy12Zq.part"));

    QStringList steps;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        TfrmWebUpdate* w = frmWebUpdate;
        // Waits until the update window is the active modal one, so no click lands while a message
        // or another dialog is in front.
        if (!w || !w->isVisible() || QApplication::activeModalWidget() != w)
            return;
        if (steps.isEmpty() && w->btnUpdate->isVisible() && w->btnUpdate->isEnabled()) {
            // Noted before the click, because the handler runs the whole download; a tick during
            // that time finds the step already taken.
            steps << "update";
            QTest::mouseClick(w->btnUpdate, Qt::LeftButton);
        } else if (steps.size() == 1 && w->btnInstallUpdate->isVisible() && w->btnInstallUpdate->isEnabled()) {
            steps << "install";
            QTest::mouseClick(w->btnInstallUpdate, Qt::LeftButton);
        }
    });
    // Must be running before trigger() below, which opens the modal window.
    driver.start();
    t.messages.expect("Your Quorvane Update is downloaded!");
    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.", MsgResult::Yes);
    t.messages.expect("The Update will now be installed.");
    ASSERT_TRUE(window->WebUpdate1->isEnabled());
    window->WebUpdate1->trigger();
    // Waits for the installer hook and not for the window, as it is the last thing expected of the
    // chain.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !installed.isEmpty(); }, 15000));
    driver.stop();
    EXPECT_EQ(steps, QStringList({"update", "install"}));
    const QString local = t.context.UserDir + "quorvane-5.2.1.bin";
    EXPECT_EQ(installed, QStringList({local}));
    EXPECT_EQ(readBytes(local), package);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(t.messages.allAnswered());
    // These windows were created on the main window, so they are taken down before TearDown
    // destroys it.
    DestroyStartupWindows();
}

TEST_F(WebUpdateTest, FromTheHelpMenuARedirectLoopOfTheDescriptionIsToldAndTheWindowCloses)
{
    // The running program, Help > Web Update, a mirror whose redirects of the description go
    // round: the cause, the failed-check question answered No, and the program goes on.
    publish("5.2.1", "0230", "pkg", "setup.exe");
    // Three addresses in a circle, the last leading back to the first. Each redirect also carries
    // a page of 1 MB that must not hold things up.
    server = std::make_unique<LoopbackHttps>(
        root.path(), cert,
        QStringList{"--redirect-body", "1000000", "--redirect", "/update/quorvane_update.txt=/a/latest.txt", "--redirect",
                    "/a/latest.txt=/b/latest.txt", "--redirect", "/b/latest.txt=/update/quorvane_update.txt"});
    ASSERT_GT(server->port, 0);
    WriteQuietStart(t.context.UserDir, t.context.DocsDir, 2,
                    "[WebUpdate]\r\nWeeklyCheck=0\r\nBaseURL=https://localhost:" + QByteArray::number(server->port) + "\r\n");
    TfrmQVMain::ModalRunner = {};
    window = std::make_unique<TfrmQVMain>();
    CreateStartupWindows(window.get());
    window->show();
    QTest::qWait(20);
    t.messages.expect("The update server redirected too many times or in a loop. Nothing was fetched.");
    t.messages.expect("An Error occurred while checking for the Quorvane Web Update.", MsgResult::No);
    ASSERT_TRUE(window->WebUpdate1->isEnabled());
    QTimer guard;  // a window that never closes is closed, so the test cannot hang
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        // The window may not have been created yet, or may be gone already, when the guard fires.
        if (frmWebUpdate)
            frmWebUpdate->btnUpdateLaterClick();
    });
    guard.start(15000);
    window->WebUpdate1->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.messages.allAnswered() && frmWebUpdate && !frmWebUpdate->isVisible(); }, 15000));
    // Still counting means that the window closed on its own and not by the guard.
    EXPECT_TRUE(guard.isActive());
    guard.stop();
    EXPECT_EQ(t.messages.shown().size(), 2u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
    DestroyStartupWindows();
}

TEST_F(WebUpdateTest, ATricklingServerEndsEveryTransferWithTheTimeOut)
{
    // One byte every 50 ms keeps the read time-out from ever firing; the deadline of the
    // description and the signature, and the lowest rate of the package, end them all the same.
    TfrmWebUpdate::Bounds.idleMs = 20000;
    TfrmWebUpdate::Bounds.deadlineMs = 700;
    TfrmWebUpdate::Bounds.rateGraceMs = 500;
    const char* const timeOut = "A Read Timeout has occurred while downloading the Update.";
    const char* const failed = "An Error occurred while checking for the Quorvane Web Update.";
    const QByteArray package(4000, 't');
    // Through a mirror's redirect too: the bounds hold for the whole chain.
    for (const bool mirrored : {false, true})
    for (const char* trickled : {"/update/quorvane_update.txt", "/update/setup.exe", "/update/setup.exe.sig"}) {
        SCOPED_TRACE(trickled);
        SCOPED_TRACE(mirrored ? "through a redirect" : "direct");
        form.reset();
        window.reset();
        publish("5.3.0", "0300", package, "setup.exe");
        if (mirrored) {
            QDir(root.path()).mkpath("mirror/update");
            // QFile::copy refuses an existing target, so the name is cleared first. The copy's
            // path drops the leading slash to become relative to the root.
            QFile::remove(root.filePath("mirror" + QString(trickled)));
            ASSERT_TRUE(QFile::copy(root.filePath(QString(trickled).mid(1)), root.filePath("mirror" + QString(trickled))));
            start({"--redirect", QString(trickled) + "=/mirror" + trickled, "--redirect-body", "100", "--trickle",
                   "/mirror" + QString(trickled)});
        } else {
            start({"--trickle", trickled});
        }
        const bool ofDescription = QByteArray(trickled).endsWith(".txt");
        // The same two messages are due whichever file trickles; only the moment differs, during
        // check() for the description and during download() for the others.
        t.messages.expect(timeOut);
        t.messages.expect(failed, MsgResult::No);
        check();
        if (!ofDescription) {
            ASSERT_TRUE(form->btnUpdate->isEnabled());
            download();
            EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
            EXPECT_FALSE(QFile::exists(t.context.UserDir + "setup.exe"));
            // The progress went on while the package trickled in.
            if (QByteArray(trickled).endsWith(".exe")) {
                // More than nothing and less than all: the package was cut off while arriving, and
                // the bar shows the same count.
                EXPECT_GT(form->BytesReceived, 0);
                EXPECT_LT(form->BytesReceived, package.size());
                EXPECT_EQ(form->prgStatus->value(), form->BytesReceived);
            }
        } else {
            EXPECT_FALSE(form->isVisible());
        }
        EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
        EXPECT_TRUE(t.messages.allAnswered());
    }
}

TEST_F(WebUpdateTest, UpdateLaterEndsATricklingCheckQuietly)
{
    publish("5.3.0", "0300", "pkg", "setup.exe");
    start({"--trickle", "/update/quorvane_update.txt"});
    // Fires while check() is still waiting for the description, since the trickle takes longer
    // than 600 ms.
    QTimer::singleShot(600, form.get(), [this] { QTest::mouseClick(form->btnUpdateLater, Qt::LeftButton); });
    check();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(t.messages.shown().empty());
}

TEST_F(WebUpdateTest, APackageOfSeveralMiBPassesThroughASmallChunkAndInstalls)
{
    // 6 MiB + 123 bytes make 96 full chunks of 64 KiB and a last one of 123 bytes, so full and
    // partial chunks are both covered.
    TfrmWebUpdate::Bounds.chunkBytes = 64 * 1024;
    QByteArray package(6 * 1024 * 1024 + 123, Qt::Uninitialized);
    // Multiplying alone repeats every 256 bytes and would make all chunks alike. The shifted part
    // tells neighbours apart: the first byte of chunk 0 is 0, that of chunk 1 is 65536 >> 11 = 32,
    // so a swapped or repeated chunk changes the content.
    for (qsizetype i = 0; i < package.size(); ++i)
        package[i] = static_cast<char>((i * 131) ^ (i >> 11));
    publish("5.2.1", "0230", package, "setup.exe");
    start();
    check();
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    t.messages.expect("Your Quorvane Update is downloaded!");
    download();
    const QString local = t.context.UserDir + "setup.exe";
    EXPECT_EQ(readBytes(local), package);
    EXPECT_EQ(form->BytesReceived, package.size());
    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.", MsgResult::Yes);
    t.messages.expect("The Update will now be installed.");
    QTest::mouseClick(form->btnInstallUpdate, Qt::LeftButton);
    EXPECT_EQ(installed, QStringList({local}));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(WebUpdateTest, OnlyASignedNewerVersionIsKept)
{
    // A genuine older package with its genuine signature, offered as the newest: the text the
    // program rebuilds names the version offered, which the maker never signed.
    const QByteArray older(30000, 'o');
    const char* const unverified = "The downloaded update could not be verified and has been deleted.";
    // The key is the right one and the hash matches; what differs is the version and build in the
    // signed text.
    publish("5.3.0", "0300", older, "setup.exe", -1, -1, signer.sign(statementOf("setup.exe", "5.1.0", "0200", older.size(), older)));
    start();
    check();
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    t.messages.expect(unverified);
    download();
    EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));

    // Signed as it is offered, an older version is still no update, whatever led to the download.
    publish("5.1.0", "0200", older, "setup.exe");
    // Set directly, because a new check would not offer an older version. The package is the same
    // as before, so size and CRC still fit, and the comparison of versions is the last hurdle
    // left.
    form->Info.LatestVersion = "5.1.0";
    form->Info.LatestBuild = "0200";
    t.messages.expect("The downloaded update is not newer than this version of Quorvane and has been deleted.");
    // Works because the button is enabled again after a refused download.
    download();
    EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(WebUpdateTest, AnOversizedPackageIsNotAskedFor)
{
    // One byte over the limit of 536870912, and only in the description; the package on the server
    // has three bytes. The refusal must come from the announced size.
    publish("5.3.0", "0300", "pkg", "setup.exe", 512 * 1024 * 1024 + 1);
    start();
    check();
    ASSERT_TRUE(form->btnUpdate->isEnabled());
    t.messages.expect("The update file is larger than 512 MiB and has not been downloaded.");
    download();
    EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
    // Neither package nor signature was requested, so the limit is applied before any transfer.
    EXPECT_EQ(requests().size(), 1) << "only the description was asked for";
    EXPECT_EQ(QDir(t.context.UserDir).entryList(QDir::Files | QDir::Hidden), QStringList({"qvane.ini"}));
    EXPECT_TRUE(t.messages.allAnswered());
}

TEST_F(WebUpdateTest, APackageChangedAfterItsCheckIsDeletedAndNotInstalled)
{
    const QByteArray package(40000, 'v');
    publish("5.2.1", "0230", package, "setup.exe");
    start();
    check();
    t.messages.expect("Your Quorvane Update is downloaded!");
    download();
    const QString local = t.context.UserDir + "setup.exe";
    ASSERT_TRUE(form->btnInstallUpdate->isEnabled());
    // One byte differs and the length is the same, so only a fresh look at the content can notice
    // it.
    QByteArray changed = package;
    changed[20000] = 'w';
    writeBytes(local, changed);
    // The order tells when the file is checked again: after the user agrees, but before the
    // shut-down, so the program is still there to report it.
    t.messages.expect("Quorvane needs to shut itself down so it can apply the Update.", MsgResult::Yes);
    t.messages.expect("The downloaded update could not be verified and has been deleted.");
    QTest::mouseClick(form->btnInstallUpdate, Qt::LeftButton);
    EXPECT_TRUE(installed.isEmpty());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(QFile::exists(local));
    EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
    // A refused installation leaves the program running.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(t.messages.allAnswered());
}

// The package's name in the user's folder is written as every other file of the program: another
// user's link, or a fifo, socket, device or folder there, is refused with its cause before the
// package is asked for, and stays as it was; this user's own links are followed, and the installer
// started is the file they lead to.
TEST_F(WebUpdateTest, ANameThatMayNotBeReplacedIsRefusedBeforeThePackageIsFetched)
{
    if (!OtherUser::otherUserAvailable())
        GTEST_SKIP() << "needs root to plant names as a second user";
    const QByteArray package = QByteArray(30000, 'u') + "installer";
    for (const WriteName kind : AllWriteNames) {
        SCOPED_TRACE(writeNameText(kind));
        form.reset();
        window.reset();
        publish("5.2.1", "0230", package, "setup.exe");
        start();
        // Removed after start() and before check(), so the log holds what this case asked for.
        QFile::remove(root.filePath("requests.log"));
        check();
        ASSERT_TRUE(form->btnUpdate->isEnabled());
        const QString local = t.context.UserDir + "setup.exe";
        // Planted after the check and before the download, so the window first meets the name when
        // it is about to save the package.
        PlantedWriteName planted(local, kind, t.path("planted"));
        ASSERT_TRUE(planted.made());
        // Tells the names that may be written through, such as the user's own links, from those
        // that are refused; the second kind must name its cause in the message.
        if (isWrittenAt(kind))
            t.messages.expect("Your Quorvane Update is downloaded!");
        else
            t.messages.expect("An Error occurred while saving the Update File to your computer.\n\n" + planted.refusal());
        // Run under a time limit, because opening a fifo can wait without end for its other side.
        EXPECT_TRUE(planted.runWithin([&] { download(); })) << "the download waited on the name";
        EXPECT_TRUE(t.messages.allAnswered());
        // An empty text means that what was planted is unchanged; a difference would be printed by
        // the failure.
        EXPECT_EQ(planted.changes().toStdString(), "");
        if (isWrittenAt(kind)) {
            // For a link this is the file it leads to, and the installer is started from there and
            // not from the link's own name.
            EXPECT_EQ(readBytes(planted.destination()), package);
            EXPECT_TRUE(requestedPaths().contains("/update/setup.exe"));
            installNow(planted.destination());
        } else {
            EXPECT_FALSE(form->btnInstallUpdate->isEnabled());
            // The refusal comes before the package is requested, so nothing is downloaded only to
            // be thrown away.
            EXPECT_FALSE(requestedPaths().contains("/update/setup.exe")) << requestedPaths().join(" ").toStdString();
        }
    }
}

TEST(WebUpdateAddresses, OnlySchemeAndHostComeFromTheSetting)
{
    // The port stays with the host, while the setting's path and query are replaced. The "?" at
    // the end is the empty query that the server's log also shows.
    EXPECT_EQ(TfrmWebUpdate::DescriptionUrl("https://updates.example:8443/some/where?x=1").toString(),
              "https://updates.example:8443/update/quorvane_update.txt?");
    EXPECT_EQ(TfrmWebUpdate::PackageUrl("https://www.varilog.example", "setup 5.exe").toString(QUrl::FullyEncoded),
              "https://www.varilog.example/update/setup%205.exe");
    // The scheme stays as set, so that the window can refuse what is not https.
    EXPECT_EQ(TfrmWebUpdate::DescriptionUrl("http://updates.example").scheme(), "http");
}

} // namespace
