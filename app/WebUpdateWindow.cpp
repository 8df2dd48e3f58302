/*
 * Checks a server for a newer program, downloads its package and hands it to the desktop to
 * install. Showing the window resets it and starts a short timer; CheckForUpdate then fills Info
 * and m_base, which btnUpdateClick needs, and a verified download sets m_localFile and m_sha256,
 * which btnInstallUpdateClick needs. All transfers go through fetch(), which waits in a nested
 * event loop, so buttons and timers keep working meanwhile. Closing the window during a transfer
 * sets m_cancelled and aborts m_reply, and the waiting code then returns without a message of its
 * own.
 */
#include "app/WebUpdateWindow.h"

#include "app/MainWindow.h"
#include "common/AppContext.h"
#include "common/Messages.h"
#include "common/ProductInfo.h"
#include "common/SettingsFile.h"
#include "common/SystemSettings.h"
#include "common/Translation.h"
#include "platform/files/SharedFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

TfrmWebUpdate* frmWebUpdate = nullptr;
// Replaceable step: hands the package to the desktop and tells whether that was accepted. The
// program quits only on true.
std::function<bool(const QString&)> TfrmWebUpdate::InstallPackage = [](const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
};
std::function<void()> TfrmWebUpdate::Quit = [] { QCoreApplication::quit(); };
// The key that btnUpdateClick checks a package's signature against.
QString TfrmWebUpdate::VerificationKey = DefaultUpdatePublicKey();
// The time, rate, chunk and redirect limits of fetch(), shared by all instances.
TfrmWebUpdate::TransferBounds TfrmWebUpdate::Bounds;

