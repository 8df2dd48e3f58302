// A second program for the lock tests: it takes, checks and releases the database lock on
// commands read from its standard input, one per line, and answers each with one line.
//   lock-helper USERDIR LOCKFILE USERNAME
//   try -> TLockResult   release -> TReleaseResult   owns -> 0 or 1   quit
//   tryat MICROSECONDS -> TLockResult, tried once the system clock reaches that time, so that two
//   helpers told the same time try at the same moment
// Messages that the lock functions show are written as "MSG <text>" lines before the answer.
#include "common/AppContext.h"
#include "database/FileLock.h"

#include <QCoreApplication>

#include <chrono>
#include <iostream>
#include <string>

namespace {

long long microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

class PrintedMessages final : public IMessageService {
public:
    int show(const QString& text, int, int buttons, QWidget*) override
    {
        std::cout << "MSG " << text.simplified().toStdString() << '\n';
        return buttons == MsgButtons::OK ? MsgResult::OK : MsgResult::Cancel;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::cerr << "usage: lock-helper USERDIR LOCKFILE USERNAME\n";
        return 2;
    }
    AppContext context;
    PrintedMessages messages;
    context.messages = &messages;
    context.UserDir = QString::fromLocal8Bit(argv[1]);
    if (!context.UserDir.endsWith(QLatin1Char('/')))
        context.UserDir += QLatin1Char('/');
    AppContext::setCurrent(&context);
    const QString lockFile = QString::fromLocal8Bit(argv[2]);
    const QString username = QString::fromLocal8Bit(argv[3]);

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "try")
            std::cout << TryLockDatabase(lockFile, username) << std::endl;
        else if (command.rfind("tryat ", 0) == 0) {
            const long long at = std::stoll(command.substr(6));
            while (microsecondsNow() < at) {
            }
            std::cout << TryLockDatabase(lockFile, username) << std::endl;
        } else if (command == "release")
            std::cout << ReleaseLock(lockFile, false) << std::endl;
        else if (command == "owns")
            std::cout << (OwnsLock(lockFile) ? 1 : 0) << std::endl;
        else if (command == "quit")
            break;
        else
            std::cout << "? " << command << std::endl;
    }
    return 0;
}
