#pragma once

#include "common/Services.h"
#include "common/StageGauge.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QGroupBox;
class QLabel;
class QProgressBar;

// The one progress window of all logger operations: a bold text line and a gauge 0..100 driven by
// stages. While it shows, the windows that could start a second logger operation are disabled. It
// is shown above the window that started the operation (the active dialog, else the active window).
class TStatusForm final : public QWidget, public IProgressService {
    Q_OBJECT
public:
    explicit TStatusForm(QWidget* parent = nullptr);

    void ShowStatus(const QString& text);
    void StepProgress(int from, int to);
    void SetStage(int stageCount, int stage);
    void SetStageTotal(int total);
    void UpdateStageProgress(int done);
    void CloseStatus();

    int Stage() const { return m_gauge.stage(); }
    int StageCount() const { return m_gauge.stageCount(); }
    int StageTotal() const { return m_gauge.stageTotal(); }
    int GaugePosition() const { return m_gauge.position(); }

    // A window to disable while the progress shows. With `enableOnClose` it is enabled again when
    // the progress closes; without (the main window) the operation that showed it enables it.
    // Adding a window twice adds it once; windows that are gone are dropped.
    void addBlockedWindow(QWidget* window, bool enableOnClose = true);

    // The window it was last shown above (null when that is gone or there was none).
    QWidget* Starter() const { return m_starter; }

signals:
    // Shown (true) or closed (false); the main window disables its own controls meanwhile.
    void visibilityChanged(bool visible);

public:

    QLabel* LabelInfo = nullptr;
    QProgressBar* GaugeProgress = nullptr;
    QGroupBox* GroupBox = nullptr;

    // IProgressService
    void showStatus(const QString& text) override { ShowStatus(text); }
    void stepProgress(int from, int to) override { StepProgress(from, to); }
    void setStage(int stageCount, int stage) override { SetStage(stageCount, stage); }
    void setStageTotal(int total) override { SetStageTotal(total); }
    void updateStageProgress(int done) override { UpdateStageProgress(done); }
    void closeStatus() override { CloseStatus(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showGauge();
    // As tall as the wrapped text needs at the window's width.
    void fitToText();
    void placeAboveStarter();

    struct Blocked {
        QPointer<QWidget> window;
        bool enableOnClose;
    };
    StageGauge m_gauge;
    std::vector<Blocked> m_blocked;
    QPointer<QWidget> m_starter;
};

// The one progress window, made with the other long-lived windows at start-up (none before).
extern TStatusForm* StatusForm;