namespace {

const char kUserAgent[] = "Quormax 2009 5.2.0 Build 0219";

QString T(const char* text)
{
    return Translate(text);
}

// Plain text matters here: the version and release date shown in such a label come from the
// server, and markup in them must appear as characters.
QLabel* label(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(T(caption), parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// The context's clock when it has one, otherwise the system's.
double now()
{
    AppContext& context = AppContext::current();
    return (context.clock ? *context.clock : AppContext::systemClock()).now();
}

// The refusal of an address that is not https, whether the setting or a redirect gave it.
void refuseInsecureAddress(const QString& address, QWidget* owner)
{
    // The address is put in after translation, so a translated text may place "%s" where its
    // grammar needs it.
    MessageDlgEx(T("Web Update uses secure (https) addresses only. This address was not used: %s")
                     .replace(QLatin1String("%s"), address),
                 MsgIcon::Warning, MsgButtons::OK, owner);
}

} // namespace

// The outcome of one transfer. Done means only that an HTTP answer came or that too much arrived,
// so a caller must still check the status and, for a package, the sizes.
struct TfrmWebUpdate::Fetch {
    enum Kind {
        Done,
        Cancelled,
        TimedOut,
        Closed,
        Protocol,
        Certificate,
        SaveFailed,
        Other,
        // A redirect that is not followed: to an address that is not https, one that cannot be
        // read, one asked before or past the most hops, one whose server's certificate is not trusted.
        Insecure,
        UnreadableRedirect,
        RedirectLoop,
        UntrustedRedirect,
    } kind = Other;
    // 0 when no HTTP answer came.
    int status = 0;
    QString reason;
    QString errorText;
    // Filled only when the transfer has no sink to write to.
    QByteArray body;
    // Bytes kept, not bytes sent: anything past the cap is cut off before it is counted.
    std::int64_t received = 0;
    std::int64_t announced = -1;  // the Content-Length of the reply that ends the chain, -1 without one
    bool overran = false;          // more arrived than may be kept
    QUrl refused;                  // Insecure, UntrustedRedirect: the address a redirect led to
};

TfrmWebUpdate::TfrmWebUpdate(TfrmQVMain* main, QWidget* parent) : QDialog(parent), m_main(main)
{
    setObjectName(QStringLiteral("frmWebUpdate"));
    setWindowTitle(T("Web Update"));
    m_network = new QNetworkAccessManager(this);
    auto* layout = new QVBoxLayout(this);
    auto* versions = new QGridLayout;
    lblYourVersion = label("lblYourVersion", this);
    lblLatestVersion = label("lblLatestVersion", this);
    versions->addWidget(new QLabel(T("Your Version:"), this), 0, 0);
    versions->addWidget(lblYourVersion, 0, 1);
    versions->addWidget(new QLabel(T("Latest Version:"), this), 1, 0);
    versions->addWidget(lblLatestVersion, 1, 1);
    versions->setColumnStretch(1, 1);
    layout->addLayout(versions);
    lblStatus = label("lblStatus", this);
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    layout->addWidget(lblStatus);
    prgStatus = new QProgressBar(this);
    prgStatus->setObjectName(QStringLiteral("prgStatus"));
    layout->addWidget(prgStatus);
    lblHTMLUpdate = new QTextBrowser(this);
    lblHTMLUpdate->setObjectName(QStringLiteral("lblHTMLUpdate"));
    // The browser must not follow links itself; a click goes to lblHTMLUpdateLinkClick, which
    // checks the address first.
    lblHTMLUpdate->setOpenLinks(false);
    lblHTMLUpdate->setOpenExternalLinks(false);
    layout->addWidget(lblHTMLUpdate, 1);

    // Two pages: the offer, and the progress of the download. FormShow selects the first,
    // btnUpdateClick the second.
    pgcMain = new QStackedWidget(this);
    tabCheckForUpdate = new QWidget(pgcMain);
    auto* checkButtons = new QHBoxLayout(tabCheckForUpdate);
    btnUpdate = button("btnUpdate", TEXT_NOOP("Update Now!"), tabCheckForUpdate);
    btnUpdateLater = button("btnUpdateLater", TEXT_NOOP("Update Later"), tabCheckForUpdate);
    checkButtons->addStretch();
    checkButtons->addWidget(btnUpdate);
    checkButtons->addWidget(btnUpdateLater);
    tabDownloadUpdate = new QWidget(pgcMain);
    auto* download = new QGridLayout(tabDownloadUpdate);
    lblBytesDownloaded = label("lblBytesDownloaded", tabDownloadUpdate);
    lblBytesRemaining = label("lblBytesRemaining", tabDownloadUpdate);
    lblTransferRate = label("lblTransferRate", tabDownloadUpdate);
    download->addWidget(new QLabel(T("Downloaded:"), tabDownloadUpdate), 0, 0);
    download->addWidget(lblBytesDownloaded, 0, 1);
    download->addWidget(new QLabel(T("Remaining:"), tabDownloadUpdate), 1, 0);
    download->addWidget(lblBytesRemaining, 1, 1);
    download->addWidget(new QLabel(T("Transfer Rate:"), tabDownloadUpdate), 2, 0);
    download->addWidget(lblTransferRate, 2, 1);
    btnInstallUpdate = button("btnInstallUpdate", TEXT_NOOP("Install Update Now!"), tabDownloadUpdate);
    btnInstallUpdateLater = button("btnInstallUpdateLater", TEXT_NOOP("Cancel Update"), tabDownloadUpdate);
    auto* downloadButtons = new QHBoxLayout;
    downloadButtons->addStretch();
    downloadButtons->addWidget(btnInstallUpdate);
    downloadButtons->addWidget(btnInstallUpdateLater);
    download->addLayout(downloadButtons, 3, 0, 1, 2);
    download->setColumnStretch(1, 1);
    pgcMain->addWidget(tabCheckForUpdate);
    pgcMain->addWidget(tabDownloadUpdate);
    layout->addWidget(pgcMain);
    resize(520, 420);

    const auto timer = [this](QTimer*& t, int ms, bool single) {
        t = new QTimer(this);
        t->setInterval(ms);
        t->setSingleShot(single);
    };
    // The short delay lets the window appear before the check begins.
    timer(tmrWebUpdate, 200, true);
    timer(tmrAutoClose, 3000, true);
    timer(tmrStatusUpdate, 500, false);
    // tmrTransferRateTimer divides by these ten seconds, so interval and divisor must change
    // together.
    timer(tmrTransferRate, 10000, false);
    connect(tmrWebUpdate, &QTimer::timeout, this, [this] {
        tmrWebUpdate->stop();
        CheckForUpdate();
    });
    // Calls the base class, as the window's own reject() would also mark the transfer as
    // cancelled.
    connect(tmrAutoClose, &QTimer::timeout, this, [this] { QDialog::reject(); });
    connect(tmrStatusUpdate, &QTimer::timeout, this, &TfrmWebUpdate::tmrStatusUpdateTimer);
    connect(tmrTransferRate, &QTimer::timeout, this, &TfrmWebUpdate::tmrTransferRateTimer);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmWebUpdate::btnUpdateClick);
    connect(btnUpdateLater, &QPushButton::clicked, this, &TfrmWebUpdate::btnUpdateLaterClick);
    connect(btnInstallUpdate, &QPushButton::clicked, this, &TfrmWebUpdate::btnInstallUpdateClick);
    connect(btnInstallUpdateLater, &QPushButton::clicked, this, &TfrmWebUpdate::btnInstallUpdateLaterClick);
    connect(lblHTMLUpdate, &QTextBrowser::anchorClicked, this, &TfrmWebUpdate::lblHTMLUpdateLinkClick);
}

TfrmWebUpdate::~TfrmWebUpdate() = default;

// Read from the settings file at each check, so a changed address counts without a restart. The
// maker's site stands in when the entry is missing.
QString TfrmWebUpdate::baseUrl() const
{
    const SettingsFile ini(SettingsFileName(AppContext::current()));
    return ini.readString(QStringLiteral("WebUpdate"), QStringLiteral("BaseURL"), QLatin1String(ProductInfo::MakerWeb));
}

// Takes only scheme, host and port from the base; a path, query or user name in it is dropped. A
// missing scheme becomes https, but a given "http" is kept, so that CheckForUpdate can see and
// refuse it.
QUrl TfrmWebUpdate::DescriptionUrl(const QString& base)
{
    const QUrl given(base.trimmed());
    QUrl url;
    url.setScheme(given.scheme().isEmpty() ? QStringLiteral("https") : given.scheme());
    url.setHost(given.host());
    // Without a port this passes -1, which QUrl takes as no port.
    url.setPort(given.port());
    url.setPath(QStringLiteral("/update/quorvane_update.txt"));
    url.setQuery(QStringLiteral(""));  // an empty query: the path ends with "?"
    return url;
}

// The address of a file beside the description, on the same scheme, host and port. Empty when
// UpdatePackagePath gives no path for the name; callers test for that before they offer or fetch a
// package.
QUrl TfrmWebUpdate::PackageUrl(const QString& base, const QString& packageName)
{
    const QString path = UpdatePackagePath(packageName);
    if (path.isEmpty())
        return {};
    QUrl url = DescriptionUrl(base);
    // A null text removes the query together with its "?", which the empty text in DescriptionUrl
    // keeps.
    url.setQuery(QString());
    // Strict mode takes the path as already encoded and does not repair it.
    url.setPath(path, QUrl::StrictMode);
    return url;
}

void TfrmWebUpdate::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Puts the window back to its first state, as the same window is shown again and again, and starts
// the check.
void TfrmWebUpdate::FormShow()
{
    // A timer left from an earlier "up-to-date" result would close the window during the new
    // check.
    tmrAutoClose->stop();
    // Noted when the window opens, so a check that fails or is cancelled counts as well.
    m_main->Settings.LastWeeklyCheck = now();
    pgcMain->setCurrentWidget(tabCheckForUpdate);
    lblYourVersion->setText(QLatin1String(ProductInfo::Version) + QLatin1Char(' ') + QLatin1String(ProductInfo::Build)
                            + QStringLiteral(" - ") + T("Released on") + QLatin1Char(' ')
                            + QLatin1String(ProductInfo::ReleaseDate));
    lblLatestVersion->clear();
    lblStatus->setText(T("Please wait while Quorvane checks for an updated version!"));
    prgStatus->setValue(0);
    btnUpdate->setEnabled(false);
    btnInstallUpdate->setEnabled(false);
    for (QLabel* l : {lblBytesDownloaded, lblBytesRemaining, lblTransferRate})
        l->setText(T("Please Wait..."));
    lblHTMLUpdate->clear();
    // Still set when the window was last closed by the user; fetch() would report the new transfer
    // as cancelled.
    m_cancelled = false;
    // A package from an earlier show can no longer be installed; it has to be downloaded again.
    m_localFile.clear();
    tmrWebUpdate->start();
}

// Runs one GET, with its redirects, to the end and returns how it ended. With a sink it is a
// package download: the bytes go to the sink and the digest, the progress fields are updated and a
// lowest rate applies. Without one the bytes are collected in the result under a fixed deadline.
// At most `limit` bytes are kept either way. m_reply holds one request only, so two transfers must
// not overlap.
TfrmWebUpdate::Fetch TfrmWebUpdate::fetch(const QUrl& url, std::int64_t limit, QIODevice* sink, UpdateDigest* digest)
{
    Fetch result;
    const bool download = sink != nullptr;
    // At least 1: a size of 0 would mean an unlimited read buffer, and reading 0 bytes at a time
    // would never empty it.
    const qint64 chunk = std::max(Bounds.chunkBytes, 1);
    QEventLoop loop;
    QNetworkReply* reply = nullptr;  // the request of the chain now running
    bool timedOut = false;
    bool tooLong = false;
    bool saveFailed = false;
    // The flag is set before the abort, because the abort itself ends the request and only the
    // flag tells a time-out from another failure.
    const auto timeOut = [&] {
        timedOut = true;
        if (reply)
            reply->abort();
    };
    // A read time-out restarts with every byte, so a server sending a byte now and then would
    // hold it for ever: the description and the signature also have a deadline for the whole
    // transfer, and the package a lowest average rate once it has had its time to start. They run
    // from the first request to the end of the chain of redirects.
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(Bounds.idleMs);
    connect(&idle, &QTimer::timeout, &loop, timeOut);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setInterval(Bounds.deadlineMs);
    connect(&deadline, &QTimer::timeout, &loop, timeOut);
    QElapsedTimer started;
    started.start();
    QTimer rate;
    // Looks about ten times within the grace period, but no more often than every 10 ms and at
    // least once a second: a grace of 5000 ms gives 500 ms.
    rate.setInterval(std::clamp(Bounds.rateGraceMs / 10, 10, 1000));
    connect(&rate, &QTimer::timeout, &loop, [&] {
        const qint64 elapsed = started.elapsed();
        // Compares the average since the start without dividing. With a minimum of 1000 bytes a
        // second, 20000 bytes after 30000 ms give 20 million against 30 million, which is too
        // slow. The 64-bit factor keeps the product from overflowing.
        if (elapsed >= Bounds.rateGraceMs && result.received * 1000 < std::int64_t{Bounds.minimumBytesPerSecond} * elapsed)
            timeOut();
    });
    // Put back when a redirect is followed, as a reply's length may have changed the maximum.
    const int startMaximum = prgStatus->maximum();
    // Every address of the chain so far: one asked for again is a loop.
    const auto addressKey = [](const QUrl& u) {
        return u.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
    };
    QSet<QString> seen{addressKey(url)};
    int redirects = 0;
    QUrl current = url;
    bool certificate = false;
    idle.start();
    // A large package may rightly take long, so it gets the rate check and not the deadline.
    if (download)
        rate.start();
    else
        deadline.start();
    for (;;) {
        QNetworkRequest request(current);
        request.setHeader(QNetworkRequest::UserAgentHeader, QLatin1String(kUserAgent));
        // Redirects are followed here, one by one, so that each target is checked before it is
        // asked and no redirect's page is ever read.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        reply = m_network->get(request);
        // The network stops reading while this much waits unread: memory holds one chunk at most.
        reply->setReadBufferSize(chunk);
        // Lets the cancelling buttons abort the request now running.
        m_reply = reply;
        bool redirect = false;
        certificate = false;
        connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            idle.start();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // 304 is left out because it says "not modified" and sends nobody elsewhere.
            if (status >= 300 && status < 400 && status != 304 && reply->hasRawHeader("Location")) {
                // A mirror's redirect: its length and its page, of whatever size, are its own and
                // no part of the transfer; the reply ends with its headers.
                redirect = true;
                reply->abort();
                return;
            }
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // The first valid length of a reply stands; later header signals do not replace it.
            if (length.isValid() && result.announced < 0) {
                result.announced = length.toLongLong();
                if (download) {
                    UpdateFileSize = result.announced;
                    // The progress bar counts in int, so a larger length is held at its maximum.
                    prgStatus->setMaximum(static_cast<int>(std::clamp<std::int64_t>(result.announced, 0, INT32_MAX)));
                    BytesAtLastRate = 0;
                }
                // More than may be kept: the transfer can only end short.
                if (result.announced > limit) {
                    tooLong = true;
                    reply->abort();
                }
            }
        });
        connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            // Data of a redirect's own page may still be signalled; it is not part of the
            // transfer.
            if (redirect)
                return;
            idle.start();
            // Nothing is kept past what was announced (or, without an announcement, the limit).
            const std::int64_t cap = result.announced >= 0 ? std::min(result.announced, limit) : limit;
            while (reply->bytesAvailable() > 0) {
                QByteArray piece = reply->read(chunk);
                // With 900 of 1000 bytes received, a piece of 300 is cut to 100 and marks the
                // transfer as too long. A piece that ends exactly at the cap does not.
                const std::int64_t room = std::max<std::int64_t>(cap - result.received, 0);
                if (piece.size() > room) {
                    piece.truncate(static_cast<qsizetype>(room));
                    tooLong = true;
                }
                if (sink) {
                    // A short write, as on a full disk, ends the transfer. The digest is fed only
                    // after a full write, so it describes the bytes in the file.
                    if (sink->write(piece) != piece.size()) {
                        saveFailed = true;
                        reply->abort();
                        return;
                    }
                    if (digest)
                        digest->add(piece.constData(), static_cast<std::size_t>(piece.size()));
                } else {
                    result.body.append(piece);
                }
                result.received += piece.size();
                if (tooLong) {
                    reply->abort();
                    return;
                }
            }
            if (download) {
                // Fits 32 bits because btnUpdateClick starts no download above MaxUpdateFileSize.
                BytesReceived = static_cast<std::int32_t>(result.received);
                // The display timers start with the first bytes, so the labels keep "Please
                // Wait..." until then.
                if (!tmrStatusUpdate->isActive())
                    tmrStatusUpdate->start();
                if (!tmrTransferRate->isActive())
                    tmrTransferRate->start();
            }
        });
        // Only remembers the cause. The errors are not ignored, so the request fails by itself.
        connect(reply, &QNetworkReply::sslErrors, &loop, [&] { certificate = true; });
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A reply that has already finished sends no further signal, and the loop would then wait
        // without end.
        if (!reply->isFinished())
            loop.exec();
        // The handlers refer to variables of this pass and this call, so none may run once the
        // loop has been left.
        disconnect(reply, nullptr, &loop, nullptr);
        m_reply = nullptr;
        // Deletion waits for the event loop, so the reply can still be read below.
        reply->deleteLater();
        // Cancelling or a time-out goes before a redirect: no further address is asked.
        if (redirect && !m_cancelled && !timedOut) {
            const QUrl location(QString::fromUtf8(reply->rawHeader("Location")).trimmed(), QUrl::StrictMode);
            // A relative target is resolved against the address just asked, so one that gives only
            // a path stays on the same server.
            const QUrl target = location.isValid() ? current.resolved(location) : QUrl();
            if (!target.isValid()) {
                result.kind = Fetch::UnreadableRedirect;
            } else if (target.scheme() != QLatin1String("https")) {
                // Only https, all along the chain: a redirect elsewhere is not followed.
                result.kind = Fetch::Insecure;
                result.refused = target;
            } else if (target.host().isEmpty()) {
                result.kind = Fetch::UnreadableRedirect;
            } else if (redirects >= Bounds.maxRedirects || seen.contains(addressKey(target))) {
                result.kind = Fetch::RedirectLoop;
            } else {
                ++redirects;
                seen.insert(addressKey(target));
                current = target;
                // The length and the progress are the next reply's.
                result.announced = -1;
                if (download) {
                    // The total on display returns to the description's size until the next reply
                    // announces its own.
                    UpdateFileSize = Info.UpdateFileSize;
                    prgStatus->setMaximum(startMaximum);
                    BytesAtLastRate = 0;
                }
                continue;
            }
            reply = nullptr;
            return result;
        }
        break;
    }
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    result.errorText = reply->errorString();
    const QNetworkReply::NetworkError error = reply->error();
    reply = nullptr;
    result.overran = tooLong;
    // The order decides the cause. Cancelling, time-out and a failed write all abort the request,
    // which leaves a network error behind, so their flags are looked at before that error.
    if (m_cancelled) {
        result.kind = Fetch::Cancelled;
    } else if (timedOut) {
        result.kind = Fetch::TimedOut;
    } else if (saveFailed) {
        result.kind = Fetch::SaveFailed;
    } else if (result.status != 0 || tooLong) {
        result.kind = Fetch::Done;
    } else if (certificate || error == QNetworkReply::SslHandshakeFailedError) {
        // The server a redirect led to could not prove who it is: named, as the user never gave it.
        result.kind = redirects > 0 ? Fetch::UntrustedRedirect : Fetch::Certificate;
        result.refused = current;
    } else if (error == QNetworkReply::RemoteHostClosedError) {
        result.kind = Fetch::Closed;
    } else if (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure) {
        result.kind = Fetch::Protocol;
    } else {
        result.kind = Fetch::Other;
    }
    return result;
}

