/*
 * Sends one mail by building a curl transfer and stepping it from a Qt timer. start() gathers the
 * handles, envelope recipients, headers and MIME body in a Transfer; pump() then advances curl
 * until it reports the end. Success, failure and cancel() all come together in finish(), which
 * frees the Transfer, stores the result and emits finished. A non-null m_transfer is what counts
 * as running. send() wraps the same path in a local event loop, and the helpers at the top turn
 * names, addresses and text into header values and body bytes.
 */
#include "platform/mail/SmtpMail.h"

#include <QDateTime>
#include <QEventLoop>
#include <QHostInfo>
#include <QTimer>
#include <QUuid>

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <deque>

namespace {

// Nothing watches curl's sockets, so a transfer moves on only at these ticks. A longer interval
// slows each exchange with the server; a shorter one wakes the event loop more often.
constexpr int PumpIntervalMs = 10;

// curl's global set-up, once for the process and before the first handle.
void ensureCurlGlobal()
{
    // A local static is initialised exactly once, even when several threads get here together.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

bool isPrintableAscii(const QString& text)
{
    for (QChar ch : text) {
        // Control characters fall outside the range, so a text with a line break in it takes the
        // encoded form.
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return false;
    }
    return true;
}

// A display name and address as one header value: the name quoted (or encoded) when given.
QByteArray mailbox(const QString& name, const QString& address)
{
    if (name.trimmed().isEmpty())
        return address.toUtf8();
    QByteArray shown;
    if (isPrintableAscii(name)) {
        QString quoted = name;
        // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
        // added for the quotes would be doubled as well. The name Ann "A" becomes "Ann \"A\""
        // between its outer quotes.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    } else {
        // An encoded word is not recognised inside a quoted string, so this form goes without
        // quotes.
        shown = EncodeHeaderText(name);
    }
    return shown + " <" + address.toUtf8() + '>';
}

// A recipient as typed goes into a header with its name (if any) encoded when needed.
QByteArray recipientHeader(const QString& recipient)
{
    const QString text = recipient.trimmed();
    const int open = text.lastIndexOf(QLatin1Char('<'));
    // With no "<", or with one at the very start, there is no name to encode and the text goes in
    // as typed.
    if (open <= 0)
        return text.toUtf8();
    QString name = text.left(open).trimmed();
    // mailbox() adds its own quotes, so typed ones are taken off first. The length test keeps a
    // single quote character from counting as both ends.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return mailbox(name, MailAddressOf(text));
}

QByteArray headerList(const QStringList& recipients)
{
    QByteArrayList parts;
    for (const QString& r : recipients)
        parts << recipientHeader(r);
    return parts.join(", ");
}

// Line ends of a mail body are CR LF.
QByteArray bodyBytes(const QString& body)
{
    QString text = body;
    // All line ends are brought to LF first, so that the next step makes exactly one CR LF of each
    // and an existing CR LF does not gain a second CR.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toUtf8();
}

int noteServerReply(CURL*, curl_infotype type, char*, size_t, void* greeted)
{
    // curl passes the lines it receives from the server under this type. The callback is called
    // only while CURLOPT_VERBOSE is on.
    if (type == CURLINFO_HEADER_IN)
        *static_cast<bool*>(greeted) = true;
    return 0;
}

int noteSocket(void* socket, curl_socket_t fd, curlsocktype)
{
    *static_cast<curl_socket_t*>(socket) = fd;
    // Any other return value would make curl give up the connection or skip its own connect.
    return CURL_SOCKOPT_OK;
}

SmtpResult classify(CURLcode code, bool greeted)
{
    // Codes listed here decide the result by themselves. The rest depend on the greeting: a
    // time-out after the server has spoken is SendFailed, the same time-out before that is
    // ConnectFailed.
    switch (code) {
    case CURLE_OK:
        return SmtpResult::Sent;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return SmtpResult::CertificateFailed;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
        return SmtpResult::ConnectFailed;
    default:
        break;
    }
    // A time-out or a broken line before the server greeted is a failed connection.
    return greeted ? SmtpResult::SendFailed : SmtpResult::ConnectFailed;
}

} // namespace

QString MailAddressOf(const QString& recipient)
{
    const QString text = recipient.trimmed();
    const int open = text.lastIndexOf(QLatin1Char('<'));
    const int close = text.lastIndexOf(QLatin1Char('>'));
    // The last "<" is taken, so one inside the display name does no harm. Without a ">" after it
    // the whole trimmed text counts as the address.
    if (open >= 0 && close > open)
        return text.mid(open + 1, close - open - 1).trimmed();
    return text;
}

QStringList SplitRecipients(const QString& list)
{
    QStringList result;
    for (const QString& part : list.split(QLatin1Char(';'))) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            result << trimmed;
    }
    return result;
}

