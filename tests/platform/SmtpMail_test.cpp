/*
 * Checks the building and sending of mail by running real transfers against loopback servers, plus
 * the text helpers that split recipients and encode headers. Most transfer tests start a
 * LoopbackSmtp in some mode, check that it got a port, hand sampleMessage() to a blocking send(),
 * and then compare the returned SmtpResult with what server.received() reports. The result alone
 * is not enough: a failed transfer must also leave no message at the server. Tests that expect a
 * failure mostly pass quickOptions(), so that a server that stops answering costs seconds at most.
 */
#include "platform/mail/SmtpMail.h"

#include "tests/support/LoopbackServers.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Covers the awkward inputs in one message: a recipient with and one without a display name, a
// blind copy, a body line holding a lone dot, and an attachment with NUL, CRLF and non-ASCII
// bytes.
SmtpMessage sampleMessage()
{
    SmtpMessage m;
    m.fromName = QStringLiteral("Pat Jones");
    m.fromAddress = QStringLiteral("pat@site.example");
    m.to = {QStringLiteral("ops@site.example"), QStringLiteral("Lee Chan <lee@site.example>")};
    m.cc = {QStringLiteral("cc@site.example")};
    m.bcc = {QStringLiteral("hidden@site.example")};
    m.subject = QStringLiteral("Logger data");
    m.mailer = QStringLiteral("Quorvane 2009 5.2.0 Build 0219");
    m.body = QStringLiteral("First line\nSecond line\n.\nAfter a lone dot");
    m.attachmentName = QStringLiteral("site.vld");
    // "\x01" ends where "binary" starts: a hex escape would otherwise swallow the "b".
    m.attachment = QByteArray("\x00\x01" "binary\r\n.\r\nbytes\xff", 19);
    return m;
}

// The bytes come as base64 because a JSON string cannot carry arbitrary binary data.
QByteArray partBytes(const QJsonObject& part)
{
    return QByteArray::fromBase64(part.value("bytes").toString().toLatin1());
}

SmtpOptions quickOptions()
{
    SmtpOptions o;
    o.connectTimeoutMs = 2000;
    o.replyTimeoutMs = 1000;
    return o;
}

} // namespace