// Fetches and parses the description into Info. Gives 0 when it was read, 1 when the user
// cancelled and 2 when it failed; an unreadable number throws, which CheckForUpdate treats as 2.
// The bar moves in steps of 33, 66 and 100, not by bytes.
int TfrmWebUpdate::GetUpdateInfo(const QUrl& url)
{
    prgStatus->setMaximum(100);
    prgStatus->setValue(33);
    QApplication::processEvents();
    // At most 1048576 bytes of description are kept.
    const Fetch f = fetch(url, 1 << 20);
    int result = 2;
    switch (f.kind) {
    case Fetch::Cancelled:
        result = 1;
        break;
    case Fetch::Done:
        if (f.status == 200) {
            prgStatus->setValue(66);
            // Latin-1 maps each byte to one character, so decoding cannot fail whatever the server
            // sent.
            if (!ParseUpdateDescription(QString::fromLatin1(f.body), Info))
                throw std::runtime_error("The update description holds no number where one is due.");
            result = 0;
        } else {
            ShowMessageDlg(T("Transfer ended with code") + QLatin1Char(' ') + QString::number(f.status)
                               + QStringLiteral(" - ") + f.reason,
                           this);
        }
        break;
    // No message here: the result 2 leads CheckForUpdate to its own question.
    case Fetch::Closed:
        break;
    case Fetch::Certificate:
        // Passed on to that question, which then names the certificate as the cause.
        m_certificateFailed = true;
        break;
    case Fetch::Protocol:
        MessageDlgEx(T("Error: %s").replace(QLatin1String("%s"), f.errorText), MsgIcon::Error, MsgButtons::OK, this);
        break;
    case Fetch::TimedOut:
        ShowMessageDlg(T("A Read Timeout has occurred while downloading the Update."), this);
        break;
    case Fetch::Insecure:
    case Fetch::UnreadableRedirect:
    case Fetch::RedirectLoop:
    case Fetch::UntrustedRedirect:
        tellRefusedRedirect(f);
        break;
    case Fetch::SaveFailed:
    case Fetch::Other:
        break;
    }
    prgStatus->setValue(100);
    QApplication::processEvents();
    return result;
}

