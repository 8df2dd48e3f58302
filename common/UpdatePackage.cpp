/*
 * Turns a plain-text update description into a TUpdateInfo, weighs its version and build against
 * the program's own, and vets the names under which a package is fetched and stored. Package bytes
 * are checked by CRC32, SHA-256 and an Ed25519 signature. UpdateCrc32 is the one checksum step
 * behind both the whole-file and the running digest, so their values can be compared. The
 * functions keep no state between calls; running sums live in the caller's UpdateDigest.
 */
#include "common/UpdatePackage.h"

#include "common/ProductInfo.h"
#include "platform/files/SharedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <openssl/evp.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace {

bool isLineBreak(QChar ch)
{
    return ch == QLatin1Char('\r') || ch == QLatin1Char('\n');
}

// The program's own version 5.2.0.
constexpr int OwnMajor = 5, OwnMinor = 2, OwnRelease = 0;

} // namespace

// A run of line breaks counts as one separator, so CR LF and blank lines are alike: "a\r\n\r\nb"
// gives "a" and leaves pos on "b". At the end of the text it returns an empty string and pos
// stays.
QString ReadReplyLine(const QString& text, int& pos)
{
    const int start = pos;
    while (pos < text.size() && !isLineBreak(text.at(pos)))
        ++pos;
    const QString value = text.mid(start, pos - start);
    while (pos < text.size() && isLineBreak(text.at(pos)))
        ++pos;
    return value;
}

bool ParseUpdateDescription(const QString& text, TUpdateInfo& info)
{
    info = TUpdateInfo();
    int pos = 0;
    // Leading line breaks are no value either.
    while (pos < text.size() && isLineBreak(text.at(pos)))
        ++pos;
    // Values are known by position alone. A reply with fewer than nine lines leaves the remaining
    // values empty.
    QString values[9];
    for (QString& value : values)
        value = ReadReplyLine(text, pos);
    info.LatestVersion = values[0];
    info.ReleaseDate = values[1];
    info.LatestBuild = values[2];
    info.UpdateHtml = values[3];
    info.UpdateFileName = values[4];
    bool ok = true;
    // A missing size keeps the default of TUpdateInfo, while text that is no number rejects the
    // description. The fields assigned so far stay filled then.
    if (!values[5].isEmpty())
        info.UpdateFileSize = values[5].trimmed().toInt(&ok);
    if (!ok)
        return false;
    // Read as 64 bits because an unsigned CRC such as 4294967295 does not fit an int.
    if (!values[6].isEmpty())
        info.UpdateCrc = values[6].trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    info.MajorVersionHtml = values[7];
    info.UpToDateHtml = values[8];
    return true;
}

UpdateDecision DecideUpdate(const QString& latestVersion, const QString& latestBuild)
{
    // The version is read as single digits at positions 0, 2 and 4; the characters between them
    // are not compared.
    if (latestVersion.size() < 5 || !latestVersion.at(0).isDigit() || !latestVersion.at(2).isDigit()
        || !latestVersion.at(4).isDigit())
        return UpdateDecision::Invalid;
    bool ok = false;
    const int build = latestBuild.trimmed().toInt(&ok);
    if (!ok)
        return UpdateDecision::Invalid;
    const int major = latestVersion.at(0).digitValue();
    const int minor = latestVersion.at(2).digitValue();
    const int release = latestVersion.at(4).digitValue();
    bool newerMajor = false;
    bool offered = false;
    if (major > OwnMajor)
        newerMajor = true;
    else if (major == OwnMajor)
        offered = minor > OwnMinor || (minor == OwnMinor && release > OwnRelease);
    // A higher build is offered whatever the version says, so NewerMajor is answered just when the
    // build is not higher. With an equal build, 5.3.0 is offered and 6.0.0 gives NewerMajor.
    if (!offered)
        offered = build > ProductInfo::BuildNumber;
    if (offered)
        return UpdateDecision::Offered;
    return newerMajor ? UpdateDecision::NewerMajor : UpdateDecision::UpToDate;
}

QString LocalUpdateFileName(const QString& remoteName)
{
    // Without a separator both searches give -1, so the name is taken from position 0, whole.
    const int cut = std::max(remoteName.lastIndexOf(QLatin1Char('/')), remoteName.lastIndexOf(QLatin1Char('\\')));
    const QString name = remoteName.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

bool IsAcceptableUpdateFileName(const QString& name)
{
    // The last character may be neither a dot nor a blank: Windows drops these from the end of a
    // name, so "data.db." would pass the suffix test below and still open data.db.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9 ._+-]{0,126}[A-Za-z0-9_+-]$"));
    if (!plain.match(name).hasMatch() || IsUpdateDownloadName(name))
        return false;
    // Compared in lower case because Windows file names ignore case.
    const QString lower = name.toLower();
    // The settings file and every copy of it (qvane.ini.bak, qvane.ini.bad...), the docket settings,
    // the sample database and the calibration files.
    for (const char* own : {"qvane.", "docket.", "sample.", "calibration"}) {
        if (lower.startsWith(QLatin1String(own)))
            return false;
    }
    for (const char* own : {".ini", ".db", ".dba", ".lck", ".vld", ".itd", ".dat", ".bak", ".bad", ".part"}) {
        if (lower.endsWith(QLatin1String(own)))
            return false;
    }
    return true;
}

// "files/My Setup.exe" becomes "/update/files/My%20Setup.exe". A leading, trailing or double slash
// makes an empty part and thus an empty result.
QString UpdatePackagePath(const QString& remoteName)
{
    QString path = QStringLiteral("/update");
    for (const QString& part : remoteName.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(part));
    }
    return path;
}