TEST(SmtpMail, RecipientTextsAndHeaderWords)
{
    EXPECT_EQ(MailAddressOf(" Lee Chan <lee@site.example> "), "lee@site.example");
    EXPECT_EQ(MailAddressOf("ops@site.example"), "ops@site.example");
    // Pieces are trimmed first and dropped if empty, so a doubled or trailing semicolon adds no
    // recipient.
    EXPECT_EQ(SplitRecipients(" a@x.example ; ;b@x.example;"), QStringList({"a@x.example", "b@x.example"}));
    EXPECT_TRUE(SplitRecipients(" ; ").isEmpty());
    EXPECT_EQ(EncodeHeaderText("Plain subject"), "Plain subject");
    EXPECT_EQ(EncodeHeaderText(QString::fromUtf8("Grüße")), "=?UTF-8?B?R3LDvMOfZQ==?=");
    // Long texts become several words of at most 75 characters, none splitting a character.
    const QByteArray long_ = EncodeHeaderText(QString(40, QChar(0x00E9)));
    // The 40 characters take 80 bytes in UTF-8. The 12 characters of framing leave 63 of the 75,
    // room for 60 of base64 or 45 bytes, so one word cannot hold them.
    for (const QByteArray& word : long_.split(' ')) {
        EXPECT_LE(word.size(), 75);
        EXPECT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?="));
    }
    for (const char* text : {"a\rb", "a\nb", "a\r\nb"})
        EXPECT_TRUE(HoldsLineBreak(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(HoldsLineBreak("a b"));
}

TEST(SmtpMail, AServerReceivesEnvelopeHeadersBodyAndAttachment)
{
    LoopbackSmtp server;
    ASSERT_GT(server.port, 0);
    SmtpMessage m = sampleMessage();
    m.fromName = QString::fromUtf8("Zoë Müller");
    m.subject = QString::fromUtf8("Messwerte für März");
    SmtpTransfer transfer;
    ASSERT_EQ(transfer.send("127.0.0.1", server.port, m), SmtpResult::Sent) << transfer.errorText().toStdString();

    const QList<QJsonObject> got = server.received();
    // Must stop the test here, since got[0] is read next.
    ASSERT_EQ(got.size(), 1);
    const QJsonObject mail = got[0];
    EXPECT_EQ(mail["mail_from"].toString(), "pat@site.example");
    // The envelope lists To, Cc and Bcc in that order as bare addresses; the blind copy appears
    // here but must not show up in the headers checked below.
    EXPECT_EQ(mail["rcpt_tos"].toArray(),
              QJsonArray({"ops@site.example", "lee@site.example", "cc@site.example", "hidden@site.example"}));
    const QJsonObject h = mail["headers"].toObject();
    EXPECT_EQ(h["From"].toString(), QString::fromUtf8("Zoë Müller <pat@site.example>"));
    EXPECT_EQ(h["To"].toString(), "ops@site.example, Lee Chan <lee@site.example>");
    EXPECT_EQ(h["Cc"].toString(), "cc@site.example");
    EXPECT_EQ(h["Subject"].toString(), QString::fromUtf8("Messwerte für März"));
    EXPECT_EQ(h["X-Mailer"].toString(), "Quorvane 2009 5.2.0 Build 0219");
    EXPECT_TRUE(h.contains("Date"));
    for (const QJsonValue& key : mail["raw_headers"].toArray())
        EXPECT_NE(key.toString().toLower(), "bcc");

    const QJsonArray parts = mail["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].toObject()["type"].toString(), "text/plain");
    // Line feeds arrive as CRLF, and the lone dot, which in SMTP would end the data, survives as
    // text.
    EXPECT_EQ(partBytes(parts[0].toObject()), "First line\r\nSecond line\r\n.\r\nAfter a lone dot");
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), "site.vld");
    EXPECT_EQ(partBytes(parts[1].toObject()), m.attachment);
}

TEST(SmtpMail, StartTlsIsUsedWhenOfferedAndItsCertificateChecked)
{
    QTemporaryDir dir;
    TestCertificate cert;
    ASSERT_TRUE(cert.make(dir.path()));
    LoopbackSmtp server("accept", {}, &cert);
    ASSERT_GT(server.port, 0);

    SmtpOptions trusted = quickOptions();
    // The server's own certificate serves as the trusted authority.
    trusted.caFile = cert.certFile;
    SmtpTransfer transfer;
    EXPECT_EQ(transfer.send("localhost", server.port, sampleMessage(), trusted), SmtpResult::Sent)
        << transfer.errorText().toStdString();
    EXPECT_EQ(server.received().size(), 1);

    // The same server with a certificate nobody vouches for: nothing is sent.
    EXPECT_EQ(transfer.send("localhost", server.port, sampleMessage(), quickOptions()), SmtpResult::CertificateFailed);
    // The count still includes the first message, so 1 means the second send added nothing.
    EXPECT_EQ(server.received().size(), 1);
}

TEST(SmtpMail, EachFailureOfTheServerEndsTheTransfer)
{
    struct Case {
        const char* mode;
        QStringList extra;
        SmtpResult expected;
    };
    const Case cases[] = {
        {"refuse-sender", {}, SmtpResult::SendFailed},
        {"refuse-rcpt", {"--refuse", "cc@site.example"}, SmtpResult::SendFailed},
        {"close-on-data", {}, SmtpResult::SendFailed},
        {"stall-on-data", {}, SmtpResult::SendFailed},
        {"silent", {}, SmtpResult::ConnectFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LoopbackSmtp server(c.mode, c.extra);
        ASSERT_GT(server.port, 0);
        SmtpTransfer transfer;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(transfer.send("127.0.0.1", server.port, sampleMessage(), quickOptions()), c.expected);
        // Well above the 2 s and 1 s time-outs, so only a transfer that ignores them fails here.
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(server.received().isEmpty());
    }
}

TEST(SmtpMail, NoServerIsAFailedConnection)
{
    // Listening briefly lets the system pick a free port, which is then closed again.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();  // nobody listens there now
    SmtpTransfer transfer;
    EXPECT_EQ(transfer.send("127.0.0.1", port, sampleMessage(), quickOptions()), SmtpResult::ConnectFailed);
    // The .invalid domain is reserved and never resolves, so this fails at the name lookup. It
    // also reuses the object after a failure.
    EXPECT_EQ(transfer.send("no-such-host.invalid", 25, sampleMessage(), quickOptions()), SmtpResult::ConnectFailed);
}

TEST(SmtpMail, CancelEndsAWaitingTransferAtOnce)
{
    LoopbackSmtp server("stall-on-data");
    ASSERT_GT(server.port, 0);
    SmtpTransfer transfer;
    // Armed before send() blocks, so it can fire only if send() keeps processing events while it
    // waits.
    QTimer::singleShot(300, &transfer, [&transfer] { transfer.cancel(); });
    QElapsedTimer clock;
    clock.start();
    SmtpOptions slow;  // the full time-outs: only the cancel ends it
    EXPECT_EQ(transfer.send("127.0.0.1", server.port, sampleMessage(), slow), SmtpResult::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_FALSE(transfer.isRunning());
}