// Shows the message for a redirect that was not followed and gives true; for another outcome it
// shows nothing and gives false.
bool TfrmWebUpdate::tellRefusedRedirect(const Fetch& f)
{
    switch (f.kind) {
    case Fetch::Insecure:
        // The user name and password an address may carry are left out of the message.
        refuseInsecureAddress(f.refused.toDisplayString(QUrl::RemoveUserInfo), this);
        return true;
    case Fetch::UnreadableRedirect:
        ShowMessageDlg(T("The update server redirected to an address that cannot be read. Nothing was fetched from it."),
                       this);
        return true;
    case Fetch::RedirectLoop:
        ShowMessageDlg(T("The update server redirected too many times or in a loop. Nothing was fetched."), this);
        return true;
    case Fetch::UntrustedRedirect:
        ShowMessageDlg(T("The update server redirected to %s, whose certificate is not trusted. Nothing was fetched from it.")
                           .replace(QLatin1String("%s"), f.refused.host()),
                       this);
        return true;
    default:
        return false;
    }
}

// Reports a failed check or download and offers the maker's site instead. `certificate` adds the
// sentence about the certificate.
void TfrmWebUpdate::failedCheckQuestion(bool certificate)
{
    const QString breaks = QStringLiteral("\r\n\r\n");
    if (MessageDlgEx(T("An Error occurred while checking for the Quorvane Web Update.") + breaks
                         + (certificate ? T("The server's certificate could not be verified.") + breaks : QString())
                         + T("Would you like to visit the Varilog website?"),
                     MsgIcon::Warning, MsgButtons::YesNo, this)
        == MsgResult::Yes) {
        if (!OpenWithDesktop(QUrl(QLatin1String(ProductInfo::MakerWeb))))
            MessageDlgEx(T("Unable to start web browser. Please ensure it is correctly setup."), MsgIcon::Warning,
                         MsgButtons::OK, this);
    }
}

