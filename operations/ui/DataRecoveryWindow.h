#pragma once

#include "operations/PortTools.h"

#include <QDialog>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class TComPort;

// Data Recovery: guides the user through the exchange that makes a logger send all it holds, so
// that a following Read Logger gets it. Works on the main port, which it leaves closed.
class TfrmMemoryRecovery final : public QDialog, public PortTools::RecoveryView {
    Q_OBJECT
public:
    TfrmMemoryRecovery(TComPort& port, QWidget* parent = nullptr);
    ~TfrmMemoryRecovery() override;

    void btnStartClick();

    QLabel* lblStep3 = nullptr;
    QLabel* lblUnit = nullptr;
    QLabel* lblStep4 = nullptr;
    QLabel* lblWriting = nullptr;
    QLabel* lblStep5 = nullptr;
    QLabel* lblVerifying = nullptr;
    QLabel* lblStep6 = nullptr;
    QProgressBar* pbRecovered = nullptr;
    QLabel* lblRecovered = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnExit = nullptr;

    PortTools::DataRecoveryFlow& Flow() { return *m_flow; }

    void setPhase(Phase phase) override;
    void setUnitText(const QString& text) override;
    void setProgress(int percent, const QString& recoveredText) override;
    void setButtons(bool start, bool exit) override;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TComPort& m_port;
    std::unique_ptr<PortTools::DataRecoveryFlow> m_flow;
};
