#pragma once

// The lock helper program (tests/database/helpers/LockHelper.cpp) as a second user's program: it
// takes, checks and releases a database lock from its own settings folder, one command at a time.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

// The lock helper program, driven one command and one answer at a time.
class LockProcess {
public:
    // `asColleague`: run as another Unix user (nobody, in no group of ours), as a colleague's
    // program on a shared folder runs; only root can start it so.
    LockProcess(const QString& userDir, const QString& lockFile, const QString& username, bool asColleague = false)
    {
        QDir().mkpath(userDir);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (asColleague) {
            ::chmod(QFile::encodeName(userDir).constData(), 0777);
            m_process.start(QStringLiteral("setpriv"), {"--reuid=65534", "--regid=65534", "--clear-groups",
                                                        QStringLiteral(LOCK_HELPER), userDir, lockFile, username});
        } else {
            m_process.start(QStringLiteral(LOCK_HELPER), {userDir, lockFile, username});
        }
        EXPECT_TRUE(m_process.waitForStarted(30000)) << m_process.errorString().toStdString();
    }
    ~LockProcess()
    {
        send("quit");
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
    void send(const char* command)
    {
        m_process.write(command);
        m_process.write("\n");
        // QProcess only buffers: hand the command over now, not when its answer is awaited.
        m_process.waitForBytesWritten(30000);
    }
    // The next answer line (messages included); the bound only guards against a hung helper.
    QString answer()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(30000))
                return QStringLiteral("no answer");
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QString ask(const char* command)
    {
        send(command);
        return answer();
    }

private:
    QProcess m_process;
};