// Fetches the description, judges it and sets the window accordingly. True only when an update can
// be downloaded here; on a failed or cancelled check the window closes.
bool TfrmWebUpdate::CheckForUpdate()
{
    // Kept for the download, so the package and its signature come from the base that gave the
    // description, even if the setting changes meanwhile.
    m_base = baseUrl();
    m_certificateFailed = false;
    const QUrl description = DescriptionUrl(m_base);
    // The description decides what is downloaded and which text is shown: only a server that
    // proves who it is may give it.
    if (description.scheme() != QLatin1String("https")) {
        refuseInsecureAddress(m_base.trimmed(), this);
        QDialog::reject();
        return false;
    }
    int got = 2;
    try {
        got = GetUpdateInfo(description);
    } catch (const std::exception&) {
        got = 2;
    }
    // The user has closed the window already, so nothing is asked or reported.
    if (got == 1) {
        QDialog::reject();
        return false;
    }
    UpdateDecision decision = got == 0 ? DecideUpdate(Info.LatestVersion, Info.LatestBuild) : UpdateDecision::Invalid;
    // An offer whose package could not be fetched or kept under a safe name is no offer.
    if (decision == UpdateDecision::Offered
        && (PackageUrl(m_base, Info.UpdateFileName).isEmpty()
            || !IsAcceptableUpdateFileName(LocalUpdateFileName(Info.UpdateFileName))))
        decision = UpdateDecision::Invalid;
    if (decision == UpdateDecision::Invalid) {
        failedCheckQuestion(m_certificateFailed);
        QDialog::reject();
        return false;
    }
    lblLatestVersion->setText(Info.LatestVersion + QStringLiteral(" Build ") + Info.LatestBuild + QStringLiteral(" - ")
                              + T("Released on") + QLatin1Char(' ') + Info.ReleaseDate);
    switch (decision) {
    case UpdateDecision::Offered:
        lblStatus->setText(T("A new version of Quorvane is available!"));
        btnUpdate->setEnabled(true);
        lblHTMLUpdate->setHtml(Info.UpdateHtml);
        return true;
    // Announced with its own text, but the button stays off: this window does not download such a
    // version.
    case UpdateDecision::NewerMajor:
        lblStatus->setText(T("A new version of Quorvane is available!"));
        btnUpdate->setEnabled(false);
        lblHTMLUpdate->setHtml(Info.MajorVersionHtml);
        return false;
    default:
        lblStatus->setText(T("Your Quorvane is up-to-date!"));
        btnUpdate->setEnabled(false);
        lblHTMLUpdate->setHtml(Info.UpToDateHtml);
        // Closes the window after three seconds, as there is nothing to decide.
        tmrAutoClose->start();
        return false;
    }
}

