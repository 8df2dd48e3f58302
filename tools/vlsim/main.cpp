// vlsim: a simulated Varilog logger on a pseudo-terminal, for trying the program by hand.
#include "common/SettingsFile.h"
#include "tools/vlsim/PtyServer.h"
#include "tools/vlsim/SimLogger.h"
#include "tools/vlsim/SimTime.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

// The help option prints this text, and it is the only description of the commands that
// handleCommand accepts. A command or default changed in one place has to be changed in the other.
const char* kDescription =
    "Simulates a Varilog logger on the master side of a pseudo-terminal and prints the slave\n"
    "device path. Point the program's COM port at that device, then use Read Logger, Setup\n"
    "Logger, the battery check or the port tools as with a real logger.\n"
    "\n"
    "Binding a port number to the device: either give --ini and --com, which writes\n"
    "  [Ports]\n"
    "  COM<n>=<slave path>\n"
    "into that qvane.ini (normally ~/.local/share/Quorvane/qvane.ini), or add those lines by\n"
    "hand, and choose COM <n> in Options. --link makes a fixed symbolic link to the device so\n"
    "the binding survives restarts of vlsim.\n"
    "\n"
    "Replies are paced at the speed of each command (9600 baud, downloads at 19200 or 57600),\n"
    "so a download takes as long as on a real cable. A pseudo-terminal has no RTS/DTR: choose\n"
    "the unit of a six-channel logger with --unit or the 'unit' command below.\n"
    "\n"
    "Commands on standard input, one a line:\n"
    "  unit 1|2        answer as the first or second unit of a two-unit logger\n"
    "  battery HH      the battery reply's two hex digits (C8 = 7.84 V)\n"
    "  silent on|off   stop or resume answering\n"
    "  delay MS        answer every command MS milliseconds late\n"
    "  cut N           cut every reply after N characters (-1: off)\n"
    "  nodata on|off   answer downloads with NO DATA\n"
    "  restart MS      send the restart reply after a setup MS milliseconds late\n"
    "  readback N      report the setup block with its character N changed (0: off)\n"
    "  setupid N [ID]  unit N (1 or 2) reports its setup block with unit ID ID (none: its own)\n"
    "  shortid N [K]   the Nth ID reply from now lacks its character K (default the last; N 0:\n"
    "                  off); Read Logger reads the ID 2 times before the setup block (3 on the\n"
    "                  program's first connection)\n"
    "  garbleid N TEXT the Nth ID reply from now is TEXT in place of the unit ID (N 0: off);\n"
    "                  \\xHH in TEXT stands for the character of hex code HH\n"
    "  swap N ID       after the Nth ID reply from now the selected unit is another logger,\n"
    "                  of unit ID ID (\\xHH as in garbleid)\n"
    "  garble K C [M]  character K of the next M (default 1) calibration-sample replies is C\n"
    "  shortsample N [M]\n"
    "                  the next M (default 1) calibration-sample replies stop after N characters\n"
    "  noise TEXT      send TEXT now, unasked\n"
    "  status          show the identity, setup and what was received\n"
    "  quit\n"
    "\n"
    "Logger types are the codes of the model table (0..41), for example 1 V1-64, 7 SI-64,\n"
    "9 V3-192, 11 I3-1K, 12 VEC-1K, 20 VC6-1K (two units), 25 I6-1K (two units), 30 D3-600.";

// TEXT with each \xHH turned into the character of code HH, so that any character can be sent.
QByteArray unescaped(const QString& text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        bool ok = false;
        // Parsed before the test below, which needs to know whether both digits are hex. Near the
        // end of the text mid() returns fewer bytes or none, so this read needs no length check of
        // its own.
        const int code = in.mid(i + 2, 2).toInt(&ok, 16);
        // The length test comes before at(i + 1), which must not go past the end. A backslash
        // without x and two hex digits is copied as it stands.
        if (in.at(i) == '\\' && i + 3 < in.size() && in.at(i + 1) == 'x' && ok) {
            out += static_cast<char>(code);
            // With the loop's own step this passes the four characters of the escape: A\x42C gives
            // ABC.
            i += 3;
        } else {
            out += in.at(i);
        }
    }
    return out;
}

