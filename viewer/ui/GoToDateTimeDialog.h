#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;

// "Go to Date/Time": picks the reading that the graph and the data list move to.
class TfrmGraphGoToDateTime final : public QDialog {
public:
    explicit TfrmGraphGoToDateTime(QWidget* owner);

    double StartTime = 0;
    double StopTime = 0;
    int IntervalSeconds = 0;

    // Track bar 1 .. readings, at `position` (kept inside that range).
    void SetRange(int readings, int position);
    int Position() const;
    void SetPosition(int position);

    // How the dialog runs modally (default exec()). Tests answer it here.
    static std::function<int(TfrmGraphGoToDateTime&)> ModalRunner;
    int ShowModal();

    void FormShow();
    void tbarSelectedDateChange();

    QSlider* tbarSelectedDate = nullptr;
    QLabel* lblSelectedDate = nullptr;
    QLabel* lblAveragingStartDate = nullptr;
    QLabel* lblAveragingStopDate = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};
