// Writes the sample recordings into the folder given as the only argument.
#include "tools/samplegen/SampleRecordings.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: samplegen FOLDER\n";
        return 2;
    }
    if (!QDir().mkpath(args.at(1))) {
        QTextStream(stderr) << "cannot create " << args.at(1) << "\n";
        return 1;
    }
    const QStringList written = SampleRecordings::writeAll(args.at(1));
    return written.size() == 6 ? 0 : 1;
}
