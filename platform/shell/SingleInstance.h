#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// One running instance per user. The first instance listens on a local socket that only its user
// can reach; a second start finds it there and hands over one file path in a single bounded
// message: a 4-byte big-endian length, then the path as 8-bit file-name bytes. The receiver
// answers with a 4-byte big-endian code: 22 when a path arrived, 0 for an empty one.
namespace SingleInstance {

constexpr int MaxPathBytes = 4096;
constexpr int AnswerReceived = 22;
constexpr int AnswerEmpty = 0;

// The per-user server name: a socket in the user's private runtime folder.
QString serverName();
// The same for the given runtime folder, else a private folder in `tempDir`; empty text (no single
// instance) when neither is private to the user.
QString serverNameIn(const QString& runtimeDir, const QString& tempDir);
// `path` when it is a folder (made when missing) that only this user can reach, else empty text.
QString privateFolder(const QString& path);
// True when an instance answers under `name` (a stale socket left by a crash does not count).
bool isRunning(const QString& name);
// Sends `path` to the instance under `name` and waits for its answer; -1 when none came.
int handOver(const QString& name, const QString& path);
// The answer for a received path.
inline int answerFor(const QString& path) { return path.isEmpty() ? AnswerEmpty : AnswerReceived; }

} // namespace SingleInstance

// The listening side. Each path that arrives is answered at once and then passed to the handler
// from the event loop, so that a hand-over never runs inside another one.
class SingleInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceServer(QObject* parent = nullptr);
    ~SingleInstanceServer() override;

    // Listens under `name`, replacing a stale socket. False when another live instance holds the
    // name (a second instance started with IGNORE) or the socket cannot be made.
    bool listen(const QString& name);
    bool isListening() const;
    QString fullServerName() const;

    std::function<void(const QString& path)> onHandOver;

private:
    void acceptConnection();
    void readFrom(QLocalSocket* socket);

    QLocalServer* m_server;
};
