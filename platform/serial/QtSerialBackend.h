#pragma once

#include "platform/serial/SerialBackend.h"

#include <QSerialPort>
#include <array>

// A real device (or a pseudo-terminal) through QSerialPort. UART line errors come from the
// driver's error counters where the device keeps them.
class QtSerialBackend final : public ISerialBackend {
public:
    explicit QtSerialBackend(QString devicePath);
    ~QtSerialBackend() override;

    OpenResult open(int baud) override;
    QString errorString() const override { return m_error; }
    DeviceAccess deviceAccess() const override;
    void close() override;
    bool setBaud(int baud) override;
    bool setRts(bool on) override;
    bool setDtr(bool on) override;
    void flushInput() override;
    void flushOutput() override;
    bool write(const QByteArray& bytes) override;
    void drainOutput() override;
    qint64 bytesAvailable() const override;
    QByteArray read(qint64 maxBytes) override;
    int outputFree() const override;
    int lineError() override;
    void clearLineError() override;

private:
    bool readCounters(std::array<int, 4>& counts) const;

    QString m_path;
    QString m_error;
    QSerialPort m_port;
    std::array<int, 4> m_baseCounts{};  // overrun, parity, framing, break at the last clear
};
