// What a logger (or noise on the line) sends while the program waits for a reply: chunks of
// characters, each arriving in a receive mode that the input chooses, through the port's
// data-available handler as a real line delivers them.
#include "fuzz/FuzzSupport.h"
#include "logger/Varilogger.h"
#include "platform/serial/ComPort.h"

#include <memory>

namespace {

constexpr int kPort = 97;

// A line whose input is whatever the fuzzer hands over.
class FedLine final : public ISerialBackend {
public:
    static QByteArray* pending;
    OpenResult open(int) override { return OpenResult::Ok; }
    QString errorString() const override { return {}; }
    void close() override {}
    bool setBaud(int) override { return true; }
    bool setRts(bool) override { return false; }
    bool setDtr(bool) override { return false; }
    void flushInput() override { pending->clear(); }
    void flushOutput() override {}
    bool write(const QByteArray&) override { return true; }
    qint64 bytesAvailable() const override { return pending->size(); }
    QByteArray read(qint64 maxBytes) override
    {
        const QByteArray out = pending->left(maxBytes);
        pending->remove(0, out.size());
        return out;
    }
    int outputFree() const override { return 8192; }
    int lineError() override { return 0; }
    void clearLineError() override {}
};
QByteArray* FedLine::pending = nullptr;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzSupport::ensureContext();
    static QByteArray input;
    FedLine::pending = &input;
    static const bool bound = [] {
        TComPort::bindBackend(kPort, [] { return std::make_unique<FedLine>(); });
        return true;
    }();
    (void)bound;

    TComPort port;
    port.setComNumber(kPort);
    if (port.open() != TComPort::OpenResult::Ok)
        return 0;
    TVarilog logger;
    logger.UnitID = QString::fromLatin1(FuzzSupport::exampleUnitId(size > 0 ? data[0] % 42 : 0));
    // Each chunk: a mode byte, a length byte, then up to that many characters.
    std::size_t at = 1;
    while (at + 2 <= size) {
        logger.ReceiveMode = static_cast<TReceiveMode>(data[at] % 16);
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 2);
        input = FuzzSupport::bytes(data + at + 2, length);
        logger.ComPortTriggerAvail(port, static_cast<int>(input.size()));
        at += 2 + length;
    }
    input.clear();
    port.close();
    return 0;
}
