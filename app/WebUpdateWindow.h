#pragma once

#include "common/UpdatePackage.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QUrl>
#include <cstdint>
#include <functional>

class QIODevice;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class TfrmQVMain;
class UpdateDigest;

// "Web Update": asks the update server whether a newer version exists, and on request downloads
// the package into the user's folder, checks its size, CRC-32 and signature, and installs it after
// the program's normal shut-down.
class TfrmWebUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWebUpdate(TfrmQVMain* main, QWidget* parent = nullptr);
    ~TfrmWebUpdate() override;

    // The nine values of the description.
    TUpdateInfo Info;
    std::int32_t BytesReceived = 0;
    std::int32_t BytesAtLastRate = 0;
    QDateTime DownloadStart;
    // While downloading: the length the server announces.
    std::int64_t UpdateFileSize = 0;

    QLabel* lblYourVersion = nullptr;
    QLabel* lblLatestVersion = nullptr;
    QLabel* lblStatus = nullptr;
    QLabel* lblBytesDownloaded = nullptr;
    QLabel* lblBytesRemaining = nullptr;
    QLabel* lblTransferRate = nullptr;
    QProgressBar* prgStatus = nullptr;
    QTextBrowser* lblHTMLUpdate = nullptr;
    QStackedWidget* pgcMain = nullptr;
    QWidget* tabCheckForUpdate = nullptr;
    QWidget* tabDownloadUpdate = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnUpdateLater = nullptr;
    QPushButton* btnInstallUpdate = nullptr;
    QPushButton* btnInstallUpdateLater = nullptr;
    QTimer* tmrWebUpdate = nullptr;
    QTimer* tmrAutoClose = nullptr;
    QTimer* tmrStatusUpdate = nullptr;
    QTimer* tmrTransferRate = nullptr;

    void FormShow();
    bool CheckForUpdate();
    // 0 read, 1 cancelled by the user, 2 failed (after its message, where it has one).
    int GetUpdateInfo(const QUrl& url);
    void btnUpdateLaterClick();
    void btnUpdateClick();
    void btnInstallUpdateClick();
    void btnInstallUpdateLaterClick();
    void tmrStatusUpdateTimer();
    void tmrTransferRateTimer();
    void lblHTMLUpdateLinkClick(const QUrl& link);

    // The addresses of the description and of a package: [WebUpdate] BaseURL's scheme and host
    // with the fixed paths. A package name that would leave the update folder gives an empty
    // address.
    static QUrl DescriptionUrl(const QString& baseUrl);
    static QUrl PackageUrl(const QString& baseUrl, const QString& packageName);
    // The path of the downloaded package (empty until one was saved).
    QString DownloadedFile() const { return m_localFile; }

    // Hands the verified package to the system (tests put a recorder here).
    static std::function<bool(const QString& path)> InstallPackage;
    // Ends the program once the package is handed over.
    static std::function<void()> Quit;
    // The key a package's signature must verify under: the one built into the program (tests put
    // a key of their own here).
    static QString VerificationKey;

    // What bounds every transfer, so that no server can hold the check or fill the memory (tests
    // shorten them).
    struct TransferBounds {
        int idleMs = 20000;                // no byte for this long: the read time-out
        int deadlineMs = 60000;            // the description and the signature: the whole transfer
        int rateGraceMs = 30000;           // the package: after this long from its request...
        int minimumBytesPerSecond = 1024;  // ...it must have averaged at least this
        int chunkBytes = 256 * 1024;       // the most of the package held in memory at a time
        int maxRedirects = 20;             // the most redirects followed from one request
    };
    static TransferBounds Bounds;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    struct Fetch;
    // GETs `url`, following redirects itself (to https addresses that can be read, none asked
    // before, at most Bounds.maxRedirects; a redirect's body is never read), and keeps at most
    // `limit` bytes of the reply that ends the chain: in the result's body, or, for the package,
    // written to `sink` and fed to `digest` as they arrive.
    Fetch fetch(const QUrl& url, std::int64_t limit, QIODevice* sink = nullptr, UpdateDigest* digest = nullptr);
    // The question after a failed check; it names the certificate when that was what failed.
    void failedCheckQuestion(bool certificate = false);
    // Tells why a redirect of `f` was not followed; false when `f` ended otherwise.
    bool tellRefusedRedirect(const Fetch& f);
    QString baseUrl() const;
    void stopStatusTimers();

    TfrmQVMain* m_main;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    bool m_cancelled = false;
    bool m_certificateFailed = false;
    // The update server's address as the check used it; the download asks the same server.
    QString m_base;
    QString m_localFile;
    // The SHA-256 of the verified package: what is handed over must still have it.
    QByteArray m_sha256;
};

extern TfrmWebUpdate* frmWebUpdate;
