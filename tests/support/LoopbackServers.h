#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Real servers on 127.0.0.1 for the tests, each a child process that ends with its fixture.

// A self-signed certificate for "localhost" and 127.0.0.1, made with openssl: the server's
// certificate, and the file a client trusts to verify it.
struct TestCertificate {
    // Makes the key and certificate in `dir`; false when openssl failed.
    bool make(const QString& dir);
    QString certFile;
    QString keyFile;
};

// The SMTP server of tests/support/LoopbackSmtpServer.py (Debian's aiosmtpd).
class LoopbackSmtp {
public:
    // Starts the server in `mode` (see the script), with STARTTLS offered when a certificate is
    // given. `port` is 0 when it did not start.
    explicit LoopbackSmtp(const QString& mode = QStringLiteral("accept"), const QStringList& extra = {},
                          const TestCertificate* tls = nullptr);
    ~LoopbackSmtp();
    LoopbackSmtp(const LoopbackSmtp&) = delete;
    LoopbackSmtp& operator=(const LoopbackSmtp&) = delete;

    int port = 0;
    // What the server accepted so far, in order: mail_from, rcpt_tos, headers, parts (see the script).
    QList<QJsonObject> received() const;

private:
    QTemporaryDir m_out;
    QProcess m_process;
};

// Python's http.server over TLS, serving the files of `root`, on 127.0.0.1.
class LoopbackHttps {
public:
    LoopbackHttps(const QString& root, const TestCertificate& tls, const QStringList& extra = {});
    ~LoopbackHttps();
    LoopbackHttps(const LoopbackHttps&) = delete;
    LoopbackHttps& operator=(const LoopbackHttps&) = delete;

    int port = 0;

private:
    QProcess m_process;
};
