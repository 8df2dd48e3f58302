/*
 * Joins a TComPort to a simulated logger in the same process, on virtual time. Host bytes go from
 * the backend's write() into the logger; replies come back through the logger's sink to deliver(),
 * which hands them to the backend that has the line open, and its receive() buffers them and
 * signals the port. Line and backends point at each other and either may die first: a backend
 * takes itself off the line's list, and the line detaches the backends that outlive it.
 */
#include "tests/support/SimulatedLine.h"

void VirtualTimeSource::wakeAt(std::uint64_t ms, std::function<void()> action)
{
    // A time already past becomes a delay of 0 instead of wrapping around: at 500, a wake-up for
    // 480 is scheduled for 500 and runs on the next advance.
    const std::uint64_t now = m_clock.elapsed();
    m_clock.schedule(static_cast<std::uint32_t>(ms > now ? ms - now : 0), std::move(action));
}

// The port side of the line; lives while TComPort holds the port open.
class SimulatedLineBackend final : public ISerialBackend {
public:
    explicit SimulatedLineBackend(SimulatedLine& line) : m_line(&line) { line.m_backends.push_back(this); }
    ~SimulatedLineBackend() override
    {
        close();
        if (m_line)
            std::erase(m_line->m_backends, this);
    }
    // The line went away before the port: the port is then a dead line.
    void detach() { m_line = nullptr; }

    OpenResult open(int baud) override
    {
        if (!m_line)
            return OpenResult::NoSuchPort;
        // A configured refusal comes before the busy check and leaves no trace: opens and
        // baudHistory count successful opens only.
        if (m_line->openResult != OpenResult::Ok)
            return m_line->openResult;
        if (m_line->m_open)
            return OpenResult::InUse;
        m_line->m_open = this;
        ++m_line->opens;
        m_baud = baud;
        m_line->baudHistory << baud;
        return OpenResult::Ok;
    }
    QString errorString() const override
    {
        if (!m_line)
            return QStringLiteral("No such file or directory");
        switch (m_line->openResult) {
        case OpenResult::InUse: return QStringLiteral("Device or resource busy");
        case OpenResult::NoSuchPort: return QStringLiteral("No such file or directory");
        case OpenResult::Forbidden: return QStringLiteral("Permission denied");
        case OpenResult::Failed: return QStringLiteral("Input/output error");
        default: return {};
        }
    }
    DeviceAccess deviceAccess() const override
    {
        if (!m_line)
            return {};
        return {m_line->deviceGroup, m_line->deviceGid, m_line->deviceMode};
    }
    void close() override
    {
        // Only the backend that holds the line may free it. One refused with InUse is closed too
        // when it is destroyed, and must not cut off the holder.
        if (m_line && m_line->m_open == this)
            m_line->m_open = nullptr;
        m_input.clear();
    }
    bool setBaud(int baud) override
    {
        m_baud = baud;
        if (m_line) {
            m_line->baudHistory << baud;
            m_line->lineEvents << QStringLiteral("baud %1").arg(baud);
        }
        return true;
    }
    bool setRts(bool on) override
    {
        if (!m_line || !m_line->hasControlLines)
            return false;
        m_rts = on;
        // The logger takes both lines as a pair, so the remembered state of the other one goes
        // along with each change.
        m_line->logger().setControlLines(m_rts, m_dtr);
        return true;
    }
    bool setDtr(bool on) override
    {
        if (!m_line || !m_line->hasControlLines)
            return false;
        m_dtr = on;
        m_line->logger().setControlLines(m_rts, m_dtr);
        return true;
    }
    void flushInput() override { m_input.clear(); }
    void flushOutput() override {}
    void drainOutput() override
    {
        if (m_line)
            m_line->lineEvents << QStringLiteral("drain");
    }
    bool write(const QByteArray& bytes) override
    {
        if (!m_line)
            return false;
        // The event keeps the bytes as the host gave them, even when a wrong speed makes the
        // logger receive 0xFF in their place.
        m_line->lineEvents << QStringLiteral("write ") + QString::fromLatin1(bytes);
        // The logger listens at 9600 baud only.
        m_line->logger().hostWrite(m_baud == 9600 ? bytes : QByteArray(bytes.size(), '\xFF'));
        return true;
    }
    qint64 bytesAvailable() const override { return m_input.size(); }
    QByteArray read(qint64 maxBytes) override
    {
        const QByteArray out = m_input.left(maxBytes);
        m_input.remove(0, out.size());
        return out;
    }
    int outputFree() const override { return 8192; }
    int lineError() override { return m_lineError; }
    void clearLineError() override { m_lineError = 0; }

    void receive(const QByteArray& bytes, int baud, int lineError)
    {
        // A speed mismatch keeps the number of characters but not their values: three bytes sent
        // at 19200 to a port at 9600 arrive as three 0xFF with the framing bit set.
        if (baud != m_baud) {
            m_input += QByteArray(bytes.size(), '\xFF');
            m_lineError |= LineErrorBits::Framing;
        } else {
            m_input += bytes;
            m_lineError |= lineError;
        }
        // Signalled last, so that a handler reading at once finds both the bytes and their error
        // bits.
        if (readyRead)
            readyRead();
    }
    void raise(int bits)
    {
        m_lineError |= bits;
    }
    int baud() const { return m_baud; }

private:
    SimulatedLine* m_line;
    QByteArray m_input;
    int m_baud = 9600;
    bool m_rts = true;
    bool m_dtr = false;
    int m_lineError = 0;
};

SimulatedLine::SimulatedLine(VirtualClock& clock, int loggerType, int comNumber)
{
    m_time = std::make_unique<VirtualTimeSource>(clock);
    m_logger = std::make_unique<SimLogger>(*m_time, loggerType);
    init(clock, comNumber);
}

SimulatedLine::SimulatedLine(VirtualClock& clock, const QByteArray& unitId, const QByteArray& unitId2,
                             int comNumber)
{
    m_time = std::make_unique<VirtualTimeSource>(clock);
    m_logger = std::make_unique<SimLogger>(*m_time, unitId, unitId2);
    init(clock, comNumber);
}

void SimulatedLine::init(VirtualClock&, int comNumber)
{
    m_comNumber = comNumber;
    // Both lambdas hold a plain pointer to this line, which is why the destructor has to unbind
    // the port number and clear the sink.
    m_logger->sink = [this](const QByteArray& bytes, int baud, int lineError) { deliver(bytes, baud, lineError); };
    TComPort::bindBackend(comNumber, [this] { return std::make_unique<SimulatedLineBackend>(*this); });
}

SimulatedLine::~SimulatedLine()
{
    // Unbinding comes first so that no new backend is made for a dying line. The open backend is
    // closed before the detaching, because close() needs its line pointer to reset m_open.
    TComPort::unbind(m_comNumber);
    m_logger->sink = nullptr;
    if (m_open)
        m_open->close();
    for (SimulatedLineBackend* backend : m_backends)
        backend->detach();
}

int SimulatedLine::hostBaud() const
{
    return m_open ? m_open->baud() : 0;
}

void SimulatedLine::deliver(const QByteArray& bytes, int baud, int lineError)
{
    if (m_open)
        m_open->receive(bytes, baud, lineError);  // on a closed port the characters are lost
}

void SimulatedLine::injectLineError(int bits)
{
    if (m_open)
        m_open->raise(bits);
}