void TfrmWebUpdate::stopStatusTimers()
{
    tmrStatusUpdate->stop();
    tmrTransferRate->stop();
}

// Downloads the package to a temporary name and lets it take its final one only after the size,
// CRC, signature and version checks have passed, in that order. A step that fails returns before
// the commit, so an earlier package under the final name stays as it was. CheckForUpdate must have
// filled Info and m_base.
void TfrmWebUpdate::btnUpdateClick()
{
    pgcMain->setCurrentWidget(tabDownloadUpdate);
    btnInstallUpdate->setEnabled(false);
    QApplication::processEvents();
    prgStatus->setValue(0);
    BytesReceived = 0;
    DownloadStart = QDateTime::currentDateTime();
    // Without a hash btnInstallUpdateClick refuses to install, so a failed attempt cannot fall
    // back on an earlier one's.
    m_sha256.clear();
    UpdateFileSize = Info.UpdateFileSize;
    const QString userDir = AppContext::current().UserDir;
    const QString name = LocalUpdateFileName(Info.UpdateFileName);
    const QUrl packageUrl = PackageUrl(m_base, Info.UpdateFileName);
    // The cause, when there is one, names the file.
    const auto savingFailed = [this](const QString& cause = QString()) {
        ShowMessageDlg(T("An Error occurred while saving the Update File to your computer.")
                           + (cause.isEmpty() ? QString() : QStringLiteral("\n\n") + cause),
                       this);
    };
    // With an empty user folder the file name would be relative and the package would land in the
    // current folder.
    if (userDir.isEmpty() || packageUrl.isEmpty() || !IsAcceptableUpdateFileName(name)) {
        savingFailed();
        return;
    }
    if (Info.UpdateFileSize > MaxUpdateFileSize) {
        ShowMessageDlg(T("The update file is larger than 512 MiB and has not been downloaded."), this);
        return;
    }
    // The package goes to a name of the program's own as it arrives, which every way out below
    // but the last deletes; only a verified package takes its final name, replacing an earlier one.
    // A name that may not be replaced (another user's link, a fifo, a folder) is refused before
    // anything is asked of the server.
    const QString path = QDir(userDir).filePath(name);
    SharedFile::StreamedFile part;
    QString cause;
    if (!part.open(path, UpdateDownloadTemplate(), cause)) {
        savingFailed(cause);
        return;
    }
    UpdateDigest digest;
    // The described size is also the limit. A negative size becomes 0, so that nothing is kept.
    const Fetch f = fetch(packageUrl, std::max<std::int64_t>(Info.UpdateFileSize, 0), &part.device(), &digest);
    // One last update by hand, as up to half a second may have passed since the timer's last tick.
    tmrStatusUpdateTimer();
    stopStatusTimers();
    const auto timedOut = [this] {
        ShowMessageDlg(T("A Read Timeout has occurred while downloading the Update."), this);
        failedCheckQuestion();
    };
    switch (f.kind) {
    // The window is closed already; leaving the method drops the partial file.
    case Fetch::Cancelled:
        return;
    case Fetch::Done:
        break;
    case Fetch::Closed:
        failedCheckQuestion();
        return;
    case Fetch::Certificate:
        failedCheckQuestion(true);
        return;
    case Fetch::Protocol:
        MessageDlgEx(T("Error: %s").replace(QLatin1String("%s"), f.errorText), MsgIcon::Error, MsgButtons::OK, this);
        failedCheckQuestion();
        return;
    case Fetch::TimedOut:
        timedOut();
        return;
    case Fetch::SaveFailed:
        savingFailed();
        return;
    case Fetch::Insecure:
    case Fetch::UnreadableRedirect:
    case Fetch::RedirectLoop:
    case Fetch::UntrustedRedirect:
        tellRefusedRedirect(f);
        return;
    case Fetch::Other:
        failedCheckQuestion();
        return;
    }
    if (f.status != 200) {
        ShowMessageDlg(T("Transfer ended with code") + QLatin1Char(' ') + QString::number(f.status) + QStringLiteral(" - ")
                           + f.reason,
                       this);
        return;
    }
    // The whole package: what the server announced, and what the description said. A server that
    // sends no length ends the body by closing the connection; the description's size then stands
    // in for the length, and a body that runs past it is no complete package either.
    const std::int64_t announced = f.announced >= 0 ? f.announced : Info.UpdateFileSize;
    // If the description says 5000 bytes and the connection ends after 4096, the announced size
    // differs from what arrived. If the server announces and sends 4000, the last comparison
    // catches it.
    if (f.overran || announced != BytesReceived || f.received != Info.UpdateFileSize) {
        ShowMessageDlg(T("Complete update file was not downloaded"), this);
        return;
    }
    lblBytesRemaining->setText(T("Download Complete!"));
    // The mask compares the low 32 bits, so a CRC written as -1 equals 4294967295.
    if (digest.crc() != static_cast<std::uint32_t>(Info.UpdateCrc & 0xFFFFFFFF)) {
        ShowMessageDlg(T("An error occurred while checking the contents of the Update.  Please try again."), this);
        return;
    }
    // The CRC comes from the same server; only the maker's signature proves the origin, and it
    // covers what is offered (name, version, build, size) with the hash of what arrived, so that a
    // genuine older package cannot be offered as a newer one.
    const Fetch signature = fetch(PackageUrl(m_base, Info.UpdateFileName + QStringLiteral(".sig")), 4096);
    if (signature.kind == Fetch::Cancelled)
        return;
    if (signature.kind == Fetch::TimedOut) {
        timedOut();
        return;
    }
    // Does nothing unless a redirect was refused. The check below then fails as well, so that case
    // shows two messages.
    tellRefusedRedirect(signature);
    const QByteArray sha256 = digest.sha256Hex();
    if (signature.kind != Fetch::Done || signature.status != 200
        || !VerifyPackageSignature(UpdateStatement(Info, sha256), signature.body, VerificationKey)) {
        ShowMessageDlg(T("The downloaded update could not be verified and has been deleted."), this);
        return;
    }
    // Decided once more, now on the version and build that the signature has confirmed.
    if (DecideUpdate(Info.LatestVersion, Info.LatestBuild) != UpdateDecision::Offered) {
        ShowMessageDlg(T("The downloaded update is not newer than this version of Quorvane and has been deleted."), this);
        return;
    }
    QString placed;
    // Until here the package has only its temporary name. If the commit fails, m_localFile and the
    // hash stay unset for this download.
    if (!part.commit(cause, &placed)) {
        savingFailed(cause);
        return;
    }
    // The installer is the file written, also where the name is this user's link to it.
    m_localFile = placed;
    // btnInstallUpdateClick compares the file with this hash before handing it over.
    m_sha256 = sha256;
    btnInstallUpdate->setEnabled(true);
    ShowMessageDlg(T("Your Quorvane Update is downloaded!  Please click on ") + QStringLiteral("\"Install Update Now\"")
                       + T(" to install this new update."),
                   this);
}

