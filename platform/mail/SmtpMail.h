#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Sending one e-mail over SMTP with libcurl, driven through curl's multi interface from the Qt
// event loop: the caller's window keeps painting and can cancel while the server is talked to, and
// no thread is started. STARTTLS is used when the server offers it, with the certificate checked.

struct SmtpMessage {
    QString fromName;     // display name of the sender (may be empty)
    QString fromAddress;  // the sender's address: envelope and From header
    // Recipients as typed, one each: "a@b.example" or "Name <a@b.example>". Bcc recipients get the
    // mail but appear in no header.
    QStringList to, cc, bcc;
    QString subject;
    QString mailer;  // the X-Mailer header; none when empty
    QString body;    // plain text, any line ends
    // One attachment, sent as given; none while the name is empty.
    QString attachmentName;
    QByteArray attachment;
};

struct SmtpOptions {
    int connectTimeoutMs = 30000;
    // The longest the server may leave a command unanswered.
    int replyTimeoutMs = 60000;
    // Certificates to trust besides the system's (a PEM file), for servers of a private authority.
    QString caFile;
    // The name the client greets the server with (EHLO); empty: this machine's host name.
    QString clientName;
};

enum class SmtpResult {
    Sent,
    ConnectFailed,      // no SMTP conversation: unknown host, refused or timed-out connection
    CertificateFailed,  // the server's certificate could not be verified
    SendFailed,         // the server refused the sender, a recipient or the message, or went away
    Cancelled,
};

// The address of one recipient text ("Name <a@b>" gives "a@b"), trimmed.
QString MailAddressOf(const QString& recipient);
// Splits a recipient list at ";" into trimmed, non-empty entries.
QStringList SplitRecipients(const QString& list);
// A header text as RFC 2047 encoded words (UTF-8, base64) when it holds anything beyond printable
// ASCII; otherwise unchanged.
QByteArray EncodeHeaderText(const QString& text);
// True when the text holds a carriage return or line feed, which would start a new header line.
bool HoldsLineBreak(const QString& text);

class SmtpTransfer : public QObject {
    Q_OBJECT
public:
    explicit SmtpTransfer(QObject* parent = nullptr);
    ~SmtpTransfer() override;

    // Starts sending `message` to the server `host`:`port`; `finished` follows (also for a transfer
    // that fails at once). One transfer at a time.
    void start(const QString& host, int port, const SmtpMessage& message, const SmtpOptions& options = {});
    // Runs start() and waits, with the event loop running, for the result.
    SmtpResult send(const QString& host, int port, const SmtpMessage& message, const SmtpOptions& options = {});
    // Abandons a running transfer; it finishes as Cancelled.
    void cancel();

    bool isRunning() const;
    SmtpResult result() const { return m_result; }
    // The library's own description of the last failure (for logs and tests, not for users).
    QString errorText() const { return m_errorText; }

signals:
    void finished(SmtpResult result);

private:
    struct Transfer;
    void pump();
    void finish(SmtpResult result, const QString& errorText);

    Transfer* m_transfer = nullptr;
    QTimer m_pump;
    SmtpResult m_result = SmtpResult::Sent;
    QString m_errorText;
};