// Carries out one line of standard input by setting fields of the simulated logger, which later
// replies then follow. Arguments are read with words.value(), which gives an empty string for a
// missing word, so a missing number becomes 0 and a missing on or off counts as off. An empty line
// does nothing.
void handleCommand(const QString& line, SimLogger& sim, PtyServer& server, QTextStream& out)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    // Only the command word may be in either case. Arguments are compared as typed, so on must be
    // in lower case.
    const QString cmd = words.at(0).toLower();
    const QString arg = words.value(1);
    if (cmd == QLatin1String("quit")) {
        QCoreApplication::quit();
    } else if (cmd == QLatin1String("unit")) {
        // Units are 1 and 2 for the user but 0 and 1 in the code. Anything other than 2 selects
        // the first.
        server.setUnit(arg == QLatin1String("2") ? 1 : 0);
    } else if (cmd == QLatin1String("battery")) {
        sim.batteryByte = arg.toInt(nullptr, 16);
    } else if (cmd == QLatin1String("silent")) {
        sim.faults.silent = arg == QLatin1String("on");
    } else if (cmd == QLatin1String("delay")) {
        sim.faults.replyDelayMs = arg.toInt();
    } else if (cmd == QLatin1String("cut")) {
        sim.faults.cutReplyAfter = arg.toInt();
    } else if (cmd == QLatin1String("nodata")) {
        // Both units get the same value, so a later unit command does not change whether downloads
        // have data.
        sim.unit(0).noData = sim.unit(1).noData = arg == QLatin1String("on");
    } else if (cmd == QLatin1String("restart")) {
        sim.restartDelayMs = arg.toInt();
    } else if (cmd == QLatin1String("readback")) {
        sim.changeReportedSetupAt = arg.toInt();
    } else if (cmd == QLatin1String("setupid")) {
        sim.unit(arg == QLatin1String("2") ? 1 : 0).setupUnitId = words.value(2).toLatin1();
    } else if (cmd == QLatin1String("shortid")) {
        sim.faults.shortIDReplyIn = arg.toInt();
        // K left out becomes 0, which stands for the last character according to the help.
        sim.faults.shortIDReplyLoses = words.value(2).toInt();
    } else if (cmd == QLatin1String("garbleid")) {
        sim.faults.garbledIDReplyIn = arg.toInt();
        // The line was split at spaces, so the text ends at the first one. A space has to be
        // written as an escape: garbleid 1 AB\x20CD replies with AB CD.
        sim.faults.garbledIDReply = unescaped(words.value(2));
    } else if (cmd == QLatin1String("swap")) {
        sim.faults.swapAfterIDReplies = arg.toInt();
        sim.faults.swappedInID = unescaped(words.value(2));
    } else if (cmd == QLatin1String("garble")) {
        sim.faults.garbleSampleAt = arg.toInt();
        // The empty test comes first because at(0) needs at least one character. Without a
        // character the reply gets a G.
        sim.faults.garbleSampleWith = words.value(2).isEmpty() ? 'G' : words.value(2).at(0).toLatin1();
        // The word count tells a missing M, which means 1, from a typed 0. toInt() alone would
        // give 0 for both.
        sim.faults.garbledSampleReplies = words.size() > 3 ? words.value(3).toInt() : 1;
    } else if (cmd == QLatin1String("shortsample")) {
        sim.faults.shortSampleReplyKeeps = arg.toInt();
        sim.faults.shortSampleReplies = words.size() > 2 ? words.value(2).toInt() : 1;
    } else if (cmd == QLatin1String("noise")) {
        // Taken from the whole line and not from the word list, so that spaces inside the text are
        // sent as typed.
        sim.sendUnsolicited(line.section(QLatin1Char(' '), 1).toLatin1());
    } else if (cmd == QLatin1String("status")) {
        for (int u = 0; u < (sim.isTwoUnit() ? 2 : 1); ++u)
            out << "unit " << (u + 1) << ": " << sim.unit(u).unitId << "  setup: "
                << sim.unit(u).setupTail.left(60) << "...\n";
        out << "selected unit: " << (sim.activeUnit() + 1) << ", restarts " << sim.restarts
            << ", commands: " << sim.commands.size() << "\n";
    } else {
        out << "unknown command (see --help)\n";
    }
    // The stream is buffered, and without this the answer could stay unseen while the event loop
    // waits for the next command.
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vlsim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    const QCommandLineOption typeOpt(QStringLiteral("type"), QStringLiteral("Logger type code (default 9)."), QStringLiteral("code"), QStringLiteral("9"));
    const QCommandLineOption idOpt(QStringLiteral("id"), QStringLiteral("Unit ID of the (first) unit, 20 characters."), QStringLiteral("id"));
    const QCommandLineOption id2Opt(QStringLiteral("id2"), QStringLiteral("Unit ID of the second unit."), QStringLiteral("id"));
    const QCommandLineOption unitOpt(QStringLiteral("unit"), QStringLiteral("Unit answering at start: 1 or 2."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption batteryOpt(QStringLiteral("battery"), QStringLiteral("Battery reply digits (hex)."), QStringLiteral("HH"), QStringLiteral("C8"));
    const QCommandLineOption firmwareOpt(QStringLiteral("firmware"), QStringLiteral("Firmware version text."), QStringLiteral("text"));
    const QCommandLineOption fastOpt(QStringLiteral("no-pacing"), QStringLiteral("Send replies at once instead of at the wire speed."));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Log every character received."));
    const QCommandLineOption linkOpt(QStringLiteral("link"), QStringLiteral("Make a symbolic link to the device at this path."), QStringLiteral("path"));
    const QCommandLineOption iniOpt(QStringLiteral("ini"), QStringLiteral("qvane.ini to bind the port in (with --com)."), QStringLiteral("file"));
    const QCommandLineOption comOpt(QStringLiteral("com"), QStringLiteral("Port number to bind (with --ini)."), QStringLiteral("n"));
    const QCommandLineOption meanOpt(QStringLiteral("calibration-mean"),
                                     QStringLiteral("Mean of the calibration samples per channel, as the reference supply gives (decimal, e.g. 688,677,671)."),
                                     QStringLiteral("m1,m2,m3"));
    parser.addOptions({typeOpt, idOpt, id2Opt, unitOpt, batteryOpt, firmwareOpt, fastOpt, verboseOpt, linkOpt, iniOpt, comOpt});
    parser.addOption(meanOpt);
    // Ends the program itself for the help option or an unknown option, so the code below sees
    // only options that parsed.
    parser.process(app);

    // The clock, the logger, the output stream and the server are declared in the order in which
    // they use each other. Locals are destroyed in reverse, so each one outlives its users.
    RealTimeSource time;
    std::unique_ptr<SimLogger> sim;
    // A given ID decides the logger and the type option is then ignored. Without --id the type
    // code is used, 9 by default, and --id2 has no effect.
    if (parser.isSet(idOpt))
        sim = std::make_unique<SimLogger>(time, parser.value(idOpt).toLatin1(), parser.value(id2Opt).toLatin1());
    else
        sim = std::make_unique<SimLogger>(time, parser.value(typeOpt).toInt());
    sim->batteryByte = parser.value(batteryOpt).toInt(nullptr, 16);
    sim->pacing = !parser.isSet(fastOpt);
    if (parser.isSet(firmwareOpt))
        sim->firmware = parser.value(firmwareOpt).toLatin1();
    if (parser.isSet(meanOpt)) {
        const QStringList means = parser.value(meanOpt).split(QLatin1Char(','));
        // Both units of a two-unit logger get the same means. Channels beyond the list keep their
        // own: 688,677 sets channels 0 and 1 and leaves channel 2 alone.
        for (int unit = 0; unit < (sim->isTwoUnit() ? 2 : 1); ++unit)
            for (int ch = 0; ch < 3 && ch < means.size(); ++ch)
                sim->setCalibrationMean(unit, ch, means[ch].trimmed().toUInt());
    }

    QTextStream out(stdout);
    PtyServer server(*sim);
    if (!server.open()) {
        QTextStream(stderr) << "vlsim: cannot open a pseudo-terminal: " << server.errorString() << "\n";
        return 1;
    }
    server.setUnit(parser.value(unitOpt) == QLatin1String("2") ? 1 : 0);
    if (parser.isSet(verboseOpt))
        server.log = [&out](const QString& text) { out << text << "\n"; out.flush(); };

    // The path that is printed and bound below: the slave device, or the link once that has been
    // made.
    QString device = server.slavePath();
    if (parser.isSet(linkOpt)) {
        const QString link = parser.value(linkOpt);
        // QFile::link does not replace an existing file, so a link left by an earlier run must go
        // first. If linking fails, device keeps the slave path and the binding still names the
        // real device.
        QFile::remove(link);
        if (QFile::link(device, link))
            device = link;
    }
    // Either option alone writes nothing. With --com 5 the key is COM5, and its value is the link
    // when there is one, so the entry stays valid when the next run gets another slave path.
    if (parser.isSet(iniOpt) && parser.isSet(comOpt)) {
        SettingsFile ini(parser.value(iniOpt));
        ini.writeString(QStringLiteral("Ports"), QStringLiteral("COM") + parser.value(comOpt), device);
    }
    out << device << "\n";
    out << "unit 1: " << sim->unit(0).unitId;
    if (sim->isTwoUnit())
        out << "   unit 2: " << sim->unit(1).unitId;
    out << "\n";
    out.flush();

    // Standard input is watched from the event loop because a blocking read here would hold up the
    // timers that RealTimeSource sets on the same loop.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[512];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            // At end of input the descriptor stays readable, so an enabled notifier would fire
            // again and again without pause.
            input.setEnabled(false);  // no terminal: keep serving until killed
            return;
        }
        // One read can bring several lines: "unit 2", a newline, "status" and a newline give two
        // commands and an empty last piece, which handleCommand ignores. The length is passed
        // along because read() adds no terminator.
        for (const QString& l : QString::fromLocal8Bit(line, static_cast<int>(n)).split(QLatin1Char('\n')))
            handleCommand(l.trimmed(), *sim, server, out);
    });
    return app.exec();
}
