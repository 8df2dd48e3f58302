#pragma once

// A shared file that the program may read but not replace, as a colleague's file in a group folder
// is: without root the test's own file made 0444; as root (who may write any file) the file stays
// root's 0644 and the test process acts as the colleague (OtherUser) while this lives, with the
// test's folders and their other files opened to him so that only the one file is refused.

#include "tests/support/OtherUser.h"

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyForSaver {
public:
    // `refusingFolder`, when given, is made 0555 as well: a folder that takes no new files.
    ReadOnlyForSaver(const QString& file, const QString& testRoot, const QString& refusingFolder = {})
    {
        const QByteArray path = QFile::encodeName(file);
        const QByteArray folder = QFile::encodeName(refusingFolder);
        if (!OtherUser::otherUserAvailable()) {
            ::chmod(path.constData(), 0444);
            if (!refusingFolder.isEmpty())
                ::chmod(folder.constData(), 0555);
            return;
        }
        ::chmod(QFile::encodeName(testRoot).constData(), 0777);
        QDirIterator it(testRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString entry = it.next();
            ::chmod(QFile::encodeName(entry).constData(), it.fileInfo().isDir() ? 0777 : 0666);
        }
        ::chmod(path.constData(), 0644);
        if (!refusingFolder.isEmpty())
            ::chmod(folder.constData(), 0555);
        m_acting = ::setegid(OtherUser::Gid) == 0 && ::seteuid(OtherUser::Uid) == 0;
    }
    ~ReadOnlyForSaver() { restore(); }
    ReadOnlyForSaver(const ReadOnlyForSaver&) = delete;
    ReadOnlyForSaver& operator=(const ReadOnlyForSaver&) = delete;

    // Back to the test's own user (the file stays as it is).
    void restore()
    {
        if (m_acting) {
            // A test that could not become root again must not go on as the colleague.
            if (::seteuid(0) != 0 || ::setegid(0) != 0)
                std::abort();
            m_acting = false;
        }
    }
    // The test is acting as the colleague (as root); false without root.
    bool acting() const { return m_acting; }
    // The saver is refused: false only as a root whose change of user failed.
    bool refused() const { return !OtherUser::otherUserAvailable() || m_acting; }

private:
    bool m_acting = false;
};
