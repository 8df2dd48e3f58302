#pragma once

#include "common/UpdatePackage.h"

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QUrl>
#include <cstdint>
#include <functional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class TfrmQVMain;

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

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    struct Fetch;
    Fetch fetch(const QUrl& url, std::int64_t limit, bool download);
    // The question after a failed check; it names the certificate when that was what failed.
    void failedCheckQuestion(bool certificate = false);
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
    QByteArray m_package;
};

extern TfrmWebUpdate* frmWebUpdate;
