/*
 * Runs the Python test servers as child processes and makes the certificate they use. Both
 * constructors build the arguments, start the interpreter and block in readPort() until the port
 * is known; both destructors end the child through stop(). A port of 0 is the only sign of a
 * failed start, so callers have to check it.
 */
#include "tests/support/LoopbackServers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// Debian's interpreter, which has the packages of install-deps.sh (another python3 on the PATH
// may not).
const QString kPython = QStringLiteral("/usr/bin/python3");

// Waits for the "PORT <n>" line a server prints once it listens.
int readPort(QProcess& process)
{
    QByteArray output;
    while (!output.contains('\n')) {
        // The limit holds for each wait, not for the whole line. The wait also fails when the
        // child has ended.
        if (!process.waitForReadyRead(15000))
            return 0;
        output += process.readAllStandardOutput();
    }
    // "PORT 8025" gives 8025; any other first line, or a port that is no number, gives 0.
    const QByteArray line = output.left(output.indexOf('\n')).trimmed();
    return line.startsWith("PORT ") ? line.mid(5).toInt() : 0;
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    // The child sees the end of its input and can finish by itself; it is killed only after three
    // seconds.
    process.closeWriteChannel();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

QString script(const char* name)
{
    return QStringLiteral(QUORVANE_SOURCE_DIR "/tests/support/") + QLatin1String(name);
}

} // namespace

bool TestCertificate::make(const QString& dir)
{
    // Both paths are set even when openssl then fails, so only the return value tells whether the
    // files are usable.
    certFile = QDir(dir).filePath(QStringLiteral("server.crt"));
    keyFile = QDir(dir).filePath(QStringLiteral("server.key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                   "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1",
                   "-keyout", keyFile, "-out", certFile});
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0 && QFile::exists(certFile);
}

LoopbackSmtp::LoopbackSmtp(const QString& mode, const QStringList& extra, const TestCertificate* tls)
{
    QStringList args{script("LoopbackSmtpServer.py"), "--out", m_out.path(), "--mode", mode};
    args << extra;
    if (tls)
        args << "--cert" << tls->certFile << "--key" << tls->keyFile;
    // Errors go to the test's own output, while standard output stays piped for readPort().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(kPython, args);
    port = readPort(m_process);
}

LoopbackSmtp::~LoopbackSmtp()
{
    stop(m_process);
}

QList<QJsonObject> LoopbackSmtp::received() const
{
    QList<QJsonObject> messages;
    // Files are numbered from 1 and the first gap ends the list: with 1.json and 2.json there, two
    // messages come back. A file that does not parse still counts, as an empty object.
    for (int n = 1;; ++n) {
        QFile f(QDir(m_out.path()).filePath(QString::number(n) + QStringLiteral(".json")));
        if (!f.open(QIODevice::ReadOnly))
            break;
        messages << QJsonDocument::fromJson(f.readAll()).object();
    }
    return messages;
}

LoopbackHttps::LoopbackHttps(const QString& root, const TestCertificate& tls, const QStringList& extra)
{
    QStringList args{script("LoopbackHttpsServer.py"), "--root", root, "--cert", tls.certFile, "--key", tls.keyFile};
    args << extra;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(kPython, args);
    port = readPort(m_process);
}

LoopbackHttps::~LoopbackHttps()
{
    stop(m_process);
}
