#include "platform/shell/SingleInstance.h"

#include "platform/shell/StandardFolders.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 5000;

QByteArray bigEndian32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

} // namespace

namespace SingleInstance {

QString serverName()
{
    return serverNameIn(StandardFolders::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath());
}

QString serverNameIn(const QString& runtimeDir, const QString& tempDir)
{
    // The runtime folder is private to the user (Qt makes it, or insists on, mode 0700), so no
    // other user can take the name or listen in. Without one (Qt gives none when another user
    // holds the folder it would make) a folder of our own in the temporary folder serves, and only
    // when it really is ours: never a name that every user shares.
    const QString dir = !runtimeDir.isEmpty() ? runtimeDir : privateFolder(tempDir + QStringLiteral("/Quorvane-")
                                                                            + QString::number(::geteuid()));
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/Quorvane.instance");
}

QString privateFolder(const QString& path)
{
    QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return {};
    return path;
}

bool isRunning(const QString& name)
{
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(kConnectMs);
}

int handOver(const QString& name, const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() > MaxPathBytes)
        return -1;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return -1;
    socket.write(bigEndian32(static_cast<qint32>(bytes.size())) + bytes);
    if (!socket.waitForBytesWritten(kAnswerMs))
        return -1;
    while (socket.bytesAvailable() < 4) {
        if (!socket.waitForReadyRead(kAnswerMs))
            return -1;
    }
    const QByteArray answer = socket.read(4);
    return qFromBigEndian<qint32>(answer.constData());
}

} // namespace SingleInstance

SingleInstanceServer::SingleInstanceServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(4);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceServer::acceptConnection);
}

SingleInstanceServer::~SingleInstanceServer() = default;

bool SingleInstanceServer::listen(const QString& name)
{
    // Binding would silently take the name from a live instance, so look first. A socket that
    // nobody answers on was left behind by an instance that crashed.
    if (name.isEmpty() || SingleInstance::isRunning(name))
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

bool SingleInstanceServer::isListening() const { return m_server->isListening(); }
QString SingleInstanceServer::fullServerName() const { return m_server->fullServerName(); }

void SingleInstanceServer::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // A peer that never finishes its message is dropped.
        QTimer::singleShot(kAnswerMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstanceServer::readFrom(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < 4)
        return;
    const QByteArray head = socket->peek(4);
    const qint32 length = qFromBigEndian<qint32>(head.constData());
    if (length < 0 || length > SingleInstance::MaxPathBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < 4 + length)
        return;
    socket->read(4);
    const QString path = QFile::decodeName(socket->read(length));
    socket->write(bigEndian32(SingleInstance::answerFor(path)));
    socket->flush();
    socket->disconnectFromServer();
    if (path.isEmpty() || !onHandOver)
        return;
    QPointer<SingleInstanceServer> self(this);
    QTimer::singleShot(0, this, [self, path] {
        if (self && self->onHandOver)
            self->onHandOver(path);
    });
}