// Asks, checks the file again, closes the program's main window and only then hands the package
// over, so the installer does not start while recordings are still unsaved.
void TfrmWebUpdate::btnInstallUpdateClick()
{
    if (MessageDlgEx(T("Quorvane needs to shut itself down so it can apply the Update.") + QStringLiteral("\r\n\r\n")
                         + T("Would you like to continue with the Update?"),
                     MsgIcon::Question, MsgButtons::YesNo, this)
        == MsgResult::No)
        return;
    // The file may have changed since it was verified: what is handed over is hashed again.
    if (m_localFile.isEmpty() || m_sha256.isEmpty() || FileSha256Hex(m_localFile) != m_sha256) {
        if (!m_localFile.isEmpty())
            QFile::remove(m_localFile);
        btnInstallUpdate->setEnabled(false);
        ShowMessageDlg(T("The downloaded update could not be verified and has been deleted."), this);
        return;
    }
    // The program's normal shut-down: every unsaved recording is asked about, the lock released and
    // the settings saved; the user may still cancel it.
    QDialog::accept();
    // When the user keeps the main window open, nothing is installed and the package stays where
    // it is.
    if (!m_main->close())
        return;
    ShowMessageDlg(T("The Update will now be installed.  Once the Update has finished, please start Quorvane again as normal."));
    // If the desktop does not take the package, Quit is not called.
    if (InstallPackage(m_localFile))
        Quit();
}