// The X's are the part that a temporary file name replaces. The rest must keep matching
// IsUpdateDownloadName, or leftovers are no longer recognised.
QString UpdateDownloadTemplate()
{
    return QStringLiteral("update-download-XXXXXX.part");
}

bool IsUpdateDownloadName(const QString& fileName)
{
    static const QRegularExpression download(QStringLiteral("^update-download-[A-Za-z0-9]{6,}\\.part$"));
    return download.match(fileName).hasMatch();
}

void RemoveLeftoverUpdateDownloads(const QString& userDir)
{
    // QDir takes an empty path for the current folder, whose files must not be touched.
    if (userDir.isEmpty())
        return;
    const QDir dir(userDir);
    for (const QString& name : dir.entryList({QStringLiteral("update-download-*.part")}, QDir::Files | QDir::Hidden)) {
        // The wildcard is looser than the real name pattern: update-download-notes.part matches it
        // but has just five letters, so it stays.
        if (IsUpdateDownloadName(name))
            QFile::remove(dir.filePath(name));
    }
}

// Start with 0 and pass each result into the next call. For a null buffer zlib returns its initial
// value 0, which discards the sum so far.
std::uint32_t UpdateCrc32(std::uint32_t crc, const char* buffer, std::size_t count)
{
    return static_cast<std::uint32_t>(
        ::crc32(crc, reinterpret_cast<const Bytef*>(buffer), static_cast<uInt>(count)));
}

// Failure throws because any 32-bit value, 0 for an empty file included, can be a real checksum.
std::uint32_t FileCrc32(const QString& fileName)
{
    QFile file(fileName);
    QString error;
    if (!SharedFile::openForReading(file, error))
        throw std::runtime_error(
            "File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.");
    std::uint32_t crc = 0;
    QByteArray block(32768, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            throw std::runtime_error("The file for the CRC32 value could not be read.");
        if (n == 0)
            break;
        crc = UpdateCrc32(crc, block.constData(), static_cast<std::size_t>(n));
    }
    return crc;
}

// Blocks must be added in file order, since both sums depend on it.
void UpdateDigest::add(const char* data, std::size_t count)
{
    m_crc = UpdateCrc32(m_crc, data, count);
    m_sha.addData(QByteArrayView(data, static_cast<qsizetype>(count)));
}

QByteArray UpdateDigest::sha256Hex() const
{
    return m_sha.resultView().toByteArray().toHex();
}

// An empty result means that the file could not be opened or read; an empty file still gives 64
// lower-case hex digits.
QByteArray FileSha256Hex(const QString& fileName)
{
    QFile file(fileName);
    QString error;
    if (!SharedFile::openForReading(file, error))
        return {};
    QCryptographicHash sha(QCryptographicHash::Sha256);
    QByteArray block(32768, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            return {};
        if (n == 0)
            break;
        sha.addData(QByteArrayView(block.constData(), static_cast<qsizetype>(n)));
    }
    return sha.result().toHex();
}

// A signature over this text holds for its exact bytes, so field order, line feeds and the last
// newline must not change. The size is written anew from the number, while version and build keep
// their received text.
QByteArray UpdateStatement(const TUpdateInfo& info, const QByteArray& sha256Hex)
{
    return QByteArrayLiteral("quorvane-update 1\n") + "name=" + info.UpdateFileName.toUtf8() + "\nversion="
           + info.LatestVersion.toUtf8() + "\nbuild=" + info.LatestBuild.toUtf8() + "\nsize="
           + QByteArray::number(info.UpdateFileSize) + "\nsha256=" + sha256Hex + "\n";
}

bool VerifyPackageSignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyBase64)
{
    const QByteArray key = QByteArray::fromBase64(publicKeyBase64.trimmed().toLatin1());
    // Ed25519 keys have 32 bytes and signatures 64. The base64 decoding skips invalid characters,
    // so a damaged key shows up here by its length.
    if (key.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                    static_cast<size_t>(key.size())),
        &EVP_PKEY_free);
    if (!pkey)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // No digest is named because Ed25519 does its own hashing; OpenSSL therefore wants the whole
    // data in one call.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1)
        return false;
    // Errors can be negative as well as 0, so just 1 counts as verified.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()))
           == 1;
}

QString DefaultUpdatePublicKey()
{
    return QStringLiteral("0KVUHe43ECzzr5kiVo6AsnquqpL7QYGqGmYe8GfnoKA=");
}

// Times are in days; exactly 7.0 is not yet due, nor is a last check that lies in the future.
bool WeeklyCheckDue(double now, double lastCheck)
{
    return now - lastCheck > 7.0;
}

// Hours are neither padded nor wrapped: 3725 gives "1:02:05" and 90000 gives "25:00:00".
QString TransferTimeText(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
