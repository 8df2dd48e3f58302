// Writes the seed corpus of every fuzz target into the folder named: the same fixtures the test
// suites build (the sample recordings, the simulated logger's identities, setup blocks and memory
// dumps, the shipped settings files), one subfolder per target.
#include "database/CalibrationRegister.h"
#include "database/DatabaseRecord.h"
#include "database/DocketSettings.h"
#include "database/FileLock.h"
#include "fuzz/FuzzSupport.h"
#include "logger/RecordingContainer.h"
#include "platform/zip/ZipContainer.h"
#include "tools/samplegen/SampleRecordings.h"
#include "tools/vlsim/SimLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Time stands at zero and wake-ups are dropped, because main only takes the simulated logger's
// data and runs no line.
class StillTime final : public SimTimeSource {
public:
    std::uint64_t nowMs() override { return 0; }
    void wakeAt(std::uint64_t, std::function<void()>) override {}
};

// The seed folder without a closing slash; main must set it before the first put, which builds its
// paths from it.
QString g_root;

// Stores one seed as root/target/name, making the target's folder on demand and replacing a file
// of the same name. A file that cannot be opened is left out and the run goes on.
void put(const QString& target, const QString& name, const QByteArray& bytes)
{
    const QString folder = g_root + QLatin1Char('/') + target;
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A file that cannot be read gives empty bytes, which put then stores as an empty seed.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts bytes into the chunks ReceiveStateMachineFuzz reads: a mode byte, a length byte, then the
// characters. The length must fit one byte, hence parts of at most 255: 600 bytes become parts of
// 255, 255 and 90, each with the same mode. Empty input gives no chunk at all.
QByteArray chunk(int mode, const QByteArray& bytes)
{
    QByteArray out;
    for (qsizetype at = 0; at < bytes.size(); at += 255) {
        const QByteArray part = bytes.mid(at, 255);
        out += static_cast<char>(mode);
        out += static_cast<char>(part.size());
        out += part;
    }
    return out;
}

// Two blocks that exercise the order of lines. In the first, channel 1 has two pair lines, of
// which readBlock keeps the last, 2.5 and 100. In the second, the channel section stands before
// LoggerType and LoggerChannels: the block is still found by its type, but a fresh holder still
// has zero channels when it meets the section and passes over it.
const char kCorrection[] =
    "Quorvane calibration correction\r\nVersion 1.00.00\r\nData Version 2.03.01\r\nData Date 14-Mar-2009\r\n"
    "[LoggerDataStart]\r\nLoggerType=20\r\nLoggerCode=TC1\r\nLoggerName=Three-current 1000A\r\n"
    "LoggerChannels=2\r\n[Channel1Start]\r\n1,50\r\n2.5,100\r\n[Channel1End]\r\n[Channel2Start]\r\n4,200\r\n"
    "[Channel2End]\r\n[LoggerDataEnd]\r\n[LoggerDataStart]\r\n[Channel1Start]\r\n5,10\r\n[Channel1End]\r\n"
    "LoggerType=1\r\nLoggerChannels=3\r\n[LoggerDataEnd]\r\n";

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds SOURCE_DIR SEED_DIR\n");
        return 2;
    }
    // Puts the quiet context and its QCoreApplication in force before the program's own code below
    // runs.
    FuzzSupport::ensureContext();
    const QString source = QString::fromLocal8Bit(argv[1]);
    g_root = QString::fromLocal8Bit(argv[2]);
    // Everything already in the seed folder is deleted, so the argument must name a folder that
    // holds nothing else of value. This also keeps seeds of an earlier run from lingering.
    QDir(g_root).removeRecursively();
    QDir().mkpath(g_root);

    // Recordings: the containers as shipped, and their texts.
    const QString samples = g_root + QStringLiteral("/samples");
    // A working folder inside the root; it is removed after the loop so that it does not stay
    // among the target folders.
    QDir().mkpath(samples);
    for (const QString& path : SampleRecordings::writeAll(samples)) {
        const QString name = QFileInfo(path).fileName();
        const QByteArray container = readAll(path);
        put(QStringLiteral("Container"), name, container);
        // The recording reader accepts a container as well as plain text, so the same bytes seed
        // both targets.
        put(QStringLiteral("RecordingText"), name, container);
        QByteArray text;
        if (RecordingContainer::LoadDataFileBytes(path, text)) {
            put(QStringLiteral("RecordingText"), name + QStringLiteral(".txt"), text);
            // The same text in the containers the reader must tell apart: without a password and
            // under another entry name.
            QByteArray other;
            if (ZipContainer::pack(text, QStringLiteral("data.vld"), QByteArray(), other) == ZipContainer::Status::Ok)
                put(QStringLiteral("Container"), name + QStringLiteral(".open.zip"), other);
            // This one keeps the usual password, so the entry name is what sets it apart; the text
            // is cut to its first 4000 bytes.
            if (ZipContainer::pack(text.left(4000), QStringLiteral("other.vld"), RecordingContainer::password(), other)
                == ZipContainer::Status::Ok)
                put(QStringLiteral("Container"), name + QStringLiteral(".other.zip"), other);
        }
    }
    QDir(samples).removeRecursively();

    // The equipment database and its lock.
    TDBRec rec;
    rec.UnitID = QStringLiteral("XT9A005A900001E6F0F0");
    rec.CustomerName = QStringLiteral("Acme Site");
    rec.Status = QStringLiteral("Out");
    rec.SentDate = 46000.5;
    rec.DueDate = 46030.5;
    // The file is the encoded records joined end to end: a placeholder first, then the filled one.
    put(QStringLiteral("DatabaseFile"), QStringLiteral("one.db"),
        DBFile::encodeRecord(TDBRec::placeholder()) + DBFile::encodeRecord(rec));
    // CreateLockFile writes to a path, so the lock is made in the root, copied into its target's
    // folder and then removed. If it cannot be made, there is no lock seed.
    const QString lock = g_root + QStringLiteral("/lock.lck");
    if (CreateLockFile(lock, QStringLiteral("Pat Jones"), 12345))
        put(QStringLiteral("LockFile"), QStringLiteral("lock.lck"), readAll(lock));
    QFile::remove(lock);

    // Settings files as shipped to a new user.
    for (const char* name : {"qvane.ini", "docket.ini"})
        put(QStringLiteral("ProfileFile"), QString::fromLatin1(name),
            readAll(source + QStringLiteral("/resources/Initialisation Files/") + QLatin1String(name)));

    put(QStringLiteral("CalibrationCorrection"), QStringLiteral("types.txt"), QByteArray(1, '\x15') + kCorrection);

    // The calibration register as the manager writes it (its two demonstration entries), an older
    // version and one with fractions of days.
    TCalibrationItemList items;
    TCalibrationRegister::LoadItems(items);
    // Join puts line ends only between the lines, so the last one gets its own here.
    put(QStringLiteral("CalibrationRegister"), QStringLiteral("calibration.dat"),
        TCalibrationRegister::RegisterLines(items).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    put(QStringLiteral("CalibrationRegister"), QStringLiteral("version1.dat"),
        "Quorvane Calibration Data v1.0\r\n12345\r\n9\r\n4\r\n45000\r\n46000\r\n1\r\n1\r\nold one\r\n");
    put(QStringLiteral("CalibrationRegister"), QStringLiteral("fractions.dat"),
        "Quorvane Calibration Data v2.0\r\n00341\r\n33\r\n4\r\n45000.75\r\n46500.5\r\n2\r\n-3\r\nnotes\r\n"
        "E6\r\n-\r\n2A7\r\n2B1\r\n29C\r\n0FF\r\n0FF\r\n0FF\r\nsurplus\r\n");

    // Update descriptions: an offer, one with blank lines and LF alone, and one naming paths.
    put(QStringLiteral("UpdateDescription"), QStringLiteral("offer.txt"),
        "5.2.1\r\n10 Jan 2010\r\n0230\r\n<p>An update. <a href=\"https://www.varilog.example/news\">News</a></p>\r\n"
        "quorvane-5.2.1.bin\r\n1234\r\n4294967295\r\n<p>Version 6 is out.</p>\r\n<p>Nothing new.</p>\r\n");
    put(QStringLiteral("UpdateDescription"), QStringLiteral("blank-lines.txt"),
        "\n\n6.0.0\n\n04 Mar 2009\n0219\n\n<b>x</b>\nsetup 5.exe\n0\n0\n");
    // The file name mixes both kinds of slash with "..", plain and as %2e%2e, which decodes to the
    // same, and ends in qvane.ini. UpdateDescriptionFuzz aborts if such a name gets through as a
    // path or a local file name.
    put(QStringLiteral("UpdateDescription"), QStringLiteral("paths.txt"),
        "5.3.0\r\nd\r\n0300\r\nh\r\na/b\\../%2e%2e/qvane.ini\r\n-1\r\n12\r\n");

    // The docket settings as shipped and as the setup dialog writes them.
    put(QStringLiteral("DocketSettings"), QStringLiteral("docket.ini"),
        readAll(source + QStringLiteral("/resources/Initialisation Files/docket.ini")));
    // Like the lock, the saved settings pass through a file in the root that is removed
    // afterwards.
    const QString docket = g_root + QStringLiteral("/docket.ini");
    if (TDocketSettings::defaults().save(docket, 1))
        put(QStringLiteral("DocketSettings"), QStringLiteral("defaults.ini"), readAll(docket));
    QFile::remove(docket);

    // What the simulated logger of every type sends.
    StillTime time;
    for (int type = 0; type < 42; ++type) {
        SimLogger sim(time, type);
        // Two digits with a leading zero, as in type07, keep the names in type order when sorted.
        const QString name = QStringLiteral("type%1").arg(type, 2, 10, QLatin1Char('0'));
        const SimUnit& unit = sim.unit(0);
        // SetupBlockFuzz takes the type from the first byte modulo 42 and the unit from that byte
        // divided by 128, so types 0 to 41 stand for themselves with unit 0.
        put(QStringLiteral("SetupBlock"), name, QByteArray(1, static_cast<char>(type)) + unit.unitId + unit.setupTail);
        const int mode = unit.memoryMode();
        for (int channel = 0; channel < 3; ++channel) {
            const QByteArray dump = sim.dumpFor(0, channel);
            if (dump.size() <= 9)
                continue;
            // The second byte packs mode and buffer as MemoryDumpFuzz unpacks them: the byte
            // modulo 8 is the mode, and 1 + (byte / 8) % 4 is the buffer. Mode 3 with channel
            // index 2 gives 3 + 16 = 19, which unpacks to mode 3 and buffer 3. The mode must stay
            // below 8, or it would spill into the buffer bits.
            put(QStringLiteral("MemoryDump"), name + QStringLiteral("-ch%1").arg(channel + 1),
                QByteArray(1, static_cast<char>(type)) + static_cast<char>(mode + 8 * (channel == 0 ? 0 : channel))
                    + dump);
        }
        // After the type byte come four replies under receive modes 0 to 3: firmware, identity,
        // identity with setup, and the start of a dump. The cut to 2000 bytes limits the dump to
        // eight chunks, seven of 255 and one of 215.
        const QByteArray reply = QByteArray(1, static_cast<char>(type)) + chunk(0, sim.firmware)
                                 + chunk(1, unit.unitId) + chunk(2, unit.unitId + unit.setupTail)
                                 + chunk(3, sim.dumpFor(0, 0).left(2000));
        put(QStringLiteral("ReceiveStateMachine"), name, reply);
    }
    std::printf("seeds written to %s\n", qPrintable(g_root));
    return 0;
}