QByteArray EncodeHeaderText(const QString& text)
{
    if (isPrintableAscii(text))
        return text.toLatin1();
    // Encoded words of at most 75 characters: 45 bytes of UTF-8 give 60 of base64. Words break
    // between characters, never inside one.
    QByteArrayList words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, because half of it has no UTF-8 form of its
        // own. A high surrogate at the very end of the text is taken alone.
        int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        i += length - 1;
        // The chunk is closed before the character that would overflow it: at 44 bytes, a two-byte
        // character starts the next word. A full word has 10 characters of prefix, 60 of base64
        // and 2 of suffix, 72 in all.
        if (chunk.size() + bytes.size() > 45) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    // Readers drop the blank between two neighbouring encoded words, so it does not show up in the
    // decoded text.
    return words.join(' ');
}

bool HoldsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// ---- The transfer ------------------------------------------------------------------------------

struct SmtpTransfer::Transfer {
    // The curl objects belong to this struct and are freed by its destructor. Each starts as null,
    // so a transfer that was only partly built can be destroyed too.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    // curl writes here while the transfer runs, so the buffer has to outlive the easy handle. When
    // it stays empty, pump() falls back on the general text for the code.
    char error[CURL_ERROR_SIZE] = {};
    // curl keeps pointers to these texts for the life of the transfer.
    std::deque<QByteArray> keep;
    // The server has said something (its greeting at least): the connection stood.
    bool greeted = false;
    // The line to the server, once there is one.
    curl_socket_t socket = CURL_SOCKET_BAD;

    const char* text(const QByteArray& value)
    {
        // Appending to a deque leaves its existing elements where they are, so pointers handed out
        // earlier stay valid.
        keep.push_back(value);
        return keep.back().constData();
    }

    ~Transfer()
    {
        // The easy handle must leave the multi handle before either is cleaned up. The MIME tree
        // and the lists come last, because the easy handle refers to them until it is gone.
        if (multi && easy)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_mime_free(mime);
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
    }
};

SmtpTransfer::SmtpTransfer(QObject* parent) : QObject(parent)
{
    m_pump.setInterval(PumpIntervalMs);
    connect(&m_pump, &QTimer::timeout, this, &SmtpTransfer::pump);
}

SmtpTransfer::~SmtpTransfer()
{
    // A transfer still running is dropped without a finished signal.
    delete m_transfer;
}

bool SmtpTransfer::isRunning() const
{
    return m_transfer != nullptr;
}

