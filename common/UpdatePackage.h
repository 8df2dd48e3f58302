#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <cstdint>

// What the web update decides without a window: the server's update description, the comparison
// of versions, the checks of a downloaded package and the weekly rule.

// The nine values of the update description, in line order.
struct TUpdateInfo {
    QString LatestVersion;   // "d.d.d"
    QString ReleaseDate;
    QString LatestBuild;     // decimal text
    QString UpdateHtml;
    QString UpdateFileName;  // as the server names it; only its last part is used locally
    std::int32_t UpdateFileSize = 0;
    std::int64_t UpdateCrc = 0;
    QString MajorVersionHtml;
    QString UpToDateHtml;
};

// The next value of `text` from `pos`: characters up to the end, a CR or a LF; then every CR and LF
// that follows is skipped.
QString ReadReplyLine(const QString& text, int& pos);
// Fills `info` from the description (missing values empty or 0). False when the size or CRC line
// is no number.
bool ParseUpdateDescription(const QString& text, TUpdateInfo& info);

enum class UpdateDecision { UpToDate, Offered, NewerMajor, Invalid };
// Compares with this program's version and build.
UpdateDecision DecideUpdate(const QString& latestVersion, const QString& latestBuild);

// The local name of a package: the part after the last "/" or "\"; empty when that is empty,
// "." or "..", so that nothing is ever written outside the user's folder.
QString LocalUpdateFileName(const QString& remoteName);
// Whether a downloaded installer may take `name` in the user's folder: a plain file name (letters,
// digits, blanks, ".", "_", "+", "-"; not hidden) that is none of the program's own files there:
// not the settings file or a copy of it, not a database, register, lock file, recording or
// backup, and not a temporary download.
bool IsAcceptableUpdateFileName(const QString& name);
// The path of a package on the update server: "/update/" and the description's name with each
// "/"-separated part percent-encoded; empty when a part is empty, "." or "..", so that a request
// never leaves the update folder.
QString UpdatePackagePath(const QString& remoteName);

// A download is written under a temporary name of this form ("XXXXXX" standing for letters and
// digits) beside the file it replaces, in the user's folder, and only a verified package is renamed
// to its final name.
QString UpdateDownloadTemplate();
bool IsUpdateDownloadName(const QString& fileName);
// Deletes the temporary downloads that an ended program left in `userDir`; nothing else.
void RemoveLeftoverUpdateDownloads(const QString& userDir);

// The running CRC-32 (ISO 3309 / IEEE 802.3) after `count` more bytes; start with 0.
std::uint32_t UpdateCrc32(std::uint32_t crc, const char* buffer, std::size_t count);
// The CRC-32 of a whole file; throws std::runtime_error when the file does not exist or cannot be
// read.
std::uint32_t FileCrc32(const QString& fileName);

// The largest package a description may announce; a larger one is not downloaded at all.
constexpr std::int64_t MaxUpdateFileSize = std::int64_t{512} * 1024 * 1024;

// The CRC-32 and SHA-256 of a package fed to it piece by piece as it arrives.
class UpdateDigest {
public:
    void add(const char* data, std::size_t count);
    std::uint32_t crc() const { return m_crc; }
    // The SHA-256 so far as 64 lower-case hexadecimal digits.
    QByteArray sha256Hex() const;

private:
    std::uint32_t m_crc = 0;
    QCryptographicHash m_sha{QCryptographicHash::Sha256};
};
// The SHA-256 of a whole file, read in blocks, as 64 lower-case hexadecimal digits; empty when the
// file cannot be read.
QByteArray FileSha256Hex(const QString& fileName);

// The text an update's signature covers, rebuilt from the description and the SHA-256 the program
// computed itself, so that what is offered and what is signed agree by construction. UTF-8, each
// line ended by LF:
//   quorvane-update 1
//   name=<the description's file name>
//   version=<the description's version>
//   build=<the description's build>
//   size=<the description's size in bytes>
//   sha256=<64 lower-case hexadecimal digits>
QByteArray UpdateStatement(const TUpdateInfo& info, const QByteArray& sha256Hex);

// True when `signature` is a valid Ed25519 signature of `data` under the base64 public key.
bool VerifyPackageSignature(const QByteArray& data, const QByteArray& signature, const QString& publicKeyBase64);
// The update public key built into the program (base64 of the 32-byte Ed25519 key). No setting
// replaces it: whatever can write the settings must not be able to choose what installs.
QString DefaultUpdatePublicKey();

// The weekly check is due when more than seven days have passed since the last one.
bool WeeklyCheckDue(double now, double lastCheck);

// Seconds as "h:mm:ss" (hours without a leading zero).
QString TransferTimeText(std::int64_t seconds);
