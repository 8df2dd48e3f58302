// A second start as the program makes it, for the single-instance tests: the first argument is the
// server name, the rest are the command line. Prints what the start decided, one line each.
#include "app/StartUp.h"
#include "platform/shell/SingleInstance.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString name = args.takeFirst();
    QTextStream out(stdout);
    const StartDecision decision = CheckSingleInstance(args, name, [&out](const QString& text) {
        out << "MESSAGE " << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("|")) << '\n';
    });
    if (decision == StartDecision::Exit) {
        out << "EXIT\n";
        return 0;
    }
    SingleInstanceServer server;
    out << "CONTINUE\n" << (server.listen(name) ? "LISTENING\n" : "NOT LISTENING\n");
    return 0;
}