void SmtpTransfer::start(const QString& host, int port, const SmtpMessage& message, const SmtpOptions& options)
{
    ensureCurlGlobal();
    // A transfer still running is replaced here and emits no finished of its own.
    delete m_transfer;
    m_transfer = new Transfer;
    Transfer& t = *m_transfer;
    t.multi = curl_multi_init();
    t.easy = curl_easy_init();
    if (!t.multi || !t.easy) {
        // Put off to the event loop, so that finished comes after start() has returned and send()
        // is already waiting for it.
        QTimer::singleShot(0, this, [this] { finish(SmtpResult::ConnectFailed, QStringLiteral("curl could not start")); });
        return;
    }
    CURL* e = t.easy;
    const QString greeting = options.clientName.isEmpty() ? QHostInfo::localHostName() : options.clientName;
    // curl takes the path of an smtp URL as the name to greet the server with.
    QString url = QStringLiteral("smtp://%1:%2/%3").arg(host.trimmed()).arg(port).arg(greeting);
    curl_easy_setopt(e, CURLOPT_URL, t.text(url.toUtf8()));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    // Keeps curl from using signals for its time-outs, which would act on the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, noteServerReply);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, &t.greeted);
    curl_easy_setopt(e, CURLOPT_SOCKOPTFUNCTION, noteSocket);
    curl_easy_setopt(e, CURLOPT_SOCKOPTDATA, &t.socket);
    curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, t.text(options.caFile.toLocal8Bit()));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    // A server that stops answering: no byte for the reply time-out ends the transfer.
    const long replySeconds = std::max(1L, static_cast<long>((options.replyTimeoutMs + 999) / 1000));
    curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, replySeconds);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, replySeconds);

    curl_easy_setopt(e, CURLOPT_MAIL_FROM, t.text(message.fromAddress.trimmed().toUtf8()));
    // The envelope takes all three lists, and this is the one place where Bcc is used.
    // curl_slist_append copies its string, so the temporary address may go at once.
    for (const QStringList* list : {&message.to, &message.cc, &message.bcc}) {
        for (const QString& r : *list)
            t.recipients = curl_slist_append(t.recipients, MailAddressOf(r).toUtf8().constData());
    }
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, t.recipients);

    const auto header = [&t](const QByteArray& line) { t.headers = curl_slist_append(t.headers, line.constData()); };
    header("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    header("From: " + mailbox(message.fromName, message.fromAddress.trimmed()));
    header("To: " + headerList(message.to));
    if (!message.cc.isEmpty())
        header("Cc: " + headerList(message.cc));
    header("Subject: " + EncodeHeaderText(message.subject));
    const QString domain = message.fromAddress.section(QLatin1Char('@'), 1).trimmed();
    header("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
           + (domain.isEmpty() ? QByteArray("localhost") : domain.toUtf8()) + '>');
    if (!message.mailer.isEmpty())
        header("X-Mailer: " + EncodeHeaderText(message.mailer));
    // Together with a MIME body, curl writes this list as the headers of the mail itself.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    t.mime = curl_mime_init(e);
    curl_mimepart* text = curl_mime_addpart(t.mime);
    const QByteArray body = bodyBytes(message.body);
    // curl copies the data into the part, so the local body may go out of scope before the
    // transfer runs.
    curl_mime_data(text, body.constData(), static_cast<size_t>(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Keeps the UTF-8 text within 7-bit characters and breaks up long lines for transport.
    curl_mime_encoder(text, "quoted-printable");
    if (!message.attachmentName.isEmpty()) {
        curl_mimepart* file = curl_mime_addpart(t.mime);
        curl_mime_data(file, message.attachment.constData(), static_cast<size_t>(message.attachment.size()));
        curl_mime_filename(file, EncodeHeaderText(message.attachmentName).constData());
        curl_mime_type(file, "application/octet-stream");
        curl_mime_encoder(file, "base64");
    }
    curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);

    curl_multi_add_handle(t.multi, e);
    m_pump.start();
    // The first step (name lookup, connect) starts at once.
    QTimer::singleShot(0, this, &SmtpTransfer::pump);
}

void SmtpTransfer::pump()
{
    // The single shot queued by start() can arrive after the transfer has ended.
    if (!m_transfer)
        return;
    Transfer& t = *m_transfer;
    int running = 0;
    curl_multi_perform(t.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(t.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        // The message belongs to the multi handle and the error text to the Transfer, so both are
        // copied out before finish() frees them.
        const CURLcode code = msg->data.result;
        const QString error = t.error[0] ? QString::fromUtf8(t.error) : QString::fromUtf8(curl_easy_strerror(code));
        finish(classify(code, t.greeted), error);
        // The Transfer behind t no longer exists here, so the loop must not go round again.
        return;
    }
}

void SmtpTransfer::finish(SmtpResult result, const QString& errorText)
{
    // The state is settled before the signal goes out, so a slot sees isRunning() as false and may
    // call start() again straight away.
    m_pump.stop();
    delete m_transfer;
    m_transfer = nullptr;
    m_result = result;
    m_errorText = result == SmtpResult::Sent ? QString() : errorText;
    emit finished(result);
}

void SmtpTransfer::cancel()
{
    if (!m_transfer)
        return;
    // Closing the handle says QUIT and waits for the answer; the server that made the user cancel
    // would keep the window waiting for its full time-out. Shut the line first, so that goes at once.
    if (m_transfer->socket != CURL_SOCKET_BAD)
        ::shutdown(m_transfer->socket, SHUT_RDWR);
    finish(SmtpResult::Cancelled, QStringLiteral("cancelled"));
}

SmtpResult SmtpTransfer::send(const QString& host, int port, const SmtpMessage& message, const SmtpOptions& options)
{
    QEventLoop loop;
    // Connected before start(), so the signal cannot be missed. While the loop runs, other events
    // are handled too; that is how a cancel() from the window gets through, and its finished
    // signal ends the wait.
    const QMetaObject::Connection done = connect(this, &SmtpTransfer::finished, &loop, &QEventLoop::quit);
    start(host, port, message, options);
    if (isRunning())
        loop.exec();
    disconnect(done);
    return m_result;
}
