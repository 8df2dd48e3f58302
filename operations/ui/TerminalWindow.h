#pragma once

#include "platform/serial/ComPort.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The RS-232 terminal: what is typed goes to the logger on the main port, what the logger sends
// shows, silver on black. The main port stays open when it closes.
class TfrmRS232Debug final : public QDialog {
    Q_OBJECT
public:
    TfrmRS232Debug(TComPort& port, QWidget* parent = nullptr);

    QPlainTextEdit* Terminal = nullptr;
    QPushButton* btnOK = nullptr;

    // Shows what came from the port (also used by the port's handler).
    void received(const QByteArray& bytes);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TComPort& m_port;
    TComPort::Lease m_lease;
};