// Ends a running transfer and closes the window. The flag comes before the abort, so that fetch(),
// which resumes after this handler, reports a cancellation and not a network error.
void TfrmWebUpdate::btnUpdateLaterClick()
{
    m_cancelled = true;
    // Null when no request is running, as between two transfers.
    if (m_reply)
        m_reply->abort();
    tmrAutoClose->stop();
    // The base class is named because the window's own reject() leads back to this method and
    // would call it without end.
    QDialog::reject();
}

void TfrmWebUpdate::btnInstallUpdateLaterClick()
{
    btnUpdateLaterClick();
    stopStatusTimers();
}

// Escape and the title bar come here, so closing the window in any of these ways also stops the
// transfer and its timers.
void TfrmWebUpdate::reject()
{
    btnInstallUpdateLaterClick();
}

// Shows the amounts so far and estimates the rest from the average rate since the start. With 2
// MiB of 10 MiB received in 4 seconds the rate is 524288 bytes a second, so 8192 KB remain, for 16
// seconds.
void TfrmWebUpdate::tmrStatusUpdateTimer()
{
    // Held at 0 or more, as the wall clock may be set back during a download.
    const std::int64_t seconds = std::max<std::int64_t>(DownloadStart.secsTo(QDateTime::currentDateTime()), 0);
    const double rate = seconds > 0 ? static_cast<double>(BytesReceived) / static_cast<double>(seconds) : 0.0;
    lblBytesDownloaded->setText(QString::number(BytesReceived / 1024) + QStringLiteral(" KB ") + T("of") + QLatin1Char(' ')
                                + QString::number(UpdateFileSize / 1024) + QStringLiteral(" KB ") + T("in")
                                + QLatin1Char(' ') + TransferTimeText(seconds));
    // In the first second there is no rate to divide by, and the label keeps its text.
    if (rate > 0)
        lblBytesRemaining->setText(QString::number((UpdateFileSize - BytesReceived) / 1024) + QStringLiteral(" KB ") + T("in")
                                   + QLatin1Char(' ')
                                   + TransferTimeText(static_cast<std::int64_t>((UpdateFileSize - BytesReceived) / rate)));
    prgStatus->setValue(BytesReceived);
}

// The rate of the last ten seconds, unlike the average used for the remaining time: 512000 more
// bytes give 500 KB over 10 seconds, shown as 50.0.
void TfrmWebUpdate::tmrTransferRateTimer()
{
    lblTransferRate->setText(QString::number((BytesReceived - BytesAtLastRate) / 1024.0 / 10.0, 'f', 1)
                             + Translate(" KB/s"));
    BytesAtLastRate = BytesReceived;
}

// The text comes from the server, so only web addresses with a host are opened. A link of another
// kind, such as one to a local file, gets the same message as a browser that does not start.
void TfrmWebUpdate::lblHTMLUpdateLinkClick(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || link.host().isEmpty()
        || !OpenWithDesktop(link))
        MessageDlgEx(T("Unable to start web browser. Please ensure it is correctly setup."), MsgIcon::Warning,
                     MsgButtons::OK, this);
}
